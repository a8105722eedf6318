const PREFIX = 'treadfire/';
const OWNER = 'treadfire-owner';
const APPEND_DELAY_MILLISECONDS = 2000;

/**
 * The player's files in `localStorage`, a character to a byte; see engine/store/Storage.h for the contract. They belong
 * to the tab that opened them last: any other holds an older state, and can write nothing.
 */
export class Files {
  #onUnsaved;
  #owner;
  /** Every write stores a file whole, so appended text waits here to go in a batch. */
  #appended = new Map();
  #sizes = new Map();
  #failures = new Map();
  #unsaved = new Set();

  constructor({onUnsaved, onTakenOver}) {
    this.#onUnsaved = onUnsaved;
    try {
      localStorage.setItem(OWNER, Math.random().toFixed(12));
    } catch {
      // The first save will fail too, and say so.
    }
    this.#owner = get(OWNER);
    const checkOwner = () => this.#isOurs() || onTakenOver();
    addEventListener('storage', checkOwner);
    addEventListener('pageshow', checkOwner);
    addEventListener('pagehide', () => this.flush());
    document.addEventListener('visibilitychange', () => (document.hidden ? this.flush() : checkOwner()));
  }

  read(name) {
    this.flush();
    const text = get(PREFIX + name);
    return text === null ? undefined : Uint8Array.from(text, (character) => character.charCodeAt(0));
  }

  size(name) {
    if (!this.#sizes.has(name)) this.#sizes.set(name, get(PREFIX + name)?.length ?? 0);
    return this.#sizes.get(name) + (this.#appended.get(name)?.length ?? 0);
  }

  rename(from, to) {
    this.flush();
    const text = get(PREFIX + from);
    if (text === null || !this.#store(to, text)) return false;
    localStorage.removeItem(PREFIX + from);
    this.#sizes.delete(from);
    return true;
  }

  write(name, bytes) {
    this.#appended.delete(name);
    if (this.#store(name, textOf(bytes))) return void this.#unsaved.delete(name);
    if (this.#unsaved.size === 0) this.#onUnsaved(this.#failures.get(name));
    this.#unsaved.add(name);
  }

  append(name, bytes) {
    if (this.#appended.size === 0) setTimeout(() => this.flush(), APPEND_DELAY_MILLISECONDS);
    this.#appended.set(name, (this.#appended.get(name) ?? '') + textOf(bytes));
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

  flush() {
    for (const [name, text] of this.#appended) this.#store(name, (get(PREFIX + name) ?? '') + text);
    this.#appended.clear();
  }

  /** Storage that was cleared under us has no owner, and takes our progress back. */
  #isOurs() {
    return [this.#owner, null].includes(get(OWNER));
  }

  #store(name, text) {
    let failure = 'the game has moved to another tab';
    try {
      if (this.#isOurs()) {
        localStorage.setItem(PREFIX + name, text);
        this.#sizes.set(name, text.length);
        return true;
      }
    } catch (error) {
      failure = `this browser's storage is ${error.name === 'QuotaExceededError' ? 'full' : 'blocked'}`;
    }
    this.#failures.set(name, failure);
    return false;
  }
}

function get(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function textOf(bytes) {
  const mostArguments = 8192;
  let text = '';
  for (let at = 0; at < bytes.length; at += mostArguments) {
    text += String.fromCharCode.apply(null, bytes.subarray(at, at + mostArguments));
  }
  return text;
}
