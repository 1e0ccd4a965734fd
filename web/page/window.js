// A form's window on the page: one per form, built from its design into an in-page window
// (title bar, close box, client area) when the program loads it and removed when it
// unloads. It does what the program asks of one window and tells the program what a
// person did in it; it knows no window by name and decides nothing.
import { HEADINGS, WINDOW_ROLES } from "./access.js";
import { makeControl } from "./controls.js";
import { colour } from "./design.js";
import { keyName } from "./keys.js";
import { attachWorksheet } from "./worksheet.js";
import { Surface } from "./surface.js";

const HIGHLIGHTED_TEXT = 0xffffff;

export class FormWindow {
  constructor(design, shell) {
    this.design = design;
    this.shell = shell;
    this.name = design.name;
    this.el = null;
  }

  get loaded() {
    return this.el !== null;
  }

  load() {
    if (this.loaded) return; // (the first window, built before the core was there)
    // The form the program starts on is in the page already, as the build wrote it: taken
    // over as it is. Any other is built here.
    const written = document.querySelector('[data-form="' + this.name + '"][data-static]');
    const d = this.design;
    const el = written || document.createElement("section");
    const captionId = "caption-" + d.name;
    let bar, close, client;
    if (written) {
      written.removeAttribute("data-static");
      [bar, client] = [written.querySelector(".titlebar"), written.querySelector(".client")];
      close = bar.querySelector(".close");
    } else {
      el.className = "window";
      el.dataset.form = d.name;
      bar = document.createElement("header");
      bar.className = "titlebar";
      const caption = document.createElement(HEADINGS[d.kind]);
      caption.className = "caption";
      caption.id = captionId;
      caption.textContent = d.caption;
      close = document.createElement("button");
      close.type = "button";
      close.className = "close";
      close.tabIndex = -1;
      close.title = STARTUP.texts.closeWindow;
      close.setAttribute("aria-label", close.title);
      bar.append(caption, close);
      client = document.createElement("div");
      client.className = "client";
      client.style.background = colour(d.backColor);
      el.append(bar, client);
    }
    close.addEventListener("click", () => this.shell.tell((core) => core.closed(this.name)));
    this.dragByTitle(bar);
    // The window to a screen reader: all of it, but for the notice its message and button
    // alone, said once without the title bar around it.
    const announced = d.kind === "alert" ? client : el;
    announced.setAttribute("role", WINDOW_ROLES[d.kind]);
    announced.setAttribute("aria-labelledby", captionId);
    this.surface = new Surface(client, d.foreIsHighlightedText ? HIGHLIGHTED_TEXT : d.foreColor, this.shell);
    this.surface.describe(d.description);
    this.controls = new Map();
    // From the bottom of the stack up, as the core orders them.
    const describedBy = [];
    for (const c of d.controls) {
      const control = makeControl(this, c, written && client.querySelector('[data-control="' + CSS.escape(c.name) + '"]'));
      if (!written) {
        control.el.dataset.control = c.name;
        client.append(control.el);
      }
      this.controls.set(c.name, control);
      if (c.kind === "label") {
        control.el.id = d.name + "-" + c.name;
        describedBy.push(control.el.id);
      }
    }
    if (d.kind !== "main") announced.setAttribute("aria-describedby", describedBy.join(" "));

    el.addEventListener("pointerdown", () => this.activate(false), true);
    el.addEventListener("focusin", (e) => {
      this.lastFocus = e.target;
      this.activate(false);
    });
    this.el = el;
    if (d.description) attachWorksheet(this); // a figure window: its menu on the drawing
    this.client = client;
    this.offset = { x: 0, y: 0 };
    this.fresh = true;
    // A window loaded in place of the one being worked opens where that one stood.
    const worked = this.shell.form(this.shell.worked);
    if (worked !== this && worked.loaded && d.kind === "main") this.offset = { ...worked.offset };
    if (!written) this.shell.desk.append(el);
  }

  // Shown, brought to the front and activated.
  show() {
    const fresh = this.fresh;
    this.fresh = false;
    this.shell.layout();
    this.activate(true, fresh);
  }

  unload() {
    if (!this.loaded) return;
    if (this.el.contains(document.activeElement)) document.activeElement.blur();
    for (const c of this.controls.values()) if (c.stop) c.stop();
    clearTimeout(this.timer);
    this.el.remove();
    this.el = null;
    this.controls = null;
    this.surface = null;
    if (this.shell.active === this) this.shell.active = null;
  }

  activate(focus, fresh = false) {
    if (!this.loaded) return;
    const shell = this.shell;
    if (shell.active !== this) {
      if (shell.active && shell.active.loaded) shell.active.el.classList.remove("active");
      shell.active = this;
      this.el.classList.add("active");
      this.raise();
    }
    document.title = this.design.caption;
    if (focus && !fresh && this.lastFocus && this.el.contains(this.lastFocus))
      this.lastFocus.focus({ preventScroll: true });
  }

  // To the front of the desk: the credits and the notice stay above every window worked.
  raise() {
    this.z = this.shell.nextZ++ + (this.design.kind === "main" ? 0 : 1000000);
    this.el.style.zIndex = String(this.z);
  }

  // The credits or the notice kept above a window (they stand above every one already).
  keepAbove(form) {
    if (form && form.loaded && this.loaded && this.z < form.z) this.raise();
  }

  startTimer(ms) {
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.shell.tell((core) => core.timer(this.name)), ms);
  }

  // A key in the window goes to the program; what it does not take stays the browser's.
  key(e) {
    // (the control the key came to: the focused one, or the one a script sent it to)
    let focused = "";
    for (const [name, c] of this.controls) if (c.el === e.target || c.el.contains(e.target)) focused = name;
    const box = e.target;
    const selection = box && box.tagName === "INPUT" && box.selectionStart !== box.selectionEnd;
    const answer = this.shell.tell((core) => core.key(this.name, focused, keyName(e), selection ? 1 : 0));
    if (answer && answer.taken) e.preventDefault();
    this.changed(answer);
  }

  // Every designed event is told to the page too, for whoever scripts it: a bar the
  // program moved for a key or the wheel had its Change.
  told(control, event) {
    this.el.dispatchEvent(new CustomEvent("schimatios:event", { bubbles: true,
                                                              detail: { form: this.name, control, event } }));
  }
  changed(answer) {
    if (!answer || !answer.ops || !this.loaded) return;
    for (const [op, form, bar] of answer.ops) if (op === "setBar" && form === this.name) this.told(bar, "Change");
  }

  // What a person did with a control, told to the program.
  moved(bar, value, event) {
    this.told(bar, event);
    this.shell.tell((core) => core.moved(this.name, bar, value, event === "Scroll" ? 1 : 0));
  }
  thumb(bar, held) {
    this.shell.tell((core) => core.thumb(this.name, bar, held ? 1 : 0));
  }
  wheel(bar, notches) {
    this.changed(this.shell.tell((core) => core.wheel(this.name, bar, notches)));
  }
  clicked(button) {
    this.told(button, "Click");
    this.shell.tell((core) => core.clicked(this.name, button));
  }

  // The title bar moves the window, as a window manager's would.
  dragByTitle(bar) {
    bar.addEventListener("pointerdown", (e) => {
      if (e.target.classList.contains("close")) return;
      bar.setPointerCapture(e.pointerId);
      const start = { x: e.clientX, y: e.clientY, offset: { ...this.offset } };
      const move = (m) => {
        this.offset = { x: start.offset.x + (m.clientX - start.x) / this.shell.scale,
                        y: start.offset.y + (m.clientY - start.y) / this.shell.scale };
        this.shell.layout();
      };
      const up = () => {
        bar.removeEventListener("pointermove", move);
        bar.removeEventListener("pointerup", up);
        bar.removeEventListener("pointercancel", up);
      };
      bar.addEventListener("pointermove", move);
      bar.addEventListener("pointerup", up);
      bar.addEventListener("pointercancel", up);
    });
  }
}
