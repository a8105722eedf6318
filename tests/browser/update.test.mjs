// A new build, taken by the game when no tab plays the old one.

import assert from 'node:assert/strict';
import {until} from './phone.mjs';
import {BUILT, keptWithName, publishNewBuild} from './builds.mjs';
import {scenario} from './scenario.mjs';

scenario('a new build downloads behind a game, and the next launch takes it with the save', async (first, lab) => {
  const {name, build: old} = await keptWithName(first, 'Up');
  const next = publishNewBuild(lab.server, 'next');

  await first.enterRun();
  const second = await first.secondTab();
  await second.open();
  await second.says('open in another tab');
  assert.equal(await second.update(), true);
  // With the first tab open, starting again does not take the new build.
  await second.page.reload();
  await second.says('open in another tab');
  assert.deepEqual([await first.build(), await second.build()], [old, old]);
  assert.deepEqual(await first.page.evaluate(() => caches.keys()), [BUILT.cache, next.cache]);
  await first.reach('Hud/Pause');
  assert.deepEqual(second.errors, []);

  const relaunched = await first.relaunch();
  await relaunched.open();
  await relaunched.enterHub({isFirstVisit: false});
  assert.equal(await relaunched.build(), next.folder);
  assert.equal((await relaunched.find('Hub/Profile/Name')).text, name);
  assert.deepEqual(await relaunched.settle(), {state: 'activated', caches: [next.cache]});
  assert.deepEqual(relaunched.errors, []);
});

scenario('a tab that starts with no other open takes a new build at once', async (phone, lab) => {
  const {name} = await keptWithName(phone, 'New');
  // Until a tab runs the build of the worker, the worker has no reason to wait.
  await phone.page.reload();
  await phone.reach('TitleScreen/Start');
  const next = publishNewBuild(lab.server, 'next');
  assert.equal(await phone.update(), true);
  await phone.page.reload();
  // The page opens itself again, on the new build.
  await until('the new build', async () => (await phone.build().catch(() => '')) === next.folder);
  await phone.enterHub({isFirstVisit: false});
  assert.equal((await phone.find('Hub/Profile/Name')).text, name);
  assert.deepEqual(await phone.page.evaluate(() => caches.keys()), [next.cache]);
});
