// Which files of the asset package each scene reads: the native headless program plays the scene
// tour under strace, and every asset opened between two marks of the tour belongs to the group
// the second mark names. What the page fetches first, and what a scene switch waits for, comes
// from here, so it follows the game's code and package as they change.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const TOUR = new URL('scene_tour.txt', import.meta.url).pathname;
const MARK = /(?:^|\/)mark-([\w-]+)\.json$/;

/** Asset names (relative to `assets`) opened by the trace's openat calls, closed by marks. */
export function groupReads(trace, assets) {
  const root = resolve(assets) + '/';
  const groups = new Map();
  let open = new Set();
  for (const line of trace.split('\n')) {
    // A call another thread interrupted ends on a later line; only failed opens are left out.
    const m = /openat\([^"]*"([^"]+)"/.exec(line);
    if (!m || /=\s*-1\b/.test(line)) continue;
    const mark = MARK.exec(m[1]);
    if (mark) {
      groups.set(mark[1], [...open]);
      open = new Set();
    } else if (m[1].startsWith(root)) {
      open.add(m[1].slice(root.length));
    }
  }
  return groups;
}

/** Plays the tour with `program` on `assets` and answers the groups of files read. */
export function recordSceneReads(program, assets) {
  const work = mkdtempSync(join(tmpdir(), 'tessaluna-tour-'));
  try {
    const trace = join(work, 'trace.txt');
    const args = ['-f', '-qq', '-e', 'trace=openat', '-o', trace, program, '--headless', '--assets', assets,
                  '--script', TOUR, '--data-dir', join(work, 'data')];
    try {
      execFileSync('strace', args, { cwd: work, stdio: ['ignore', 'ignore', 'inherit'] });
    } catch (e) {
      throw new Error(`the scene tour failed (${e.message}); the bundle needs strace (scripts/setup installs it) and a built ${program}`);
    }
    const groups = groupReads(readFileSync(trace, 'utf8'), assets);
    if (!groups.has('minigames')) throw new Error('the scene tour did not reach its end: see its output above');
    return groups;
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}
