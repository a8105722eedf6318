const LOCK = 'treadfire';

/**
 * Waits until no other tab is playing. If one is, `onBusy` gets a function that takes over from it. Plain HTTP has no
 * locks, so there the newest tab always takes over; `Files` keeps the save safe either way.
 */
export function waitForOtherTabs(onBusy) {
  return new Promise((proceed) => {
    if (!navigator.locks) return proceed();
    const hold = () => {
      proceed();
      return new Promise(() => {});
    };
    // A request fails where storage is blocked, and when its lock is taken over.
    const request = (options, onAnswer) => navigator.locks.request(LOCK, options, onAnswer).catch(() => proceed());

    request({ifAvailable: true}, (lock) => {
      if (lock) return hold();
      const waiting = new AbortController();
      request({signal: waiting.signal}, hold);
      onBusy(() => {
        waiting.abort();
        request({steal: true}, hold);
      });
    });
  });
}
