const CHUNK_FRAMES = 1024;
/** How much sound is kept queued: longer than a slow frame, shorter than a delay that the ear would mind. */
const LEAD_SECONDS = 0.08;
/** Making a buffer costs more than mixing one, so they are used in turn. There are far more than the queue holds. */
const BUFFER_COUNT = 16;
const START_MARGIN_SECONDS = 0.01;

/** Plays the game's mix as a chain of short buffers, which unlike a worklet needs neither threads nor HTTPS. */
export class Speaker {
  /**
   * The rate that the game's sounds are made at, so that mixing them needs no resampling: the browser brings the mix
   * to the device's own rate, on its sound thread rather than the page's.
   */
  sampleRate = 32000;
  #context;
  #isPaused = false;
  #nextFrame = 0;
  #buffers = [];
  #chunks = 0;

  constructor() {
    // A browser allows sound only from inside a gesture, and a phone call can take it away again.
    for (const gesture of ['touchend', 'mousedown', 'keydown']) addEventListener(gesture, () => this.#wake());
  }

  get isPlaying() {
    return this.#context?.state === 'running';
  }

  setPaused(isPaused) {
    this.#isPaused = isPaused;
    // Without a sound device these fail, and the game is silent.
    this.#context?.[isPaused ? 'suspend' : 'resume']().catch(() => {});
  }

  /** Tops the queue up from `game.mix`, which gives the left side's frames and then the right's. */
  feed(game) {
    if (!this.isPlaying) return;
    const frameIn = (seconds) => Math.ceil((this.#context.currentTime + seconds) * this.sampleRate);
    if (this.#nextFrame < frameIn(0)) this.#nextFrame = frameIn(START_MARGIN_SECONDS);
    for (const end = frameIn(LEAD_SECONDS); this.#nextFrame < end; this.#nextFrame += CHUNK_FRAMES) {
      const samples = game.mix(CHUNK_FRAMES);
      const turn = this.#chunks++ % BUFFER_COUNT;
      const buffer = (this.#buffers[turn] ??= this.#context.createBuffer(2, CHUNK_FRAMES, this.sampleRate));
      buffer.copyToChannel(samples.subarray(0, CHUNK_FRAMES), 0);
      buffer.copyToChannel(samples.subarray(CHUNK_FRAMES), 1);
      const source = new AudioBufferSourceNode(this.#context, {buffer});
      source.connect(this.#context.destination);
      source.start(this.#nextFrame / this.sampleRate);
    }
  }

  #wake() {
    if (this.#isPaused || this.isPlaying || !globalThis.AudioContext) return;
    this.#context ??= new AudioContext({sampleRate: this.sampleRate});
    this.setPaused(false);
  }
}
