// The hand-over between tabs, as its messages go, with no `localStorage` at all: each tab here is one side of it.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {HandOver} from '../../src/platform/web/page/hand-over.js';

// So that the channels, which nothing here closes, do not keep the test running.
globalThis.BroadcastChannel = class extends BroadcastChannel {
  constructor(name) {
    super(name);
    this.unref();
  }
};

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

/** A tab that plays, and stores what it holds only when `store` is called. */
async function playingTab() {
  const handOver = await HandOver.take();
  const tab = {handOver, asked: 0};
  handOver.markPlaying(true);
  handOver.onAsked = () => {
    ++tab.asked;
    return new Promise((resolve) => (tab.store = resolve));
  };
  return tab;
}

/** Starts a tab's takeover, and tells whether it has ended. */
function takeOver() {
  const taking = {isDone: false};
  taking.done = HandOver.take().then((handOver) => ((taking.isDone = true), handOver));
  return taking;
}

test('a tab takes over once the one that plays has stored what it holds, and a late answer meant for another releases it not', async () => {
  const first = await playingTab();
  const second = takeOver();
  await pause(300);
  assert.equal(first.asked, 1);
  assert.ok(!second.isDone, 'the second waits while the first stores');
  first.store();
  await pause(100);
  assert.ok(second.isDone, 'and goes on once it has');
  assert.ok(!first.handOver.isOurs());

  // The second plays, and is slow to store when the third asks. The first's answer, late, is for the second alone.
  const playing = {handOver: await second.done, asked: 0};
  playing.handOver.markPlaying(true);
  playing.handOver.onAsked = () => {
    ++playing.asked;
    return new Promise((resolve) => (playing.store = resolve));
  };
  const third = takeOver();
  // As a tab that answers the second's request only now would, before the second has heard the third.
  const late = new BroadcastChannel('treadfire-hand-over');
  for (const kind of ['heard', 'gone']) late.postMessage({kind, from: 'the first', to: 'the second', at: 0});
  await pause(300);
  assert.equal(playing.asked, 1);
  assert.ok(!third.isDone, 'an answer to another tab releases nothing');
  playing.store();
  assert.ok((await third.done).isOurs());
  assert.ok(!playing.handOver.isOurs());
  assert.equal(first.asked, 1, 'a tab that has let go is asked nothing more');
});

test('of two tabs that ask at once, one plays and the other lets go', async () => {
  const tabs = await Promise.all([HandOver.take(), HandOver.take()]);
  assert.deepEqual(tabs.map((tab) => tab.isOurs()).sort(), [false, true]);
});
