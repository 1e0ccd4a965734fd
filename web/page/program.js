// The page's runtime: one window for each form (created on first use, never destroyed),
// laid out on the desk (the window being worked fitted to the viewport, the others placed
// relative to it), and the operations the program asks for, carried out here as they come
// back from the core. The core's session decides what is done and in which order.
import { loadCore } from "./core.js";
import { FormWindow } from "./window.js";
import { copyLink, followAddress, notify, startingLink, webAddress } from "./link.js";
import { copyFigure, openFigureMenu, prepareSheet, printFigure, saveFigure } from "./worksheet.js";
import { beep, decimalSeparator, keepOffline, showEnded } from "./services.js";
import { tell } from "./access.js";
import { joinLesson } from "./scorm.js";
import { joinHost } from "./embed.js";

// How wide a target a finger is given: the core's.
const { touchTarget: TOUCH_TARGET } = STARTUP.desk;
const finger = matchMedia("(pointer: coarse)"); // a touch screen's finger, not a mouse
finger.addEventListener("change", () => layout());

const desk = document.getElementById("desk");
// The form the program starts on comes with the page; the others come with the core.
const classes = new Map([[STARTUP.name, STARTUP.form]]);
const forms = new Map(); // created on first use, never destroyed
const waiting = []; // what a pupil did before the core was ready, in order
let failure = "";

// What every form may ask of the program.
const shell = {
  core: null, desk, zoom: 1, scale: 1, nextZ: 1, active: null, worked: STARTUP.name,
  form(name) {
    let f = forms.get(name);
    if (!f) {
      f = new FormWindow(classes.get(name), shell);
      forms.set(name, f);
    }
    return f;
  },
  raster: (...args) => shell.core.raster(...args),
  layout,
  // Tells the session what a person did (`call` asks the core), now or once the core is
  // ready: nothing done meanwhile is lost. Its operations are carried out.
  tell(call) {
    if (shell.core) return carry(call(shell.core));
    waiting.push(call);
    return null;
  },
};

const loadedForms = () => [...forms.values()].filter((f) => f.loaded);

// The operations the program asks of the page, by name.
const OPS = {
  load: (form) => shell.form(form).load(),
  show: (form) => shell.form(form).show(),
  unload: (form) => shell.form(form).unload(),
  end: () => end(),
  beep: () => beep(),
  setText: (form, box, text) => shell.form(form).controls.get(box).setText(text),
  repaint: (form, drawing) => shell.form(form).surface.draw(drawing),
  setBar: (form, bar, value) => shell.form(form).controls.get(bar).setQuietly(value),
  focus: (form, control) => shell.form(form).controls.get(control).el.focus({ preventScroll: true }),
  describe: (form, text) => shell.form(form).surface.describe(text),
  announce: (form, text) => tell(text),
  tell: (message) => notify(message),
  fail: (message) => { failure = message; },
  startTimer: (form, ms) => shell.form(form).startTimer(ms),
  keepAbove: (dialog, above) => shell.form(dialog).keepAbove(above && shell.form(above)),
  openMenu: (form, entries) => openFigureMenu(shell.form(form), entries),
  copyFigure: (form) => copyFigure(shell.form(form)),
  saveFigure: (form) => saveFigure(shell.form(form)),
  printFigure: (form) => printFigure(shell.form(form)),
  copyLink: (link) => copyLink(shell, link),
  showLink: (link, encoded) => {
    followAddress(encoded);
    if (lesson) lesson.follow(encoded);
    host.changed(link, encoded ? webAddress(encoded) : null);
  },
  zoomed: (zoom) => { shell.zoom = zoom; layout(); },
};

// Carries out what the core answered, in order. A call it refused is a fault of the page:
// said on the console, and nothing is done.
function carry(answer) {
  if (answer.error !== undefined) {
    console.error(STARTUP.texts.program + ": " + answer.error);
    return answer;
  }
  for (const [name, ...args] of answer.ops) OPS[name](...args);
  if (answer.worked && answer.worked !== shell.worked) {
    shell.worked = answer.worked;
    layout();
  }
  return answer;
}

function end() {
  for (const f of forms.values()) f.unload();
  const message = failure;
  failure = "";
  showEnded(message, () => carry(shell.core.start("", decimalSeparator)));
}

// The window being worked: the page fits it to the viewport; the others are placed
// relative to it. (With none, the largest loaded window.)
function mainWindow() {
  const worked = forms.get(shell.worked);
  if (worked && worked.loaded) return worked;
  let best = null;
  for (const f of loadedForms())
    if (!best || f.design.px[0] * f.design.px[1] > best.design.px[0] * best.design.px[1]) best = f;
  return best;
}

// (Until the core is there the first window is as the HTML lays it out, from the same rule.)
function layout() {
  const main = mainWindow();
  if (!main || !shell.core) return;
  // (the viewport's size, which asks the browser for no layout)
  const fit = shell.core.desk(...main.design.px, innerWidth, innerHeight, shell.zoom, finger.matches ? 1 : 0);
  const s = (shell.scale = fit.scale);
  document.documentElement.style.setProperty("--u", s + "px");
  document.documentElement.style.setProperty("--ring", shell.core.sizes(1, s).sizes[3] + "px");
  shell.desk.dataset.scale = String(s);
  for (const f of loadedForms()) {
    const [w, h] = f.design.px;
    f.client.style.width = w * s + "px";
    f.client.style.height = h * s + "px";
    f.el.style.width = w * s + "px";
    const [left, top] = shell.core.place(s, ...fit.centre, w, h, f.offset.x, f.offset.y).at;
    f.el.style.left = left + "px";
    f.el.style.top = top + "px";
    for (const c of f.controls.values()) {
      const st = c.el.style, d = c.el.dataset;
      st.left = d.left * s + "px";
      st.top = d.top * s + "px";
      st.width = d.width * s + "px";
      st.height = d.height * s + "px";
      if (c.kind === "scrollbar") {
        // Under a finger, a thin bar's hit area reaches into the gaps beside it.
        const spread = finger.matches ? Math.max(0, (TOUCH_TARGET - d.width * s) / 2) : 0;
        st.left = d.left * s - spread + "px";
        st.width = d.width * s + 2 * spread + "px";
        c.spread(spread);
        c.show();
      }
      if (c.kind === "button") c.setScale(s, shell.core.picture(c.file, s * (window.devicePixelRatio || 1)).file);
      if (c.kind === "textbox") c.fitTitle();
    }
    f.surface.resize(w, h, f.design.backColor);
  }
}

window.addEventListener("resize", layout);
// The browser's own print command prints the figure being worked too.
window.addEventListener("beforeprint", () => prepareSheet(shell.active));

// Every key goes to the window it was pressed in (or the one worked last), which asks
// the core what it does; a menu open on the page keeps its own keys.
document.addEventListener("keydown", (e) => {
  if (!shell.core || e.defaultPrevented || (e.target.closest && e.target.closest("#menu"))) return;
  const form = loadedForms().find((f) => f.el.contains(e.target)) ||
               (shell.active && shell.active.loaded ? shell.active : null);
  if (form) form.key(e);
});

// A link in the address opens its window; one typed or pasted into the address of the open
// page opens in place of what is open. (The page's own writes make no such event.)
window.addEventListener("hashchange", () => {
  if (shell.core) carry(shell.core.openLink(location.hash));
});

// Where the page is put: a learning platform's lesson (the pupil's last window kept by
// it), a host page that embeds it.
const lesson = joinLesson();
const host = joinHost((link) => shell.tell((core) => core.openLink(link)));
window.addEventListener("pagehide", () => lesson && lesson.finish());

// The first window at once, in the program's own font as soon as it has loaded; then the
// core, and whatever was done while it compiled. (A link's window waits for the core.)
const font = document.fonts.load('10px "Schimatios Sans"', STARTUP.texts.program);
const given = startingLink(lesson ? lesson.resumed : "");
if (!given) {
  shell.form(STARTUP.name).load();
  shell.form(STARTUP.name).show();
} else {
  // A link's window instead of the menu the page holds: its pictures kept, the menu gone.
  const written = document.querySelector("[data-static]");
  for (const img of written.querySelectorAll("img[data-picture]"))
    PICTURES[img.dataset.picture].large = PICTURES[img.dataset.picture].large || img.getAttribute("src");
  written.remove();
}
const core = await loadCore();
for (const f of core.program.forms) classes.set(f.name, f);
shell.core = core;
carry(core.start(given, decimalSeparator));
document.body.dataset.core = ""; // (for whoever scripts the page: the core is ready)
layout(); // the bars' values as the core says them
for (const call of waiting.splice(0)) carry(call(core));
host.ready(core.program.version);
await font;
keepOffline();
document.body.dataset.ready = "";
