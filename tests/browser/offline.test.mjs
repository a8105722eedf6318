// The game kept for play with no network, and played online where it cannot be.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {cutFont, withoutComments} from '../../tools/web/pack.mjs';
import {readSite} from '../../tools/web/site.mjs';
import {BUILT} from './builds.mjs';
import {rename, scenario} from './scenario.mjs';

test('the content goes to the browser without its comments, each line where it was', () => {
  const text = '// a table\n{"url": "http://x//y", /* two\nlines */ "says": "\\"/*\\"" }  // end\n';
  assert.equal(withoutComments(text), '\n{"url": "http://x//y",\n "says": "\\"/*\\"" }\n');
});

test('the page\'s lettering is cut the same by every build, so that an unchanged build keeps its folder', async () => {
  const first = cutFont();
  // Any date in it would be a second's.
  await new Promise((resolve) => setTimeout(resolve, 1100));
  assert.ok(first.equals(cutFont()));
});

scenario('after one visit the game is installable, and plays with no network', async (phone, lab) => {
  const elsewhere = [];
  const {origin} = new URL(phone.address);
  phone.context.on('request', (request) => new URL(request.url()).origin === origin || elsewhere.push(request.url()));
  await phone.open();
  await phone.enterHub();
  const name = await rename(phone, 'Off');
  assert.deepEqual(await phone.settle(), {state: 'activated', caches: [BUILT.cache]});
  assert.deepEqual((await phone.devtools.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  assert.deepEqual((await phone.devtools.send('Page.getAppManifest')).errors, []);
  // The worker takes what the page fetched from the browser's cache, but for the page: its address had options.
  const site = readSite();
  const most = [...site.values()].reduce((sum, bytes) => sum + bytes.length, site.get('/index.html').length);
  assert.ok(lab.server.sentBytes <= most, `${lab.server.sentBytes} bytes sent for a site of ${most}`);
  assert.ok(lab.server.sentBytes < 4e6, `${lab.server.sentBytes} bytes sent`);

  // Nothing but the worker's cache serves the game now.
  await phone.devtools.send('Network.clearBrowserCache');
  await lab.setOffline(phone, true);
  await phone.page.reload();
  await phone.enterHub({isFirstVisit: false});
  assert.equal((await phone.find('Hub/Profile/Name')).text, name);
  await phone.enterRun();
  assert.deepEqual(elsewhere, []);
}, (lab) => lab.newInstallablePhone());

scenario('a file damaged or gone in the worker\'s cache is fetched again, and kept for offline play', async (phone, lab) => {
  await phone.open();
  await phone.enterHub();
  const name = await rename(phone, 'Mend');
  await phone.settle();
  // Runs in the page: a few bytes flipped in two of the kept files, and a third taken out.
  await phone.page.evaluate(async ([cacheName, folder]) => {
    const cache = await caches.open(cacheName);
    for (const file of ['game.wasm', 'assets.bin']) {
      const kept = await cache.match(`${folder}/${file}`);
      const bytes = new Uint8Array(await kept.arrayBuffer());
      for (const at of [0, 1, bytes.length >> 1]) bytes[at] ^= 0x5a;
      await cache.put(`${folder}/${file}`, new Response(bytes, kept));
    }
    await cache.delete(`${folder}/main.js`);
  }, [BUILT.cache, await phone.build()]);
  await phone.devtools.send('Network.clearBrowserCache');

  // With no network the bad copies cannot be mended, and the page says why.
  await lab.setOffline(phone, true);
  await phone.page.reload();
  await phone.says('Check your connection');
  phone.errors = [];
  await lab.setOffline(phone, false);
  await Promise.all([phone.page.waitForEvent('load'), phone.page.getByText('Try again').tap()]);
  await phone.enterHub({isFirstVisit: false});
  assert.equal((await phone.find('Hub/Profile/Name')).text, name);

  // What was fetched again is kept: the game plays with no network once more.
  await phone.devtools.send('Network.clearBrowserCache');
  await lab.setOffline(phone, true);
  await phone.page.reload();
  await phone.enterHub({isFirstVisit: false});
  assert.equal((await phone.find('Hub/Profile/Name')).text, name);
});

/** Each with the state in which it leaves the worker. */
const WITHOUT_CACHE = {
  'no worker': [(phone) => phone.page.addInitScript(() => {
    Object.defineProperty(Navigator.prototype, 'serviceWorker', {get: () => undefined});
  }), 'none'],
  // Room for the save, but not for the build.
  'no room for the files': [(phone) => phone.devtools.send('Storage.overrideQuotaForOrigin', {
    origin: new URL(phone.address).origin,
    quotaSize: 2e6,
  }), 'redundant'],
};
for (const [what, [setUp, state]] of Object.entries(WITHOUT_CACHE)) {
  scenario(`with ${what} the game plays online and says nothing of it`, async (phone) => {
    await setUp(phone);
    await phone.open();
    await phone.enterHub();
    assert.deepEqual(await phone.settle(), {state, caches: []});
    assert.deepEqual(await phone.unsavedNotices(), []);
    await phone.page.reload();
    await phone.enterHub({isFirstVisit: false});
  });
}
