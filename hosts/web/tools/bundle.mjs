// Puts the page and the asset package into the web bundle folder, with the package's list
// (`assets/scenes.json`): every file and its size, what the first screens need, what each scene
// switch waits for, and the order in which the rest follows in the background.
//
//   node hosts/web/tools/bundle.mjs --native build --out build-web
//
// --native is a native build folder (its `tessaluna` plays the scene tour, its `assets/` is the
// package). The game module itself (tessaluna.js/.wasm, box2d/) is the web build's, in --out.

import { cpSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { recordSceneReads } from './scene_reads.mjs';

const PAGE = new URL('../page/', import.meta.url).pathname;
const FIRST_DOWNLOAD_GOAL = 3 * 1024 * 1024;
const SCENES = [1, 2, 3, 4, 5, 6, 7, 8, 9];
// Not part of what the game reads: the generator's own bookkeeping.
const LEFT_OUT = new Set(['generated.stamp']);
// Sounds that one scene alone plays and that are too big to come first: they come with their
// scene (the tour cannot tell, since the headless run opens no sound file).
const SCENE_SOUNDS = { 8: ['sound/show.mp3', 'sound/guzhang.mp3'] };

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
}

function filesUnder(dir) {
  const files = [];
  const walk = (d) => {
    for (const entry of readdirSync(d, { withFileTypes: true })) {
      const path = join(d, entry.name);
      if (entry.isDirectory()) walk(path);
      else files.push(relative(dir, path));
    }
  };
  walk(dir);
  return files.sort();
}

/** The package's list, from its files and the groups the tour read. */
export function packageList(assets, groups) {
  const files = {};
  for (const name of filesUnder(assets)) if (!LEFT_OUT.has(name)) files[name] = statSync(join(assets, name)).size;
  const known = (names) => (names ?? []).filter((n) => n in files);
  // Sounds are named by the game as it plays: all of them come first (they are small).
  const sceneSounds = new Set(Object.values(SCENE_SOUNDS).flat());
  const sounds = Object.keys(files).filter((n) => n.startsWith('sound/') && !sceneSounds.has(n));
  const first = [...new Set([...known(groups.get('1')), ...known(groups.get('2')), ...sounds])];
  const scenes = {};
  for (const s of SCENES) scenes[s] = [...new Set([...known(groups.get(String(s))), ...known(SCENE_SOUNDS[s])])];
  const background = [...new Set([...SCENES.slice(2).flatMap((s) => scenes[s]), ...known(groups.get('minigames')),
                                  ...Object.keys(files)])].filter((n) => !first.includes(n));
  return { files, first, scenes, background };
}

function bytes(n) { return `${(n / 1024 / 1024).toFixed(2)} MB`; }

function main() {
  const native = resolve(option('--native', 'build'));
  const out = option('--out', 'build-web');
  const assets = join(native, 'assets');
  mkdirSync(out, { recursive: true });
  // The page: index.html at the top, its scripts and styles in page/.
  rmSync(join(out, 'page'), { recursive: true, force: true });
  cpSync(PAGE, join(out, 'page'), { recursive: true, filter: (src) => !src.endsWith('index.html') });
  cpSync(join(PAGE, 'index.html'), join(out, 'index.html'));
  // The package, and its list.
  rmSync(join(out, 'assets'), { recursive: true, force: true });
  cpSync(assets, join(out, 'assets'), { recursive: true, filter: (src) => !LEFT_OUT.has(relative(assets, src)) });
  const list = packageList(assets, recordSceneReads(join(native, 'tessaluna'), assets));
  writeFileSync(join(out, 'assets', 'scenes.json'), JSON.stringify(list));

  // What the page loads before its first frame: the page, the module, the physics, the first files.
  let first = list.first.reduce((sum, n) => sum + list.files[n], 0);
  let gzipped = 0;
  const pageFiles = ['index.html', ...readdirSync(join(out, 'page')).map((f) => `page/${f}`)];
  for (const f of [...pageFiles, 'tessaluna.js', 'tessaluna.wasm', 'box2d/Box2D.js', 'box2d/Box2D.wasm']) {
    try {
      const data = readFileSync(join(out, f));
      first += data.length;
      gzipped += gzipSync(data).length;
    } catch { /* the web build has not made it yet */ }
  }
  for (const n of list.first) gzipped += gzipSync(readFileSync(join(assets, n))).length;
  const all = Object.values(list.files).reduce((a, b) => a + b, 0);
  console.log(`bundle: ${out}/: first download ${bytes(first)} (${bytes(gzipped)} gzipped), ${bytes(all)} of assets in all`);
  if (first > FIRST_DOWNLOAD_GOAL) console.warn(`bundle: the first download is over ${bytes(FIRST_DOWNLOAD_GOAL)}`);
}

main();
