/**
 * Has the worker beside the page keep the game for play with no network. Where there is no worker (plain HTTP, an old
 * browser) or no room for its files, the game is as it would be without one: it plays online, and says nothing.
 */
export function keepForOffline() {
  const tell = (failure) => console.info(`The game will not be kept for offline play: ${failure}`);
  try {
    navigator.serviceWorker?.register(new URL('../worker.js', import.meta.url)).catch(tell);
  } catch (failure) {
    tell(failure);
  }
}

const TAKE_OVER_MILLISECONDS = 3000;

/**
 * At a launch with a new build downloaded and no other tab open, has the new build take over and opens it; tells
 * whether it does. A game in another tab keeps the old build until every tab of it has closed.
 */
export async function openNewBuild() {
  const workers = navigator.serviceWorker;
  const waiting = (await workers?.getRegistration().catch(() => undefined))?.waiting;
  if (!waiting || !workers.controller) return false;
  const tookOver = soon((resolve) => workers.addEventListener('controllerchange', () => resolve(true), {once: true}));
  const answer = new MessageChannel();
  const isAlone = soon((resolve) => (answer.port1.onmessage = ({data}) => resolve(data)));
  waiting.postMessage('launch', [answer.port2]);
  if (!(await isAlone) || !(await tookOver)) return false;
  location.reload();
  return true;
}

/** What `wait` gives, or false if it takes too long. */
function soon(wait) {
  return new Promise((resolve) => {
    wait(resolve);
    setTimeout(() => resolve(false), TAKE_OVER_MILLISECONDS);
  });
}
