/** The canvas, one pixel to each of the device's. The game counts them from the lower left corner. */
export class Screen {
  #gl;
  #safeArea = document.querySelector('#safe-area');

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
  }

  isLost() {
    return this.#gl.isContextLost();
  }

  /** Follows the window. Gives the width and height, then the safe area's x, y, width and height. */
  fit() {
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
