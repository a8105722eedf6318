// Lays out the site: node pack.mjs PROGRAM_FOLDER ASSET_FOLDER SITE_FOLDER
// All but the page, the manifest and the worker goes in a folder named for its contents; those three, whose addresses
// last from one build to the next, name it. The worker keeps the build in a cache named for the whole of it, those
// three included, so that no cache can mix two builds, even two that differ only in the page.

import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {shrink} from './png.mjs';

const source = (name) => fileURLToPath(new URL(`../../${name}`, import.meta.url));
const ICON_SIZES = [180, 192, 512];
const FONT = '/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf';
const ROOT_FILES = ['index.html', 'manifest.webmanifest', 'worker.js'];

/** [path, bytes] for every file at any depth, through links. */
export function readAll(root, folder = '') {
  return fs.readdirSync(path.join(root, folder)).sort().flatMap((name) => {
    const entry = path.posix.join(folder, name);
    const file = path.join(root, entry);
    return fs.statSync(file).isDirectory() ? readAll(root, entry) : [[entry, fs.readFileSync(file)]];
  });
}

/**
 * The text without its comments, which the browser would only download. Lines stay where they were, so that a fault is
 * still told at its line.
 */
export function withoutComments(text) {
  let kept = '';
  for (let at = 0; at < text.length;) {
    if (text[at] === '"') {
      let end = at + 1;
      while (end < text.length && text[end] !== '"') end += text[end] === '\\' ? 2 : 1;
      kept += text.slice(at, end + 1);
      at = end + 1;
    } else if (text.startsWith('//', at)) {
      const end = text.indexOf('\n', at);
      at = end < 0 ? text.length : end;
    } else if (text.startsWith('/*', at)) {
      const end = text.indexOf('*/', at + 2);
      const comment = text.slice(at, end < 0 ? text.length : end + 2);
      kept += '\n'.repeat(comment.split('\n').length - 1);
      at += comment.length;
    } else {
      kept += text[at++];
    }
  }
  return kept.replace(/[ \t]+$/gm, '');
}

function pack(assets) {
  const index = JSON.stringify(assets.map(([name, bytes]) => [name, bytes.length]));
  return Buffer.concat([Buffer.from(`${index}\n`), ...assets.map(([, bytes]) => bytes)]);
}

/** The title's emblem on a backdrop, as PNG files by name. */
function bakeIcons() {
  const emblem = fs.readFileSync(source('content/art/menu/title_emblem.svg'), 'utf8');
  const svg = fs.readFileSync(source('src/platform/web/site/icon.svg'), 'utf8').replace('<!-- EMBLEM -->', emblem);
  return Object.fromEntries(ICON_SIZES.map((size) => {
    const png = execFileSync('rsvg-convert', ['-w', `${size}`, '-h', `${size}`], {input: svg, maxBuffer: 1 << 26});
    return [`icon-${size}.png`, shrink(png)];
  }));
}

/**
 * The game's lettering for the page's own words, which are printable ASCII alone. Cut down to those, it no longer
 * carries the name that its licence keeps for the whole font, but keeps its copyright and licence. It keeps the font's
 * date too, so that the same sources lay out the same folder, which browsers then need not download again.
 */
export function cutFont() {
  const script = `
import sys
from fontTools import subset
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1], recalcTimestamp=False)
subsetter = subset.Subsetter(subset.Options(name_IDs=['*'], name_languages=['*']))
subsetter.populate(unicodes=range(0x20, 0x7f))
subsetter.subset(font)
ours = lambda name: name.replace('Dosis', 'TreadfireLettering')
for record in font['name'].names:
    if record.nameID in (1, 3, 4, 6, 16, 18): record.string = ours(record.toUnicode())
top = font['CFF '].cff
top.fontNames = [ours(name) for name in top.fontNames]
top[0].FullName, top[0].FamilyName = ours(top[0].FullName), ours(top[0].FamilyName)
font.flavor = 'woff2'
font.save(sys.stdout.buffer)
`;
  return execFileSync('/usr/bin/python3', ['-c', script, FONT], {maxBuffer: 1 << 26});
}

const integrity = (contents) => `sha256-${createHash('sha256').update(contents).digest('base64')}`;
/** The text with each `@KEY@` replaced by its value. */
function fill(text, values) {
  return Object.entries(values).reduce((filled, [key, value]) => filled.replaceAll(`@${key}@`, value), `${text}`);
}

/** The page, the manifest and the worker as they are written, before a build fills them in, by name. */
export function readRoot() {
  return Object.fromEntries(ROOT_FILES.map((name) => [name, fs.readFileSync(source(`src/platform/web/site/${name}`))]));
}

const nameOf = (contents) => createHash('sha256').update(contents).digest('hex').slice(0, 12);

/**
 * Writes the site from the files that go in its folder and from its root, each by name. Tells the folder's name and
 * the build's.
 */
export function layOut(files, site, root = readRoot()) {
  // In order of name, so that the names do not hang on the order in which the files were gathered.
  const inOrder = Object.entries(files).sort(([one], [other]) => (one < other ? -1 : 1));
  const folder = nameOf(Buffer.concat(inOrder.map(([, bytes]) => bytes)));
  const sizes = Object.fromEntries(['game.wasm', 'assets.bin'].map((name) => [name, files[name].length]));
  const lasting = {
    'index.html': fill(root['index.html'], {FOLDER: folder, SIZES: JSON.stringify(sizes)}),
    'manifest.webmanifest': fill(root['manifest.webmanifest'], {FOLDER: folder}),
  };
  // The worker asks for the page by the address that players open.
  const kept = [
    ...Object.entries(lasting).map(([name, text]) => [name.replace('index.html', './'), integrity(text), true]),
    ...inOrder.map(([name, bytes]) => [`${folder}/${name}`, integrity(bytes), false]),
  ];
  // Every file by its address and hash, and the worker that keeps them: all that a player's copy is made of.
  const build = nameOf(`${JSON.stringify(kept)}\n${root['worker.js']}`);
  lasting['worker.js'] = fill(root['worker.js'], {BUILD: build, FILES: JSON.stringify(kept)});

  fs.rmSync(site, {recursive: true, force: true});
  fs.mkdirSync(path.join(site, folder), {recursive: true});
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(site, folder, name), bytes);
  for (const [name, text] of Object.entries(lasting)) fs.writeFileSync(path.join(site, name), text);
  return {folder, build};
}

if (path.resolve(process.argv[1] ?? '') === fileURLToPath(import.meta.url)) {
  const [programFolder, assetFolder, site] = process.argv.slice(2);
  const files = Object.fromEntries(readAll(source('src/platform/web/page')));
  for (const name of ['game.js', 'game.wasm']) files[name] = fs.readFileSync(path.join(programFolder, name));
  files['assets.bin'] = pack(readAll(assetFolder).map(([name, bytes]) =>
    [name, name.endsWith('.json') ? Buffer.from(withoutComments(bytes.toString('utf8'))) : bytes]));
  layOut({...files, ...bakeIcons(), 'lettering.woff2': cutFont()}, site);
}
