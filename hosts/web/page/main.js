// The page: starts the game module with the page's hooks (host, audio, saved files), fetches the
// first screens' files, and runs the game on the display's frames; `?script=NAME` plays a script
// instead, as the headless program does. `window.tessaluna` tells tests and tools how it went.

import { AssetPackage } from './asset_package.js';
import { CanvasView, chooseWindowSize } from './canvas_view.js';
import { FileSink, startGame } from './game_module.js';
import { HostOverlay } from './host_overlay.js';
import { LoadingCover } from './loading_cover.js';
import { Notice } from './notice.js';
import { SavedFiles } from './saved_files.js';
import { runScriptPage } from './script_page.js';
import { TouchInput } from './touch_input.js';
import { WebAudio } from './web_audio.js';

const STEP = 1 / 60;         // the game's frame, as on the phone
const MOST_STEPS = 4;        // steps caught up after a slow display frame; the rest is dropped

const page = {
  loading: new LoadingCover(document.getElementById('loading')),
  notice: new Notice(document.getElementById('notice')),
};
window.tessaluna = { ready: false };

function sayStorageRefused(reason) {
  page.notice.say(`Your progress cannot be kept in this browser (${reason}). The game plays on.`, 8);
}

async function play() {
  const sink = new FileSink();
  const assets = new AssetPackage((path, bytes) => sink.put(path, bytes));
  const saved = new SavedFiles(sayStorageRefused);
  const root = document.documentElement.dataset;
  let game = null;
  const quit = { stopped: false };  // the player said yes to the exit question: nothing runs until a tap
  const audio = new WebAudio((path) => path.replace(/^\//, ''), (id) => game?.effectEnded?.(id));
  const overlay = new HostOverlay(document.getElementById('host'), {
    reports: (name) => game?.hostCallback(name),
    pages: { moreGames: root.moreGames, privacy: root.privacy },
    say: (line) => page.notice.say(line),
    onQuit: (stopped) => {
      quit.stopped = stopped;
      if (stopped) game?.pause();
      else game?.resume();
    },
  });
  let sceneWaited = 0;
  const host = {
    call: (name) => overlay.call(name),
    savePhoto: (png, kind) => overlay.savePhoto(png, kind),
    sceneFiles(scene) {
      const ready = assets.sceneReady(scene, (done, all) => page.loading.progress(done, all));
      if (!ready && sceneWaited !== scene) { sceneWaited = scene; page.loading.showOverGame(); }
      if (ready && sceneWaited) { sceneWaited = 0; page.loading.hide(); }
      return ready;
    },
  };

  await assets.open();
  const first = assets.load(assets.firstFiles(), (done, all) => page.loading.progress(done, all, 'loading…'));
  game = await startGame({ tessalunaHost: host, tessalunaAudio: audio, tessalunaStorage: { files: saved.load(), write: (n, b) => saved.write(n, b) } });
  sink.attach(game);
  await first;

  const size = chooseWindowSize();
  if (!game.init(size.width, size.height)) throw new Error('the game refused to start');
  const view = new CanvasView(document.getElementById('stage'), document.getElementById('game'), size);
  const input = new TouchInput(view.canvas, view, game, () => audio.unlock());
  window.addEventListener('keydown', () => audio.unlock(), { once: true });
  listenForBack(game, overlay);
  listenForHiding(game, audio, input, quit);
  runFrames(game, view, overlay, quit);
  Object.assign(window.tessaluna, { ready: true, size, state: () => JSON.parse(game.state()), sound: () => audio.report() });
  // Once the game plays, the rest of the package comes behind whatever a scene waits for.
  assets.loadEverything().then(() => { window.tessaluna.allFiles = true; });
}

/** Escape (or Backspace) and the browser's back gesture are the platform's back key; while the
 * host's overlay covers the game, the key is the overlay's. */
function listenForBack(game, overlay) {
  const back = () => (overlay.isModal() ? overlay.back() : game.back());
  window.addEventListener('keydown', (e) => {
    if ((e.key === 'Escape' || e.key === 'Backspace') && !e.repeat) { e.preventDefault(); back(); }
  });
  // One page entry of our own stands in front: going back from it is the back key, and it is put
  // back so the next back gesture is one too.
  history.pushState({ tessaluna: true }, '');
  window.addEventListener('popstate', () => {
    back();
    history.pushState({ tessaluna: true }, '');
  });
}

/** A hidden tab is the app going to the background: the game, its sounds and its fingers stop. */
function listenForHiding(game, audio, input, quit) {
  document.addEventListener('visibilitychange', () => {
    const hidden = document.visibilityState === 'hidden';
    if (hidden) { input.cancelAll(); game.pause(); } else if (!quit.stopped) game.resume();
    audio.setHidden(hidden);
  });
}

/** One game step per 1/60 s of the display's time while the tab shows and the game has not been
 * stopped; only changed boxes drawn. */
function runFrames(game, view, overlay, quit) {
  let last = null;
  let owed = 0;
  const onFrame = (now) => {
    requestAnimationFrame(onFrame);
    if (document.visibilityState === 'hidden' || quit.stopped) { last = null; return; }
    owed += last === null ? STEP : (now - last) / 1000;
    last = now;
    const steps = Math.min(MOST_STEPS, Math.round(owed / STEP));
    owed = steps === MOST_STEPS ? 0 : owed - steps * STEP;
    for (let i = 0; i < steps; ++i) { game.step(); overlay.update(STEP); }
    const frame = game.frame();
    if (!frame) return;
    view.draw(frame);
    if (!window.tessaluna.firstFrameMs) {
      window.tessaluna.firstFrameMs = Math.round(performance.now());
      page.loading.gameShown();
    }
  };
  requestAnimationFrame(onFrame);
}

function fail(error) {
  console.error(`tessaluna: the game cannot start: ${error.message}`);
  page.loading.progress(0, 1, `The game cannot start: ${error.message}`);
  window.tessaluna.error = error.message;
}

const script = new URLSearchParams(location.search).get('script');
(script ? runScriptPage(script, page, new SavedFiles(sayStorageRefused)) : play()).catch(fail);
