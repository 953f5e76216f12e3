// `index.html?script=NAME`: fetches the script beside the page and plays it on the virtual clock
// as `tessaluna --headless --script NAME` does, after the whole package is in (a script may go
// to any scene at once). `&size=WxH` and `&seed=N` are the native options of the same names
// (540x960 and 1 by default). When it
// ends, `window.tessaluna.result` is {status, message} (status as the native exit status) and
// `window.tessaluna.files` maps each file the script wrote to its bytes in base64. The saved
// state goes to the page's storage as in play, so the next load of the page finds it.

import { AssetPackage } from './asset_package.js';
import { toBase64 } from './base64.js';
import { CanvasView } from './canvas_view.js';
import { FileSink, startGame } from './game_module.js';

const BAD_USAGE = 2;  // the native program's status for a script it cannot read

function windowSize(param) {
  const m = /^(\d{2,4})x(\d{2,4})$/.exec(param ?? '');
  return m ? { width: Number(m[1]), height: Number(m[2]) } : { width: 540, height: 960 };
}

function finish(result, files = {}) {
  Object.assign(window.tessaluna, { result, files, ready: true });
  const line = `tessaluna: script ended with status ${result.status}${result.message ? `: ${result.message}` : ''}`;
  if (result.status === 0) console.info(line);
  else console.warn(line);
}

/** Plays the script `name`; `page` has the loading cover, `saved` the page's saved files. */
export async function runScriptPage(name, page, saved) {
  const response = await fetch(name).catch((e) => ({ ok: false, statusText: e.message }));
  if (!response.ok) {
    finish({ status: BAD_USAGE, message: `cannot read script '${name}' (${response.status ?? response.statusText})` });
    return;
  }
  const text = await response.text();
  const sink = new FileSink();
  const assets = new AssetPackage((path, bytes) => sink.put(path, bytes));
  await assets.open();
  const everything = assets.load(assets.allFiles(), (done, all) => page.loading.progress(done, all, `loading for ${name}…`));
  const game = await startGame({ tessalunaStorage: { files: saved.load(), write: (n, b) => saved.write(n, b) } });
  sink.attach(game);
  await everything;

  const params = new URLSearchParams(location.search);
  const size = windowSize(params.get('size'));
  const seed = /^\d{1,9}$/.test(params.get('seed') ?? '') ? Number(params.get('seed')) : 1;
  if (!game.init(size.width, size.height, seed)) { finish({ status: BAD_USAGE, message: 'the game refused to start' }); return; }
  page.loading.gameShown();
  const played = game.runScript(text, name);
  // The last frame stays on the page for whoever looks.
  const frame = game.frame();
  if (frame) new CanvasView(document.getElementById('stage'), document.getElementById('game'), size).draw(frame);
  const files = {};
  for (const [file, bytes] of Object.entries(played.files ?? {})) files[file] = toBase64(bytes);
  finish({ status: played.status, message: played.message ?? '' }, files);
}
