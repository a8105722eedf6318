// The game in a phone's browser: playing it, and what the page does around the game.

import assert from 'node:assert/strict';
import {NOTCH, SCREEN, until} from './phone.mjs';
import {rename, scenario} from './scenario.mjs';

scenario('from the title into a run and back, and the save is there after a reload', async (phone) => {
  const {page} = phone;
  const isSounding = () => page.evaluate(() => treadfire.page.speaker.isPlaying);
  await phone.open();
  await phone.reach('TitleScreen/Start');
  await phone.screenshot('1-title');
  assert.deepEqual(await page.$eval('canvas', (c) => [c.width, c.height]), [SCREEN.width * 2, SCREEN.height * 2]);
  assert.equal(await isSounding(), false);

  await phone.enterHub();
  await until('sound', isSounding);
  const name = await rename(phone, 'é!');
  await phone.screenshot('2-hub');

  await phone.enterRun();
  await phone.setEvenPace(true);
  assert.ok((await phone.find('Hud/Pause')).y > NOTCH + 15, 'the pause button is clear of the notch');
  const placeOf = async (path) => (await phone.find(path)).position[0];
  const first = {id: 0, x: 195, y: 650};
  await phone.touch('Start', first);
  for (first.x of [225, 255, 285]) await phone.touch('Move', first);
  await until('the hero to go right', async () => (await placeOf('Square')) > 0.7);

  const aim = await placeOf('MovementTarget');
  await phone.touch('Start', first, {id: 1, x: 200, y: 500});
  await phone.touch('Move', first, {id: 1, x: 40, y: 500});
  await phone.touch('End', {id: 1, x: 40, y: 500});
  assert.equal(await placeOf('MovementTarget'), aim, 'a second finger changes nothing');
  for (first.x of [225, 165, 105]) await phone.touch('Move', first);
  await until('the hero to go left', async () => (await placeOf('Square')) < -0.7);
  await phone.screenshot('3-run');
  await phone.touch('End');

  await phone.back();
  await phone.setEvenPace(false);
  await phone.reach('PauseScreen/Leave');
  await phone.screenshot('4-paused');
  await phone.tap('PauseScreen/Leave');
  await phone.reach('Hub/Battle');

  await page.reload();
  await phone.enterHub({isFirstVisit: false});
  assert.equal((await phone.find('Hub/Profile/Name')).text, name);
  await phone.screenshot('5-reloaded');
}, (lab) => lab.newPhone(2));

scenario('a lost context is drawn again', async (phone) => {
  await phone.open();
  await phone.reach('TitleScreen/Start');
  const colours = await phone.page.evaluate(async () => {
    const gl = document.querySelector('canvas').getContext('webgl2');
    const next = (event) => new Promise((resolve) => gl.canvas.addEventListener(event, () => setTimeout(resolve)));
    const extension = gl.getExtension('WEBGL_lose_context');
    extension.loseContext();
    await next('webglcontextlost');
    extension.restoreContext();
    await next('webglcontextrestored');
    treadfire.page.loop.sendNow('shown');
    const pixels = new Uint8Array(gl.canvas.width * gl.canvas.height * 4);
    gl.readPixels(0, 0, gl.canvas.width, gl.canvas.height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    return new Set(new Uint32Array(pixels.buffer)).size;
  });
  assert.ok(colours > 100, `only ${colours} colours`);
});

scenario('a turned phone is drawn to its new shape', async (phone) => {
  await phone.open();
  const before = await phone.reach('TitleScreen/Start');
  const turned = {width: SCREEN.height, height: SCREEN.width};
  await phone.page.setViewportSize(turned);
  await until('the canvas to turn', async () => (await phone.page.$eval('canvas', (c) => c.width)) === turned.width);
  const after = await phone.reach('TitleScreen/Start');
  assert.ok(after.x > 0 && after.x < turned.width && after.y > 0 && after.y < turned.height, 'the button is on screen');
  assert.notDeepEqual([after.x, after.y], [before.x, before.y]);
  await phone.screenshot('turned');
});

scenario('no WebGL 2 and a failed download are explained', async (phone) => {
  for (const [file, answer] of [['main.js', {status: 404}], ['game.wasm', {status: 500}], ['assets.bin', {body: 'cut'}]]) {
    await phone.page.route(`**/${file}`, (route) => route.fulfill(answer), {times: 1});
    await phone.open();
    await phone.says('could not be downloaded');
  }
  await phone.screenshot('no-download');
  phone.errors = [];
  await Promise.all([phone.page.waitForEvent('load'), phone.page.getByText('Try again').tap()]);
  await phone.reach('TitleScreen/Start');

  await phone.page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
  await phone.open();
  await phone.says('needs WebGL 2');
});

scenario('a web request tells an answer from an error, a time-out and no network', async (phone) => {
  const succeeds = (url, seconds = 100) => phone.page.evaluate(async (details) => {
    const request = treadfire.page.network.head(...details);
    while (request.milliseconds === undefined) await frameWatch.next();
    return request.milliseconds >= 0;
  }, [url, seconds]);
  await phone.page.route('**/silent', () => {});
  await phone.open();
  await phone.find('TitleScreen');
  assert.deepEqual([await succeeds('/'), await succeeds('/missing'), await succeeds('/silent', 0.1)], [true, false, false]);
  await phone.context.setOffline(true);
  await until('no network', () => phone.page.evaluate('!treadfire.page.network.isReachable()'));
  assert.equal(await succeeds('/'), false);
  phone.errors = phone.errors.filter((error) => !error.startsWith('Failed to load resource'));
});
