import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {layOut, readAll, withoutComments} from '../../tools/web/pack.mjs';
import {SITE, readSite} from '../../tools/web/site.mjs';
import {NOTCH, SCREEN, openLab, until} from './phone.mjs';

/** Each scenario has a browser of its own, and fails on any console error that it has not dismissed. */
function scenario(name, body, newPhone = (lab) => lab.newPhone()) {
  test(name, async () => {
    const lab = await openLab();
    let phone;
    try {
      phone = await newPhone(lab);
      await body(phone, lab);
      assert.deepEqual(phone.errors, []);
    } catch (failure) {
      console.log(phone?.errors.join('\n'));
      await phone?.screenshot(`failed-${name.replaceAll(/\W+/g, '-')}`).catch(() => {});
      throw failure;
    } finally {
      await lab.close();
    }
  });
}

async function rename(phone, ending) {
  await phone.tap('Hub/Profile');
  await phone.tap('ChangeNamePopup/NameField');
  assert.equal(await phone.page.evaluate(() => document.activeElement.tagName), 'INPUT');
  const before = (await phone.find('Hub/Profile/Name')).text;
  await phone.page.keyboard.press('Backspace');
  await phone.page.keyboard.insertText(ending);
  await phone.page.keyboard.press('Enter');
  const name = before.slice(0, -1) + ending;
  await until(`the name ${name}`, async () => (await phone.find('Hub/Profile/Name')).text === name);
  return name;
}

/** A first visit to the hub, with a name of its own, once the worker keeps the build: the name and that build. */
async function keptWithName(phone, ending) {
  await phone.open();
  await phone.enterHub();
  const name = await rename(phone, ending);
  const build = await phone.build();
  await phone.settle();
  return {name, build};
}

test('the content goes to the browser without its comments, each line where it was', () => {
  const text = '// a table\n{"url": "http://x//y", /* two\nlines */ "says": "\\"/*\\"" }  // end\n';
  assert.equal(withoutComments(text), '\n{"url": "http://x//y",\n "says": "\\"/*\\"" }\n');
});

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

scenario('a hidden tab is saved, silent and still, and carries on', async (phone) => {
  // Under automation no tab is ever hidden, so the page is told that it is.
  await phone.page.addInitScript(() => {
    globalThis.setHidden = (value) => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    };
    const {drawElements} = WebGL2RenderingContext.prototype;
    WebGL2RenderingContext.prototype.drawElements = function (...details) {
      globalThis.hasDrawn = true;
      drawElements.apply(this, details);
    };
    const {start} = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function (time) {
      globalThis.hasMusic ||= this.buffer.getChannelData(1).some((sample) => Math.abs(sample) > 0.01);
      start.call(this, time);
    };
  });
  const isSounding = () => phone.page.evaluate(() => treadfire.page.speaker.isPlaying);
  await phone.open();
  await phone.tap('TitleScreen/Start');
  await until('music', () => phone.page.evaluate('globalThis.hasMusic'));
  const accept = await phone.reach('TermsPopup/Accept');
  await phone.touch('Start', {x: accept.x, y: accept.y});
  // Hidden within the very tap that changed the save, with no frame to come.
  await phone.page.evaluate(() => addEventListener('touchend', () => {
    setHidden(true);
    globalThis.savedAtOnce = new TextDecoder().decode(treadfire.page.files.read('save.json'));
    globalThis.hasDrawn = false;
  }, {once: true}));
  await phone.touch('End');
  assert.match(await phone.page.evaluate('savedAtOnce'), /AgreeToTerms[^"]*": 1/);
  assert.match(await phone.save(), /AgreeToTerms[^"]*": 1/);
  await until('silence', async () => !(await isSounding()));
  await phone.frames(5);
  assert.equal(await phone.page.evaluate('hasDrawn'), false);

  await phone.page.evaluate('setHidden(false)');
  await until('sound again', isSounding);
  await phone.reach('Hub/Battle');
});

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

scenario('full storage is reported, and the save is written once there is room', async (phone) => {
  const origin = new URL(phone.address).origin;
  await phone.devtools.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1});
  await phone.open();
  await phone.says('storage is full');
  await phone.screenshot('storage-full');
  await phone.enterHub();
  await phone.devtools.send('Storage.overrideQuotaForOrigin', {origin});
  await until('the save', async () => /AgreeToTerms[^"]*": 1/.test(await phone.save()));
});

scenario('blocked storage is reported, and the game goes on', async (phone) => {
  await phone.page.addInitScript(() => {
    const deny = () => {
      throw new DOMException('denied', 'SecurityError');
    };
    Object.defineProperty(window, 'localStorage', {get: deny});
    IDBFactory.prototype.open = deny;
  });
  await phone.open();
  await phone.says('storage is blocked');
  await phone.enterHub();
});

scenario('a second tab waits, and once it takes over the first can write nothing', async (first) => {
  await first.open();
  await first.enterHub();
  const second = await first.secondTab();
  await second.open();
  await second.says('open in another tab');
  const name = await rename(first, 'One');
  await until('the save', async () => (await second.save()).includes(name));

  await second.page.getByText('Play here').tap();
  await first.says('moved to another tab');
  await first.page.evaluate(() => treadfire.page.files.write('save.json', new TextEncoder().encode('stale')));
  assert.notEqual(await first.save(), 'stale');
  await second.enterHub({isFirstVisit: false});
  assert.equal((await second.find('Hub/Profile/Name')).text, name);
  assert.deepEqual(second.errors, []);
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

/** Publishes a new build of the site: this one with `mark` added to its page. `spoil` may then damage its folder. */
function publishNewBuild(server, mark, spoil = () => {}) {
  const [folder] = fs.readdirSync(SITE, {withFileTypes: true}).filter((entry) => entry.isDirectory());
  const files = Object.fromEntries(readAll(path.join(SITE, folder.name)));
  files['main.js'] = Buffer.concat([files['main.js'], Buffer.from(`// ${mark}\n`)]);
  const site = fs.mkdtempSync(path.join(SITE, '../next-site-'));
  try {
    const next = layOut(files, site);
    spoil(path.join(site, next));
    server.publish(site);
    return next;
  } finally {
    fs.rmSync(site, {recursive: true});
  }
}

scenario('after one visit the game is installable, and plays with no network', async (phone, lab) => {
  const elsewhere = [];
  const {origin} = new URL(phone.address);
  phone.context.on('request', (request) => new URL(request.url()).origin === origin || elsewhere.push(request.url()));
  await phone.open();
  await phone.enterHub();
  const name = await rename(phone, 'Off');
  assert.deepEqual(await phone.settle(), {state: 'activated', caches: [`treadfire / ${await phone.build()}`]});
  assert.deepEqual((await phone.devtools.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  assert.deepEqual((await phone.devtools.send('Page.getAppManifest')).errors, []);
  // The worker takes what the page fetched from the browser's cache, but for the page: its address had options.
  const site = readSite();
  const most = [...site.values()].reduce((sum, bytes) => sum + bytes.length, site.get('/index.html').length);
  assert.ok(lab.server.sentBytes <= most, `${lab.server.sentBytes} bytes sent for a site of ${most}`);
  assert.ok(lab.server.sentBytes < 4e6, `${lab.server.sentBytes} bytes sent`);

  await phone.context.setOffline(true);
  await phone.page.reload();
  await phone.enterHub({isFirstVisit: false});
  assert.equal((await phone.find('Hub/Profile/Name')).text, name);
  await phone.enterRun();
  assert.deepEqual(elsewhere, []);
}, (lab) => lab.newInstallablePhone());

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
  assert.deepEqual(await first.page.evaluate(() => caches.keys()), [`treadfire / ${old}`, `treadfire / ${next}`]);
  await first.reach('Hud/Pause');
  assert.deepEqual(second.errors, []);

  const relaunched = await first.relaunch();
  await relaunched.open();
  await relaunched.enterHub({isFirstVisit: false});
  assert.equal(await relaunched.build(), next);
  assert.equal((await relaunched.find('Hub/Profile/Name')).text, name);
  assert.deepEqual(await relaunched.settle(), {state: 'activated', caches: [`treadfire / ${next}`]});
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
  await until('the new build', async () => (await phone.build().catch(() => '')) === next);
  await phone.enterHub({isFirstVisit: false});
  assert.equal((await phone.find('Hub/Profile/Name')).text, name);
  assert.deepEqual(await phone.page.evaluate(() => caches.keys()), [`treadfire / ${next}`]);
});

scenario('an update that fails halfway leaves the old build playing', async (phone, lab) => {
  const {name, build: old} = await keptWithName(phone, 'Old');
  const spoils = {
    'cut short': (folder) => fs.truncateSync(path.join(folder, 'assets.bin'), 1000),
    'missing a file': (folder) => fs.rmSync(path.join(folder, 'game.wasm')),
  };
  for (const [what, spoil] of Object.entries(spoils)) {
    publishNewBuild(lab.server, what, spoil);
    assert.equal(await phone.update(), false, what);
    assert.deepEqual(await phone.page.evaluate(() => caches.keys()), [`treadfire / ${old}`], what);
    phone = await phone.relaunch();
    await phone.open();
    await phone.enterHub({isFirstVisit: false});
    assert.deepEqual([await phone.build(), (await phone.find('Hub/Profile/Name')).text], [old, name], what);
    assert.deepEqual(phone.errors, [], what);
  }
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
    assert.equal(await phone.page.$eval('#notice', (notice) => notice.hidden), true);
    await phone.page.reload();
    await phone.enterHub({isFirstVisit: false});
  });
}
