// What the browser's test files share: a scenario on a phone of its own, and the steps that several take.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {openLab, until} from './phone.mjs';

/**
 * Each scenario has a browser and a server of its own, and fails on any console error that it has not dismissed. The
 * files run side by side, so nothing is shared between scenarios but the built site, which none changes.
 */
export function scenario(name, body, newPhone = (lab) => lab.newPhone()) {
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

/** Changes the player's name, through the profile's popup, to end in `ending` in place of its last letter. */
export async function rename(phone, ending) {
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

/**
 * Leaves the game for a page of the site's own where the game does not run: the worker's script, which the browser
 * shows as text. It is there whether or not the worker keeps the site, which would answer for any other address.
 */
export function leaveForBlank(phone) {
  return phone.page.goto(new URL('worker.js', phone.address).href);
}
