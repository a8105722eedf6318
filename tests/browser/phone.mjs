// The game in Chromium, dressed as a phone, with only what a player has. Every wait is for a condition.

import {execSync} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../../tools/web/site.mjs';

const BUILD = fileURLToPath(new URL('../../build/', import.meta.url));
const {chromium} = createRequire(`${BUILD}npm/`)('playwright-core');

export const SCREEN = {width: 390, height: 844};
export const NOTCH = 47;
/** Drawing is done in software, perhaps on a busy machine. */
const PATIENCE_MILLISECONDS = 180_000;
/** The loopback server by another name, which the browser does not count as secure: plain HTTP, as a phone meets it. */
const PLAIN_HOST = 'treadfire.test';

const LAUNCH = {
  executablePath: process.env.CHROMIUM ?? `${execSync('command -v chromium')}`.trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--disable-gpu-watchdog',
    `--host-resolver-rules=MAP ${PLAIN_HOST} 127.0.0.1`],
};
const PHONE = {viewport: SCREEN, isMobile: true, hasTouch: true};

/** A browser and a server for the built site. */
export async function openLab() {
  const browser = await chromium.launch(LAUNCH);
  const profiles = [];
  const server = await serve('127.0.0.1', 0);
  const address = `http://127.0.0.1:${server.address().port}/?seed=1`;
  const newTab = (context, at = address) => {
    context.setDefaultTimeout(PATIENCE_MILLISECONDS);
    return Phone.newTab(context, at);
  };
  return {
    server,
    /** A tab on a phone that has never seen the game. */
    async newPhone(deviceScaleFactor = 1) {
      return newTab(await browser.newContext({...PHONE, deviceScaleFactor}));
    },
    /** A desktop's window of this size, with a mouse and no touch screen. */
    async newWindow(viewport) {
      return newTab(await browser.newContext({viewport}));
    },
    /** The same over plain HTTP: no locks, no worker and no install. */
    async newPlainPhone() {
      return newTab(await browser.newContext(PHONE), address.replace('127.0.0.1', PLAIN_HOST));
    },
    /** The same in a browser of its own, with a profile on disk as a player's has: a private window cannot install. */
    async newInstallablePhone() {
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'treadfire-profile-'));
      const context = await chromium.launchPersistentContext(folder, {...LAUNCH, ...PHONE});
      profiles.push({folder, context});
      return newTab(context);
    },
    /** Cuts the network, or mends it: the browser's switch alone lets its worker through, so the server goes quiet. */
    async setOffline(phone, isOffline) {
      await phone.context.setOffline(isOffline);
      server.isCut = isOffline;
    },
    /** A tab in a browser of its own on the profile in `folder`, which the caller keeps, and ends as it likes. */
    async launchPhone(folder) {
      return newTab(await chromium.launchPersistentContext(folder, {...LAUNCH, ...PHONE}));
    },
    async close() {
      await browser.close();
      for (const {folder, context} of profiles) {
        await context.close();
        fs.rmSync(folder, {recursive: true, force: true});
      }
      server.close();
    },
  };
}

export async function until(what, condition) {
  for (const deadline = Date.now() + PATIENCE_MILLISECONDS; Date.now() < deadline; ) {
    const result = await condition();
    if (result) return result;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  throw new Error(`waited in vain for ${what}`);
}

/** Runs in the page. Keeps the worker's registration where the tests can wait on it. */
function watchWorker() {
  const {register} = globalThis.ServiceWorkerContainer?.prototype ?? {};
  if (!register) return;
  ServiceWorkerContainer.prototype.register = function (...details) {
    return (globalThis.registering = register.apply(this, details));
  };
  globalThis.nextState = (worker) => new Promise((resolve) => {
    worker.addEventListener('statechange', resolve, {once: true});
  });
}

/** Runs in the page. Stands between it and the display, to pace the game's frames and to tell of each. */
function watchFrames() {
  const request = requestAnimationFrame.bind(window);
  let realTime = 0;
  let gameTime = 0;
  globalThis.frameWatch = {longestStep: Infinity, onFrame() {}, next: () => new Promise(request)};
  globalThis.requestAnimationFrame = (frame) => request((time) => {
    gameTime += Math.min(time - realTime, frameWatch.longestStep);
    realTime = time;
    const start = performance.now();
    frame(gameTime);
    frameWatch.onFrame(performance.now() - start);
  });
}

class Phone {
  /** Console errors and uncaught exceptions. */
  errors = [];

  static async newTab(context, address) {
    const page = await context.newPage();
    const phone = Object.assign(new Phone(), {context, address, page, devtools: await context.newCDPSession(page)});
    // For a page with no icon of its own, such as a script shown as text, the browser asks for one that is not there.
    const isError = (message) => message.type() === 'error' && !message.location().url.endsWith('/favicon.ico');
    page.on('console', (message) => isError(message) && phone.errors.push(message.text()));
    page.on('pageerror', (error) => phone.errors.push(`${error}`));
    await page.addInitScript(watchFrames);
    await page.addInitScript(watchWorker);
    await phone.devtools.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: NOTCH, bottom: 34}});
    return phone;
  }

  secondTab() {
    return Phone.newTab(this.context, this.address);
  }

  /** Closes every tab, as a player closes the game, and opens it again in a new one. */
  async relaunch() {
    await Promise.all(this.context.pages().map((page) => page.close()));
    return Phone.newTab(this.context, this.address);
  }

  /**
   * Waits until the worker that keeps the game is in use or has given up, and tells which, with the caches it left. Its
   * state is `none` if the page asked for no worker.
   */
  settle() {
    return this.page.evaluate(async () => {
      const registration = await globalThis.registering;
      if (!registration) return {state: 'none', caches: await caches.keys()};
      // A first worker that fails is dropped at once.
      const worker = registration.installing ?? registration.waiting ?? registration.active ?? {state: 'redundant'};
      while (!['activated', 'redundant'].includes(worker.state)) await nextState(worker);
      return {state: worker.state, caches: await caches.keys()};
    });
  }

  /** Asks the server for a new build and waits for its download to end. Tells whether it is now waiting to take over. */
  update() {
    return this.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing;
      while (worker && !['installed', 'redundant'].includes(worker.state)) await nextState(worker);
      return Boolean(registration.waiting);
    });
  }

  /** The folder of the build that this tab runs. */
  build() {
    return this.page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]').getAttribute('href').split('/')[0]);
  }

  open() {
    return this.page.goto(this.address);
  }

  frames(count = 1) {
    return this.page.evaluate(async (left) => {
      while (left--) await frameWatch.next();
    }, count);
  }

  /** While on, no frame is worth more than a sixtieth of a second, so a slow machine plays the same run, more slowly. */
  setEvenPace(isOn) {
    return this.page.evaluate((step) => (frameWatch.longestStep = step), isOn ? 1000 / 60 : Infinity);
  }

  /** The active objects whose paths hold these names in order, with `x` and `y` on the page. */
  async findAll(path) {
    const names = path.split('/');
    const objects = await this.page.evaluate((name) => (globalThis.treadfire?.inspect(name) ?? []).map((object) => {
      const [x, y] = (object.screen ?? []).map((pixels) => pixels / devicePixelRatio);
      return {...object, x, y: innerHeight - y};
    }), names.at(-1));
    return objects.filter((object) => new RegExp(`(^|/)${names.join('/(.*/)?')}$`).test(object.path));
  }

  find(path) {
    return until(path, async () => (await this.findAll(path))[0]);
  }

  /** Waits until a finger could reach it and it has come to rest. */
  reach(path) {
    let last;
    return until(`${path} to be within reach`, async () => {
      await this.frames(2);
      const before = last;
      last = (await this.findAll(path)).find((object) => object.isInFront);
      return before && last && Math.hypot(last.x - before.x, last.y - before.y) < 1 && last;
    });
  }

  /** `type` is Start, Move or End. The first two list every finger that is down; End those that lift, or none for all. */
  async touch(type, ...touchPoints) {
    await this.devtools.send('Input.dispatchTouchEvent', {type: `touch${type}`, touchPoints});
    await this.frames(2);
  }

  async tapAt({x, y}) {
    await this.touch('Start', {x, y});
    await this.touch('End');
  }

  async tap(path) {
    await this.tapAt(await this.reach(path));
  }

  async back() {
    await this.page.evaluate(() => new Promise((resolve) => {
      addEventListener('popstate', () => history.state && resolve());
      history.back();
    }));
  }

  async enterHub({isFirstVisit = true} = {}) {
    await this.tap('TitleScreen/Start');
    if (isFirstVisit) await this.tap('TermsPopup/Accept');
    await this.reach('Hub/Battle');
  }

  async enterRun() {
    await this.tap('Hub/Battle');
    await this.reach('Hud/Pause');
  }

  /** The stored text of the save, as the page's database holds it. */
  save() {
    return this.page.evaluate(() => new Promise((resolve) => {
      const request = indexedDB.open('treadfire');
      // One that is not there yet is left for the game to make.
      request.onupgradeneeded = () => request.transaction.abort();
      request.onerror = () => resolve('');
      request.onsuccess = () => {
        const read = request.result.transaction('files').objectStore('files').get('save.json');
        read.onsuccess = () => resolve(read.result ? new TextDecoder().decode(read.result) : '');
        read.transaction.oncomplete = () => request.result.close();
      };
    }));
  }

  /** The game's notices that progress is not being saved, as they show now. */
  async unsavedNotices() {
    return (await this.findAll('Banner/Message')).filter((message) => message.text?.startsWith('Progress is not'));
  }

  /** Waits for the game to tell that progress is not being saved, for this reason, and gives where it tells it. */
  tellsUnsaved(reason) {
    return until(`the notice that ${reason}`, async () =>
      (await this.unsavedNotices()).find((notice) => notice.text.includes(reason)));
  }

  /** The names of the fonts that the browser draws the text of the element at `selector` in. */
  async fontsOf(selector) {
    await this.devtools.send('DOM.enable');
    const {root} = await this.devtools.send('DOM.getDocument');
    const {nodeId} = await this.devtools.send('DOM.querySelector', {nodeId: root.nodeId, selector});
    await this.devtools.send('CSS.enable');
    const {fonts} = await this.devtools.send('CSS.getPlatformFontsForNode', {nodeId});
    return fonts.map(({familyName}) => familyName);
  }

  /** Waits for the page to say this in place of, or over, the game. */
  says(text) {
    return this.page.getByText(text).waitFor();
  }

  /** Kept in build/screenshots. */
  screenshot(name) {
    return this.page.screenshot({path: `${BUILD}screenshots/${name}.png`});
  }
}
