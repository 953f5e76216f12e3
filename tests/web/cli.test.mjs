// The web build's headless program (build-web/tessaluna-cli.js under Node) against the native
// one (build/tessaluna): the same scripts give the same exit statuses, byte-identical pictures
// and the same saved state, and a damaged package the same log lines and fallback.
// Run by scripts/test-web after both builds: node --test tests/web/cli.test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const native = path.resolve(root, process.env.BUILD_DIR || 'build', 'tessaluna');
const cli = path.resolve(root, process.env.WEB_BUILD_DIR || 'build-web', 'tessaluna-cli.js');
const assets = path.resolve(root, process.env.BUILD_DIR || 'build', 'assets');
const scripts = path.join(root, 'tests', 'web');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaluna-web-'));
after(() => fs.rmSync(work, { recursive: true, force: true }));

// Pictures that may differ, and why. The bottle game runs on Box2D natively and on box2d-wasm in
// the browser: the same 2.4.1 sources, compiled apart, may round a contact differently.
const mayDiffer = new Map();

/// Runs one program in a fresh folder of its own; files the script writes land there.
function run(which, name, args) {
  const dir = path.join(work, name, which);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const command = which === 'native' ? [native, args] : [process.execPath, [cli, ...args]];
  const r = spawnSync(command[0], command[1], { cwd: dir, encoding: 'utf8', timeout: 600_000 });
  return { dir, status: r.status, stderr: r.stderr || '', stdout: r.stdout || '' };
}

/// Both programs with the same arguments.
function runBoth(name, args) {
  return { native: run('native', name, args), web: run('web', name, args) };
}

function playArgs(script, extra = []) {
  return ['--headless', '--seed', '1', '--assets', assets, '--data-dir', 'data', '--script', path.join(scripts, script), ...extra];
}

function pictures(dir) {
  return fs.readdirSync(dir).filter((f) => f.endsWith('.png')).sort();
}

test('the scene tour and a spa and makeup session draw byte-identical pictures and save the same state', async (t) => {
  for (const script of ['tour.txt', 'spa_makeup.txt']) {
    await t.test(script, () => {
      const r = runBoth(script, playArgs(script));
      assert.equal(r.native.status, 0, r.native.stderr);
      assert.equal(r.web.status, 0, r.web.stderr);
      const shots = pictures(r.native.dir);
      assert.ok(shots.length >= 10, `${script} wrote only ${shots.length} pictures`);
      assert.deepEqual(pictures(r.web.dir), shots);
      const differing = shots.filter((shot) => !fs.readFileSync(path.join(r.native.dir, shot)).equals(fs.readFileSync(path.join(r.web.dir, shot))));
      const unexplained = differing.filter((shot) => ![...mayDiffer.keys()].some((prefix) => shot.startsWith(prefix)));
      for (const shot of differing) t.diagnostic(`${shot} differs: ${mayDiffer.get([...mayDiffer.keys()].find((p) => shot.startsWith(p))) || 'unexplained'}`);
      assert.deepEqual(unexplained, [], `pictures that differ between the native and the web program`);
      // The store file and its backup, where the session saved anything, hold the same bytes.
      for (const file of ['tessaluna.store', 'tessaluna.store.bak']) {
        const saved = (dir) => (fs.existsSync(path.join(dir, 'data', file)) ? fs.readFileSync(path.join(dir, 'data', file)) : null);
        assert.deepEqual(saved(r.web.dir), saved(r.native.dir), `${file} differs`);
      }
    });
  }
});

test('scripts end with the native exit status and message', async (t) => {
  const cases = [
    { name: 'an expect that fails', lines: 'wait 1\nexpect scene == 7\n', status: 1 },
    { name: 'a malformed line', lines: 'wait 1\ntap 1\n', status: 2 },
    { name: 'a script that holds', lines: 'wait 3.5\nexpect scene == 2\nexpect data CoinNum == 0\n', status: 0 },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const file = path.join(work, `status-${c.status}.txt`);
      fs.writeFileSync(file, c.lines);
      const args = ['--headless', '--assets', assets, '--data-dir', 'data', '--script', file];
      const r = runBoth(`status-${c.status}`, args);
      assert.equal(r.native.status, c.status, r.native.stderr);
      assert.equal(r.web.status, c.status, r.web.stderr);
      assert.equal(r.web.stderr, r.native.stderr);
    });
  }
  await t.test('an unknown option and a missing script', () => {
    for (const args of [['--headless', '--frobnicate'], ['--headless', '--assets', assets, '--script', path.join(work, 'none.txt')]]) {
      const r = runBoth('usage', args);
      assert.equal(r.native.status, 2);
      assert.equal(r.web.status, 2);
      assert.equal(r.web.stderr, r.native.stderr);
    }
  });
});

test('a missing and a damaged scene file are named in the same log line and play goes on as natively', () => {
  const damaged = path.join(work, 'damaged-package');
  fs.rmSync(damaged, { recursive: true, force: true });
  fs.cpSync(assets, damaged, { recursive: true });
  fs.rmSync(path.join(damaged, 'ditu.csb'));
  const title = path.join(damaged, 'kaichang.csb');
  fs.writeFileSync(title, fs.readFileSync(title).subarray(0, 100));
  const script = path.join(work, 'damaged.txt');
  fs.writeFileSync(script, 'wait 5\nshot title.png\ngoto 3\nwait 2.5\nexpect scene == 3\nshot map.png\n');
  const r = runBoth('damaged', ['--headless', '--assets', damaged, '--data-dir', 'data', '--script', script]);
  assert.equal(r.native.status, 0, r.native.stderr);
  assert.equal(r.web.status, 0, r.web.stderr);
  for (const file of ['ditu.csb', 'kaichang.csb']) {
    const named = (stderr) => stderr.split('\n').filter((line) => line.includes(file));
    assert.ok(named(r.native.stderr).length > 0, `the native program does not name ${file}:\n${r.native.stderr}`);
    assert.deepEqual(named(r.web.stderr), named(r.native.stderr));
  }
  for (const shot of ['title.png', 'map.png'])
    assert.ok(fs.readFileSync(path.join(r.native.dir, shot)).equals(fs.readFileSync(path.join(r.web.dir, shot))), `${shot} differs`);
});
