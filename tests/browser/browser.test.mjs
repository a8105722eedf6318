// The game in a phone's browser: its save, and its tabs.

import assert from 'node:assert/strict';
import {until} from './phone.mjs';
import {leaveForBlank, rename, scenario} from './scenario.mjs';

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

scenario('full storage is reported, and the save is written once there is room', async (phone) => {
  const origin = new URL(phone.address).origin;
  await phone.devtools.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1});
  await phone.open();
  await phone.tellsUnsaved('storage is full');
  await phone.screenshot('storage-full');
  await phone.enterHub();
  await phone.devtools.send('Storage.overrideQuotaForOrigin', {origin});
  await until('the save', async () => /AgreeToTerms[^"]*": 1/.test(await phone.save()));
});

scenario('a later change that full storage costs too is told of once the notice has gone, where it hides nothing', async (phone) => {
  await phone.devtools.send('Storage.overrideQuotaForOrigin', {origin: new URL(phone.address).origin, quotaSize: 1});
  await phone.open();
  await phone.tellsUnsaved('storage is full');
  await until('the notice to go', async () => (await phone.unsavedNotices()).length === 0);
  // Accepting the terms changes the save.
  await phone.enterHub();
  const notice = await phone.tellsUnsaved('storage is full');
  assert.match(notice.path, /\/Hub\/.*\/NotSaved\//, 'beside the profile, where it covers no button');
  await phone.screenshot('storage-full-again');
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
  await phone.tellsUnsaved('storage is blocked');
  await phone.enterHub();
});

scenario('a second tab waits, once it takes over the first can write nothing, and one tap takes it back', async (first) => {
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

  await Promise.all([first.page.waitForEvent('load'), first.page.getByText('Play here').tap()]);
  const shown = await Promise.race([first.says('open in another tab').then(() => 'a second question'),
    first.reach('TitleScreen/Start').then(() => 'the game')]);
  assert.equal(shown, 'the game');
  await second.says('moved to another tab');
  assert.deepEqual(second.errors, []);
});

/** Runs in the page. A browser that refuses the page `localStorage`, and no other storage. */
function refuseLocalStorage() {
  Object.defineProperty(window, 'localStorage', {get() {
    throw new DOMException('denied', 'SecurityError');
  }});
}

scenario('over plain HTTP with localStorage refused, a tab that takes over has the first store all and let go', async (first) => {
  await first.page.addInitScript(refuseLocalStorage);
  await first.open();
  await first.enterHub();
  const second = await first.secondTab();
  await second.page.addInitScript(refuseLocalStorage);
  const name = await rename(first, 'Own');
  await second.open();
  await first.says('moved to another tab');
  await first.page.evaluate(() => treadfire.page.files.write('save.json', new TextEncoder().encode('stale')));
  await second.enterHub({isFirstVisit: false});
  assert.equal((await second.find('Hub/Profile/Name')).text, name);
  assert.notEqual(await second.save(), 'stale');
  assert.deepEqual(second.errors, []);
}, (lab) => lab.newPlainPhone());

scenario('a playing mark that a killed tab left behind keeps the next start waiting only briefly', async (phone) => {
  await leaveForBlank(phone);
  await phone.page.evaluate(() => localStorage.setItem('treadfire-playing', '0.123456789012'));
  await phone.page.addInitScript(() => {
    const {postMessage} = BroadcastChannel.prototype;
    BroadcastChannel.prototype.postMessage = function (message) {
      globalThis.askedAt ??= performance.now();
      postMessage.call(this, message);
    };
    const {open} = IDBFactory.prototype;
    IDBFactory.prototype.open = function (...details) {
      globalThis.openedAt ??= performance.now();
      return open.apply(this, details);
    };
  });
  await phone.open();
  await phone.reach('TitleScreen/Start');
  const waited = await phone.page.evaluate(() => openedAt - askedAt);
  assert.ok(waited < 1000, `waited ${waited} ms`);
});

scenario('a save that another page deletes is let go at once, and said to be no longer saved, even just after another notice', async (phone) => {
  await phone.open();
  await phone.enterHub();
  // Every write fails as on a full disk, from now until the deletion.
  await phone.page.evaluate(() => {
    const {transaction} = IDBDatabase.prototype;
    IDBDatabase.prototype.transaction = function (...details) {
      if (details[1] === 'readwrite') throw new DOMException('full', 'QuotaExceededError');
      return transaction.apply(this, details);
    };
  });
  await rename(phone, 'F');
  await phone.tellsUnsaved('storage is full');
  const other = await phone.secondTab();
  await leaveForBlank(other);
  const deletion = await other.page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.deleteDatabase('treadfire');
    request.onsuccess = () => resolve('deleted');
    setTimeout(() => resolve('blocked by the game'), 5000);
  }));
  assert.equal(deletion, 'deleted');
  await phone.tellsUnsaved('another page has deleted the save');
  // The game plays on, and makes no database of its own over what the other page left.
  await rename(phone, 'Gone');
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const databases = await other.page.evaluate(async () => (await indexedDB.databases()).map(({name}) => name));
  assert.deepEqual(databases, []);
  assert.deepEqual(other.errors, []);
});

scenario('a save that a newer build has changed is named as such, and left as it is', async (phone) => {
  await leaveForBlank(phone);
  await phone.page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('treadfire', 2);
    request.onupgradeneeded = () => request.result.createObjectStore('files').put('newer', 'save.json');
    request.onsuccess = () => resolve(request.result.close());
  }));
  await phone.open();
  await phone.tellsUnsaved('the save is kept by a newer build of the game');
  await phone.enterHub();
  const kept = await phone.page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('treadfire');
    request.onsuccess = () => {
      const database = request.result;
      const read = database.transaction('files').objectStore('files').getAll();
      read.onsuccess = () => resolve({version: database.version, files: read.result});
    };
  }));
  assert.deepEqual(kept, {version: 2, files: ['newer']});
});

scenario('over plain HTTP, a tab that takes over just after a change finds it', async (first) => {
  await first.open();
  await first.enterHub();
  const second = await first.secondTab();
  // The second tab is held as it begins to take over, until the first has made its change.
  let takeOver;
  const isHeld = new Promise((resolve) => second.page.route('**/hold', (route) => {
    takeOver = () => route.fulfill({body: ''});
    resolve();
  }));
  await second.page.addInitScript(() => {
    let isHeld = false;
    // Plain HTTP has no locks: this is where a tab first looks for them.
    Object.defineProperty(Navigator.prototype, 'locks', {configurable: true, get() {
      if (!isHeld) {
        isHeld = true;
        const request = new XMLHttpRequest();
        request.open('GET', '/hold', false);
        request.send();
      }
      return undefined;
    }});
  });
  const opening = second.open();
  await isHeld;
  const name = await rename(first, 'Two');
  assert.ok(!(await first.save()).includes(name), 'the change is not stored yet');
  takeOver();
  await opening;
  await first.says('moved to another tab');
  await second.enterHub({isFirstVisit: false});
  assert.equal((await second.find('Hub/Profile/Name')).text, name);
  assert.deepEqual(second.errors, []);
}, (lab) => lab.newPlainPhone());
