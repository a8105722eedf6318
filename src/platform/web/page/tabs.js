const LOCK = 'treadfire';
/** Kept by a tab across the reload with which it takes the game back, so that it asks no second time. */
const TAKING_BACK = 'treadfire-taking-back';

/**
 * Waits until no other tab is playing. If one is, `onBusy` gets a function that takes over from it. Plain HTTP has no
 * locks, so there the newest tab always takes over; `Files` keeps the save safe either way.
 */
export function waitForOtherTabs(onBusy) {
  const isTakingBack = take(TAKING_BACK);
  return new Promise((proceed) => {
    if (!navigator.locks) return proceed();
    const hold = () => {
      proceed();
      return new Promise(() => {});
    };
    // A request fails where storage is blocked, and when its lock is taken over.
    const request = (options, onAnswer) => navigator.locks.request(LOCK, options, onAnswer).catch(() => proceed());

    if (isTakingBack) return request({steal: true}, hold);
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

/** For a tab that another has taken over: starts it again, and takes the game back from that one at once. */
export function takeBack() {
  try {
    sessionStorage.setItem(TAKING_BACK, '1');
  } catch {
    // Blocked, so the tab asks again once it has started.
  }
  location.reload();
}

/** Whether the tab has `key` in its session, which it then forgets. */
function take(key) {
  try {
    const value = sessionStorage.getItem(key);
    sessionStorage.removeItem(key);
    return value !== null;
  } catch {
    return false;
  }
}
