// Fingers, pen and mouse on the canvas become the engine's touches, in window pixels. Each
// pointer keeps its id from down to up; a pointer the browser takes back (a system gesture, the
// page losing focus, capture lost) is cancelled, so the game undoes what that finger started.
// Where there are no pointer events (old browsers) touch events do the same.

export class TouchInput {
  /** Sends the canvas's touches to `game.touch(phase, id, x, y)`; `view.toWindow` maps points. */
  constructor(canvas, view, game, onFirstTouch) {
    this.canvas = canvas;
    this.view = view;
    this.game = game;
    this.onFirstTouch = onFirstTouch;
    this.down = new Set();  // pointer ids the game has seen go down and not yet up
    if (window.PointerEvent) this.listenToPointers();
    else this.listenToTouches();
    // Nothing under a finger scrolls, zooms or opens a menu.
    for (const type of ['touchstart', 'touchmove', 'gesturestart', 'contextmenu', 'dblclick']) {
      canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });
    }
  }

  send(phase, id, clientX, clientY) {
    const p = this.view.toWindow(clientX, clientY);
    this.game.touch(phase, id, p.x, p.y);
  }

  begin(id, clientX, clientY) {
    if (this.onFirstTouch) { this.onFirstTouch(); this.onFirstTouch = null; }
    this.down.add(id);
    this.send('down', id, clientX, clientY);
  }

  finish(phase, id, clientX, clientY) {
    if (!this.down.delete(id)) return;
    this.send(phase, id, clientX, clientY);
  }

  /** Every finger still down is cancelled (the tab was hidden mid-drag). */
  cancelAll() {
    for (const id of this.down) this.game.touch('cancel', id, 0, 0);
    this.down.clear();
  }

  listenToPointers() {
    const c = this.canvas;
    c.addEventListener('pointerdown', (e) => {
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      e.preventDefault();
      c.setPointerCapture?.(e.pointerId);
      this.begin(e.pointerId, e.clientX, e.clientY);
    });
    c.addEventListener('pointermove', (e) => {
      if (!this.down.has(e.pointerId)) return;
      // One event per frame may carry several points: the game sees them all, in order.
      const points = e.getCoalescedEvents?.() ?? [];
      for (const p of points.length ? points : [e]) this.send('move', e.pointerId, p.clientX, p.clientY);
    });
    c.addEventListener('pointerup', (e) => this.finish('up', e.pointerId, e.clientX, e.clientY));
    c.addEventListener('pointercancel', (e) => this.finish('cancel', e.pointerId, e.clientX, e.clientY));
    // Capture lost without an up (the element went away, another took it): taken back.
    c.addEventListener('lostpointercapture', (e) => this.finish('cancel', e.pointerId, e.clientX, e.clientY));
  }

  listenToTouches() {
    const c = this.canvas;
    const each = (e, fn) => { e.preventDefault(); for (const t of e.changedTouches) fn(t); };
    c.addEventListener('touchstart', (e) => each(e, (t) => this.begin(t.identifier, t.clientX, t.clientY)), { passive: false });
    c.addEventListener('touchmove', (e) => each(e, (t) => this.down.has(t.identifier) && this.send('move', t.identifier, t.clientX, t.clientY)), { passive: false });
    c.addEventListener('touchend', (e) => each(e, (t) => this.finish('up', t.identifier, t.clientX, t.clientY)), { passive: false });
    c.addEventListener('touchcancel', (e) => each(e, (t) => this.finish('cancel', t.identifier, t.clientX, t.clientY)), { passive: false });
    let mouse = false;
    c.addEventListener('mousedown', (e) => { if (e.button === 0) { mouse = true; this.begin(-1, e.clientX, e.clientY); } });
    window.addEventListener('mousemove', (e) => mouse && this.send('move', -1, e.clientX, e.clientY));
    window.addEventListener('mouseup', (e) => { if (mouse) { mouse = false; this.finish('up', -1, e.clientX, e.clientY); } });
  }
}
