import {HandOver} from './hand-over.js';
import {forgetOldFiles, readOldFiles} from './old-save.js';

const DATABASE = 'treadfire';
const FILES = 'files';
/** The save, under whose name a failure that no write of the game's met is kept, for the game to tell. */
const SAVE = 'save.json';
const NEWER_BUILD = 'the save is kept by a newer build of the game';
const WRONG_SHAPE = "the site's database for the save is not in the shape that the game makes";
/** What a file set aside reads as: the game never reads one, and needs only to know that its name is taken. */
const UNREAD = new Uint8Array();
const APPEND_DELAY_MILLISECONDS = 2000;

/**
 * The player's files in IndexedDB; see engine/store/Storage.h for the contract. The changes that a frame makes are
 * stored together, in order, in one transaction, which is on the disk once it completes. It is begun in a task of its
 * own just after the frame, so that the frame is drawn without waiting for the database. Their bytes are kept here
 * too, read before the game starts, so that the game never waits for them; of the files set aside, which the game
 * never reads, only the names are. They belong to the tab that opened them last: any other holds an older state, and
 * can write nothing. A tab that takes over from one that plays first has it store all that it holds. The game asks
 * after failures, and decides when to tell the player of them.
 */
export class Files {
  #listener;
  /** Null while the database cannot be opened; `#reason` says why. */
  #database = null;
  #reason = '';
  #opening = null;
  #files = new Map();
  /** The names of the files set aside, which are not read, so that none costs a start its size. */
  #asides = new Set();
  #isRead = false;
  /** Whether the files came from the database, which may then be written to. */
  #isReadFromDatabase = false;
  #handOver;
  /** Settles once the changes last handed to the database have been stored, or have failed. */
  #stored = Promise.resolve();
  /** The names of files that have been appended to since they were last stored. */
  #appended = new Set();
  #failures = new Map();
  /** The changes not yet handed to the database, each with the name of its file. */
  #pending = [];
  #drain = new MessageChannel();

  /**
   * `listener` has `onTakenOver`, and `onHandOver`, which has the game hand over its changes now. Ready once every
   * file has been read; null if another tab has taken over meanwhile, which `onTakenOver` is told.
   */
  static async open(listener) {
    const files = new Files(listener, await HandOver.take());
    await files.#open();
    await files.#readAll();
    if (!files.#isOurs()) {
      listener.onTakenOver();
      return null;
    }
    files.#markPlaying();
    return files;
  }

  constructor(listener, handOver) {
    this.#listener = listener;
    this.#drain.port1.onmessage = () => this.#storePending();
    this.#handOver = handOver;
    handOver.onAsked = () => this.#letGo();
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
  }

  read(name) {
    return this.#files.get(name) ?? (this.#asides.has(name) ? UNREAD : undefined);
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
    this.#asides.delete(to);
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
    this.#asides.delete(name);
    this.#appended.delete(name);
    this.#store(name, (files) => files.put(copy, name));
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
        // One that something else made is left as it is, with all that it holds.
        if (!isNew && !isOfOurShape(database)) {
          database.close();
          this.#reason = WRONG_SHAPE;
          this.#opening = null;
          return;
        }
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
          if (this.#isOurs()) this.#store(SAVE, () => {});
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
        ({files: this.#files, asides: this.#asides} = await readDatabase(this.#database));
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
    const names = new Set([...this.#files.keys(), ...this.#asides]);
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

  #isOurs() {
    return this.#handOver.isOurs();
  }

  #markPlaying() {
    this.#handOver.markPlaying(this.#isRead && !document.hidden);
  }

  /** Stores all that the game holds, for the tab that has asked for it, and tells once it has. */
  #letGo() {
    // One that is still reading has nothing of its own to store.
    if (!this.#isRead || !this.#isOurs()) return Promise.resolve();
    this.#listener.onHandOver();
    this.flush();
    this.#listener.onTakenOver();
    return this.#stored;
  }

  /** Carries out `change` with the other changes of this frame, in a transaction that is on the disk once it ends. */
  #store(name, change) {
    if (this.#pending.length === 0) this.#drain.port2.postMessage(null);
    this.#pending.push({name, change});
  }

  #storePending() {
    const changes = this.#pending.splice(0);
    if (changes.length === 0) return;
    const fail = (reason) => changes.forEach(({name}) => this.#failures.set(name, reason));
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
      transaction.oncomplete = settle;
      transaction.onabort = () => {
        fail(reasonOf(transaction.error));
        settle();
      };
    });
  }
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

/** Every file, and the names of those set aside, whose bytes are left where they are. */
function readDatabase(database) {
  return new Promise((resolve, reject) => {
    const transaction = database.transaction(FILES, 'readonly');
    const store = transaction.objectStore(FILES);
    const files = new Map();
    const asides = new Set();
    store.getAllKeys().onsuccess = ({target: {result: names}}) => {
      for (const name of names) {
        if (isAside(name)) asides.add(name);
        else store.get(name).onsuccess = ({target: {result}}) => files.set(name, result);
      }
    };
    transaction.oncomplete = () => resolve({files, asides});
    transaction.onabort = () => reject(transaction.error);
  });
}

/** Whether the files are kept as the game keeps them: by a name given beside each, not one found in it. */
function isOfOurShape(database) {
  return database.objectStoreNames.contains(FILES) && database.transaction(FILES).objectStore(FILES).keyPath === null;
}

/** The bytes of a file, as the game wrote them or as a script may have; null for anything else. */
function bytesOf(value) {
  if (value instanceof Uint8Array) return value;
  if (typeof value === 'string') return new TextEncoder().encode(value);
  if (value instanceof ArrayBuffer) return new Uint8Array(value);
  if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
  return null;
}

/** Whether the name is one that a file was set aside under, by the game or by the page, which the game never reads. */
function isAside(name) {
  return /\.damaged-\d+(\.json)?$/.test(name);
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
