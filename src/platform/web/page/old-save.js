// The takeover of the save that builds before the database kept in `localStorage`.

/** Where the files were kept before, a character to a byte. A new database takes them over, whole. */
const OLD_PREFIX = 'treadfire/';

export function readOldFiles() {
  const files = new Map();
  try {
    for (let index = 0; index < localStorage.length; ++index) {
      const key = localStorage.key(index);
      if (!key.startsWith(OLD_PREFIX)) continue;
      const text = localStorage.getItem(key);
      files.set(key.slice(OLD_PREFIX.length), Uint8Array.from(text, (character) => character.charCodeAt(0)));
    }
  } catch {
    // Blocked: there is nothing to take over.
  }
  return files;
}

export function forgetOldFiles() {
  try {
    const keys = Array.from({length: localStorage.length}, (_, index) => localStorage.key(index));
    for (const key of keys) if (key.startsWith(OLD_PREFIX)) localStorage.removeItem(key);
  } catch {
    // Blocked, so they take no room.
  }
}
