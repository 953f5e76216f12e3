// The page's progress bar: a cover of its own until the game's first frame, then a thin bar over
// the game's loading cover while a scene's files are still on their way.

export class LoadingCover {
  constructor(root) {
    this.root = root;
    this.fill = root.querySelector('.fill');
    this.what = root.querySelector('.what');
  }

  /** Shows how far the fetch is (bytes). */
  progress(done, all, what) {
    const percent = all > 0 ? Math.min(100, Math.round((100 * done) / all)) : 100;
    this.fill.style.width = `${percent}%`;
    this.root.setAttribute('aria-valuenow', String(percent));
    if (what !== undefined) this.what.textContent = what;
  }

  /** The game shows its first frame: the page's own cover goes. */
  gameShown() {
    this.root.classList.add('over-game', 'done');
  }

  /** A scene waits for its files: the bar shows over the game's cover until `hide()`. */
  showOverGame() { this.root.classList.remove('done'); }
  hide() { this.root.classList.add('done'); }
}
