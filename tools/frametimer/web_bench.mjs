// The web build's figures beside the native ones, for docs/performance.md (scripts/test-web-bench):
// each scene's frame on one thread natively and in WebAssembly under Node (tessaluna-frame-timer,
// alternating runs, the better of each), the first frame after a cold start of each headless
// program, and the bundle's sizes raw and gzipped (the module, the physics library, the page, the
// title screen's files and each scene's). Prints Markdown tables.
//
//   node tools/frametimer/web_bench.mjs [--runs N] [--frames N] [--size WxH]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const nativeDir = path.resolve(root, process.env.BUILD_DIR || 'build');
const webDir = path.resolve(root, process.env.WEB_BUILD_DIR || 'build-web');
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const runs = Number(option('--runs', '3'));
const frames = option('--frames', '60');
const size = option('--size', '1080x1920');
const assets = path.join(webDir, 'assets');

function timer(which) {
  const args = ['--assets', assets, '--size', size, '--frames', frames];
  const r = which === 'native'
    ? spawnSync(path.join(nativeDir, 'tessaluna-frame-timer'), args, { encoding: 'utf8' })
    : spawnSync(process.execPath, [path.join(webDir, 'tessaluna-frame-timer.js'), ...args], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`the ${which} frame timer failed: ${r.stderr}`);
  return r.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

function best(rounds) {
  const byScene = new Map();
  for (const round of rounds) {
    for (const { scene, frameMs, wholeMs } of round) {
      const seen = byScene.get(scene) || { frameMs: Infinity, wholeMs: Infinity };
      byScene.set(scene, { frameMs: Math.min(seen.frameMs, frameMs), wholeMs: Math.min(seen.wholeMs, wholeMs) });
    }
  }
  return byScene;
}

function firstFrameMs(command, args) {
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const start = process.hrtime.bigint();
    const r = spawnSync(command, args, { encoding: 'utf8' });
    if (r.status !== 0) throw new Error(`${command} --first-frame failed: ${r.stderr}`);
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  return times.sort((a, b) => a - b)[2];
}

const kb = (bytes) => (bytes / 1024).toFixed(0);
const gzipped = (bytes) => zlib.gzipSync(bytes, { level: 9 }).length;

const native = [], web = [];
for (let i = 0; i < runs; ++i) {
  native.push(timer('native'));
  web.push(timer('web'));
}
const n = best(native), w = best(web);
console.log(`| scene | native frame ms | wasm frame ms | ratio | native whole ms | wasm whole ms | ratio |`);
console.log(`|---|---|---|---|---|---|---|`);
for (const [scene, a] of n) {
  const b = w.get(scene);
  console.log(`| ${scene} | ${a.frameMs.toFixed(2)} | ${b.frameMs.toFixed(2)} | ${(b.frameMs / a.frameMs).toFixed(2)} | ` +
              `${a.wholeMs.toFixed(2)} | ${b.wholeMs.toFixed(2)} | ${(b.wholeMs / a.wholeMs).toFixed(2)} |`);
}

const start = ['--headless', '--first-frame', '--assets', assets, '--data-dir', path.join(webDir, 'bench-data')];
console.log('');
console.log(`| first frame after a cold start (median of 5) | ms |`);
console.log(`|---|---|`);
console.log(`| native \`tessaluna --headless --first-frame\` | ${firstFrameMs(path.join(nativeDir, 'tessaluna'), start).toFixed(0)} |`);
console.log(`| Node \`tessaluna-cli.js --headless --first-frame\` | ${firstFrameMs(process.execPath, [path.join(webDir, 'tessaluna-cli.js'), ...start]).toFixed(0)} |`);
fs.rmSync(path.join(webDir, 'bench-data'), { recursive: true, force: true });

const files = (names, dir) => names.map((name) => fs.readFileSync(path.join(dir, name)));
const row = (what, buffers) => {
  const raw = buffers.reduce((sum, b) => sum + b.length, 0);
  const packed = buffers.reduce((sum, b) => sum + gzipped(b), 0);
  console.log(`| ${what} | ${buffers.length} | ${kb(raw)} | ${kb(packed)} |`);
};
console.log('');
console.log(`| bundle part | files | KiB | gzip KiB |`);
console.log(`|---|---|---|---|`);
row('game module `tessaluna.wasm`', files(['tessaluna.wasm'], webDir));
row('its loader `tessaluna.js`', files(['tessaluna.js'], webDir));
row('physics `box2d/Box2D.simd.wasm` + `.js`', files(['Box2D.simd.wasm', 'Box2D.simd.js'], path.join(webDir, 'box2d')));
const pageFiles = ['index.html', ...fs.readdirSync(path.join(webDir, 'page')).map((f) => path.join('page', f))];
row('the page (`index.html`, `page/`)', files(pageFiles, webDir));
const manifestFile = path.join(assets, 'scenes.json');
if (fs.existsSync(manifestFile)) {
  const manifest = JSON.parse(fs.readFileSync(manifestFile, 'utf8'));
  row('title screen\'s files (first download)', files(manifest.first, assets));
  for (const [scene, names] of Object.entries(manifest.scenes)) row(`scene ${scene}`, files(names, assets));
  row('the rest, fetched in the background', files(manifest.background, assets));
}
