// What the page's address holds: the seed, read with the code of the desktop's flag, and the testers' menu.

import assert from 'node:assert/strict';
import {scenario} from './scenario.mjs';

scenario('a seed in the address is read whole, as on the desktop, and any other is warned of', async (phone, lab) => {
  const withSeed = (seed) => phone.address.replace(/seed=\d+/, `seed=${seed}`);
  const nameOf = async (player, seed) => {
    await player.page.goto(withSeed(seed));
    await player.enterHub();
    return (await player.find('Hub/Profile/Name')).text;
  };
  // A new player's name is drawn from the seed, and one past 32 bits is not seed 1 over again.
  const other = await lab.newPhone();
  assert.notEqual(await nameOf(other, '4294967297'), await nameOf(phone, '1'));
  assert.deepEqual(other.errors, []);

  const warnings = [];
  phone.page.on('console', (message) => message.type() === 'warning' && warnings.push(message.text()));
  for (const [seed, isWarned] of [['18446744073709551615', false], ['-1', true], ['1.5', true], ['', true]]) {
    warnings.length = 0;
    await phone.page.goto(withSeed(seed));
    await phone.find('TitleScreen');
    const told = `?seed=${seed} is not a whole number from 0 to 18446744073709551615, so the run's seed is random`;
    assert.deepEqual(warnings.filter((warning) => warning.includes('seed')), isWarned ? [told] : [], seed);
  }
});

scenario('?debug-menu adds the testers\' menu, alone or switched on, and not when switched off', async (phone) => {
  const cases = [['debug-menu', true], ['debug-menu=1', true], ['debug-menu=true', true], ['debug-menu=0', false],
    ['debug-menu=false', false], ['debug-menu=FALSE', false]];
  for (const [option, isOn] of cases) {
    await phone.page.goto(`${phone.address}&${option}`);
    await phone.reach('TitleScreen/Start');
    await phone.page.keyboard.press('F1');
    await phone.frames(10);
    if (isOn) await phone.find('DebugMenu/Close');
    else assert.deepEqual(await phone.findAll('DebugMenu/Close'), [], option);
  }
});
