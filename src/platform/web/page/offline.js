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
