// The save in a browser: one ended without warning keeps what the game had saved, and a save from before is taken over.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {openLab, until} from './phone.mjs';
import {leaveForBlank, rename, scenario} from './scenario.mjs';

const PURCHASE_GEMS = 500;

/** The browser on this profile, killed as the system kills it: its main process at once, with no chance to write. */
async function kill(phone, folder) {
  // The profile's lock names the host and the main process.
  const pid = Number(fs.readlinkSync(path.join(folder, 'SingletonLock')).split('-').at(-1));
  const closed = new Promise((resolve) => phone.context.on('close', resolve));
  process.kill(pid, 'SIGKILL');
  await closed;
}

/**
 * What the player has by the save as the game last wrote it, from the page's side of the store: coins and gems held or
 * owed by a run that the next start pays, whether one is owed, and the stage reached.
 */
async function wealth(phone) {
  const text = await phone.page.evaluate(() => {
    const bytes = treadfire.page.files.read('save.json');
    return bytes ? new TextDecoder().decode(bytes) : '{"ints": {}, "texts": {}}';
  });
  const {ints, texts} = JSON.parse(text);
  const record = (name) => JSON.parse(Object.entries(texts).find(([key]) => key.startsWith(`${name}|`))?.[1] ?? '{}');
  const held = Object.fromEntries((record('Currencies').data ?? []).map(({Key, Value}) => [Key, Value]));
  const owed = record('Game::Run::Owed');
  const owes = owed.IsOwed === true;
  return {
    coins: (held['currency.coins'] ?? 0) + (owes ? owed.Coins : 0),
    gems: (held['currency.gems'] ?? 0) + (owes ? owed.Gems : 0),
    owes,
    stage: ints['Game::Stage::Current'] ?? 0,
  };
}

/** Closes what the hub shows on the way in, one popup after another, until its battle button stays in front. */
async function settleInHub(phone) {
  const inFront = async (path) => (await phone.findAll(path)).find((object) => object.isInFront);
  let calm = 0;
  await until('the hub', async () => {
    await phone.frames(10);
    const next = await inFront('Continue');
    if (next) await phone.tapAt(next);
    calm = !next && (await inFront('Hub/Battle')) ? calm + 1 : 0;
    return calm >= 6;
  });
}

async function cheat(phone, ...buttons) {
  await phone.page.keyboard.press('F1');
  await phone.tap('DebugMenu/Game Debug Options');
  for (const button of buttons) await phone.tap(`DebugMenu/${button}`);
  await phone.tap('DebugMenu/Close');
}

async function addGems(phone, amount) {
  await phone.page.keyboard.press('F1');
  await phone.tap('DebugMenu/Game Debug Options');
  await phone.tap('DebugMenu/Add Gems Input');
  await phone.page.keyboard.insertText(`${amount}`);
  await phone.tap('DebugMenu/Add Gems');
  await phone.tap('DebugMenu/Close');
}

/**
 * Kills the browser 2 s after `moment`, and opens it again on the same profile, where the title must find what the game
 * had saved by then. Gives the new tab in the hub once that has paid what was owed, with what the save held before the
 * moment, at the kill and then.
 */
async function killTwoSecondsAfter(lab, folder, phone, moment) {
  const before = await wealth(phone);
  await moment();
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const atKill = await wealth(phone);
  await kill(phone, folder);

  const reopened = await reopen(lab, folder);
  await reopened.reach('TitleScreen/Start');
  // A run that was owed may be paid by now.
  const totals = ({coins, gems}) => ({coins, gems});
  assert.deepEqual(totals(await wealth(reopened)), totals(atKill), 'the next launch finds what the game had saved');
  await reopened.tap('TitleScreen/Start');
  await until('the owed run to be paid', async () => !(await wealth(reopened)).owes);
  await settleInHub(reopened);
  return {phone: reopened, before, atKill, after: await wealth(reopened)};
}

/** Every tab that the test has opened, each in a browser of its own, so that none outlives it. */
const phones = [];

async function launch(lab, folder) {
  const phone = await lab.launchPhone(folder);
  phones.push(phone);
  phone.address += '&debug-menu';
  return phone;
}

async function reopen(lab, folder) {
  const phone = await launch(lab, folder);
  await phone.open();
  return phone;
}

test('a browser killed 2 s after a victory or a purchase has paid each once when it opens again', async () => {
  const lab = await openLab();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'treadfire-killed-'));
  let phone;
  const take = (step) => ((phone = step.phone), step);
  try {
    phone = await reopen(lab, folder);
    await phone.enterHub();
    await phone.enterRun();
    const won = take(await killTwoSecondsAfter(lab, folder, phone, async () => {
      await cheat(phone, 'Win Level');
      await phone.find('WinScreen');
    }));
    assert.ok(won.atKill.owes && won.atKill.coins > won.before.coins, 'the victory owes coins');
    assert.ok(won.after.coins >= won.atKill.coins, 'which are paid');
    assert.equal(won.after.stage, won.before.stage + 1, 'and the stage is cleared');

    await addGems(phone, PURCHASE_GEMS);
    await until('the gems', async () => (await wealth(phone)).gems >= won.after.gems + PURCHASE_GEMS);
    await phone.tap('StatusBar/Coins');
    const bought = take(await killTwoSecondsAfter(lab, folder, phone, async () => {
      await phone.tap('CoinShop/Pack3/Buy');
      await phone.tap('PaidActionPopup/Gems');
    }));
    assert.ok(bought.atKill.coins > bought.before.coins && bought.atKill.gems < bought.before.gems, 'gems bought coins');
    // Neither the purchase nor the victory before it is paid again.
    assert.deepEqual(bought.after, bought.atKill);
    assert.deepEqual(phone.errors, []);
  } catch (failure) {
    console.log(phones.at(-1)?.errors.join('\n'));
    await phones.at(-1)?.screenshot('failed-killed').catch(() => {});
    throw failure;
  } finally {
    for (const {context} of phones.splice(0)) await context.close().catch(() => {});
    await lab.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

/** A save as an older build kept it, a character to a byte. */
function oldSave(name) {
  const text = `{\n  "ints": {\n    "Game::AgreeToTerms": 1\n  },\n  "floats": {\n  },\n  "texts": {
    "Game::Player::Name": ${JSON.stringify(name)}\n  }\n}\n`;
  return String.fromCharCode(...new TextEncoder().encode(text));
}

/** The file as the page's database holds it, a character to a byte; null if it has none. */
function stored(phone, name) {
  return phone.page.evaluate((file) => new Promise((resolve, reject) => {
    const request = indexedDB.open('treadfire');
    request.onerror = () => reject(request.error);
    // One that is not there yet is left for the game to make.
    request.onupgradeneeded = () => request.transaction.abort();
    request.onsuccess = () => {
      const read = request.result.transaction('files').objectStore('files').get(file);
      read.onsuccess = () => resolve(read.result ? String.fromCharCode(...read.result) : null);
      read.transaction.oncomplete = () => request.result.close();
    };
  }), name);
}

function plant(phone, files) {
  return phone.page.evaluate((planted) => {
    for (const [name, text] of Object.entries(planted)) localStorage.setItem(`treadfire/${name}`, text);
  }, files);
}

test('a save that an older build kept in localStorage is taken over whole, and once', async () => {
  const lab = await openLab();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'treadfire-old-save-'));
  let phone;
  try {
    phone = await launch(lab, folder);
    // A page of the site's own, where the game has never run.
    await phone.page.route('**/blank', (route) => route.fulfill({contentType: 'text/html', body: '<p>'}));
    await phone.page.goto(new URL('blank', phone.address).href);
    // The save cut short, as a kill in the middle of a write leaves it, beside its last good copy.
    const old = {'save.json': oldSave('Cut').slice(0, 40), 'save.last-good.json': oldSave('Veteran\u00e9'),
      'analytics.jsonl': 'one \u00ff\n'};
    await plant(phone, old);
    await phone.open();
    await phone.enterHub({isFirstVisit: false});
    assert.equal((await phone.find('Hub/Profile/Name')).text, 'Veteran\u00e9');
    assert.equal(await stored(phone, 'save.damaged-1.json'), old['save.json'], 'the damaged save is set aside whole');
    assert.ok((await stored(phone, 'analytics.jsonl')).startsWith(old['analytics.jsonl']), 'the other files are kept');
    const left = await phone.page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('treadfire/')));
    assert.deepEqual(left, [], 'and they take no room where they were');

    await plant(phone, {'save.json': oldSave('Stale'), 'save.last-good.json': oldSave('Stale')});
    await phone.page.reload();
    await phone.enterHub({isFirstVisit: false});
    assert.equal((await phone.find('Hub/Profile/Name')).text, 'Veteran\u00e9', 'what was taken over is not taken again');
    assert.equal(await stored(phone, 'save.damaged-2.json'), null);
    const stale = await phone.page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('treadfire/')));
    assert.deepEqual(stale, [], 'and what a takeover cut short left behind is removed');
    assert.deepEqual(phone.errors, []);
  } catch (failure) {
    console.log(phone?.errors.join('\n'));
    await phone?.screenshot('failed-old-save').catch(() => {});
    throw failure;
  } finally {
    for (const {context} of phones.splice(0)) await context.close().catch(() => {});
    await lab.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

/**
 * Each entry of the page's database: a file's text, or the kind of what is there in place of one; or, with `isLength`,
 * only each file's length, so that a huge one need not cross to the test.
 */
function entries(phone, isLength = false) {
  return phone.page.evaluate((isLength) => new Promise((resolve) => {
    const request = indexedDB.open('treadfire');
    request.onsuccess = () => {
      const files = request.result.transaction('files').objectStore('files');
      const [names, values] = [files.getAllKeys(), files.getAll()];
      files.transaction.oncomplete = () => {
        request.result.close();
        const describe = (value) => isLength ? value.length
          : value instanceof Uint8Array ? new TextDecoder().decode(value)
          : value instanceof Blob ? 'Blob' : value === null ? 'null' : typeof value;
        resolve(Object.fromEntries(names.result.map((name, index) => [name, describe(values.result[index])])));
      };
    };
  }), isLength);
}

scenario('a database entry that is no file is set aside, and the game goes on from what is whole', async (phone) => {
  await phone.open();
  await phone.enterHub();
  const name = await rename(phone, 'Kept');
  await until('the last good copy', async () => (await entries(phone))['save.last-good.json']?.includes(name));
  const cases = [['save.json', 'number'], ['save.json', 'Blob'], ['save.last-good.json', 'null'],
    ['save.last-good.json', 'object'], ['analytics.jsonl', 'object'], ['analytics.jsonl', 'Blob']];
  for (const [file, kind] of cases) {
    await leaveForBlank(phone);
    await phone.page.evaluate(([file, kind]) => new Promise((resolve, reject) => {
      const value = {number: 7, Blob: new Blob(['{}']), null: null, object: {data: [1]}}[kind];
      const request = indexedDB.open('treadfire');
      request.onsuccess = () => {
        const writing = request.result.transaction('files', 'readwrite');
        writing.objectStore('files').put(value, file);
        writing.oncomplete = () => resolve(request.result.close());
        writing.onabort = () => reject(writing.error);
      };
    }), [file, kind]);
    await phone.open();
    await phone.enterHub({isFirstVisit: false});
    assert.equal((await phone.find('Hub/Profile/Name')).text, name, `after ${kind} in ${file}`);
  }
  const asides = Object.entries(await entries(phone)).filter(([file]) => file.includes('.damaged-'));
  assert.deepEqual(Object.fromEntries(asides), {
    'save.json.damaged-1': 'number', 'save.json.damaged-2': 'Blob', 'save.last-good.json.damaged-1': 'null',
    'save.last-good.json.damaged-2': 'object', 'analytics.jsonl.damaged-1': 'object',
    'analytics.jsonl.damaged-2': 'Blob',
  });
});

scenario('a database that the game did not make is named for what it is, and left with all that it holds', async (phone) => {
  const old = {'save.json': oldSave('Elsewhere'), 'save.last-good.json': oldSave('Elsewhere')};
  for (const shape of ['no store for files', 'files found by a key inside them']) {
    await leaveForBlank(phone);
    const made = await phone.page.evaluate((shape) => new Promise((resolve, reject) => {
      indexedDB.deleteDatabase('treadfire').onsuccess = () => {
        const request = indexedDB.open('treadfire', 1);
        request.onupgradeneeded = () => {
          if (shape === 'no store for files') request.result.createObjectStore('other').put('theirs', 'save.json');
          else request.result.createObjectStore('files', {keyPath: 'name'}).put({name: 'save.json', text: 'theirs'});
        };
        request.onsuccess = () => resolve(request.result.close());
        request.onerror = () => reject(request.error);
      };
    }), shape);
    assert.equal(made, undefined);
    await plant(phone, old);
    await phone.open();
    await phone.tellsUnsaved('not in the shape that the game makes');
    await phone.enterHub({isFirstVisit: false});
    assert.equal((await phone.find('Hub/Profile/Name')).text, 'Elsewhere', `the old save plays, with ${shape}`);
    await rename(phone, 'Lost');
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await leaveForBlank(phone);
    const left = await phone.page.evaluate(() => new Promise((resolve) => {
      const request = indexedDB.open('treadfire');
      request.onsuccess = () => {
        const database = request.result;
        const [name] = database.objectStoreNames;
        const read = database.transaction(name).objectStore(name).getAll();
        read.onsuccess = () => {
          database.close();
          resolve({version: database.version, stores: [...database.objectStoreNames], values: read.result});
        };
      };
    }));
    const values = shape === 'no store for files' ? ['theirs'] : [{name: 'save.json', text: 'theirs'}];
    assert.deepEqual(left, {version: 1, stores: [shape === 'no store for files' ? 'other' : 'files'], values});
    const kept = await phone.page.evaluate(() => localStorage.getItem('treadfire/save.json'));
    assert.equal(kept, old['save.json'], 'and the old save is kept where it was');
  }
});

/** Runs in the page. Counts the bytes that the page reads from its database. */
function countReads() {
  globalThis.bytesRead = 0;
  const count = (value) => (Array.isArray(value) ? value.reduce((sum, item) => sum + count(item), 0)
    : value?.byteLength ?? value?.length ?? 0);
  for (const method of ['get', 'getAll']) {
    const read = IDBObjectStore.prototype[method];
    IDBObjectStore.prototype[method] = function (...details) {
      const request = read.apply(this, details);
      request.addEventListener('success', () => (globalThis.bytesRead += count(request.result)));
      return request;
    };
  }
}

function plantFile(phone, name, length) {
  return phone.page.evaluate(([name, length]) => new Promise((resolve, reject) => {
    const request = indexedDB.open('treadfire');
    request.onsuccess = () => {
      const writing = request.result.transaction('files', 'readwrite');
      writing.objectStore('files').put(new Uint8Array(length).fill('x'.charCodeAt(0)), name);
      writing.oncomplete = () => resolve(request.result.close());
      writing.onabort = () => reject(writing.error);
    };
  }), [name, length]);
}

scenario('a huge file set aside costs no later start its size, and the next is set aside beside it', async (phone) => {
  const HUGE = 20_000_000;
  await phone.page.addInitScript(countReads);
  await phone.open();
  await phone.enterHub();
  const name = await rename(phone, 'Big');
  await until('the last good copy', async () => (await entries(phone))['save.last-good.json']?.includes(name));
  await leaveForBlank(phone);
  await plantFile(phone, 'save.json', HUGE);
  await phone.open();
  await phone.enterHub({isFirstVisit: false});
  assert.equal((await phone.find('Hub/Profile/Name')).text, name);
  await until('the huge save set aside', async () => (await entries(phone, true))['save.damaged-1.json'] === HUGE);

  await phone.open();
  await phone.reach('TitleScreen/Start');
  const read = await phone.page.evaluate('bytesRead');
  assert.ok(read < 1_000_000, `${read} bytes read at the next start`);

  await leaveForBlank(phone);
  await plantFile(phone, 'save.json', 10);
  await phone.open();
  await phone.enterHub({isFirstVisit: false});
  assert.equal((await phone.find('Hub/Profile/Name')).text, name);
  await until('the next set aside', async () => (await entries(phone, true))['save.damaged-2.json'] === 10);
  assert.equal((await entries(phone, true))['save.damaged-1.json'], HUGE, 'beside the first, which is kept whole');
});
