const DATABASE = 'treadfire';
const FILES = 'files';
const OWNER = 'treadfire-owner';
/** Held by the owner while it is seen, and so may hold changes that it has not stored yet. */
const PLAYING = 'treadfire-playing';
/** Where a tab that takes over asks the one that plays to store what it holds and let go, and hears that it has. */
const HAND_OVER = 'treadfire-hand-over';
const LET_GO = 'let go';
const LET_GONE = 'let gone';
/** A tab that plays and does not answer in this time is taken over all the same. */
const HAND_OVER_MILLISECONDS = 2000;
/** The file whose failures the game tells the player of. */
const SAVE = 'save.json';
const NEWER_BUILD = 'the save is kept by a newer build of the game';
/** Where the files were kept before, a character to a byte. A new database takes them over, whole. */
const OLD_PREFIX = 'treadfire/';
const APPEND_DELAY_MILLISECONDS = 2000;
export const NOTICE_MILLISECONDS = 8000;
/** A later change that fails too is told of again, though no more often than this, which outlasts the notice. */
const RETELL_MILLISECONDS = 10000;

/**
 * The player's files in IndexedDB; see engine/store/Storage.h for the contract. The changes that a frame makes are
 * stored together, in order, in one transaction, which is on the disk once it completes. It is begun in a task of its
 * own just after the frame, so that the frame is drawn without waiting for the database. Their bytes are kept here
 * too, read before the game starts, so that the game never waits for them. They belong to the tab that opened them
 * last: any other holds an older state, and can write nothing. A tab that takes over from one that plays first has it
 * store all that it holds.
 */
export class Files {
  #listener;
  #owner = Math.random().toFixed(12);
  /** Null while the database cannot be opened; `#reason` says why. */
  #database = null;
  #reason = '';
  #opening = null;
  #files = new Map();
  #isRead = false;
  /** Whether the files came from the database, which may then be written to. */
  #isReadFromDatabase = false;
  /** Set once this tab has handed its files to another. */
  #hasLetGo = false;
  #handOver = globalThis.BroadcastChannel ? new BroadcastChannel(HAND_OVER) : null;
  /** Settles once the changes last handed to the database have been stored, or have failed. */
  #stored = Promise.resolve();
  /** The names of files that have been appended to since they were last stored. */
  #appended = new Set();
  #failures = new Map();
  /** For each file that is not stored, the bytes that the player has been told of; and when they last were. */
  #told = new Map();
  #toldAt = -Infinity;
  /** The changes not yet handed to the database, each with the name of its file and whether it is a save. */
  #pending = [];
  #drain = new MessageChannel();

  /**
   * `listener` has `onUnsaved`, `onTakenOver`, and `onHandOver`, which has the game hand over its changes now. Ready
   * once every file has been read.
   */
  static async open(listener) {
    await takeFromPlayingTab();
    const files = new Files(listener);
    await files.#open();
    await files.#readAll();
    files.#markPlaying();
    return files;
  }

  constructor(listener) {
    this.#listener = listener;
    this.#drain.port1.onmessage = () => this.#storePending();
    try {
      localStorage.setItem(OWNER, this.#owner);
    } catch {
      // The database is most likely blocked too, and the first save says so.
    }
    const checkOwner = () => {
      if (!this.#isOurs()) listener.onTakenOver();
      this.#markPlaying();
    };
    const hide = () => {
      this.flush();
      this.#markPlaying();
    };
    addEventListener('storage', checkOwner);
    addEventListener('pageshow', checkOwner);
    addEventListener('pagehide', hide);
    document.addEventListener('visibilitychange', () => (document.hidden ? hide() : checkOwner()));
    if (this.#handOver) this.#handOver.onmessage = ({data}) => data === LET_GO && this.#letGo();
  }

  read(name) {
    return this.#files.get(name);
  }

  size(name) {
    return this.#files.get(name)?.length ?? 0;
  }

  rename(from, to) {
    const bytes = this.#files.get(from);
    if (!bytes || !this.#database || !this.#isOurs()) return false;
    this.#files.delete(from);
    this.#appended.delete(from);
    this.#files.set(to, bytes);
    this.#appended.delete(to);
    // A failure is told under the name of the file that was to be moved aside, which the save asks after.
    this.#store(from, (files) => {
      files.put(bytes, to);
      files.delete(from);
    });
    return true;
  }

  write(name, bytes) {
    const copy = bytes.slice();
    this.#files.set(name, copy);
    this.#appended.delete(name);
    this.#store(name, (files) => files.put(copy, name), true);
  }

  append(name, bytes) {
    const old = this.#files.get(name) ?? new Uint8Array();
    const joined = new Uint8Array(old.length + bytes.length);
    joined.set(old);
    joined.set(bytes, old.length);
    this.#files.set(name, joined);
    if (this.#appended.size === 0) setTimeout(() => this.flush(), APPEND_DELAY_MILLISECONDS);
    this.#appended.add(name);
  }

  /** Asked every frame, which `takeFailure` would make costly. */
  get hasFailures() {
    return this.#failures.size > 0;
  }

  takeFailure(name) {
    const failure = this.#failures.get(name);
    this.#failures.delete(name);
    return failure;
  }

  /** Hands every change to the database now, as when the page may not live to run another task. */
  flush() {
    for (const name of this.#appended) {
      const bytes = this.#files.get(name);
      this.#store(name, (files) => files.put(bytes, name));
    }
    this.#appended.clear();
    this.#storePending();
  }

  /** Resolves once the database is open, or with the reason why it is not. Tried again by the writes that follow. */
  #open() {
    this.#opening ??= openDatabase().then(
      ({database, isNew}) => {
        // What was read from elsewhere must not be written over a database that was there all along.
        if (!isNew && this.#isRead && !this.#isReadFromDatabase) return database.close();
        this.#database = database;
        this.#isReadFromDatabase ||= isNew;
        // Another page deletes the save, or a newer build changes it: either way it is theirs from now on, so the game
        // lets it go at once, stores nothing more, and says so.
        database.onversionchange = ({newVersion}) => {
          database.close();
          this.#database = null;
          this.#reason = newVersion === null ? 'another page has deleted the save' : NEWER_BUILD;
          if (this.#isOurs()) this.#store(SAVE, () => {}, true);
        };
        // As when the browser's storage is cleared under the game, which a new database then takes back.
        database.onclose = () => {
          this.#database = null;
          this.#reason = reasonOf(null);
          this.#opening = null;
        };
        // Once the database holds them, the old files would only take room.
        if (isNew) forgetOldFiles();
      },
      (error) => {
        this.#reason = reasonOf(error);
        this.#opening = null;
      },
    );
    return this.#opening;
  }

  async #readAll() {
    if (this.#database) {
      try {
        this.#files = await readDatabase(this.#database);
        this.#isReadFromDatabase = true;
        this.#setAsideWhatIsNoFile();
        // A takeover cut short leaves them behind, and the database holds it whole.
        forgetOldFiles();
      } catch (error) {
        this.#reason = reasonOf(error);
        this.#database.close();
        this.#database = null;
      }
    }
    if (!this.#isReadFromDatabase) this.#files = readOldFiles();
    this.#isRead = true;
  }

  /**
   * What another script put in the database may be no file at all. The game reads it as a damaged file, and it is kept
   * under a new name, as it was.
   */
  #setAsideWhatIsNoFile() {
    const names = new Set(this.#files.keys());
    for (const [name, value] of this.#files) {
      const bytes = bytesOf(value);
      if (bytes) {
        this.#files.set(name, bytes);
        continue;
      }
      this.#files.delete(name);
      if (isAside(name)) continue;
      let aside;
      for (let number = 1; names.has((aside = `${name}.damaged-${number}`)); ++number);
      names.add(aside);
      this.#store(name, (files) => {
        files.put(value, aside);
        files.delete(name);
      });
      console.warn(`${name} was ${kindOf(value)}, which is no file; it is set aside as ${aside}`);
    }
  }

  /** Storage that was cleared under us has no owner, and takes our progress back. */
  #isOurs() {
    return !this.#hasLetGo && [this.#owner, null].includes(get(OWNER));
  }

  /** A tab that is seen may have changes that it has not stored yet; a hidden one has stored them all. */
  #markPlaying() {
    try {
      if (this.#isRead && this.#isOurs() && !document.hidden) localStorage.setItem(PLAYING, this.#owner);
      else if (localStorage.getItem(PLAYING) === this.#owner) localStorage.removeItem(PLAYING);
    } catch {
      // Blocked, so no other tab can take over.
    }
  }

  /** Stores all that the game holds, for the tab that has asked for it, and writes nothing more. */
  #letGo() {
    // One that is still reading has nothing of its own to store.
    if (!this.#isRead || !this.#isOurs()) return;
    this.#listener.onHandOver();
    this.flush();
    this.#hasLetGo = true;
    this.#markPlaying();
    this.#stored.then(() => this.#handOver.postMessage(LET_GONE));
    this.#listener.onTakenOver();
  }

  /** Carries out `change` with the other changes of this frame, in a transaction that is on the disk once it ends. */
  #store(name, change, isSave = false) {
    if (this.#pending.length === 0) this.#drain.port2.postMessage(null);
    this.#pending.push({name, change, isSave});
  }

  #storePending() {
    const changes = this.#pending.splice(0);
    if (changes.length === 0) return;
    const fail = (reason) => {
      for (const {name, isSave} of changes) {
        this.#failures.set(name, reason);
        if (isSave) this.#tellUnsaved(name, reason);
      }
    };
    if (!this.#isOurs()) return fail('the game has moved to another tab');
    if (!this.#database) {
      this.#open();
      return fail(this.#reason);
    }
    let transaction;
    try {
      transaction = this.#database.transaction(FILES, 'readwrite', {durability: 'strict'});
      const files = transaction.objectStore(FILES);
      for (const {change} of changes) change(files);
      transaction.commit?.();
    } catch (error) {
      return fail(reasonOf(error));
    }
    this.#stored = new Promise((settle) => {
      transaction.oncomplete = () => {
        changes.forEach(({name}) => this.#told.delete(name));
        settle();
      };
      transaction.onabort = () => {
        fail(reasonOf(transaction.error));
        settle();
      };
    });
  }

  /**
   * Tells of a file that is not stored, unless the player has been told of these bytes already: the game writes the
   * same ones again while it retries.
   */
  #tellUnsaved(name, reason) {
    const bytes = this.#files.get(name);
    const since = performance.now() - this.#toldAt;
    // A change that fails while the notice shows is one that the player is being told of.
    if (since < NOTICE_MILLISECONDS) this.#told.set(name, bytes);
    if (since < RETELL_MILLISECONDS || (this.#told.has(name) && isSame(bytes, this.#told.get(name)))) return;
    this.#told.set(name, bytes);
    this.#toldAt = performance.now();
    this.#listener.onUnsaved(reason);
  }
}

/** Has the tab that plays, if one does, store what it holds and let go. */
function takeFromPlayingTab() {
  if (!get(PLAYING) || !globalThis.BroadcastChannel) return;
  const handOver = new BroadcastChannel(HAND_OVER);
  return new Promise((resolve) => {
    const done = () => {
      handOver.close();
      resolve();
    };
    handOver.onmessage = ({data}) => data === LET_GONE && done();
    setTimeout(done, HAND_OVER_MILLISECONDS);
    handOver.postMessage(LET_GO);
  });
}

/** Opens the database, making it if there is none with whatever the page kept in `localStorage` before. */
function openDatabase() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DATABASE, 1);
    let isNew = false;
    let failure;
    request.onupgradeneeded = () => {
      isNew = true;
      request.transaction.onabort = () => (failure = request.transaction.error);
      const files = request.result.createObjectStore(FILES);
      for (const [name, bytes] of readOldFiles()) files.put(bytes, name);
    };
    request.onsuccess = () => resolve({database: request.result, isNew});
    request.onerror = () => reject(failure ?? request.error);
  });
}

function readDatabase(database) {
  return new Promise((resolve, reject) => {
    const transaction = database.transaction(FILES, 'readonly');
    const files = transaction.objectStore(FILES);
    const names = files.getAllKeys();
    const contents = files.getAll();
    transaction.oncomplete = () => resolve(new Map(names.result.map((name, index) => [name, contents.result[index]])));
    transaction.onabort = () => reject(transaction.error);
  });
}

function readOldFiles() {
  const files = new Map();
  try {
    for (let index = 0; index < localStorage.length; ++index) {
      const key = localStorage.key(index);
      if (!key.startsWith(OLD_PREFIX)) continue;
      const text = localStorage.getItem(key);
      files.set(key.slice(OLD_PREFIX.length), Uint8Array.from(text, (character) => character.charCodeAt(0)));
    }
  } catch {
    // Blocked: there is nothing to take over.
  }
  return files;
}

function forgetOldFiles() {
  try {
    const keys = Array.from({length: localStorage.length}, (_, index) => localStorage.key(index));
    for (const key of keys) if (key.startsWith(OLD_PREFIX)) localStorage.removeItem(key);
  } catch {
    // Blocked, so they take no room.
  }
}

/** The bytes of a file, as the game wrote them or as a script may have; null for anything else. */
function bytesOf(value) {
  if (value instanceof Uint8Array) return value;
  if (typeof value === 'string') return new TextEncoder().encode(value);
  if (value instanceof ArrayBuffer) return new Uint8Array(value);
  if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
  return null;
}

function isSame(bytes, others) {
  return bytes?.length === others?.length && (bytes ?? []).every((byte, at) => byte === others[at]);
}

/** Whether the name is one that a file was set aside under, which the game never reads. */
function isAside(name) {
  return /\.damaged-\d+$/.test(name);
}

function kindOf(value) {
  if (value === null || value === undefined) return `${value}`;
  if (typeof value !== 'object') return `a ${typeof value}`;
  return `an object of the kind ${value.constructor?.name ?? 'Object'}`;
}

function reasonOf(error) {
  if (error?.name === 'VersionError') return NEWER_BUILD;
  return `this browser's storage is ${error?.name === 'QuotaExceededError' ? 'full' : 'blocked'}`;
}

function get(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}
