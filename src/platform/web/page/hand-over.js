// The hand-over between tabs: which one owns the files, and how one that takes over has the one that plays store all
// that it holds first.

const OWNER = 'treadfire-owner';
/** Held by the owner while it is seen, and so may hold changes that it has not stored yet. */
const PLAYING = 'treadfire-playing';
/** Where a tab that takes over asks the one that plays to store what it holds and let go, and hears that it has. */
const HAND_OVER = 'treadfire-hand-over';
const LET_GO = 'let go';
const LET_GONE = 'let gone';
/** A tab that plays and does not answer in this time is taken over all the same. */
const HAND_OVER_MILLISECONDS = 2000;

/** This tab's side of the hand-over. The files belong to the tab that opened them last. */
export class HandOver {
  #owner = Math.random().toFixed(12);
  /** Set once this tab has handed its files to another. */
  #hasLetGo = false;
  #channel = globalThis.BroadcastChannel ? new BroadcastChannel(HAND_OVER) : null;

  /** `onAsked` runs when a tab that takes over asks this one to store what it holds and let go. */
  constructor(onAsked) {
    try {
      localStorage.setItem(OWNER, this.#owner);
    } catch {
      // The database is most likely blocked too, and the first save says so.
    }
    if (this.#channel) this.#channel.onmessage = ({data}) => data === LET_GO && onAsked();
  }

  /** Storage that was cleared under us has no owner, and takes our progress back. */
  isOurs() {
    return !this.#hasLetGo && [this.#owner, null].includes(get(OWNER));
  }

  /** A tab that is seen may have changes that it has not stored yet; a hidden one has stored them all. */
  markPlaying(isPlaying) {
    try {
      if (isPlaying && this.isOurs()) localStorage.setItem(PLAYING, this.#owner);
      else if (localStorage.getItem(PLAYING) === this.#owner) localStorage.removeItem(PLAYING);
    } catch {
      // Blocked, so no other tab can take over.
    }
  }

  /** Writes nothing more, and tells the tab that asked once what it held has been stored, when `stored` settles. */
  letGo(stored) {
    this.#hasLetGo = true;
    this.markPlaying(false);
    stored.then(() => this.#channel.postMessage(LET_GONE));
  }
}

/** Has the tab that plays, if one does, store what it holds and let go. */
export function takeFromPlayingTab() {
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

function get(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}
