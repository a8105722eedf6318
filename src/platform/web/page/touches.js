const MOUSE_FINGER = -1;

/** Fingers, and the mouse as one more. */
export function listenForTouches(loop, screen, keyboard) {
  function send(kind, {identifier = MOUSE_FINGER, clientX, clientY}) {
    // Some browsers number their touches beyond 32 bits.
    const details = {finger: identifier | 0, ...screen.toPixels(clientX, clientY)};
    if (kind !== 'touchend') return loop.send(kind, details);
    // A phone raises its keyboard or opens a link only from inside the tap.
    loop.sendNow(kind, details);
    keyboard.raiseIfOn();
  }

  for (const kind of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    screen.canvas.addEventListener(kind, (event) => {
      // No scrolling, zooming or pretended mouse. The start is left alone, since the back gesture begins with one.
      if (kind !== 'touchstart' && event.cancelable) event.preventDefault();
      for (const touch of event.changedTouches) send(kind, touch);
    }, {passive: false});
  }

  screen.canvas.addEventListener('mousedown', (event) => event.button === 0 && send('touchstart', event));
  addEventListener('mousemove', (event) => event.buttons & 1 && send('touchmove', event));
  addEventListener('mouseup', (event) => event.button === 0 && send('touchend', event));
  for (const kind of ['contextmenu', 'gesturestart']) addEventListener(kind, (event) => event.preventDefault());
}

/** The game stands on a history entry of its own, and steps onto it again whenever the back gesture leaves it. */
export function listenForBack(loop) {
  const isOnOurEntry = () => history.state === 'playing';
  // Browsers skip an entry that was added outside a gesture.
  for (const gesture of ['touchend', 'mouseup']) {
    addEventListener(gesture, () => loop.game && !isOnOurEntry() && history.pushState('playing', ''));
  }
  addEventListener('popstate', () => {
    if (isOnOurEntry()) return;
    loop.sendNow('back');
    if (loop.game) history.forward();
    else history.back();
  });
}
