// What a test sees of the game on the page: nodes found by path in the game's state dump (as a
// script's node paths), world points turned into the page's touch points, and pictures of the
// canvas kept in the page and compared there (a frame is megabytes: it never leaves the page).

/** The node at PATH ("a/b#TAG/c", starting at any node; "@main/..." within one root layer). */
export function findNode(state, path) {
  let parts = path.split('/');
  let roots = Object.values(state.layers);
  if (parts[0].startsWith('@')) {
    roots = [state.layers[parts[0].slice(1)]].filter(Boolean);
    parts = parts.slice(1);
  }
  const matches = (node, part) => {
    const [name, tag] = part.split('#');
    return node.name === name && (tag === undefined || String(node.tag) === tag);
  };
  const chain = (node, i) => {
    if (i === parts.length) return node;
    for (const child of node.children ?? []) if (matches(child, parts[i])) { const found = chain(child, i + 1); if (found) return found; }
    return null;
  };
  const search = (node) => {
    if (matches(node, parts[0])) { const found = chain(node, 1); if (found) return found; }
    for (const child of node.children ?? []) { const found = search(child); if (found) return found; }
    return null;
  };
  for (const root of roots) { const found = search(root); if (found) return found; }
  return null;
}

/** The game's state now. */
export const stateOf = (page) => page.evaluate(() => window.tessaluna.state());

/** Page (CSS) coordinates of a world point (window pixels, origin bottom-left). */
export async function pagePoint(page, [x, y]) {
  return page.evaluate((x, y) => {
    const r = document.getElementById('game').getBoundingClientRect();
    const { width, height } = window.tessaluna.size;
    return { x: r.left + (x / width) * r.width, y: r.top + ((height - y) / height) * r.height };
  }, x, y);
}

/** The world centre of the node at PATH; throws when there is none (yet). */
export async function nodeCentre(page, path) {
  const node = findNode(await stateOf(page), path);
  if (!node) throw new Error(`no node ${path} on the screen`);
  const [x, y, w, h] = node.bbox;
  return [x + w / 2, y + h / 2];
}

/** Waits until `test(state)` holds, polling the game's state. */
export async function waitForState(page, test, what, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await stateOf(page);
    if (test(state)) return state;
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}; the game is on scene ${state.scene}`);
    await new Promise((ok) => setTimeout(ok, 100));
  }
}

export const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

/** Waits until `seconds` of game time have passed (a busy machine plays slower than the clock). */
export async function waitGameTime(page, seconds) {
  const start = (await stateOf(page)).frame;
  await waitForState(page, (s) => s.frame >= start + Math.round(seconds * 60), `${seconds} s of game time`, 20 + 4 * seconds);
}

/** A tap on a world point. */
export async function tapWorld(page, at) {
  const p = await pagePoint(page, at);
  await page.touchscreen.tap(p.x, p.y);
}

/** One finger on the canvas, moved in world points: down, moves (each `stepMs` apart), up. */
export const finger = {
  async down(page, at) { const p = await pagePoint(page, at); await page.touchscreen.touchStart(p.x, p.y); },
  async through(page, points, stepMs = 30) {
    for (const point of points) {
      const p = await pagePoint(page, point);
      await page.touchscreen.touchMove(p.x, p.y);
      await sleep(stepMs);
    }
  },
  up(page) { return page.touchscreen.touchEnd(); },
};

/** Keeps a picture of the canvas in the page under `name`. */
export function keepCanvas(page, name) {
  return page.evaluate((name) => {
    const c = document.getElementById('game');
    (window.kept ??= {})[name] = c.getContext('2d').getImageData(0, 0, c.width, c.height);
  }, name);
}

/** Keeps a PNG of the bundle's server (its URL) in the page under `name`, at the canvas's size. */
export function keepPicture(page, name, url) {
  return page.evaluate(async (name, url) => {
    const picture = await createImageBitmap(await (await fetch(url)).blob());
    const c = new OffscreenCanvas(picture.width, picture.height);
    const g = c.getContext('2d');
    g.drawImage(picture, 0, 0);
    (window.kept ??= {})[name] = g.getImageData(0, 0, c.width, c.height);
  }, name, url);
}

/**
 * Inside `box` (world points: x, y, width, height), how many pixels changed from `a` to `b`,
 * from `c` to `d`, and in both.
 */
export function compareChanges(page, [a, b], [c, d], box) {
  return page.evaluate((a, b, c, d, box) => {
    const k = window.kept;
    const changed = (p, q, i) => Math.abs(p.data[i] - q.data[i]) + Math.abs(p.data[i + 1] - q.data[i + 1]) + Math.abs(p.data[i + 2] - q.data[i + 2]) > 24;
    const [pa, pb, pc, pd] = [k[a], k[b], k[c], k[d]];
    const w = pa.width, h = pa.height;
    const [left, right] = [Math.max(0, Math.floor(box[0])), Math.min(w, Math.ceil(box[0] + box[2]))];
    const [top, bottom] = [Math.max(0, Math.floor(h - box[1] - box[3])), Math.min(h, Math.ceil(h - box[1]))];
    let first = 0, both = 0, second = 0;
    for (let y = top; y < bottom; ++y) {
      for (let x = left; x < right; ++x) {
        const i = 4 * (y * w + x);
        const p = changed(pa, pb, i), q = changed(pc, pd, i);
        if (p) ++first;
        if (q) ++second;
        if (p && q) ++both;
      }
    }
    return { first, second, both };
  }, a, b, c, d, box);
}
