// The server behind ./play web.

import os from 'node:os';
import {parseArgs} from 'node:util';
import {serve} from './site.mjs';

// A browser keeps a save for each address, so the port stays the same from one day to the next.
const options = {host: {type: 'boolean'}, port: {type: 'string', default: '8642'}};

try {
  const {values} = parseArgs({options});
  const server = await serve(values.host ? '0.0.0.0' : '127.0.0.1', Number(values.port));
  const others = Object.values(os.networkInterfaces()).flat().filter((each) => each.family === 'IPv4' && !each.internal);
  console.log(`On this computer: http://127.0.0.1:${server.address().port}/`);
  for (const {address} of values.host ? others : []) console.log(`On a phone: http://${address}:${server.address().port}/`);
  // A browser keeps a site for offline play only over HTTPS or on loopback.
  if (values.host) console.log('Over plain HTTP a phone plays, but cannot install the game or start it without this server.');
} catch (failure) {
  console.error(`treadfire: ${failure.message} (see ./play web --help)`);
  process.exitCode = 1;
}
