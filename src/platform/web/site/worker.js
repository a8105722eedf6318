// Keeps one build of the game whole in the cache, so that it starts and plays with no network. pack.mjs fills in the
// build's name, which no other build has, and its files, each with its hash.
//
// A new build is a new worker: it downloads its files in the background, and waits until no tab runs the old one, or
// until a tab starts with no other open, so a running game never changes under the player. Until every file has
// arrived and matched its hash the old build stays in use; once the new one takes over, the old files go. The save is
// not ours to touch.
//
// A kept file is served only while it still matches its hash. One that is damaged or gone is fetched again and kept in
// its place, so that a bad copy on the disk costs one download and not the game.

const PAGE = new URL('./', location).href;
/** Each copy of the game on a server has caches of its own. */
const OURS = `treadfire ${new URL(PAGE).pathname} `;
const CACHE = `${OURS}@BUILD@`;
/** [address relative to this script, integrity, whether its address outlives the build]. */
const FILES = @FILES@;
const FILE_AT = new Map(FILES.map((file) => [new URL(file[0], location).href, file]));

addEventListener('install', (event) => event.waitUntil(keep()));
addEventListener('activate', (event) => event.waitUntil(dropOthers()));
addEventListener('message', (event) => event.data === 'launch' && event.waitUntil(takeOverIfAlone(event)));
addEventListener('fetch', (event) => {
  const {request} = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const isPage = request.mode === 'navigate' && [PAGE, `${PAGE}index.html`].includes(url.origin + url.pathname);
  const file = FILE_AT.get(isPage ? PAGE : url.href);
  // Anything else is not ours, and goes to the network as without this worker.
  if (file) event.respondWith(answer(file, request));
});

async function keep() {
  // A cache of this name that is there already holds these same files, put there by another worker of this build, and
  // may be the one that the game plays from: only one that this install made is its own to drop.
  const isOwn = !(await caches.has(CACHE));
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(FILES.map(async (file) => cache.put(file[0], await download(file))));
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

/** The file from the network, whole and as this build has it, or else an error. */
async function download([name, integrity, isLasting]) {
  // A lasting address may be in the browser's cache from an older build.
  const response = await fetch(name, {integrity, cache: isLasting ? 'no-cache' : 'default'});
  if (!response.ok) throw new Error(`${name}: status ${response.status}`);
  return response;
}

/**
 * The kept copy where it matches its hash; or else the file from the network, kept again if it is this build's; or
 * else whatever the network answers, as without this worker.
 */
async function answer(file, request) {
  const [name, integrity] = file;
  const cache = (await caches.has(CACHE).catch(() => false)) && (await caches.open(CACHE));
  const kept = cache && (await cache.match(name).catch(() => undefined));
  const bytes = await kept?.arrayBuffer().catch(() => undefined);
  if (bytes && (await integrityOf(bytes)) === integrity) return new Response(bytes, kept);
  try {
    const response = await download(file);
    // Only into a cache that is still there: one that a newer build has dropped stays dropped.
    if (cache) await cache.put(name, response.clone()).catch(() => {});
    return response;
  } catch {
    return fetch(request);
  }
}

async function integrityOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return `sha256-${btoa(String.fromCharCode(...digest))}`;
}
