// The hand-over between tabs: which one owns the files, and how one that takes over has the one that plays store all
// that it holds first. It goes over a broadcast channel, which works where `localStorage` is blocked; `localStorage`
// only speeds it up where it works.

const OWNER = 'treadfire-owner';
/** Held by the owner while it is seen, and so may hold changes that it has not stored yet. */
const PLAYING = 'treadfire-playing';
/**
 * Where a tab that takes over asks, under its claim, and where the tab that plays answers that tab: first that it has
 * heard, then that it has stored what it holds and let go.
 */
const CHANNEL = 'treadfire-hand-over';
const ASK = 'ask';
const HEARD = 'heard';
const GONE = 'gone';
/**
 * A tab that plays hears at its first free moment, well within this. One that says nothing is no longer there, as
 * when it was killed and left its mark behind.
 */
const HEARD_MILLISECONDS = 500;
/** A tab that plays and has not stored what it holds in this time is taken over all the same. */
const HAND_OVER_MILLISECONDS = 2000;

/**
 * This tab's side of the hand-over. The files belong to the tab whose claim is the latest; any other holds an older
 * state, and lets go as soon as it hears of a later one.
 */
export class HandOver {
  /**
   * Which tab this is, and when it claimed the files: as it asked, which is after its channel opened, so that a tab that
   * did not hear an ask is always the later. Every message names the tab that it comes from or is for.
   */
  #claim = {tab: `${Math.random().toFixed(12)}`, at: now()};
  #hasLetGo = false;
  #isPlaying = false;
  #channel = globalThis.BroadcastChannel ? new BroadcastChannel(CHANNEL) : null;
  #answers = new EventTarget();
  /** Stores what this tab holds, for a tab that takes over, and tells when it has. Until it is set, there is nothing. */
  onAsked = () => Promise.resolve();

  /** Once the tab that plays, if one does, has stored what it holds and let go, or has not answered in time. */
  static async take() {
    const handOver = new HandOver();
    await handOver.#ask();
    try {
      localStorage.setItem(OWNER, handOver.#claim.tab);
    } catch {
      // Blocked: the channel alone has told the other tabs.
    }
    return handOver;
  }

  constructor() {
    if (this.#channel) this.#channel.onmessage = ({data}) => this.#hear(data);
  }

  /** Storage that was cleared under us has no owner, and takes our progress back. */
  isOurs() {
    const owner = peek(OWNER);
    return !this.#hasLetGo && (owner === undefined || [this.#claim.tab, null].includes(owner));
  }

  /** A tab that is seen may have changes that it has not stored yet; a hidden one has stored them all. */
  markPlaying(isPlaying) {
    this.#isPlaying = isPlaying && this.isOurs();
    try {
      if (this.#isPlaying) localStorage.setItem(PLAYING, this.#claim.tab);
      else if (localStorage.getItem(PLAYING) === this.#claim.tab) localStorage.removeItem(PLAYING);
    } catch {
      // Blocked: the tab that takes over asks all the same.
    }
  }

  /** Asks every other tab to let go. Where none is marked as playing, none holds anything that it has not stored. */
  #ask() {
    if (!this.#channel) return;
    this.#claim.at = now();
    this.#post(ASK, null);
    if (peek(PLAYING) === null) return;
    return new Promise((resolve) => {
      let answering = null;
      const heard = ({detail}) => {
        answering ??= detail;
        clearTimeout(timer);
        timer = setTimeout(done, HAND_OVER_MILLISECONDS);
      };
      const gone = ({detail}) => detail === answering && done();
      const done = () => {
        clearTimeout(timer);
        this.#answers.removeEventListener(HEARD, heard);
        this.#answers.removeEventListener(GONE, gone);
        resolve();
      };
      let timer = setTimeout(done, HEARD_MILLISECONDS);
      this.#answers.addEventListener(HEARD, heard);
      this.#answers.addEventListener(GONE, gone);
    });
  }

  #hear({kind, from, to, at}) {
    if (kind !== ASK) {
      // An answer to another tab's request, or to one of ours that has been given up on, releases nothing.
      if (to === this.#claim.tab) this.#answers.dispatchEvent(new CustomEvent(kind, {detail: from}));
      return;
    }
    // Of two that claimed at the same moment, both let go rather than both write: the player's tap settles it.
    if (at < this.#claim.at || this.#hasLetGo) return;
    // Only a tab that plays may hold what it has not stored; any other lets go without a word.
    const isPlaying = this.#isPlaying && this.isOurs();
    if (isPlaying) this.#post(HEARD, from);
    const stored = this.onAsked();
    this.#hasLetGo = true;
    this.markPlaying(false);
    if (isPlaying) stored.then(() => this.#post(GONE, from));
  }

  #post(kind, to) {
    this.#channel.postMessage({kind, from: this.#claim.tab, to, at: this.#claim.at});
  }
}

/** Milliseconds since 1970, finer than `Date.now()` and the same in every tab. */
function now() {
  return performance.timeOrigin + performance.now();
}

/** The value under `key`; undefined where `localStorage` is blocked. */
function peek(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return undefined;
  }
}
