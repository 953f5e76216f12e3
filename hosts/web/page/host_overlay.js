// What a phone's host would show, drawn by the page as the desktop window draws it: the banner in
// its strip under the game, and over both interstitials that close by themselves or on a tap, the
// rewarded video with its countdown and then its report, the host's common "rate us / more from
// us" sheet, the exit question, and for 2 s where a kept picture went. While one of them covers
// the game, the back key closes it (a rewarded video plays on). A rewarded video is ready 3 s
// after the launch and again after each one shown. The timers run on game time, so a hidden tab
// stops them with the game. Kept pictures are downloaded (or handed to the share sheet), and the
// two web pages open in a new tab.

const VIDEO_READY_SECONDS = 3;
const VIDEO_SECONDS = 5;
const INTERSTITIAL_SECONDS = 3;
const NOTICE_SECONDS = 2;

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

export class HostOverlay {
  /**
   * Draws into `root` (laid over the game); `reports(name)` delivers 'video-ready' and
   * 'video-closed' to the game; `pages` holds the more-games and privacy addresses; `say(line)`
   * tells the player something; `onQuit()` runs when the player answered yes to the exit question.
   */
  constructor(root, { reports, pages = {}, say = () => {}, onQuit = () => {} }) {
    this.root = root;
    this.reports = reports;
    this.pages = pages;
    this.say = say;
    this.onQuit = onQuit;
    this.banner = null;
    this.modal = null;        // { kind, node, left, countdown }
    this.untilVideoReady = VIDEO_READY_SECONDS;
    this.notice = null;       // { node, left }
    this.picturesKept = 0;
  }

  /** A host call the game made (the phone host's method names). */
  call(name) {
    switch (name) {
      case 'showAdmobJNI': this.showBanner(true); break;
      case 'hideAdmobJNI': this.showBanner(false); break;
      case 'showChartBoostJNI': this.showInterstitial('the first network'); break;
      case 'showAdmobInterstitialAdJNI': this.showInterstitial('the second network'); break;
      case 'showRewardVideoJNI': this.showVideo(); break;
      case 'showExit': this.askExit(); break;
      case 'showCommon': this.showCommon(); break;
      case 'onMore': this.openPage(this.pages.moreGames, 'more games'); break;
      case 'onYinSiZhengCe': this.openPage(this.pages.privacy, 'privacy policy'); break;
      default: break;  // the rest are the host's bookkeeping: nothing to show
    }
  }

  /** True while the overlay covers the game (it takes every touch and the back key then). */
  isModal() { return this.modal !== null; }

  /** The back key while the overlay covers the game: closes what covers it, but a video. */
  back() {
    if (this.modal && this.modal.kind !== 'video' && this.modal.kind !== 'stopped') this.closeModal();
  }

  /** Advances the timers by dt seconds of game time. */
  update(dt) {
    if (this.notice && (this.notice.left -= dt) <= 0) {
      this.notice.node.remove();
      this.notice = null;
    }
    if (this.untilVideoReady > 0 && (this.untilVideoReady -= dt) <= 0) {
      this.untilVideoReady = 0;
      this.reports('video-ready');
    }
    const m = this.modal;
    if (!m || !m.counter) return;  // only the video and interstitials run out
    m.left -= dt;
    this.showCountdown(m);
    if (m.left > 0) return;
    this.closeModal();
    if (m.kind === 'video') {
      this.untilVideoReady = VIDEO_READY_SECONDS;  // the next one loads
      this.reports('video-closed');
    }
  }

  showBanner(on) {
    if (on && !this.banner) {
      this.banner = element('div', 'banner', 'BANNER AD  -  your advert here');
      this.root.prepend(this.banner);
    } else if (!on && this.banner) {
      this.banner.remove();
      this.banner = null;
    }
  }

  openModal(kind, node, seconds) {
    this.modal = { kind, node, left: seconds, countdown: null };
    node.classList.add('cover', kind);
    this.root.append(node);
    this.showCountdown(this.modal);
  }

  closeModal() {
    this.modal?.node.remove();
    this.modal = null;
  }

  showCountdown(m) {
    const shown = Math.max(0, Math.ceil(m.left));
    if (shown === m.countdown || !m.counter) return;
    m.countdown = shown;
    m.counter.textContent = m.kind === 'video' ? `your reward in ${shown} s` : `click to close (${shown})`;
  }

  showInterstitial(network) {
    if (this.modal) return;  // one full-screen advertisement at a time
    console.info(`tessaluna: interstitial of ${network}`);
    const node = element('div');
    node.append(element('div', 'big', 'ADVERTISEMENT'));
    const counter = node.appendChild(element('div', 'small'));
    node.addEventListener('pointerdown', (e) => { e.preventDefault(); this.closeModal(); });
    this.openModal('advert', node, INTERSTITIAL_SECONDS);
    this.modal.counter = counter;
    this.showCountdown(this.modal);
  }

  showVideo() {
    if (this.modal?.kind === 'video') return;
    this.closeModal();
    const node = element('div');
    const screen = node.appendChild(element('div', 'screen'));
    screen.append(element('div', 'big', 'REWARDED VIDEO'));
    const counter = screen.appendChild(element('div', 'small'));
    this.openModal('video', node, VIDEO_SECONDS);  // a rewarded video plays to its end: taps do nothing
    this.modal.counter = counter;
    this.showCountdown(this.modal);
  }

  showCommon() {
    if (this.modal) return;
    const node = element('div');
    const sheet = node.appendChild(element('div', 'sheet'));
    sheet.append(element('div', 'big', 'Enjoying Tessaluna?'), element('div', 'small', 'tap anywhere to go on playing'));
    const answers = sheet.appendChild(element('div', 'answers'));
    const rate = answers.appendChild(element('button', 'rate', 'RATE US'));
    const more = answers.appendChild(element('button', 'more', 'MORE FROM US'));
    // Any tap closes the sheet; one on a button also does what the button says.
    node.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      this.closeModal();
      if (e.target === rate) console.info('tessaluna: a phone would open the game\'s store page here, to rate it');
      else if (e.target === more) this.openPage(this.pages.moreGames, 'more games');
    });
    this.openModal('common', node, 0);
  }

  /** A line over the bottom of the game for 2 s; it takes no touches. */
  showNotice(line) {
    this.notice?.node.remove();
    const node = element('div', 'picture-notice', line);
    this.root.append(node);
    this.notice = { node, left: NOTICE_SECONDS };
  }

  askExit() {
    if (this.modal) return;
    const node = element('div');
    const panel = node.appendChild(element('div', 'panel'));
    panel.append(element('div', 'question', 'Quit Tessaluna?'));
    const answers = panel.appendChild(element('div', 'answers'));
    const yes = answers.appendChild(element('button', 'yes', 'YES'));
    const no = answers.appendChild(element('button', 'no', 'NO'));
    yes.addEventListener('click', () => { this.closeModal(); this.quit(); });
    no.addEventListener('click', () => this.closeModal());
    this.openModal('exit', node, 0);
  }

  /** The player chose to quit: a page cannot close itself, so the game stops until a tap. */
  quit() {
    console.info('tessaluna: quitting, as the player asked');
    this.onQuit(true);
    const node = element('div', 'stopped', 'Tessaluna has stopped. Tap to play again.');
    node.addEventListener('pointerdown', (e) => { e.preventDefault(); this.closeModal(); this.onQuit(false); });
    this.openModal('stopped', node, 0);
  }

  openPage(page, what) {
    if (!/^https?:\/\//.test(page ?? '')) {
      // Only web addresses: anything else never reaches the browser.
      this.say(`no web page is set for the ${what}${page ? ` ('${page}' is not one)` : ''}`);
      return;
    }
    // 'noopener': the new tab cannot reach back into the game's page.
    window.open(page, '_blank', 'noopener');
    console.info(`tessaluna: opening the ${what}: ${page}`);
  }

  /** A picture the player kept: the share sheet where the browser shares files, else a download. */
  async savePhoto(png, kind) {
    const name = `tessaluna-${String(++this.picturesKept).padStart(3, '0')}.png`;
    const file = new File([png], name, { type: 'image/png' });
    if (navigator.canShare?.({ files: [file] })) {
      try {
        await navigator.share({ files: [file], title: 'Tessaluna' });
        return;
      } catch (e) {
        if (e.name === 'AbortError') return;  // the player closed the sheet
      }
    }
    const url = URL.createObjectURL(file);
    const link = element('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    this.showNotice(kind === 'email' ? `Saved to your downloads as ${name}: attach it to your mail`
                                     : `Saved to your downloads as ${name}`);
  }
}
