import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

const SITE = fileURLToPath(new URL('../../build/web', import.meta.url));
const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm'};

/** The built site's files, gzipped, by their addresses. */
export function readSite(address = '/') {
  return new Map(fs.readdirSync(SITE + address, {withFileTypes: true}).flatMap((entry) => {
    const inner = address + entry.name;
    return entry.isDirectory() ? [...readSite(`${inner}/`)] : [[inner, zlib.gzipSync(fs.readFileSync(SITE + inner))]];
  }));
}

/** Serves the site as it is now, from memory: no request reaches the disk. Port 0 is any free one. */
export function serve(host, port) {
  const files = readSite();
  const server = http.createServer((request, response) => {
    const address = request.url.split('?')[0].replace(/\/$/, '/index.html');
    const bytes = files.get(address);
    if (!bytes) return response.writeHead(404).end();
    const takesGzip = /\bgzip\b/.test(request.headers['accept-encoding']);
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(address)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ...(takesGzip && {'Content-Encoding': 'gzip'}),
    });
    response.end(takesGzip ? bytes : zlib.gunzipSync(bytes));
  });
  return new Promise((resolve, reject) => server.on('error', reject).listen(port, host, () => resolve(server)));
}
