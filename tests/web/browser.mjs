// A real browser for the page's tests: Debian's chromium, headless, driven by puppeteer-core,
// with a fresh profile, and the bundle served on a free local port. Every console error and
// unhandled rejection of the page is kept, so a test can insist there was none.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { accessSync, constants } from 'node:fs';
import puppeteer from 'puppeteer-core';
import { serve } from '../../hosts/web/tools/serve.mjs';

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

/** The chromium on PATH. */
export function findChromium() {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(dir, name);
      try { accessSync(path, constants.X_OK); return path; } catch { /* next */ }
    }
  }
  throw new Error('no chromium on PATH: scripts/setup installs Debian\'s chromium');
}

/** Serves `roots` (the bundle first) and starts the browser; `close()` ends both. */
export async function openBrowser(roots) {
  const server = await serve(roots, 0);
  const profile = mkdtempSync(join(tmpdir(), 'tessaluna-chromium-'));
  const args = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // root cannot use chromium's sandbox
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: false, args, ignoreDefaultArgs: ['--headless'] });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser, base,
    async close() {
      await browser.close();
      await new Promise((ok) => server.close(ok));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/** A phone-shaped page (of a browser or a context) that records its console errors and unhandled rejections in `problems`. */
export async function phonePage(browser, viewport = PHONE) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.problems = [];
  page.lines = [];
  page.on('console', (m) => {
    page.lines.push(`${m.type()}: ${m.text()}`);
    if (m.type() === 'error') page.problems.push(`console error: ${m.text()}`);
  });
  page.on('pageerror', (e) => page.problems.push(`uncaught: ${e.message}`));
  await page.evaluateOnNewDocument(() => {
    window.addEventListener('unhandledrejection', (e) => console.error(`unhandled rejection: ${e.reason?.message ?? e.reason}`));
  });
  return page;
}

/** Waits until the page's game plays (or says it cannot). */
export async function waitForGame(page, timeout = 60000) {
  await page.waitForFunction(() => window.tessaluna?.ready || window.tessaluna?.error, { timeout });
  const error = await page.evaluate(() => window.tessaluna.error);
  if (error) throw new Error(`the page says: ${error}`);
}
