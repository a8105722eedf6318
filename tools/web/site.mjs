import {createHash} from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

export const SITE = fileURLToPath(new URL('../../build/web', import.meta.url));
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
};
/** The page, the manifest and the worker keep their addresses from one build to the next; the rest never changes. */
const LASTING = new Set(['/index.html', '/manifest.webmanifest', '/worker.js']);

/** The built site's files, gzipped as tightly as a host would keep them ready, by their addresses. */
export function readSite(site = SITE, address = '/') {
  return new Map(fs.readdirSync(site + address, {withFileTypes: true}).flatMap((entry) => {
    const inner = address + entry.name;
    if (entry.isDirectory()) return [...readSite(site, `${inner}/`)];
    return [[inner, zlib.gzipSync(fs.readFileSync(site + inner), {level: 9})]];
  }));
}

/**
 * Serves a site as it is now, from memory: no request reaches the disk. Port 0 is any free one. The server's `publish`
 * serves another in its place, its `sentBytes` count what it has sent, and while `isCut` it drops every request, as a
 * lost network would.
 */
export function serve(host, port, site = SITE) {
  let files;
  const server = http.createServer((request, response) => {
    if (server.isCut) return request.socket.destroy();
    const address = request.url.split('?')[0].replace(/\/$/, '/index.html');
    const file = files.get(address);
    if (!file) return response.writeHead(404).end();
    const headers = {
      'Content-Type': TYPES[path.extname(address)] ?? 'application/octet-stream',
      'Cache-Control': LASTING.has(address) ? 'no-cache' : 'public, max-age=31536000, immutable',
      ETag: file.tag,
    };
    if (request.headers['if-none-match'] === file.tag) return response.writeHead(304, headers).end();
    const takesGzip = /\bgzip\b/.test(request.headers['accept-encoding']);
    const bytes = takesGzip ? file.bytes : zlib.gunzipSync(file.bytes);
    response.writeHead(200, {...headers, ...(takesGzip && {'Content-Encoding': 'gzip'})});
    response.end(request.method === 'HEAD' ? undefined : bytes);
    server.sentBytes += request.method === 'HEAD' ? 0 : bytes.length;
  });
  server.publish = (folder) => {
    files = new Map([...readSite(folder)].map(([address, bytes]) => {
      return [address, {bytes, tag: `"${createHash('sha256').update(bytes).digest('base64url').slice(0, 16)}"`}];
    }));
  };
  server.publish(site);
  server.sentBytes = 0;
  return new Promise((resolve, reject) => server.on('error', reject).listen(port, host, () => resolve(server)));
}
