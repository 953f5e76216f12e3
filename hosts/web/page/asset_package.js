// The asset package, fetched by scene. `assets/scenes.json` (written when the bundle is made)
// lists every file with its size, the files the first screens need, and the files each later
// scene reads. The first list comes before the game starts; a scene's list is fetched when the
// game switches to it, under its loading cover, which waits for it; everything else follows in
// the background once the game plays. Each file goes into the game's file system once. A file
// that cannot be fetched is left out with one line: the game then says it is missing, as the
// desktop game does for a file missing from its package, and goes on.

const ASSETS = 'assets/';
const AT_ONCE = 6;             // fetches in flight for what the player waits for
const IN_BACKGROUND = 2;       // and for the rest, so they never crowd the waited-for ones

export class AssetPackage {
  /** Files go into the game through `putFile(path, bytes)`, at '/assets/<name>'. */
  constructor(putFile) {
    this.putFile = putFile;
    this.manifest = { files: {}, first: [], scenes: {} };
    this.fetched = new Map();  // name -> Promise<void>, resolved once the file is in (or left out)
    this.done = new Set();     // names whose fetch has settled
    this.queue = [];
    this.flying = 0;
  }

  /** Reads the package's list. */
  async open() {
    const response = await fetch(`${ASSETS}scenes.json`);
    if (!response.ok) throw new Error(`the asset list ${ASSETS}scenes.json cannot be fetched (HTTP ${response.status})`);
    this.manifest = await response.json();
  }

  /** Bytes of a list of files, as the package lists them. */
  bytesOf(names) { return names.reduce((sum, n) => sum + (this.manifest.files[n] ?? 0), 0); }

  /** Fetches the files (those not fetched yet); onProgress(doneBytes, allBytes) as they arrive. */
  load(names, onProgress = () => {}, { urgent = true } = {}) {
    const all = this.bytesOf(names);
    const waited = names.filter((n) => !this.done.has(n));
    let got = all - this.bytesOf(waited);
    onProgress(got, all);
    return Promise.all(waited.map((name) => this.fetchOnce(name, urgent).then(() => {
      got += this.manifest.files[name] ?? 0;
      onProgress(got, all);
    })));
  }

  /** Files of the first screens. */
  firstFiles() { return this.manifest.first; }
  /** Files scene N reads (the switcher's scene numbers). */
  sceneFiles(scene) { return this.manifest.scenes[String(scene)] ?? []; }
  /** Every file of the package. */
  allFiles() { return Object.keys(this.manifest.files); }

  /** Whether every file of scene N is in; starts fetching the missing ones first in line. */
  sceneReady(scene, onProgress) {
    const names = this.sceneFiles(scene);
    if (names.every((n) => this.done.has(n))) return true;
    if (!this.loadingScene || this.loadingScene.scene !== scene) {
      this.loadingScene = { scene, promise: this.load(names, onProgress) };
    }
    return false;
  }

  /** The rest of the package, a few at a time, behind whatever the player waits for. */
  loadEverything() { return this.load(this.allFiles(), undefined, { urgent: false }); }

  fetchOnce(name, urgent) {
    let promise = this.fetched.get(name);
    if (!promise) {
      promise = new Promise((resolve) => this.enqueue({ name, resolve, urgent }));
      this.fetched.set(name, promise);
    } else if (urgent) {
      // Asked for now: a queued background fetch of it jumps the line.
      const job = this.queue.find((j) => j.name === name);
      if (job && !job.urgent) { job.urgent = true; this.queue.splice(this.queue.indexOf(job), 1); this.queue.unshift(job); }
    }
    return promise;
  }

  enqueue(job) {
    // Urgent jobs go after the urgent ones already waiting, before every background one.
    const firstBackground = this.queue.findIndex((j) => !j.urgent);
    if (job.urgent && firstBackground >= 0) this.queue.splice(firstBackground, 0, job);
    else this.queue.push(job);
    this.pump();
  }

  pump() {
    while (this.queue.length) {
      const next = this.queue[0];
      if (this.flying >= (next.urgent ? AT_ONCE : IN_BACKGROUND)) return;
      this.queue.shift();
      ++this.flying;
      this.fetchFile(next.name).finally(() => {
        --this.flying;
        this.done.add(next.name);
        next.resolve();
        this.pump();
      });
    }
  }

  async fetchFile(name) {
    try {
      const response = await fetch(ASSETS + name.split('/').map(encodeURIComponent).join('/'));
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      this.putFile(`/assets/${name}`, new Uint8Array(await response.arrayBuffer()));
    } catch (e) {
      console.warn(`tessaluna: ${ASSETS}${name} cannot be fetched (${e.message}); the game goes on without it`);
    }
  }
}
