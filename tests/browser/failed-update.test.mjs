// A new build that cannot be kept whole, and the build that plays on in its place.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {BUILT, keptWithName, publishBuilt, publishNewBuild} from './builds.mjs';
import {until} from './phone.mjs';
import {scenario} from './scenario.mjs';

const cachesOf = (phone) => phone.page.evaluate(() => caches.keys());

scenario('an update that fails halfway leaves the old build playing', async (phone, lab) => {
  const {name, build: old} = await keptWithName(phone, 'Old');
  const spoils = {
    'cut short': (site, folder) => fs.truncateSync(path.join(site, folder, 'assets.bin'), 1000),
    'missing a file': (site, folder) => fs.rmSync(path.join(site, folder, 'game.wasm')),
  };
  for (const [what, spoil] of Object.entries(spoils)) {
    publishNewBuild(lab.server, what, {spoil});
    assert.equal(await phone.update(), false, what);
    assert.deepEqual(await cachesOf(phone), [BUILT.cache], what);
    phone = await phone.relaunch();
    await phone.open();
    await phone.enterHub({isFirstVisit: false});
    assert.deepEqual([await phone.build(), (await phone.find('Hub/Profile/Name')).text], [old, name], what);
    assert.deepEqual(phone.errors, [], what);
  }
});

// Such a build shares the old one's folder, and the browser has that folder's files already.
scenario('an update of only the page is kept apart; if it fails, the old build plays offline', async (phone, lab) => {
  const {name} = await keptWithName(phone, 'Page');
  const isMarked = async () => (await phone.page.content()).includes('<!-- new page -->');
  const spoil = (site) => fs.appendFileSync(path.join(site, 'manifest.webmanifest'), '\n');
  assert.equal(publishNewBuild(lab.server, 'new page', {isPageAlone: true, spoil}).folder, BUILT.folder);
  assert.equal(await phone.update(), false);
  assert.deepEqual(await cachesOf(phone), [BUILT.cache]);
  // As a phone's browser may, this one lets go of what it fetched, so that the worker's cache serves the game alone.
  await phone.devtools.send('Network.clearBrowserCache');
  phone = await phone.relaunch();
  await lab.setOffline(phone, true);
  await phone.open();
  await phone.enterHub({isFirstVisit: false});
  assert.deepEqual([await isMarked(), (await phone.find('Hub/Profile/Name')).text], [false, name]);

  await lab.setOffline(phone, false);
  const next = publishNewBuild(lab.server, 'new page', {isPageAlone: true});
  assert.equal(await phone.update(), true);
  assert.deepEqual(await cachesOf(phone), [BUILT.cache, next.cache]);
  // The build that plays, published again while the new one waits, may fail too, and leaves the cache it plays from.
  publishBuilt(lab.server, spoil);
  await phone.update();
  assert.deepEqual(await cachesOf(phone), [BUILT.cache, next.cache]);
  phone = await phone.relaunch();
  await phone.open();
  // The page opens itself again, on the new build.
  await until('the new page', () => isMarked().catch(() => false));
  await phone.enterHub({isFirstVisit: false});
  assert.deepEqual(await cachesOf(phone), [next.cache]);
});
