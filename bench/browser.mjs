// The browser build's size and speed, each beside its budget. Fails if one is over.

import {openLab, until} from '../tests/browser/phone.mjs';
import {readSite} from '../tools/web/site.mjs';

const RUN_FRAMES = 1500;

function report(what, figure, unit, budget = Infinity) {
  const verdict = budget === Infinity ? '' : `  (${figure > budget ? 'OVER' : 'within'} ${budget} ${unit})`;
  console.log(`${what.padEnd(64)}${figure.toFixed(2).padStart(8)} ${unit}${verdict}`);
  if (figure > budget) process.exitCode = 1;
}

const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.floor(values.length * share)];

/** From opening the page to the end of the first frame that has the title in it. */
async function secondsToTitle(phone) {
  await phone.page.addInitScript(() => (frameWatch.onFrame = () => {
    if (globalThis.treadfire?.inspect('TitleScreen').length) globalThis.titleAt ??= performance.now();
  }));
  await phone.open();
  const milliseconds = await until('the title', () => phone.page.evaluate('globalThis.titleAt'));
  await phone.context.close();
  return milliseconds / 1000;
}

const fromNothing = async (lab) => secondsToTitle(await lab.newPhone(3));

/** With every file in the worker's cache from a visit before, and no network. */
async function fromCache(lab) {
  const visit = await lab.newPhone(3);
  await visit.open();
  await visit.find('TitleScreen');
  await visit.settle();
  const phone = await visit.relaunch();
  await phone.context.setOffline(true);
  return secondsToTitle(phone);
}

/**
 * What each frame of a run costs the page's thread, sound included, while a finger sweeps the road. The `clock` and
 * `processor` time cover the whole animation frame: the browser's dispatch, the game's callback and the driver's stamp
 * in it. Processor time leaves out the waits for a busy machine and for drawing in software; under devtools'
 * throttling it still counts the pauses that stand for a slower processor. The `callback` is the processor time of
 * the page's frame function alone (the game's loop, the sound it mixes, and the stamp), without the browser's share.
 */
async function frameMilliseconds(lab, rate) {
  const phone = await lab.newPhone();
  await phone.open();
  await phone.enterHub();
  await phone.enterRun();
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate});
  await phone.setEvenPace(true);
  await phone.page.evaluate(() => {
    globalThis.frameCount = 0;
    frameWatch.onFrame = () => {
      ++frameCount;
      console.timeStamp('frame');
    };
    // The sound keeps the game's pace, or each slow frame would mix the share of several.
    const start = treadfire.page.loop.seconds;
    const {get} = Object.getOwnPropertyDescriptor(BaseAudioContext.prototype, 'currentTime');
    let origin;
    Object.defineProperty(BaseAudioContext.prototype, 'currentTime', {
      get() { return (origin ??= get.call(this)) + treadfire.page.loop.seconds - start; },
    });
  });
  const browser = phone.context.browser();
  await browser.startTracing(phone.page, {categories: ['devtools.timeline']});

  let isDown = false;
  for (let frames = 0; frames < RUN_FRAMES; frames = await phone.page.evaluate('frameCount')) {
    if ((await phone.findAll('LoseScreen/Continue')).length) break;
    const [card] = await phone.findAll('UpgradeScreen/Card1');
    if (card) {
      if (isDown) await phone.touch('End');
      await phone.tapAt(card);
    } else {
      await phone.touch(isDown ? 'Move' : 'Start', {x: 195 + 100 * Math.sin(frames / 50), y: 650});
    }
    isDown = !card;
  }
  const {traceEvents} = JSON.parse(await browser.stopTracing());
  await phone.context.close();

  // The driver waits on frames too; the game's are those with a stamp in them.
  const stamps = traceEvents.filter((event) => event.name === 'TimeStamp');
  const within = (outer) => (inner) => inner.ts >= outer.ts && inner.ts <= outer.ts + outer.dur;
  const frames = traceEvents.filter((event) => event.name === 'FireAnimationFrame' && stamps.some(within(event)));
  const calls = traceEvents.filter((event) => event.name === 'FunctionCall' && stamps.some(within(event)));
  return {
    clock: frames.map((frame) => frame.dur / 1000),
    processor: frames.map((frame) => frame.tdur / 1000),
    callback: calls.map((call) => call.tdur / 1000),
  };
}

const files = [...readSite()];
const megabytes = (ending) => files.reduce((sum, [name, bytes]) => sum + name.endsWith(ending) * bytes.length, 0) / 1e6;
report('browser: download, gzipped', megabytes(''), 'MB', 4);
report('browser:   the program', megabytes('.wasm') + megabytes('.js'), 'MB');
report('browser:   art, sound and tables', megabytes('.bin'), 'MB');
report('browser:   icons', megabytes('.png'), 'MB');
report('browser:   the page\'s lettering', megabytes('.woff2'), 'MB');

const lab = await openLab();
try {
  for (const [what, start] of [['', fromNothing], [', from the cache', fromCache]]) {
    const starts = [];
    while (starts.length < 3) starts.push(await start(lab));
    report(`browser: from opening to the title${what}, median of 3`, percentile(starts, 0.5), 's', 2);
  }
  const {processor} = await frameMilliseconds(lab, 1);
  report('browser: frame, processor time, median', percentile(processor, 0.5), 'ms');
  report('browser: frame, processor time, 99th percentile', percentile(processor, 0.99), 'ms');
  const throttled = await frameMilliseconds(lab, 4);
  report('browser: frame, throttled four times, clock, median', percentile(throttled.clock, 0.5), 'ms');
  report('browser: frame, throttled four times, clock, 99th percentile', percentile(throttled.clock, 0.99), 'ms');
  report('browser: its callback, throttled, processor time, median', percentile(throttled.callback, 0.5), 'ms');
  // The budget is for the game's own work, which a busy machine's waits and the browser's dispatch are not.
  report('browser: its callback, throttled, processor time, 99th pct.', percentile(throttled.callback, 0.99), 'ms', 8);
} finally {
  await lab.close();
}
