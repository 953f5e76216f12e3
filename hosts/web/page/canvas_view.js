// The game's picture on the page: one canvas whose backing store is the game's window in device
// pixels, with the host's banner strip under it as the desktop window has it (a phone's host lays
// its game view out above the banner too), the two laid over the viewport in their aspect
// (letterboxed where the viewport is wider or taller than the game allows). The canvas is fed
// only the box of each frame that changed.

// The game is portrait: from a 3:4 tablet to a 9:21 phone. Outside that the page letterboxes.
const WIDEST = 3 / 4;
const TALLEST = 9 / 21;
// A frame of more pixels costs the software renderer more than a phone's screen shows.
const MOST_PIXELS = 1080 * 2340;
// The host's overlay is laid out as the desktop window lays it out, on a window this wide, with
// the banner's strip this high under the game.
const OVERLAY_WIDTH = 540;
const BANNER_STRIP = 64;

/** The banner strip's height for a game window `width` pixels wide. */
export const stripFor = (width) => Math.round((BANNER_STRIP * width) / OVERLAY_WIDTH);

/** The game's window size in device pixels for this screen, chosen once at start-up. */
export function chooseWindowSize(viewport = window) {
  const dpr = Math.max(1, Math.min(3, viewport.devicePixelRatio || 1));
  // Portrait even when the page opens in landscape: the game turns with the phone, not the window.
  const w = dpr * Math.min(viewport.innerWidth, viewport.innerHeight);
  const h = dpr * Math.max(viewport.innerWidth, viewport.innerHeight);
  const strip = BANNER_STRIP / OVERLAY_WIDTH;  // of the width
  let width = w, height = h - strip * w;
  if (width / height > WIDEST) { width = h / (1 / WIDEST + strip); height = width / WIDEST; }
  if (width / height < TALLEST) height = width / TALLEST;
  const shrink = Math.min(1, Math.sqrt(MOST_PIXELS / (width * height)));
  return { width: Math.round(width * shrink), height: Math.round(height * shrink) };
}

/** The box, in CSS pixels, that shows a window of that size in the viewport. */
export function letterbox(size, viewport = window) {
  const vw = viewport.innerWidth, vh = viewport.innerHeight;
  const scale = Math.min(vw / size.width, vh / size.height);
  const width = size.width * scale, height = size.height * scale;
  return { left: (vw - width) / 2, top: (vh - height) / 2, width, height };
}

export class CanvasView {
  /** Shows a game window of `size` device pixels on `canvas`, inside `stage`. */
  constructor(stage, canvas, size) {
    this.stage = stage;
    this.canvas = canvas;
    this.size = size;
    canvas.width = size.width;
    canvas.height = size.height;
    this.context = canvas.getContext('2d', { alpha: false });
    this.layout();
    window.addEventListener('resize', () => this.layout());
    window.visualViewport?.addEventListener('resize', () => this.layout());
  }

  /** Places the stage (game and strip) over the viewport; the host's overlay reads --pt for one of its points. */
  layout() {
    const { width, height } = this.size;
    const strip = stripFor(width);
    const box = letterbox({ width, height: height + strip });
    Object.assign(this.stage.style, {
      left: `${box.left}px`, top: `${box.top}px`, width: `${box.width}px`, height: `${box.height}px`,
    });
    this.canvas.style.height = `${(100 * height) / (height + strip)}%`;
    this.stage.style.setProperty('--pt', `${box.width / OVERLAY_WIDTH}px`);
  }

  /** Window pixels (origin top-left) of a point given in the page's client coordinates. */
  toWindow(clientX, clientY) {
    const r = this.canvas.getBoundingClientRect();
    return {
      x: ((clientX - r.left) / r.width) * this.size.width,
      y: ((clientY - r.top) / r.height) * this.size.height,
    };
  }

  /** Draws the changed box of a frame the game handed over (pixels are the whole window). */
  draw(frame) {
    const { x, y, width, height } = frame.dirty;
    if (width <= 0 || height <= 0) return;
    const picture = new ImageData(frame.pixels, frame.width, frame.height);
    this.context.putImageData(picture, 0, 0, x, y, width, height);
  }
}
