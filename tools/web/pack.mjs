// Lays out the site: node pack.mjs PROGRAM_FOLDER ASSET_FOLDER SITE_FOLDER
// All but index.html goes in a folder named for its contents, so that no cache can mix two builds.

import {createHash} from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const [programFolder, assetFolder, site] = process.argv.slice(2);
const pageFolder = fileURLToPath(new URL('../../src/platform/web/page', import.meta.url));

/** [path, bytes] for every file at any depth, through links. */
function readAll(root, folder = '') {
  return fs.readdirSync(path.join(root, folder)).sort().flatMap((name) => {
    const entry = path.posix.join(folder, name);
    const file = path.join(root, entry);
    return fs.statSync(file).isDirectory() ? readAll(root, entry) : [[entry, fs.readFileSync(file)]];
  });
}

function pack(assets) {
  const index = JSON.stringify(assets.map(([name, bytes]) => [name, bytes.length]));
  return Buffer.concat([Buffer.from(`${index}\n`), ...assets.map(([, bytes]) => bytes)]);
}

const {'index.html': page, ...files} = Object.fromEntries(readAll(pageFolder));
for (const name of ['game.js', 'game.wasm']) files[name] = fs.readFileSync(path.join(programFolder, name));
files['assets.bin'] = pack(readAll(assetFolder));

const folder = createHash('sha256').update(Buffer.concat(Object.values(files))).digest('hex').slice(0, 12);
const sizes = Object.fromEntries(['game.wasm', 'assets.bin'].map((name) => [name, files[name].length]));
fs.rmSync(site, {recursive: true, force: true});
fs.mkdirSync(path.join(site, folder), {recursive: true});
for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(site, folder, name), bytes);
fs.writeFileSync(path.join(site, 'index.html'), `${page}`.replace('@FOLDER@', folder).replace('@SIZES@', JSON.stringify(sizes)));
