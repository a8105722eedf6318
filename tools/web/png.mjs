// Makes an opaque picture in PNG as small as it will go for a download: at most 256 colours, chosen so that flat areas
// keep theirs exactly and the soft pixels along an edge make do with the nearest of the rest.

import zlib from 'node:zlib';

const SIGNATURE = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
const MOST_COLOURS = 256;
/** A colour that covers this share of the picture is a flat area's, and is kept exactly. */
const FLAT_SHARE = 1 / 2000;

function chunks(png) {
  const found = [];
  for (let at = SIGNATURE.length; at < png.length; at += 12 + png.readUInt32BE(at)) {
    found.push([png.toString('latin1', at + 4, at + 8), png.subarray(at + 8, at + 8 + png.readUInt32BE(at))]);
  }
  return found;
}

/** The pixels of an 8-bit RGB picture, three bytes each, row by row. */
function decode(png) {
  const all = chunks(png);
  const header = all.find(([type]) => type === 'IHDR')[1];
  const [width, height] = [header.readUInt32BE(0), header.readUInt32BE(4)];
  if (header[8] !== 8 || header[9] !== 2 || header[12] !== 0) throw new Error('an icon must be opaque 8-bit RGB');
  const data = zlib.inflateSync(Buffer.concat(all.filter(([type]) => type === 'IDAT').map(([, bytes]) => bytes)));
  const stride = width * 3;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const at = y * stride + x;
      const left = x >= 3 ? pixels[at - 3] : 0;
      const up = y > 0 ? pixels[at - stride] : 0;
      const corner = x >= 3 && y > 0 ? pixels[at - stride - 3] : 0;
      const guess = [0, left, up, (left + up) >> 1, paeth(left, up, corner)][filter];
      pixels[at] = (data[y * (stride + 1) + 1 + x] + guess) & 255;
    }
  }
  return {width, height, pixels};
}

function paeth(left, up, corner) {
  const guess = left + up - corner;
  const [toLeft, toUp, toCorner] = [left, up, corner].map((value) => Math.abs(guess - value));
  return toLeft <= toUp && toLeft <= toCorner ? left : toUp <= toCorner ? up : corner;
}

/** Splits the box of colours with the widest spread at its median, until there are `count` boxes; gives their means. */
function medianCut(colours, count) {
  const boxes = colours.length ? [colours] : [];
  const spread = (box, channel) => Math.max(...box.map((c) => c[channel])) - Math.min(...box.map((c) => c[channel]));
  while (boxes.length && boxes.length < count) {
    const widths = boxes.map((box) => Math.max(...[0, 1, 2].map((channel) => spread(box, channel))));
    const widest = widths.indexOf(Math.max(...widths));
    if (widths[widest] === 0) break;
    const box = boxes[widest];
    const channel = [0, 1, 2].find((each) => spread(box, each) === widths[widest]);
    box.sort((a, b) => a[channel] - b[channel]);
    boxes.splice(widest, 1, box.slice(0, box.length >> 1), box.slice(box.length >> 1));
  }
  const mean = (box, channel) => Math.round(box.reduce((sum, colour) => sum + colour[channel], 0) / box.length);
  return boxes.map((box) => [0, 1, 2].map((channel) => mean(box, channel)));
}

const CRC_TABLE = Array.from({length: 256}, (_, byte) => {
  let value = byte;
  for (let bit = 0; bit < 8; ++bit) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
  return value >>> 0;
});

function crc32(bytes) {
  let value = 0xffffffff;
  for (const byte of bytes) value = CRC_TABLE[(value ^ byte) & 255] ^ (value >>> 8);
  return (value ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length);
  head.write(type, 4, 'latin1');
  const check = Buffer.alloc(4);
  check.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])));
  return Buffer.concat([head, data, check]);
}

/** The picture in a PNG file from rsvg-convert, in as few bytes as it will go. */
export function shrink(png) {
  const {width, height, pixels} = decode(png);
  const counts = new Map();
  for (let at = 0; at < pixels.length; at += 3) {
    const key = pixels.readUIntBE(at, 3);
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  const byCount = [...counts].sort((a, b) => b[1] - a[1]);
  const flat = byCount.filter(([, count]) => count >= width * height * FLAT_SHARE).slice(0, MOST_COLOURS / 2);
  const rgb = (key) => [key >> 16, (key >> 8) & 255, key & 255];
  const soft = byCount.slice(flat.length).map(([key]) => rgb(key));
  const palette = [...flat.map(([key]) => rgb(key)), ...medianCut(soft, MOST_COLOURS - flat.length)];

  const nearest = new Map();
  const indexOf = (key) => {
    if (!nearest.has(key)) {
      const [r, g, b] = rgb(key);
      const distances = palette.map(([pr, pg, pb]) => 2 * (r - pr) ** 2 + 4 * (g - pg) ** 2 + 3 * (b - pb) ** 2);
      nearest.set(key, distances.indexOf(Math.min(...distances)));
    }
    return nearest.get(key);
  };
  const rows = Buffer.alloc(height * (width + 1));
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) rows[y * (width + 1) + 1 + x] = indexOf(pixels.readUIntBE((y * width + x) * 3, 3));
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width);
  header.writeUInt32BE(height, 4);
  header.set([8, 3, 0, 0, 0], 8);
  return Buffer.concat([
    SIGNATURE,
    chunk('IHDR', header),
    chunk('PLTE', Buffer.from(palette.flat())),
    chunk('IDAT', zlib.deflateSync(rows, {level: 9})),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
