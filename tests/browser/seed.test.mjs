// The seed in the page's address, which the desktop's flag and the page read with the same code.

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
