// The page in a real browser, phone-shaped (390 x 844 CSS pixels, touch, devicePixelRatio 3):
// from the title through the map to the spa by taps (the music starting with the first one), a
// tool dragged across the face changing the canvas where the native program's picture changes,
// dialogs opened and closed, a kept picture downloaded, the bar's music switch, the trophy and the
// coins kept over a reload, a script played by the page, the back key and a hidden tab, more
// games and the privacy policy in new tabs, a scene switch waiting for its files, and the bad
// input a browser brings: a scene file missing or damaged in the bundle, storage that is full or
// refused.
//
//   node --test tests/web/   (after scripts/web --build-only; WEB_BUILD_DIR, BUILD_DIR as there)

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { openBrowser, phonePage, waitForGame } from './browser.mjs';
import {
  compareChanges, findNode, finger, keepCanvas, keepPicture, nodeCentre, sleep, stateOf, tapWorld, waitForState, waitGameTime,
} from './game_view.mjs';

const bundle = resolve(process.env.WEB_BUILD_DIR ?? 'build-web');
const native = resolve(process.env.BUILD_DIR ?? 'build');
const work = mkdtempSync(join(tmpdir(), 'tessaluna-page-'));
const SHOTS = process.env.WEB_SHOTS_DIR ?? work;  // the page's screenshots, to look at
mkdirSync(SHOTS, { recursive: true });
let session;

before(async () => { session = await openBrowser([bundle, work]); });
after(async () => {
  await session?.close();
  if (!process.env.WEB_SHOTS_DIR) rmSync(work, { recursive: true, force: true });
});

/** Plays a script with the native program in the work folder; its stderr as text. */
function runNative(script, { size = '540x960', assets = join(native, 'assets'), data = mkdtempSync(join(work, 'data-')) } = {}) {
  const file = join(work, 'native-script.txt');
  writeFileSync(file, script);
  try {
    execFileSync(join(native, 'tessaluna'), ['--headless', '--size', size, '--assets', assets, '--script', file, '--data-dir', data],
                 { cwd: work, stdio: ['ignore', 'pipe', 'pipe'] });
    return '';
  } catch (e) {
    return `${e.stdout}${e.stderr}`;
  }
}

async function waitFor(test, what, seconds = 10) {
  const end = Date.now() + seconds * 1000;
  while (!(await test())) {
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}`);
    await sleep(100);
  }
}

const visible = (node) => node && node.visible && node.opacity > 0;
const buttonWith = (state, texture) => {
  const items = [];
  const walk = (n) => { if (n.type === 'menu-item' && n.visible && n.children?.[0]?.texture === texture) items.push(n); n.children?.forEach(walk); };
  walk(state.layers.button);
  return items[0];
};
const centreOf = (node) => [node.bbox[0] + node.bbox[2] / 2, node.bbox[1] + node.bbox[3] / 2];

/** From the page's first frame through the title and the map into the spa, its tools at rest. */
async function walkToSpa(page) {
  await waitForState(page, (s) => s.scene === 2 && findNode(s, 'start')?.scale[0] >= 1, 'the title with its start button');
  await tapWorld(page, await nodeCentre(page, 'start'));
  await waitForState(page, (s) => s.scene === 3 && visible(findNode(s, 'step/step')), 'the map');
  await tapWorld(page, await nodeCentre(page, 'step/step'));
  let last = null;
  await waitForState(page, (s) => {
    const tools = findNode(s, 'tool/tool1');
    const at = tools && s.scene === 4 ? tools.bbox[0] : null;
    const still = at !== null && at === last;  // the bar has slid in and stopped
    last = at;
    return still;
  }, 'the spa with its tool bar at rest');
  // The spa opens with an interstitial, which takes every touch until it closes by itself.
  await page.waitForSelector('#host .advert', { hidden: true, timeout: 10000 });
}

/**
 * The drag of the cleanser out of the bar and across the left cheek, in world points of a window
 * `size` wide whose face has the box `face`: a dragged tool works 55 design points up and left of
 * the finger (the design canvas is 768 points wide).
 */
/** From the map to the show, where turning both figures earns the show's trophy (it is announced
 *  at the next scene switch). */
async function earnTheShowTrophy(page) {
  await waitForState(page, (s) => s.scene === 3 && visible(findNode(s, 'step/step#5')), 'the map');
  await tapWorld(page, await nodeCentre(page, 'step/step#5'));
  await waitForState(page, (s) => s.scene === 8 && findNode(s, 'role') && findNode(s, 'nan2'), 'the show');
  await page.waitForSelector('#host .advert', { hidden: true, timeout: 10000 });
  await waitGameTime(page, 2);  // the curtain opens
  await tapWorld(page, await nodeCentre(page, 'role'));
  await waitGameTime(page, 0.5);
  await tapWorld(page, await nodeCentre(page, 'nan2'));
  await waitForState(page, (s) => s.store.trophy5_open === true, "the show's trophy");
}

function foamPath(size, face) {
  const reach = (55 * size.width) / 768;
  const [x, y, w, h] = face;
  const lift = [[0.28 * size.width, 0.13 * size.height], [0.3 * size.width, 0.18 * size.height]];
  const cheek = Array.from({ length: 16 }, (_, i) => [x + w * (0.16 + 0.019 * i) + reach, y + h * (0.26 + 0.0127 * (i % 4)) - reach]);
  return { lift: lift.map((p) => p.map(Math.round)), cheek: cheek.map((p) => p.map(Math.round)) };
}

test('a script played by the page ends as the native one does, and its saved coins stay', async () => {
  const page = await phonePage(session.browser);
  const script = 'wait 3.5\ngoto 5\nwait 2.5\n' +
    'drag 500 155 300 155 0.3\nwait 0.4\ndrag 500 155 300 155 0.3\nwait 0.4\ntap-node tool/tool3/kouhong\nwait 1\n' +
    'set data CoinNum 25\ntap-node kouhong_icon#2\nwait 0.2\ntap-node BuyView/root/buy/buy\nwait 0.2\n' +
    'tap-node BuyConfimView/root/yes\nwait 0.2\nexpect store coin == 15\nshot bought.png\ndump bought.json\n';
  writeFileSync(join(work, 'buy.txt'), script);
  await page.goto(`${session.base}index.html?script=buy.txt`);
  await page.waitForFunction(() => window.tessaluna?.result, { timeout: 120000 });
  const { result, files } = await page.evaluate(() => window.tessaluna);
  assert.deepEqual(result, { status: 0, message: '' });
  assert.deepEqual(Object.keys(files).sort(), ['bought.json', 'bought.png']);
  assert.equal(Buffer.from(files['bought.png'], 'base64').subarray(1, 4).toString(), 'PNG');
  assert.equal(JSON.parse(Buffer.from(files['bought.json'], 'base64')).store.coin, 15);

  // A failing expectation ends with the native program's status and says why.
  writeFileSync(join(work, 'fails.txt'), 'wait 0.5\nexpect store coin == 99\n');
  await page.goto(`${session.base}index.html?script=fails.txt`);
  await page.waitForFunction(() => window.tessaluna?.result, { timeout: 120000 });
  const failed = await page.evaluate(() => window.tessaluna.result);
  assert.equal(failed.status, 1);
  assert.match(failed.message, /expect store coin == 99/);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a phone plays from the title to the spa with music, foams the face as the native game does, keeps a picture, switches the music, and keeps its trophy and coins', async () => {
  const page = await phonePage(session.browser);
  await page.goto(session.base);
  await waitForGame(page);
  const { size, firstFrameMs } = await page.evaluate(() => window.tessaluna);
  // The phone's portrait in device pixels, the banner's strip under the game, within the frame limit.
  const strip = Math.round((64 * size.width) / 540);
  assert.ok(Math.abs(size.width / (size.height + strip) - 390 / 844) < 0.01, JSON.stringify(size));
  assert.ok(size.width * size.height <= 1.01 * 1080 * 2340 && size.width > 1000, JSON.stringify(size));
  console.log(`first frame ${firstFrameMs} ms after the page opened`);
  assert.equal((await stateOf(page)).store.coin, 15, 'the coins the script page kept');
  await page.screenshot({ path: join(SHOTS, 'page-title.png') });
  await walkToSpa(page);
  await page.screenshot({ path: join(SHOTS, 'page-spa.png') });
  // The first touch started the sound; the title's music plays on.
  const sound = () => page.evaluate(() => window.tessaluna.sound());
  assert.deepEqual(await sound(), { output: 'running', music: '/assets/sound/bg.mp3', musicPlaying: true });

  // The cleanser across the cheek: the canvas changes where the native picture does.
  const tool = await nodeCentre(page, 'tool/tool1/ximiannai');
  const face = findNode(await stateOf(page), 'ren/hui1').bbox;
  const path = foamPath(size, face);
  await keepCanvas(page, 'before');
  // Picked up, lifted out of the bar, held a moment, then across the cheek.
  await finger.down(page, tool);
  await finger.through(page, path.lift, 150);
  await waitGameTime(page, 0.3);
  await finger.through(page, path.cheek, 30);
  await finger.up(page);
  await waitGameTime(page, 0.7);
  await keepCanvas(page, 'after');
  await page.screenshot({ path: join(SHOTS, 'page-foam.png') });
  const moves = path.cheek.map(([x, y]) => `move ${x} ${y}\nwait 0.03\n`).join('');
  const out = runNative(`wait 7\ntap-node start\nwait 2.5\ntap-node step/step\nwait 4\nshot native-before.png\n` +
                        `press-node tool/tool1/ximiannai\nmove ${path.lift[0].join(' ')}\nwait 0.15\n` +
                        `move ${path.lift[1].join(' ')}\nwait 0.45\n${moves}` +
                        `release ${path.cheek.at(-1).join(' ')}\nwait 0.7\nshot native-after.png\n`, { size: `${size.width}x${size.height}` });
  assert.equal(out, '', out);
  await keepPicture(page, 'native-before', `${session.base}native-before.png`);
  await keepPicture(page, 'native-after', `${session.base}native-after.png`);
  // On the cheek (the eyes blink, and the rest of the spa has idle animations of its own).
  const cheek = [face[0] + 0.1 * face[2], face[1] + 0.16 * face[3], 0.42 * face[2], 0.2 * face[3]];
  const change = await compareChanges(page, ['native-before', 'native-after'], ['before', 'after'], cheek);
  if (process.env.WEB_SHOTS_DIR) {
    for (const name of ['before', 'after', 'native-before', 'native-after']) {
      const png = await page.evaluate(async (name) => {
        const p = window.kept[name]; const c = document.createElement('canvas'); c.width = p.width; c.height = p.height;
        c.getContext('2d').putImageData(p, 0, 0); return c.toDataURL('image/png').split(',')[1];
      }, name).catch(() => null);
      if (png) writeFileSync(join(SHOTS, `kept-${name}.png`), Buffer.from(png, 'base64'));
    }
  }
  console.log(`cheek: native changed ${change.first}, the canvas ${change.second}, both ${change.both} pixels`);
  assert.ok(change.first > 5000, `the native foam changes ${change.first} pixels of the cheek`);
  assert.ok(change.both / change.first > 0.7, `the canvas changed at ${change.both} of the ${change.first} pixels the native foam changed`);
  assert.ok(change.both / change.second > 0.7, `the native foam changed ${change.both} of the ${change.second} pixels the canvas changed`);

  // The album opens from the bar and closes again.
  await tapWorld(page, centreOf(buttonWith(await stateOf(page), 'mainbtn_collect.png')));
  await waitForState(page, (s) => visible(findNode(s, '@ui/CollectionView/root/close')), 'the album');
  await page.screenshot({ path: join(SHOTS, 'page-album.png') });
  await tapWorld(page, await nodeCentre(page, '@ui/CollectionView/root/close'));
  await waitForState(page, (s) => !findNode(s, '@ui/CollectionView'), 'the album to close');

  // The picture dialog keeps the picture as a PNG download (no share sheet on this browser).
  const downloads = mkdtempSync(join(work, 'downloads-'));
  await (await page.target().createCDPSession()).send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await tapWorld(page, centreOf(buttonWith(await stateOf(page), 'mainbtn_set_on.png')));
  await waitForState(page, (s) => buttonWith(s, 'mainbtn_save.png'), 'the unfolded menu');
  await waitGameTime(page, 0.6);
  await tapWorld(page, centreOf(buttonWith(await stateOf(page), 'mainbtn_save.png')));
  await waitForState(page, (s) => visible(findNode(s, 'PrintScreenView')) && findNode(s, 'photo'), 'the picture dialog');
  await tapWorld(page, await nodeCentre(page, 'photo'));
  const picture = join(downloads, 'tessaluna-001.png');
  await waitFor(() => existsSync(picture) && readFileSync(picture).subarray(1, 4).toString() === 'PNG', 'the PNG download');
  await tapWorld(page, await nodeCentre(page, 'PrintScreenView/root/close').catch(() => nodeCentre(page, 'close')));
  await waitForState(page, (s) => !findNode(s, 'PrintScreenView'), 'the picture dialog to close');

  // The bar's music switch pauses the track and starts it again.
  const musicButton = async (texture) => {
    if (!buttonWith(await stateOf(page), texture)) await tapWorld(page, centreOf(buttonWith(await stateOf(page), 'mainbtn_set_on.png')));
    await waitGameTime(page, 0.6);
    const button = await waitForState(page, (s) => buttonWith(s, texture), `the ${texture} button`);
    await tapWorld(page, centreOf(buttonWith(button, texture)));
  };
  await musicButton('mainbtn_music_on.png');
  await waitFor(async () => !(await sound()).musicPlaying, 'the music to pause');
  await musicButton('mainbtn_music_off.png');
  await waitFor(async () => (await sound()).musicPlaying, 'the music to play again');

  // Next ends the spa (a spa not cleaned earns nothing) and the map comes back; the show's
  // trophy is earned there, and a reload finds it and the coins.
  await tapWorld(page, centreOf(buttonWith(await stateOf(page), 'mainbtn_next.png')));
  assert.notEqual((await stateOf(page)).store.trophy1_open, true, 'no trophy for an unfinished spa');
  await earnTheShowTrophy(page);
  await page.reload();
  await waitForGame(page);
  const kept = await stateOf(page);
  assert.equal(kept.store.trophy5_open, true);
  assert.equal(kept.store.coin, 15);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('Escape and the back gesture are the back key: the host sheet, then the exit question: no plays on, yes stops the game until a tap; a hidden tab stops it too', async () => {
  const page = await phonePage(session.browser);
  await page.goto(session.base);
  await waitForGame(page);
  await waitForState(page, (s) => s.scene === 2 && findNode(s, 'HomeView'), 'the title');
  // The first back on the title shows the host's common sheet; the back gesture closes it, as
  // a phone's dialogs close, and the game never hears that one.
  await page.keyboard.press('Escape');
  await page.waitForSelector('#host .common', { visible: true, timeout: 10000 });
  await page.screenshot({ path: join(SHOTS, 'page-common.png') });
  await page.evaluate(() => history.back());
  await page.waitForSelector('#host .common', { hidden: true, timeout: 5000 });
  const calls = (await stateOf(page)).hostCalls.filter((c) => c === 'showCommon' || c === 'showExit');
  assert.deepEqual(calls, ['showCommon']);
  // The next back asks whether to quit; no goes back to the game.
  await page.keyboard.press('Escape');
  await page.waitForSelector('#host .exit .no', { visible: true, timeout: 10000 });
  await page.screenshot({ path: join(SHOTS, 'page-exit.png') });
  const box = await (await page.$('#host .exit .no')).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForSelector('#host .exit', { hidden: true, timeout: 5000 });
  // Yes cannot close a browser's tab: the game stops under a cover until a tap.
  const tapElement = async (selector) => {
    const at = await (await page.waitForSelector(selector, { visible: true, timeout: 10000 })).boundingBox();
    await page.touchscreen.tap(at.x + at.width / 2, at.y + at.height / 2);
  };
  await page.keyboard.press('Escape');
  await tapElement('#host .exit .yes');
  await page.waitForSelector('#host .stopped', { visible: true, timeout: 5000 });
  const stoppedAt = (await stateOf(page)).frame;
  await sleep(500);
  assert.equal((await stateOf(page)).frame, stoppedAt, 'frames ran after the player quit');
  await tapElement('#host .stopped');
  await waitForState(page, (s) => s.frame > stoppedAt + 10, 'the game to play again');

  // A hidden tab is the app in the background: not one frame runs until it shows again.
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  const hiddenAt = (await stateOf(page)).frame;
  await sleep(500);
  assert.equal((await stateOf(page)).frame, hiddenAt, 'frames ran in a hidden tab');
  await setHidden(false);
  await waitForState(page, (s) => s.frame > hiddenAt + 10, 'the game to run again');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('more games and the privacy policy open new tabs at the addresses the page names', async () => {
  writeFileSync(join(work, 'more.html'), '<!doctype html><title>more games</title>');
  writeFileSync(join(work, 'privacy.html'), '<!doctype html><title>privacy</title>');
  const context = await session.browser.createIncognitoBrowserContext();
  const page = await phonePage(context);
  await page.setRequestInterception(true);
  page.on('request', async (r) => {
    if (new URL(r.url()).pathname !== '/') { r.continue(); return; }
    const html = await (await fetch(r.url())).text();
    r.respond({ status: 200, contentType: 'text/html', body: html.replace('data-more-games=""', `data-more-games="${session.base}more.html"`)
                                                                   .replace('data-privacy=""', `data-privacy="${session.base}privacy.html"`) });
  });
  await page.goto(session.base);
  await waitForGame(page);
  await waitForState(page, (s) => s.scene === 2 && visible(findNode(s, 'HomeView/root/moregame')), 'the title');
  for (const [path, file] of [['HomeView/root/moregame', 'more.html'], ['yinsizhengce/yinsi', 'privacy.html']]) {
    const opened = context.waitForTarget((t) => t.url() === `${session.base}${file}`, { timeout: 10000 });
    await tapWorld(page, await nodeCentre(page, path));
    await (await (await opened).page())?.close();
  }
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a scene switch waits under its loading cover, with a progress bar, until the scene\'s files are in', async () => {
  const page = await phonePage(await session.browser.createIncognitoBrowserContext());
  await page.setRequestInterception(true);
  // The map's own files (its scene files and pictures) come slowly.
  page.on('request', (r) => {
    if (/\/assets\/ditu[/_.]/.test(r.url())) setTimeout(() => r.continue(), 3000);
    else r.continue();
  });
  await page.goto(session.base);
  await waitForGame(page);
  await waitForState(page, (s) => s.scene === 2 && findNode(s, 'start')?.scale[0] >= 1, 'the title with its start button');
  await tapWorld(page, await nodeCentre(page, 'start'));
  await sleep(1500);
  const waiting = await stateOf(page);
  assert.equal(waiting.scene, 3);
  assert.equal(findNode(waiting, 'MapView'), null, 'the map was built before its files came');
  assert.equal(await page.$eval('#loading', (e) => e.classList.contains('done')), false, 'no progress bar over the cover');
  await page.screenshot({ path: join(SHOTS, 'page-scene-wait.png') });
  await waitForState(page, (s) => visible(findNode(s, 'step/step')), 'the map, once its files came');
  await page.waitForSelector('#loading.done', { timeout: 5000 });
  assert.deepEqual(page.lines.filter((l) => /ditu.*not found|not found.*ditu/.test(l)), []);
  await page.browserContext().close();
});

for (const [what, spoil] of [
  ['missing', null],
  ['damaged', Buffer.from('PK\u0003\u0004 this is not a scene file at all \u0000\u00ff\u00fe')],
]) {
  test(`a ${what} scene file in the bundle is logged as the desktop game logs it, and play goes on`, async () => {
    const assets = join(work, `assets-${what}`);
    cpSync(join(native, 'assets'), assets, { recursive: true });
    if (spoil) writeFileSync(join(assets, 'kaichang.csb'), spoil);
    else rmSync(join(assets, 'kaichang.csb'));
    const expected = nativeError(assets);
    assert.ok(expected.includes('kaichang.csb'), `the native program says: ${expected}`);

    const page = await phonePage(await session.browser.createIncognitoBrowserContext());
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      if (!r.url().endsWith('/assets/kaichang.csb')) { r.continue(); return; }
      if (spoil) r.respond({ status: 200, contentType: 'application/octet-stream', body: spoil });
      else r.respond({ status: 404, contentType: 'text/plain', body: 'not found' });
    });
    await page.goto(session.base);
    await waitForGame(page);
    await waitForState(page, (s) => s.scene === 2 && findNode(s, 'HomeView'), 'the title, without its scene file');
    await sleep(500);
    assert.ok(page.lines.some((l) => l.includes(expected)), `the page's log has "${expected}":\n${page.lines.join('\n')}`);
    // Play goes on: the back key still reaches the game.
    await page.keyboard.press('Escape');
    await waitForState(page, (s) => s.hostCalls.includes('showCommon'), 'the back key');
    await page.browserContext().close();
  });
}

/** The native program's log line about kaichang.csb, on that package, past the title. */
function nativeError(assets) {
  const run = spawnSync(join(native, 'tessaluna'), ['--headless', '--assets', assets, '--frames', '420', '--data-dir', mkdtempSync(join(work, 'data-'))],
                        { encoding: 'utf8' });
  const output = `${run.stdout}${run.stderr}`;
  return output.split('\n').find((l) => l.includes('kaichang.csb')) ?? output;
}

for (const [what, breakStorage, said] of [
  ['full', () => { Storage.prototype.setItem = function () { throw new DOMException('the quota is used up', 'QuotaExceededError'); }; }, /storage is full/],
  ['refused', () => { Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } }); }, /refuses to store/],
]) {
  test(`storage that is ${what} is said on the page, and play goes on`, async () => {
    // A context of its own: the saves of the tests above are not there.
    const page = await phonePage(await session.browser.createIncognitoBrowserContext());
    await page.evaluateOnNewDocument(breakStorage);
    await page.goto(session.base);
    await waitForGame(page);
    await waitForState(page, (s) => s.scene === 2 && findNode(s, 'start')?.scale[0] >= 1, 'the title with its start button');
    await tapWorld(page, await nodeCentre(page, 'start'));
    await earnTheShowTrophy(page);  // in memory: the save that opens it fails
    assert.match(await page.$eval('#notice', (n) => n.textContent), said);
    await page.screenshot({ path: join(SHOTS, `page-storage-${what}.png`) });
    await tapWorld(page, centreOf(buttonWith(await stateOf(page), 'mainbtn_next.png')));
    await waitForState(page, (s) => s.scene === 9, 'the trophy shelf: play went on', 20);
    await page.browserContext().close();
  });
}
