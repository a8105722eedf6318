// The browser build's size and speed, each beside its budget. Fails if one is over.

import {openLab, until} from '../tests/browser/phone.mjs';
import {readSite} from '../tools/web/site.mjs';

const RUN_FRAMES = 2400;

function report(what, figure, unit, budget = Infinity) {
  const verdict = budget === Infinity ? '' : `  (${figure > budget ? 'OVER' : 'within'} ${budget} ${unit})`;
  console.log(`${what.padEnd(52)}${figure.toFixed(2).padStart(8)} ${unit}${verdict}`);
  if (figure > budget) process.exitCode = 1;
}

const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.floor(values.length * share)];

/** From opening the page to the end of the first frame that has the title in it, with nothing cached. */
async function secondsToTitle(lab) {
  const phone = await lab.newPhone(3);
  await phone.page.addInitScript(() => (frameWatch.onFrame = () => {
    if (globalThis.treadfire?.inspect('TitleScreen').length) globalThis.titleAt ??= performance.now();
  }));
  await phone.open();
  const milliseconds = await until('the title', () => phone.page.evaluate('globalThis.titleAt'));
  await phone.context.close();
  return milliseconds / 1000;
}

/** What each frame of a run costs the page's thread, sound included, while a finger sweeps the road. */
async function frameMilliseconds(lab) {
  const phone = await lab.newPhone();
  await phone.open();
  await phone.enterHub();
  await phone.enterRun();
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await phone.setEvenPace(true);
  await phone.page.evaluate(() => {
    globalThis.costs = [];
    frameWatch.onFrame = (milliseconds) => costs.push(milliseconds);
  });

  let isDown = false;
  for (let frames = 0; frames < RUN_FRAMES; frames = await phone.page.evaluate('costs.length')) {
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
  await phone.screenshot('bench');
  return phone.page.evaluate('costs');
}

const files = [...readSite()];
const megabytes = (ending) => files.reduce((sum, [name, bytes]) => sum + name.endsWith(ending) * bytes.length, 0) / 1e6;
report('browser: download, gzipped', megabytes(''), 'MB', 4);
report('browser:   the program', megabytes('.wasm') + megabytes('.js'), 'MB');
report('browser:   art, sound and tables', megabytes('.bin'), 'MB');

const lab = await openLab();
try {
  const starts = [];
  while (starts.length < 3) starts.push(await secondsToTitle(lab));
  report('browser: from opening to the title, median of 3', percentile(starts, 0.5), 's', 2);
  const costs = await frameMilliseconds(lab);
  report(`browser: frame at 1/4 speed, median of ${costs.length}`, percentile(costs, 0.5), 'ms');
  report('browser: frame at 1/4 speed, 99th percentile', percentile(costs, 0.99), 'ms', 8);
} finally {
  await lab.close();
}
