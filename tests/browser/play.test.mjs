// The game in a phone's browser: playing it, and what the page does around the game.

import assert from 'node:assert/strict';
import {NOTCH, SCREEN, until} from './phone.mjs';
import {rename, scenario} from './scenario.mjs';

/** The game's font as the page serves it. */
const LETTERING = 'TreadfireLettering';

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

scenario('a phone held sideways is asked to turn upright, and the game waits, still, until it is', async (phone) => {
  await phone.page.addInitScript(() => {
    const {drawElements} = WebGL2RenderingContext.prototype;
    WebGL2RenderingContext.prototype.drawElements = function (...details) {
      globalThis.hasDrawn = true;
      drawElements.apply(this, details);
    };
  });
  const isSounding = () => phone.page.evaluate(() => treadfire.page.speaker.isPlaying);
  await phone.open();
  await phone.enterHub();
  await until('sound', isSounding);
  await phone.page.setViewportSize({width: SCREEN.height, height: SCREEN.width});
  await phone.says('Turn your phone upright');
  assert.deepEqual(await phone.fontsOf('#turn p'), [LETTERING]);
  await phone.screenshot('sideways');
  await until('silence', async () => !(await isSounding()));
  await phone.page.evaluate(() => (globalThis.hasDrawn = false));
  await phone.frames(5);
  assert.equal(await phone.page.evaluate('hasDrawn'), false);

  await phone.page.setViewportSize(SCREEN);
  await phone.page.locator('#turn').waitFor({state: 'hidden'});
  await until('sound again', isSounding);
  await phone.tap('Hub/Battle');
  await phone.reach('Hud/Pause');
});

scenario('a wide window keeps the game in a column, and asks for no turn', async (window) => {
  const wide = {width: SCREEN.height, height: SCREEN.width};
  await window.open();
  const before = await window.reach('TitleScreen/Start');
  await window.page.setViewportSize(wide);
  await until('the canvas to widen', async () => (await window.page.$eval('canvas', (c) => c.width)) === wide.width);
  // The game draws a column three quarters as wide as the window is high, between two bars.
  const column = {left: (wide.width - wide.height * 0.75) / 2, right: (wide.width + wide.height * 0.75) / 2};
  const start = await window.reach('TitleScreen/Start');
  assert.ok(start.x > column.left && start.x < column.right && start.y < wide.height, `the button at ${start.x}`);
  assert.notDeepEqual([start.x, start.y], [before.x, before.y]);
  assert.equal(await window.page.locator('#turn').isHidden(), true);
  await window.screenshot('wide-window');
}, (lab) => lab.newWindow(SCREEN));

scenario('a failed download is told for what it is, in the game\'s lettering, and so is no WebGL 2', async (phone) => {
  const cases = [
    ['main.js', {status: 404}, 'its file main.js is missing from the server'],
    ['game.wasm', {status: 404}, 'its file game.wasm is missing from the server'],
    ['game.wasm', {status: 500}, 'the server answered error 500 for game.wasm'],
    ['assets.bin', {body: 'cut'}, 'could not be downloaded. Check your connection'],
    ['game.wasm', 'internetdisconnected', 'could not be downloaded. Check your connection'],
  ];
  for (const [file, answer, text] of cases) {
    const glob = `**/${file}`;
    await phone.page.route(glob, (route) => (answer.split ? route.abort(answer) : route.fulfill(answer)));
    await phone.open();
    await phone.says(text);
    await phone.page.unroute(glob);
  }
  await phone.screenshot('no-download');
  for (const selector of ['h1', '#message', 'button']) {
    assert.deepEqual(await phone.fontsOf(selector), [LETTERING], selector);
  }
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
