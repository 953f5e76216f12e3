// A line the page must tell the player (the browser keeps no progress, a picture was kept), at
// the top of the page for a few seconds, or until replaced when it must stay.

export class Notice {
  constructor(root) { this.root = root; this.timer = 0; }

  /** Shows the line; `seconds` 0 keeps it up. */
  say(line, seconds = 4) {
    console.info(`tessaluna: ${line}`);
    clearTimeout(this.timer);
    this.root.textContent = line;
    this.root.hidden = false;
    if (seconds > 0) this.timer = setTimeout(() => { this.root.hidden = true; }, seconds * 1000);
  }
}
