// The game module (emscripten's factory `createTessaluna`) and the physics library it runs on
// (box2d-wasm's factory `Box2D`), both loaded by the page's script tags, started with the page's
// hooks.

/** Starts the module; `hooks` are the page's tessalunaHost, tessalunaAudio, tessalunaStorage. */
export async function startGame(hooks) {
  if (typeof window.createTessaluna !== 'function' || typeof window.Box2D !== 'function') {
    throw new Error('the game module (tessaluna.js) or the physics library (box2d/Box2D.js) did not load');
  }
  const Box2D = await window.Box2D({ locateFile: (file) => `box2d/${file}` });
  return window.createTessaluna({ Box2D, ...hooks });
}

/** Where the package's files go: straight into the game once it is up, into a list before. */
export class FileSink {
  constructor() { this.game = null; this.early = []; }

  put(path, bytes) {
    if (this.game) this.game.putFile(path, bytes);
    else this.early.push([path, bytes]);
  }

  attach(game) {
    this.game = game;
    for (const [path, bytes] of this.early.splice(0)) game.putFile(path, bytes);
  }
}
