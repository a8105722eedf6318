// Keeps one build of the game whole in the cache, so that it starts and plays with no network. pack.mjs fills in the
// build's name, which no other build has, and its files, each with its hash.
//
// A new build is a new worker: it downloads its files in the background, and waits until no tab runs the old one, or
// until a tab starts with no other open, so a running game never changes under the player. Until every file has
// arrived and matched its hash the old build stays in use; once the new one takes over, the old files go. The save is
// not ours to touch.

const PAGE = new URL('./', location).href;
/** Each copy of the game on a server has caches of its own. */
const OURS = `treadfire ${new URL(PAGE).pathname} `;
const CACHE = `${OURS}@BUILD@`;
/** [address relative to this script, integrity, whether its address outlives the build]. */
const FILES = @FILES@;

addEventListener('install', (event) => event.waitUntil(keep()));
addEventListener('activate', (event) => event.waitUntil(dropOthers()));
addEventListener('message', (event) => event.data === 'launch' && event.waitUntil(takeOverIfAlone(event)));
addEventListener('fetch', (event) => {
  const {request} = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const isPage = request.mode === 'navigate' && [PAGE, `${PAGE}index.html`].includes(url.origin + url.pathname);
  event.respondWith(answer(isPage ? PAGE : request, request));
});

async function keep() {
  // A cache of this name that is there already holds these same files, put there by another worker of this build, and
  // may be the one that the game plays from: only one that this install made is its own to drop.
  const isOwn = !(await caches.has(CACHE));
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(FILES.map(async ([name, integrity, isLasting]) => {
      // A lasting address may be in the browser's cache from an older build.
      const response = await fetch(name, {integrity, cache: isLasting ? 'no-cache' : 'default'});
      if (!response.ok) throw new Error(`${name}: status ${response.status}`);
      await cache.put(name, response);
    }));
  } catch (failure) {
    // No room, or a file that failed or did not match: the build already in use stays, and the next visit tries again.
    if (isOwn) await caches.delete(CACHE);
    throw failure;
  }
}

/** A tab that is starting, with no other open, runs no game yet: a waiting build may take over at once. */
async function takeOverIfAlone({source, ports: [answer]}) {
  const tabs = await clients.matchAll({type: 'window', includeUncontrolled: true});
  const isAlone = tabs.every((tab) => tab.id === source.id);
  answer.postMessage(isAlone);
  if (isAlone) await skipWaiting();
}

async function dropOthers() {
  for (const name of await caches.keys()) {
    if (name.startsWith(OURS) && name !== CACHE) await caches.delete(name);
  }
}

/** From the cache where it can be, or else from the network, as without this worker. */
async function answer(key, request) {
  const kept = await caches.match(key, {cacheName: CACHE}).catch(() => undefined);
  return kept ?? fetch(request);
}
