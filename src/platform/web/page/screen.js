/**
 * The canvas, one pixel to each of the device's. The game counts them from the lower left corner. While a touch screen
 * is held sideways, where every control would be too small for a finger, the page covers the game and asks for the
 * phone upright; the canvas hears `turncover` whenever that cover comes or goes.
 */
export class Screen {
  #gl;
  #safeArea = document.querySelector('#safe-area');
  #turnCover = document.querySelector('#turn');
  /** Measuring the page costs more than a frame's share, so it is done only after something may have moved. */
  #isStale = true;

  /** Null without WebGL 2. */
  static open() {
    const gl = document.querySelector('canvas').getContext('webgl2', {alpha: false, antialias: false, depth: false});
    return gl && new Screen(gl);
  }

  constructor(gl) {
    this.#gl = gl;
    this.canvas = gl.canvas;
    // Otherwise the browser never gives the context back.
    this.canvas.addEventListener('webglcontextlost', (event) => event.preventDefault());
    const stale = () => (this.#isStale = true);
    new ResizeObserver(stale).observe(this.canvas);
    new ResizeObserver(stale).observe(this.#safeArea);
    // A turn or a zoom can move the safe area, or change the pixel ratio, without resizing either.
    for (const kind of ['resize', 'orientationchange', 'pageshow']) addEventListener(kind, stale);
    globalThis.visualViewport?.addEventListener('resize', stale);
    const watchRatio = () => matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      stale();
      watchRatio();
    }, {once: true});
    watchRatio();

    const isTouched = matchMedia('(pointer: coarse)');
    const followTurn = () => {
      // The screen's own shape, which a phone's keyboard does not change as it changes the page's.
      const isSideways = screen.orientation?.type.startsWith('landscape') ?? Math.abs(globalThis.orientation) === 90;
      const isCovered = isTouched.matches && isSideways;
      if (isCovered === this.isCovered()) return;
      this.#turnCover.hidden = !isCovered;
      this.canvas.dispatchEvent(new Event('turncover'));
    };
    for (const kind of ['resize', 'orientationchange']) addEventListener(kind, followTurn);
    screen.orientation?.addEventListener('change', followTurn);
    isTouched.addEventListener('change', followTurn);
    followTurn();
  }

  isLost() {
    return this.#gl.isContextLost();
  }

  isCovered() {
    return !this.#turnCover.hidden;
  }

  /**
   * Follows the window: null if nothing has changed since the last call, or else the width and height, then the safe
   * area's x, y, width and height.
   */
  fit() {
    if (!this.#isStale) return null;
    this.#isStale = false;
    const box = this.canvas.getBoundingClientRect();
    const [width, height] = [box.width, box.height].map((side) => Math.max(1, Math.round(side * devicePixelRatio)));
    if (this.canvas.width !== width || this.canvas.height !== height) Object.assign(this.canvas, {width, height});
    const safe = this.#safeArea.getBoundingClientRect();
    const {x, y} = this.toPixels(safe.left, safe.bottom);
    return [width, height, x, y, safe.width * devicePixelRatio, safe.height * devicePixelRatio];
  }

  toPixels(clientX, clientY) {
    return {x: clientX * devicePixelRatio, y: this.canvas.height - clientY * devicePixelRatio};
  }
}
