// The game's music and sounds through Web Audio. The package's mp3s are fetched beside the page
// and decoded by the browser, once each. Browsers start audio only after a touch: until then the
// music asked for is remembered and starts with the first touch, and effects are skipped (each
// one still reports its end, so the game never waits for a sound nobody heard).

export class WebAudio {
  /** Reports effects' ends to `onEffectEnded(id)`; `urlOf(path)` maps '/assets/...' to a URL. */
  constructor(urlOf, onEffectEnded) {
    this.urlOf = urlOf;
    this.onEffectEnded = onEffectEnded;
    this.context = null;
    this.buffers = new Map();   // path -> Promise<AudioBuffer|null>
    this.effects = new Map();   // id -> { source, loop }
    this.music = null;          // { path, loop, source, paused }
    this.hidden = false;
  }

  /** Starts audio: call from a touch or key handler (the browser's rule). */
  unlock() {
    if (!this.context) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      this.context = new Context();
    }
    if (!this.hidden) this.context.resume?.().catch(() => {});
    if (this.music && !this.music.source) this.startMusic(this.music);
  }

  /** The tab is hidden (true) or shown again: the whole output sleeps meanwhile. */
  setHidden(hidden) {
    this.hidden = hidden;
    if (!this.context) return;
    (hidden ? this.context.suspend() : this.context.resume()).catch(() => {});
  }

  decode(path) {
    let buffer = this.buffers.get(path);
    if (!buffer) {
      buffer = fetch(this.urlOf(path))
        .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(`HTTP ${r.status}`))))
        .then((bytes) => this.context.decodeAudioData(bytes))
        .catch((e) => { console.warn(`tessaluna: sound ${path} cannot be played (${e.message})`); return null; });
      this.buffers.set(path, buffer);
    }
    return buffer;
  }

  play(buffer, { loop = false, rate = 1, pan = 0, gain = 1, offset = 0 } = {}) {
    const c = this.context;
    const source = c.createBufferSource();
    source.buffer = buffer;
    source.loop = loop;
    source.playbackRate.value = rate > 0 ? rate : 1;
    let node = source;
    if (gain !== 1) { const g = c.createGain(); g.gain.value = gain; node.connect(g); node = g; }
    if (pan && c.createStereoPanner) { const p = c.createStereoPanner(); p.pan.value = Math.max(-1, Math.min(1, pan)); node.connect(p); node = p; }
    node.connect(c.destination);
    source.start(0, offset);
    return source;
  }

  // --- the game's audio hook ---------------------------------------------------------------

  playMusic(path, loop = true) {
    this.stopMusic();
    this.music = { path, loop, source: null, startedAt: 0, offset: 0, paused: false };
    if (this.context) this.startMusic(this.music);
  }

  async startMusic(music) {
    music.source = 'decoding';
    const buffer = await this.decode(music.path);
    if (this.music !== music) return;
    music.source = null;
    if (!buffer || music.paused) return;
    music.source = this.play(buffer, { loop: music.loop, offset: music.offset % buffer.duration });
    music.startedAt = this.context.currentTime - music.offset;
  }

  stopMusic() {
    const m = this.music;
    this.music = null;
    if (m?.source instanceof AudioNode) m.source.stop();
  }

  /** Pauses the track where it is (the bar's music switch, off). */
  pauseMusic() {
    const m = this.music;
    if (!m || m.paused) return;
    m.paused = true;
    if (m.source instanceof AudioNode) {
      m.offset = this.context.currentTime - m.startedAt;
      m.source.stop();
      m.source = null;
    }
  }

  /** Goes on from where the track was paused (the bar's music switch, on). */
  resumeMusic() {
    const m = this.music;
    if (!m || !m.paused) return;
    m.paused = false;
    if (this.context && !m.source) this.startMusic(m);
  }

  playEffect(id, path, loop = false, pitch = 1, pan = 0, gain = 1) {
    if (!this.context || this.context.state !== 'running') {
      if (!loop) queueMicrotask(() => this.onEffectEnded(id));
      return;
    }
    const entry = { source: null, loop, stopped: false };
    this.effects.set(id, entry);
    this.decode(path).then((buffer) => {
      if (entry.stopped || !buffer) { this.ended(id, entry); return; }  // a missing sound ends at once
      entry.source = this.play(buffer, { loop, rate: pitch, pan, gain });
      entry.source.onended = () => this.ended(id, entry);
    });
  }

  ended(id, entry) {
    if (this.effects.get(id) !== entry) return;
    this.effects.delete(id);
    if (!entry.loop && !entry.stopped) this.onEffectEnded(id);
  }

  /** What sounds now, for tests and tools: the output's state, the track and whether it plays. */
  report() {
    const m = this.music;
    return { output: this.context?.state ?? 'none', music: m?.path ?? null, musicPlaying: m?.source instanceof AudioNode };
  }

  /** Whether the effect still sounds (skipped and ended ones do not). */
  isEffectPlaying(id) { return this.effects.has(id); }

  stopEffect(id) {
    const entry = this.effects.get(id);
    if (!entry) return;
    entry.stopped = true;
    entry.source?.stop();
  }

  stopAllEffects() {
    for (const id of [...this.effects.keys()]) this.stopEffect(id);
  }

  preloadEffect(path) { if (this.context) this.decode(path); }

  unloadEffect(path) { this.buffers.delete(path); }
}
