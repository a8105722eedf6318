/** The clock moves at least this much in a frame, since speeds are divided by it. */
const SHORTEST_FRAME_SECONDS = 0.001;
/** A refresh that comes within this share of the capped frame time is skipped: 120 Hz plays at 60, and 90 Hz at 90. */
const EARLY_SHARE = 0.6;

/** Runs the game's frames and holds its events. A game that cannot be seen is saved, silent and still. */
export class Loop {
  /** Null before the start and after the end. */
  game = null;
  /** The time of the present frame. */
  seconds = 0;

  #screen;
  #speaker;
  #listener;
  #events = [];
  #isHidden = false;
  #isInFrame = false;
  #lastRefresh = -Infinity;

  /** `listener` has `onQuit`, `onCrash`, and `onHidden`, which follows the frame in which the game saves. */
  constructor(screen, speaker, listener) {
    this.#screen = screen;
    this.#speaker = speaker;
    this.#listener = listener;
  }

  run(makeGame) {
    this.seconds = performance.now() / 1000;
    this.#guard(() => (this.game = makeGame()));

    const follow = () => this.#setHidden(document.hidden || this.#screen.isLost() || this.#screen.isCovered());
    document.addEventListener('visibilitychange', follow);
    addEventListener('pageshow', follow);
    addEventListener('pagehide', () => this.#setHidden(true));
    addEventListener('blur', () => this.sendNow('blur'));
    this.#screen.canvas.addEventListener('webglcontextlost', follow);
    this.#screen.canvas.addEventListener('turncover', follow);
    this.#screen.canvas.addEventListener('webglcontextrestored', () => {
      this.send('contextrestored');
      follow();
    });
    follow();
    requestAnimationFrame((time) => this.#refresh(time / 1000));
  }

  /** Leaves the game as it stands, without saving. */
  stop() {
    this.game = null;
    this.#speaker.setPaused(true);
  }

  send(kind, details) {
    if (this.game) this.#events.push({kind, finger: 0, x: 0, y: 0, text: '', ...details});
  }

  /** Runs a frame for it at once: there may be no later one, or the answer may be allowed only inside the event. */
  sendNow(kind, details) {
    this.send(kind, details);
    this.#frame(this.seconds);
  }

  nextEvent() {
    return this.#events.shift();
  }

  #setHidden(isHidden) {
    if (!this.game || isHidden === this.#isHidden) return;
    this.#isHidden = isHidden;
    this.#speaker.setPaused(isHidden);
    if (!isHidden) return this.send('shown');
    this.sendNow('hidden');
    this.#listener.onHidden();
  }

  #refresh(seconds) {
    if (!this.game) return;
    requestAnimationFrame((time) => this.#refresh(time / 1000));
    const cap = this.game.frameRateCap();
    if (cap > 0 && seconds - this.#lastRefresh < EARLY_SHARE / cap) return;
    this.#lastRefresh = seconds;
    this.#frame(seconds);
  }

  #frame(seconds) {
    // What the game does to the page can raise an event in the middle of a frame.
    if (!this.game || this.#isInFrame) return;
    this.#isInFrame = true;
    this.seconds = Math.max(seconds, this.seconds + SHORTEST_FRAME_SECONDS);
    this.#guard(() => {
      if (this.game.frame()) return this.#speaker.feed(this.game);
      this.game.delete();
      this.stop();
      this.#listener.onQuit();
    });
    this.#isInFrame = false;
  }

  /** After a crash the game's memory cannot be trusted, so the save stays as it last was. */
  #guard(action) {
    try {
      action();
    } catch (crash) {
      console.error(crash);
      this.stop();
      this.#listener.onCrash();
    }
  }
}
