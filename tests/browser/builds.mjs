// Builds of the site besides the one built, for the scenarios of updates.

import fs from 'node:fs';
import path from 'node:path';
import {layOut, readAll, readRoot} from '../../tools/web/pack.mjs';
import {SITE} from '../../tools/web/site.mjs';
import {rename} from './scenario.mjs';

/** The files in the built site's folder, by name. */
function builtFiles() {
  const [folder] = fs.readdirSync(SITE, {withFileTypes: true}).filter((entry) => entry.isDirectory());
  return Object.fromEntries(readAll(path.join(SITE, folder.name)));
}

/**
 * Lays out a build in a folder of its own, which `spoil(site, folder)` may then damage, and has `server` serve it, if
 * given: its folder, and the cache that a browser keeps it in.
 */
function layOutAside({files = builtFiles(), root = readRoot(), spoil = () => {}, server} = {}) {
  const site = fs.mkdtempSync(path.join(SITE, '../next-site-'));
  try {
    const {folder, build} = layOut(files, site, root);
    spoil(site, folder);
    server?.publish(site);
    return {folder, cache: `treadfire / ${build}`};
  } finally {
    fs.rmSync(site, {recursive: true});
  }
}

/** The built site, laid out again from its own files as ./check laid it out. */
export const BUILT = layOutAside();

/** Publishes the built site again, as `spoil(site, folder)` leaves it. */
export const publishBuilt = (server, spoil) => layOutAside({spoil, server});

/** Publishes a new build of the site: this one with `mark` added to its program, or else to its page alone. */
export function publishNewBuild(server, mark, {isPageAlone = false, spoil} = {}) {
  const files = builtFiles();
  const root = readRoot();
  if (isPageAlone) root['index.html'] = Buffer.from(`${root['index.html']}`.replace('</html>', `<!-- ${mark} -->\n$&`));
  else files['main.js'] = Buffer.concat([files['main.js'], Buffer.from(`// ${mark}\n`)]);
  return layOutAside({files, root, spoil, server});
}

/** A first visit to the hub, with a name of its own, once the worker keeps the build: the name and that build. */
export async function keptWithName(phone, ending) {
  await phone.open();
  await phone.enterHub();
  const name = await rename(phone, ending);
  const build = await phone.build();
  await phone.settle();
  return {name, build};
}
