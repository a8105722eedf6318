// When the player is told that a file is not being stored.

export const NOTICE_MILLISECONDS = 8000;
/** A later change that fails too is told of again, though no more often than this, which outlasts the notice. */
const RETELL_MILLISECONDS = 10000;

export class UnsavedNotices {
  /** For each file that is not stored, the bytes that the player has been told of; and when they last were. */
  #told = new Map();
  #toldAt = -Infinity;

  /**
   * Whether to tell of a file that is not stored, which is not so if the player has been told of these bytes already:
   * the game writes the same ones again while it retries.
   */
  shouldTell(name, bytes) {
    const since = performance.now() - this.#toldAt;
    // A change that fails while the notice shows is one that the player is being told of.
    if (since < NOTICE_MILLISECONDS) this.#told.set(name, bytes);
    if (since < RETELL_MILLISECONDS || (this.#told.has(name) && isSame(bytes, this.#told.get(name)))) return false;
    this.#told.set(name, bytes);
    this.#toldAt = performance.now();
    return true;
  }

  /** The file is stored, so that a later failure of it is news. */
  forget(name) {
    this.#told.delete(name);
  }
}

function isSame(bytes, others) {
  return bytes?.length === others?.length && (bytes ?? []).every((byte, at) => byte === others[at]);
}
