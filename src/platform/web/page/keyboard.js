const KEYS = {Escape: 'back', F1: 'debug', Enter: 'enter'};
/** Something for the backspace key to delete; with nothing there, it says nothing. */
const PADDING = ' '.repeat(64);

/** Typing, through an unseen field. On-screen keyboards report no keys, so the field's changes are sent instead. */
export class Keyboard {
  #loop;
  #field = document.querySelector('input');
  #isOn = false;
  #known = [];

  constructor(loop) {
    this.#loop = loop;
    this.#field.addEventListener('input', () => this.#sendChange());
    addEventListener('keydown', (event) => {
      if (!loop.game || !KEYS[event.key] || event.repeat) return;
      event.preventDefault();
      loop.send(KEYS[event.key]);
    });
  }

  setOn(isOn) {
    this.#isOn = isOn;
    if (!isOn) return this.#field.blur();
    this.#refill();
    this.raiseIfOn();
  }

  /** The player may have put the keyboard away while the game's field still wants it. */
  raiseIfOn() {
    if (this.#isOn) this.#field.focus({preventScroll: true});
  }

  #refill() {
    this.#field.value = PADDING;
    this.#known = [...PADDING];
  }

  #sendChange() {
    const typed = [...this.#field.value];
    let same = 0;
    while (same < typed.length && typed[same] === this.#known[same]) ++same;
    for (let gone = this.#known.length - same; gone > 0; --gone) this.#loop.send('backspace');
    if (same < typed.length) this.#loop.send('text', {text: typed.slice(same).join('')});
    this.#known = typed;
    if (typed.length === 0) this.#refill();
  }
}
