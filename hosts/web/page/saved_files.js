// The game's saved files (the store and its backup) in the browser's localStorage: each write
// replaces one file whole, in one synchronous step, as the desktop store's atomic rename does,
// so a reload or a closed tab finds the last complete save. A browser that refuses the storage
// (private mode, full, switched off) is told to the player once; the game keeps its values in
// memory and plays on.

import { fromBase64, toBase64 } from './base64.js';

const PREFIX = 'tessaluna/';

export class SavedFiles {
  /** `onRefused(reason)` hears once when the browser will not keep the game's files. */
  constructor(onRefused) {
    this.onRefused = onRefused;
    this.refusedOnce = false;
    try {
      this.storage = window.localStorage;
      this.storage.length;  // some browsers throw only on first use
    } catch (e) {
      this.storage = null;
      this.refused(`the browser refuses to store anything here (${e.name})`);
    }
  }

  refused(reason) {
    console.warn(`tessaluna: progress is not kept: ${reason}`);
    if (this.refusedOnce) return;
    this.refusedOnce = true;
    this.onRefused?.(reason);
  }

  /** Every file saved earlier, by name: what the game finds in its data folder at start. */
  load() {
    const files = {};
    if (!this.storage) return files;
    try {
      for (let i = 0; i < this.storage.length; ++i) {
        const key = this.storage.key(i);
        if (!key?.startsWith(PREFIX)) continue;
        try {
          files[key.slice(PREFIX.length)] = fromBase64(this.storage.getItem(key));
        } catch {
          console.warn(`tessaluna: the saved file ${key} is damaged; the game starts without it`);
        }
      }
    } catch (e) {
      this.refused(`the browser's storage cannot be read (${e.name})`);
    }
    return files;
  }

  /** Replaces a saved file whole; false when the browser refused it (the game says so too). */
  write(name, bytes) {
    if (!this.storage) { this.refused('the browser refuses to store anything here'); return false; }
    try {
      this.storage.setItem(PREFIX + name, toBase64(bytes));
      return true;
    } catch (e) {
      this.refused(e.name === 'QuotaExceededError' ? "the browser's storage is full" : `the browser refused the save (${e.name})`);
      return false;
    }
  }
}
