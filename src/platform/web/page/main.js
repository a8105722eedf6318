// Brings the game up, and joins it to the browser.

import {Assets, download} from './assets.js';
import {Files} from './files.js';
import {Keyboard} from './keyboard.js';
import {Loop} from './loop.js';
import {network} from './network.js';
import {keepForOffline, openNewBuild} from './offline.js';
import {Screen} from './screen.js';
import {Speaker} from './speaker.js';
import {takeBack, waitForOtherTabs} from './tabs.js';
import {listenForBack, listenForTouches} from './touches.js';

/** `sizes` are those of the large files, by name. */
export async function start(cover, sizes) {
  // Asked for first, so that it arrives while the browser starts its graphics.
  const arrival = Promise.all([import('./game.js'), download(sizes, cover.setProgress)]);
  arrival.catch(() => {});
  const screen = Screen.open();
  if (!screen) return cover.show('Treadfire needs WebGL 2, which this browser does not offer.');
  if (!globalThis.WebAssembly?.Exception) return cover.show('Treadfire needs a newer browser.');

  let program, assets;
  try {
    const [script, files] = await arrival;
    assets = new Assets(files['assets.bin']);
    program = await script.default({wasmBinary: files['game.wasm']});
  } catch (failure) {
    return cover.showFailedDownload(failure);
  }
  // Once the page has its files, so that the worker finds them in the browser's cache and not on the network.
  keepForOffline();
  if (await openNewBuild()) return;
  await waitForOtherTabs((playHere) => cover.show('Treadfire is open in another tab.', 'Play here', playHere));
  await play(program, assets, screen, cover);
}

async function play(program, assets, screen, cover) {
  const speaker = new Speaker();
  const loop = new Loop(screen, speaker, {
    onQuit: () => cover.show('Thanks for playing!', 'Play again'),
    onCrash: () => cover.show('Something went wrong.', 'Start again'),
    // The page may not live to run another task.
    onHidden: () => files.flush(),
  });
  const keyboard = new Keyboard(loop);
  // Read whole before the game starts, which then never waits for them.
  const files = await Files.open({
    onTakenOver() {
      loop.stop();
      cover.show('The game has moved to another tab.', 'Play here', takeBack);
    },
    // A frame that saves at once, for the tab that takes over.
    onHandOver: () => loop.sendNow('blur'),
  });
  if (!files) return;
  const page = {assets, files, keyboard, loop, network, screen, speaker, culture: culture(), vibrate, open};

  const options = new URLSearchParams(location.search);
  cover.hide();
  // The game reads the seed as the desktop's flag does, and warns of one that is no seed.
  loop.run(() => new program.Game(page, options.get('seed'), isOn(options.get('debug-menu'))));
  listenForTouches(loop, screen, keyboard);
  listenForBack(loop);
  globalThis.treadfire = {page, inspect: (name) => loop.game?.inspect(name) ?? []};
}

/** A switch in the address: on when given alone or with any value but 0 or false. */
function isOn(value) {
  return value !== null && !['0', 'false'].includes(value.toLowerCase());
}

function culture() {
  const parts = new Intl.NumberFormat().formatToParts(1234567.5);
  // Beyond ASCII these are thin spaces and the like, which the font does not have.
  const find = (type, standIn) => parts.find((part) => part.type === type)?.value.match(/^[ -~]$/)?.[0] ?? standIn;
  return {group: find('group', ' '), decimal: find('decimal', '.')};
}

function vibrate(pattern) {
  // Before the first tap the browser refuses, with an error.
  if (navigator.userActivation?.hasBeenActive ?? true) navigator.vibrate?.(pattern);
}

function open(url) {
  window.open(url, '_blank', 'noopener');
}
