/**
 * Fetches the files beside this script, given their sizes by name. Gives their bytes by name. A file that the server
 * would not give fails with its `file` name and the `status` of the answer.
 */
export async function download(sizes, onProgress) {
  const total = Object.values(sizes).reduce((sum, size) => sum + size);
  let arrived = 0;

  async function fetchWhole([name, size]) {
    const response = await fetch(new URL(name, import.meta.url));
    const {ok, status} = response;
    if (!ok) throw Object.assign(new Error(`${name}: status ${status}`), {file: name, status});
    const bytes = new Uint8Array(size);
    const reader = response.body.getReader();
    let filled = 0;
    for (let chunk; (chunk = (await reader.read()).value); filled += chunk.length) {
      bytes.set(chunk, filled);
      onProgress((arrived += chunk.length) / total);
    }
    if (filled !== size) throw new Error(`${name}: ${filled} of ${size} bytes`);
    return [name, bytes];
  }

  return Object.fromEntries(await Promise.all(Object.entries(sizes).map(fetchWhole)));
}

/** The baked content. A pack is a line of JSON with each path's size, then the files in that order. */
export class Assets {
  #files = new Map();

  constructor(pack) {
    let at = pack.indexOf('\n'.charCodeAt(0)) + 1;
    for (const [path, size] of JSON.parse(new TextDecoder().decode(pack.subarray(0, at)))) {
      this.#files.set(path, pack.subarray(at, (at += size)));
    }
  }

  read(path) {
    return this.#files.get(path);
  }

  list(folder) {
    const prefix = folder.replace(/([^/])$/, '$1/');
    return [...this.#files.keys()].filter((path) => path.startsWith(prefix));
  }
}
