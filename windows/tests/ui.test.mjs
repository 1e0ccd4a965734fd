// The Windows edition worked as a pupil works it, under Wine on a private X server: every
// window opened from the menu, bars moved by thumb drags, arrows, trough clicks and keys,
// boxes read back as a user copies them (Ctrl+A, Ctrl+C), the drawing looked at, back, the
// credits, the notice, the
// end button and the close of a window; the worksheet's keys and the picture they copy and
// save; every figure's boxes read from outside and compared with what the core's handlers
// write for its bars (designs.exe watch). Run twice: in C.UTF-8, and as a Greek school's PC
// runs (SCHIMATIOS_LOCALE): Wine's user locale Greek, with its decimal comma, and the
// keyboard's Greek layout active.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { K, box, captionOf, click, designs, env, figures, fromMenu, greek, home, key, messages, program, rect, run,
         setUp, sleep, start, stop, visibleForms, waitWindow, xdo } from "./wine.mjs";

setUp();

// What is the same in every language (the drawing, a drag, the dialogs, the end, a link) is
// played in C.UTF-8; the Greek run plays what the language or the layout touches: the boxes
// with their decimal comma, the worksheet's keys, the conformance table's keys.
const inCOnly = greek && "the same in every language: played in C.UTF-8";

// A bar set with its keys, from where it stands, as a pupil steps it (a jump through
// Home could pass through a figure that cannot be drawn): an arrow clicked for the
// focus and taken back, then Ctrl steps of a tenth on a long bar and single steps.
const bars = {};
async function setBar(win, form, bar, value) {
  const r = rect(win, form, bar);
  let now = bars[bar] ?? r.value;
  if (now > r.min) {
    await click(r.x + r.w / 2, r.y + 4);
    await key("Down");
  } else {
    await click(r.x + r.w / 2, r.y + r.h - 4);
    await key("Up");
  }
  const tenth = Math.max(1, Math.round((r.max - r.min) / 10));
  if (r.max - r.min > 100)
    for (; Math.abs(value - now) >= tenth; now += Math.sign(value - now) * tenth)
      await key(value > now ? "ctrl+Down" : "ctrl+Up");
  for (; now !== value; now += Math.sign(value - now)) xdo("key", value > now ? "Down" : "Up");
  bars[bar] = value;
  await sleep(150);
}

// Every figure window's boxes, read from outside, against what the core's handlers write for
// its bars (designs.exe watch): "Formt ok" where they agree.
function watched(form) {
  const said = run("wine", [process.env.SCHIMATIOS_DESIGNS, "watch", greek ? "," : "."]).trim();
  return said.split(/\r?\n/).find((l) => l.startsWith(form + " ")) ?? `${form} not up: ${said}`;
}

async function openFigure(menu, button, caption) {
  for (const name of Object.keys(bars)) delete bars[name];
  const r = rect(menu, "Form1", button);
  await click(r.x + r.w / 2, r.y + r.h / 2);
  return waitWindow(caption);
}
async function back(win, form, button) {
  const r = rect(win, form, button);
  await click(r.x + r.w / 2, r.y + r.h / 2);
  return waitWindow("ΕΥΚΛΕΙΔΕΙΑ");
}

// The pixels of a rectangle of the window (twips), as ImageMagick lists them.
function pixels(win, x0, y0, x1, y1) {
  const file = path.join(home, "shot.png");
  run("import", ["-window", "root", file]);
  const px = (t) => Math.round(t / 15);
  return run("convert", [file, "-crop", `${px(x1 - x0)}x${Math.max(1, px(y1 - y0))}+${win.x + px(x0)}+${win.y + px(y0)}`,
                         "-depth", "8", "txt:-"]).split("\n").filter((l) => l.includes("#"));
}
// The window as a picture, a control's rectangle blacked out; how many pixels two differ in.
let shots = 0;
function windowShot(win, hide) {
  const file = path.join(home, `window${++shots}.png`);
  run("import", ["-window", "root", file]);
  run("convert", [file, "-crop", `${win.w}x${win.h}+${win.x}+${win.y}`, "+repage", "-fill", "black",
                  "-draw", `rectangle ${hide.x - win.x},${hide.y - win.y} ${hide.x - win.x + hide.w},${hide.y - win.y + hide.h}`, file]);
  return file;
}
// How many pixels of the window lie in black squares of 5 × 5 pixels: a place nothing
// painted (the boxes' black digits are thinner than that).
function blackIn(win) {
  const file = path.join(home, "shot.png");
  run("import", ["-window", "root", file]);
  return Math.round(Number(run("convert", [file, "-crop", `${win.w}x${win.h}+${win.x}+${win.y}`, "+repage", "-fill", "white",
                                           "+opaque", "black", "-negate", "-morphology", "Erode", "Square:2",
                                           "-format", "%[fx:mean*w*h]", "info:"])));
}
function differing(a, b) {
  const r = spawnSync("compare", ["-metric", "AE", a, b, "null:"], { env, encoding: "utf8" });
  return Number(r.stderr.trim().split(" ")[0]);
}
// How many pure white pixels a row of the window has between two x, at y.
const whiteAlong = (win, y, x0, x1) => pixels(win, x0, y, x1, y + 15).filter((l) => l.includes("#FFFFFF")).length;
// How many pixels of a rectangle are not the windows' blue: the ink of a label's letters.
const inkIn = (win, x0, y0, x1, y1) => pixels(win, x0, y0, x1, y1).filter((l) => !l.includes("#0000FF")).length;

test("the square: the drawing, grown and shrunk, back", { skip: inCOnly }, async () => {
  let menu = await start();
  const sq = await openFigure(menu, "Command2", "ΤΕΤΡΑΓΩΝΟ");
  await setBar(sq, "Formt", "hsbpleyra", 7);
  assert.equal(watched("Formt"), "Formt ok");
  // The side of 7 drawn: its bottom from (1200, 3500) to (3300, 3500), white all along.
  assert.ok(whiteAlong(sq, 3500, 1300, 3200) >= 125, "the bottom side drawn");
  await setBar(sq, "Formt", "hsbpleyra", 3); // shrunk: nothing left of the larger square
  assert.equal(whiteAlong(sq, 1400, 1300, 3200), 0, "the old top gone");
  // Ctrl + grows the window and every control in it, all painted anew; Ctrl 0 brings it
  // back exactly as it was (but for the focused bar's blinking thumb), a pixel to the side
  // at most as it grew and shrank about its middle.
  xdo("mousemove", sq.x + sq.w / 2, sq.y + 10); // (the keys go where the pointer is)
  const before = windowShot(sq, rect(sq, "Formt", "hsbpleyra"));
  await key("ctrl+plus");
  const big = await waitWindow("ΤΕΤΡΑΓΩΝΟ", true, (w) => w.w !== sq.w);
  assert.equal(big.w, Math.round(sq.w * 1.25));
  assert.equal(blackIn(big), 0, "nothing left unpainted");
  await key("ctrl+0");
  const again = await waitWindow("ΤΕΤΡΑΓΩΝΟ", true, (w) => w.w === sq.w);
  assert.equal(differing(before, windowShot(again, rect(again, "Formt", "hsbpleyra"))), 0, "the same window after Ctrl 0");
  menu = await back(sq, "Formt", "Command2");
  assert.equal(await waitWindow("ΤΕΤΡΑΓΩΝΟ", false), null);
});

test("the circle: a thumb drag, the arrows, the trough and the wheel", { skip: inCOnly }, async () => {
  const menu = await fromMenu();
  const k = await openFigure(menu, "Command1", "ΚΥΚΛΟΣ");
  const bar = rect(k, "Formk", "hsbR");
  // The thumb, at 1 under the up arrow, dragged to the bottom: Scroll all the way to 10.
  const x = bar.x + bar.w / 2;
  xdo("mousemove", x, bar.y + bar.w * 1.5);
  xdo("mousedown", 1);
  for (let y = bar.y + bar.w * 1.5; y <= bar.y + bar.h; y += 4) xdo("mousemove", x, Math.round(y));
  xdo("mouseup", 1);
  await sleep(200);
  assert.equal(await box(k, "Formk", "txtR"), " 10");
  assert.equal(watched("Formk"), "Formk ok");
  // The up arrow: 9; the trough above the thumb: 8.
  await click(x, bar.y + 4);
  assert.equal(await box(k, "Formk", "txtR"), " 9");
  await click(x, bar.y + bar.w * 2);
  assert.equal(await box(k, "Formk", "txtR"), " 8");
  // The wheel, a unit a notch: three away from the pupil, 5; one towards, 6.
  xdo("mousemove", x, bar.y + bar.h / 2);
  for (const button of [4, 4, 4, 5]) xdo("click", button);
  await sleep(200);
  assert.equal(await box(k, "Formk", "txtR"), " 6");
  assert.equal(watched("Formk"), "Formk ok");
  await back(k, "Formk", "Command2");
});

test("the trapezium's notice closed by Escape, the figure as it was", { skip: inCOnly }, async () => {
  const menu = await fromMenu();
  const t = await openFigure(menu, "Command6", "ΤΡΑΠΕΖΙΟ");
  await setBar(t, "Formtra", "hsbpleuraa", 3);
  await setBar(t, "Formtra", "hsbpleurag", 2);
  const accepted = await box(t, "Formtra", "txtyphsos");
  // γ up to α: refused, the notice; Escape closes it, the figure stays as it was.
  await setBar(t, "Formtra", "hsbpleurag", 3);
  const notice = await waitWindow("^ΣΧΗμάτιος$");
  assert.ok(notice.w > 0);
  await key("Escape");
  assert.equal(await waitWindow("^ΣΧΗμάτιος$", false), null);
  assert.equal(await box(t, "Formtra", "txtyphsos"), accepted);
  // Back on the bar it left: Up takes γ to 2, and the trapezium is drawn again.
  await key("Up");
  bars.hsbpleurag = 2;
  assert.equal(watched("Formtra"), "Formtra ok");
  await back(t, "Formtra", "Command1");
});

// Every figure from the menu: each bar stepped by its keys (to the ends, a tenth, a unit),
// and then every box what the core's handlers write for the bars as the window shows them.
test("every figure: its bars stepped by their keys, every box as the handlers write it", async () => {
  let menu = await fromMenu();
  for (const f of figures()) {
    const w = await openFigure(menu, f.opens, captionOf(f.form));
    for (const [name, c] of Object.entries(designs[f.form])) {
      if (c.kind !== "scrollbar") continue;
      const r = rect(w, f.form, name);
      await click(r.x + r.w / 2, r.y + r.h - 4); // its down arrow: the focus, and a step
      await key("End", "ctrl+Up", "Home", "ctrl+Down", "Down");
      assert.equal(watched(f.form), `${f.form} ok`, `${f.form} ${name}`);
      if (visibleForms().includes("Formm")) { // the trapezium refused: its notice closed
        await key("Escape");
        assert.equal(await waitWindow("^ΣΧΗμάτιος$", false), null);
      }
    }
    menu = await back(w, f.form, f.back);
  }
});

test("the segment: the label above its direction bar shows", { skip: inCOnly }, async () => {
  const menu = await fromMenu();
  const s = await openFigure(menu, "Command7", "ΕΥΘΥΓΡΑΜΜΟ");
  // "φ:" above the direction bar, inside the wide box of the label "ΜΗΚΟΣ:" made before it
  // (looked at once the window has been painted).
  let ink = 0;
  for (let i = 0; i < 30 && ink <= 10; ++i, await sleep(100)) ink = inkIn(s, 600, 0, 840, 240);
  assert.ok(ink > 10, "φ: shown");
  await back(s, "Formline", "Command1");
});

// What the clipboard holds of a type, as bytes, asked as a program pasting asks: first
// which types it holds, then for one of them. (Wine gives out a registered format such as
// image/svg+xml only to a program that asked for the types first.)
async function clipboardOf(type) {
  const xclip = (target) => execFileSync("xclip", ["-o", "-selection", "clipboard", "-t", target], { env, stdio: ["ignore", "pipe", "ignore"] });
  for (let i = 0; i < 50; ++i) {
    try {
      if (String(xclip("TARGETS")).split("\n").includes(type)) return xclip(type);
    } catch { /* between owners */ }
    await sleep(100);
  }
  throw new Error(`no ${type} on the clipboard`);
}
// A picture for paper as any program reads it: the SVG as XML with its size in points, the
// PNG decoded at that size at 300 dpi. Its size in inches.
function paperPicture(svg, png) {
  const files = [["picture.svg", svg], ["picture.png", png]].filter(([, bytes]) => bytes)
    .map(([name, bytes]) => { fs.writeFileSync(path.join(home, name), bytes); return path.join(home, name); });
  const r = spawnSync("python3", [path.join(path.dirname(new URL(import.meta.url).pathname), "../../tests/paper-picture.py"), ...files],
                      { encoding: "utf8" });
  assert.equal(r.status, 0, r.stdout + r.stderr);
  return r.stdout.trim().split(" ").map(Number);
}
// Keys pressed on a window, the pointer on it (the keyboard follows the pointer).
async function keysOn(win, ...keys) {
  xdo("mousemove", win.x + Math.round(win.w / 2), win.y + 4);
  await key(...keys);
}

test("the worksheet's keys: Ctrl+C copies a picture any program reads, Ctrl+S saves it, Ctrl+P prints", async () => {
  const menu = await fromMenu();
  const sq = await openFigure(menu, "Command2", "ΤΕΤΡΑΓΩΝΟ");
  await setBar(sq, "Formt", "hsbpleyra", 3);
  // Something else on the clipboard first: text, from another program.
  execFileSync("xclip", ["-selection", "clipboard", "-i"], { env, input: "\u2205", stdio: ["pipe", "ignore", "ignore"] });
  await keysOn(sq, `ctrl+${K.c}`);
  const svg = await clipboardOf("image/svg+xml");
  // The side of 3 is 900 twips, 0.625 in; the picture that, its letters and its margins:
  // 1572.58 × 1730 twips.
  const [w, h] = paperPicture(svg, await clipboardOf("image/png"));
  assert.ok(Math.abs(w - 1572.58 / 1440) < 0.001 && Math.abs(h - 1730 / 1440) < 0.001, `${w} × ${h} in`);
  assert.equal(String(await clipboardOf("UTF8_STRING")).replace(/\r/g, "").split("\n")[0], "ΠΛΕΥΡΑ α:\t3");
  // Ctrl+S: the save dialog, in the folder the program was started in; a name typed, saved
  // as SVG.
  await keysOn(sq, `ctrl+${K.s}`);
  const dialog = await waitWindow("Αποθήκευση εικόνας");
  await keysOn(dialog, `ctrl+${K.a}`, "BackSpace");
  xdo("type", "--delay", 40, "saved");
  await key("Return");
  const saved = path.join(home, "saved.svg");
  for (let i = 0; i < 50 && !fs.existsSync(saved); ++i) await sleep(100);
  await waitWindow("Αποθήκευση εικόνας", false);
  assert.deepEqual(paperPicture(fs.readFileSync(saved)), [w, h]);
  // Ctrl+P: the print dialog (Wine has no printer: it says so, in a window of its own
  // language's title, and Return closes it).
  const shown = () => run("xdotool", ["search", "--onlyvisible", "--name", "."]).trim().split("\n");
  const before = shown();
  await keysOn(sq, `ctrl+${K.p}`);
  let print;
  for (let i = 0; i < 50 && !print; ++i, await sleep(100)) print = shown().find((id) => !before.includes(id));
  assert.ok(print, "a print window");
  const g = run("xdotool", ["getwindowgeometry", "--shell", print]);
  const [px, py] = ["X", "Y"].map((k) => Number(new RegExp(`${k}=(\\d+)`).exec(g)[1]));
  await keysOn({ x: px, y: py, w: 40 }, "Return");
  for (let i = 0; i < 50 && shown().includes(print); ++i) await sleep(100);
  assert.ok(!shown().includes(print), "the print window closed");
  // Ctrl − and Ctrl 0 on this keyboard: smaller than at Ctrl +, back as it was.
  await keysOn(sq, "ctrl+plus");
  const big = await waitWindow("ΤΕΤΡΑΓΩΝΟ", true, (win) => win.w > sq.w);
  await keysOn(big, "ctrl+minus");
  await waitWindow("ΤΕΤΡΑΓΩΝΟ", true, (win) => win.w === sq.w);
  await keysOn(sq, "ctrl+plus");
  await waitWindow("ΤΕΤΡΑΓΩΝΟ", true, (win) => win.w > sq.w);
  await keysOn(big, "ctrl+0");
  await waitWindow("ΤΕΤΡΑΓΩΝΟ", true, (win) => win.w === sq.w);
  await back(sq, "Formt", "Command2");
});

test("the credits stay above the window being worked, from the menu to a figure and back", { skip: inCOnly }, async () => {
  let menu = await fromMenu();
  const c = rect(menu, "Form1", "Command9");
  await click(c.x + c.w / 2, c.y + c.h / 2);
  let credits = await waitWindow("ΔΗΜΙΟΥΡΓΟΣ");
  // Out of the way of the menu's buttons (no window manager: the program's own place kept).
  xdo("windowmove", credits.id, 0, 0);
  credits = await waitWindow("ΔΗΜΙΟΥΡΓΟΣ", true, (w) => w.x === 0);
  // The menu gives way to the square, and the square to the menu: the credits stay.
  const sq = await openFigure(menu, "Command2", "ΤΕΤΡΑΓΩΝΟ");
  assert.ok(await waitWindow("ΔΗΜΙΟΥΡΓΟΣ"), "the credits over the square");
  menu = await back(sq, "Formt", "Command2");
  assert.ok(await waitWindow("ΔΗΜΙΟΥΡΓΟΣ"), "the credits over the menu again");
  // Closed by their button, and opened again by the menu's.
  const close = rect(credits, "Formd", "Command1(1)");
  await click(close.x + close.w / 2, close.y + close.h / 2);
  assert.equal(await waitWindow("ΔΗΜΙΟΥΡΓΟΣ", false), null);
  const again = rect(menu, "Form1", "Command9");
  await click(again.x + again.w / 2, again.y + again.h / 2);
  credits = await waitWindow("ΔΗΜΙΟΥΡΓΟΣ");
  const close2 = rect(credits, "Formd", "Command1(1)");
  await click(close2.x + close2.w / 2, close2.y + close2.h / 2);
  assert.equal(await waitWindow("ΔΗΜΙΟΥΡΓΟΣ", false), null);
  assert.ok(await waitWindow("ΕΥΚΛΕΙΔΕΙΑ"), "the menu still there");
});

test("the credits, then the end button ends the program; a window's close ends it too", { skip: inCOnly }, async () => {
  const menu = await fromMenu();
  const c = rect(menu, "Form1", "Command9");
  await click(c.x + c.w / 2, c.y + c.h / 2);
  const credits = await waitWindow("ΔΗΜΙΟΥΡΓΟΣ");
  // Its three lines, each label's box over the next one's top: every line shows, where only
  // its own label could have drawn it.
  for (const [y0, y1, x0, x1] of [[360, 600, 480, 3000], [600, 840, 480, 3000], [840, 1335, 840, 1800]])
    assert.ok(inkIn(credits, x0, y0, x1, y1) > 20, `the line at ${y0} shown`);
  const close = rect(credits, "Formd", "Command1(1)");
  await click(close.x + close.w / 2, close.y + close.h / 2);
  assert.equal(await waitWindow("ΔΗΜΙΟΥΡΓΟΣ", false), null);
  const end = rect(menu, "Form1", "Command4");
  await click(end.x + end.w / 2, end.y + end.h / 2);
  assert.equal(await waitWindow("ΕΥΚΛΕΙΔΕΙΑ", false), null);
  // Started again: the last window closed (Alt+F4, the system's close) ends it.
  const again = await start();
  await click(again.x + again.w - 8, again.y + again.h - 8); // the window's own background
  await key("alt+F4");
  assert.equal(await waitWindow("ΕΥΚΛΕΙΔΕΙΑ", false), null);
  const code = await new Promise((resolve) => (program.exitCode !== null ? resolve(program.exitCode) : program.once("exit", resolve)));
  assert.equal(code, 0);
});

// A link on the command line, as Windows hands the .exe a clicked link: its figure opens in
// place of the menu with its bars set; the figure's menu copies the link and, asked, has
// Windows open such links with this .exe (for this user: nothing installed).
test("a link on the command line opens its figure; the menu copies it and registers the scheme", { skip: inCOnly }, async () => {
  stop();
  const [A, G, b] = [90, 1, 1];
  const greekName = encodeURIComponent("τρίγωνο");
  const link = `schimatios:1/${greekName}/${encodeURIComponent("Α")}=${A}/${encodeURIComponent("Γ")}=${G}/${encodeURIComponent("β")}=${b}`;
  start(link);
  const t = await waitWindow("ΤΡΙΓΩΝΟ");
  assert.equal(await waitWindow("ΕΥΚΛΕΙΔΕΙΑ", false), null, "the figure in place of the menu");
  for (const name of Object.keys(bars)) delete bars[name];
  Object.assign(bars, { hsbgoniaa: A, hsbgoniag: G, hsbpleurab: b });
  assert.equal(await box(t, "Formtri", "txtgoniab"), " 89°");
  assert.equal(watched("Formtri"), "Formtri ok");
  // The figure's menu, by a right click on the drawing: its fourth entry copies the link.
  const menuEntry = async (n) => {
    await click(t.x + t.w * 0.6, t.y + t.h * 0.35, 3);
    await sleep(400);
    await key(...Array(n).fill("Down"), "Return");
  };
  execFileSync("xclip", ["-selection", "clipboard", "-i"], { env, input: "\u2205", stdio: ["pipe", "ignore", "ignore"] });
  await menuEntry(4);
  let copied = "\u2205";
  for (let i = 0; i < 50 && copied === "\u2205"; ++i, await sleep(100))
    try { copied = run("xclip", ["-o", "-selection", "clipboard", "-t", "UTF8_STRING"], { stdio: ["ignore", "pipe", "ignore"] }); } catch { /* between owners */ }
  assert.equal(copied, link);
  // Its fifth has Windows open the scheme's links with this .exe, and says so.
  await menuEntry(5);
  const told = await waitWindow("^ΣΧΗμάτιος$");
  await keysOn(told, "Return");
  const command = run("wine", ["reg", "query", "HKCU\\Software\\Classes\\schimatios\\shell\\open\\command"]);
  assert.match(command, /schimatios\.exe" "%1"/i);
  assert.match(run("wine", ["reg", "query", "HKCU\\Software\\Classes\\schimatios", "/v", "URL Protocol"]), /URL Protocol/);
});

// The conformance table, played under Wine with real input: clicks, keys pressed with the
// pointer on the window that has the keyboard (no window manager: the keyboard follows the
// pointer), every expectation read from the screen. What cannot be read from outside the
// program is said where it is left out.
const table = JSON.parse(fs.readFileSync(new URL("../../tests/conformance/scenarios.json", import.meta.url)));
const xKey = (name) => name.split("+").map((k) => ({
  Ctrl: "ctrl", Shift: "shift", Alt: "alt", ArrowUp: "Up", ArrowDown: "Down", ArrowLeft: "Left",
  ArrowRight: "Right", PageUp: "Prior", PageDown: "Next", Enter: "Return", Space: "space", Equal: "equal",
  Minus: "minus", Digit0: "0" }[k] ?? (k.startsWith("Key") ? K[k.slice(3).toLowerCase()] ?? k.slice(3).toLowerCase() : k))).join("+");
// The X windows from the top of the stack down.
const stacking = () => run("xwininfo", ["-root", "-children"]).split("\n")
  .map((l) => l.match(/^\s+(0x[0-9a-f]+) /)).filter(Boolean).map((m) => Number(m[1]));

async function playScenario(scenario) {
  stop();
  if (scenario.link) {
    start(scenario.link);
    await sleep(500);
  } else {
    await start();
  }
  let shown = visibleForms();
  let front = "Form1"; // the window the keys go to
  const known = {}; // bar values, from the design or the last expectation
  let lastFocus = null;
  // The windows on the screen now; one newly come takes the keys, as it takes the focus.
  const observe = () => {
    const now = visibleForms();
    const fresh = now.filter((f) => !shown.includes(f));
    if (fresh.length) front = fresh[fresh.length - 1];
    else if (now.length && !now.includes(front)) front = now.find((f) => !["Formd", "Formm"].includes(f)) ?? now[0];
    const changed = JSON.stringify(now) !== JSON.stringify(shown);
    shown = now;
    return changed;
  };
  // (a window opened or closed by a step shows within a second)
  const settle = async () => {
    for (let n = 0; n < 8 && !observe(); ++n) await sleep(125);
  };
  // A control under another window: that window dragged aside first, as a pupil would.
  const uncover = async (form, r) => {
    for (const other of visibleForms().filter((f) => f !== form)) {
      const o = await waitWindow(captionOf(other));
      if (o.x < r.x + r.w && r.x < o.x + o.w && o.y < r.y + r.h && r.y < o.y + o.h) {
        xdo("windowmove", o.id, 0, 0);
        await waitWindow(captionOf(other), true, (w) => w.x === 0);
      }
    }
  };
  const focus = async ([form, control]) => {
    const win = await waitWindow(captionOf(form));
    const r = rect(win, form, control);
    await uncover(form, r);
    if (r.kind === "button") {
      // Pressed and let go off the button: focused, not clicked.
      xdo("mousemove", r.x + r.w / 2, r.y + r.h / 2);
      xdo("mousedown", 1);
      xdo("mousemove", win.x + 2, win.y + 2);
      xdo("mouseup", 1);
      await sleep(150);
    } else if (r.kind === "scrollbar") {
      // Its up arrow clicked for the focus, and the step taken back.
      await click(r.x + r.w / 2, r.y + 4);
      if ((known[control] ?? r.value) > r.min) await key("Down");
    } else {
      await click(r.x + r.w / 2, r.y + r.h / 2);
    }
    front = form;
    lastFocus = [form, control];
  };
  for (const [i, step] of scenario.steps.entries()) {
    const label = `${scenario.name}, step ${i + 1}`;
    if (step.click) {
      const win = await waitWindow(captionOf(step.click[0]));
      const r = rect(win, ...step.click);
      await uncover(step.click[0], r);
      await click(r.x + r.w / 2, r.y + r.h / 2);
      await settle();
    } else if (step.focus) {
      await focus(step.focus);
    } else if (step.keys) {
      // The window clicked where it has no control, so that it has the keyboard.
      const win = await waitWindow(captionOf(front));
      await click(win.x + 2, win.y + 2);
      await key(...step.keys.map(xKey));
      await settle();
    } else if (step.expect) {
      const e = step.expect;
      if (e.loaded) {
        const want = JSON.stringify([...e.loaded].sort());
        for (let n = 0; n < 30 && (observe(), JSON.stringify(shown) !== want); ++n) await sleep(100);
        assert.deepEqual(shown, [...e.loaded].sort(), label);
      }
      if (e.told !== undefined) {
        let n = messages();
        for (let i = 0; i < 30 && n !== e.told; ++i, await sleep(100)) n = messages();
        assert.equal(n, e.told, `${label}: told`);
      }
      // A bar's position is not read from outside the program: its box is, below.
      Object.assign(known, e.values ?? {});
      const sep = greek ? "," : ".";
      for (const [name, text] of Object.entries(e.boxes ?? {})) {
        // (the window that holds the box, as the X server lists it: a window just opened may
        // not be listed the first time it is asked)
        const holder = () => Object.keys(designs).find((f) => designs[f][name] && shown.includes(f));
        for (let n = 0; n < 30 && !holder(); ++n, await sleep(100)) observe();
        const form = holder();
        assert.ok(form, `${label}: no window shows ${name}`);
        assert.equal(await box(await waitWindow(captionOf(form)), form, name), text.replace(".", sep), `${label}: ${name}`);
      }
      if (e.boxes && lastFocus) await focus(lastFocus); // (reading a box took the focus)
      if (e.focus) {
        // The focused control wears the amber ring.
        const form = front;
        const win = await waitWindow(captionOf(form));
        xdo("mousemove", win.x + 2, win.y + 2); // (the keyboard follows the pointer)
        const c = designs[form][e.focus];
        assert.ok(c, `${label}: ${e.focus} in ${form}`);
        let amber = 0; // (a window just opened may take a moment to paint under Wine)
        for (let n = 0; n < 20 && !amber; ++n, await sleep(150))
          amber = pixels(win, c.left, c.top, c.left + c.width, c.top + 30).filter((l) => l.includes("#FFC800")).length;
        assert.ok(amber > 0, `${label}: the ring on ${form}.${e.focus}`);
      }
      // Whole on the screen (Wine's desktop has no taskbar: the screen is the work area).
      for (const form of e.onScreen ?? []) {
        const [sw, sh] = run("xdotool", ["getdisplaygeometry"]).trim().split(/\s+/).map(Number);
        const inside = (w) => w.x >= 0 && w.y >= 0 && w.x + w.w <= sw && w.y + w.h <= sh;
        const w = await waitWindow(captionOf(form), true, inside).catch((error) => error.message);
        assert.ok(typeof w === "object", `${label}: ${form} on the ${sw}×${sh} screen: ${w}`);
      }
      for (const [dialog, worked] of Object.entries(e.above ?? {})) {
        // The window being worked activated: its dialog stays above it.
        const w = await waitWindow(captionOf(worked));
        const d = await waitWindow(captionOf(dialog));
        await click(w.x + 2, w.y + 2);
        const order = stacking();
        if (!(order.indexOf(Number(d.id)) < order.indexOf(Number(w.id)))) run("import", ["-window", "root", path.join(os.tmpdir(), "above-failed.png")]);
        assert.ok(order.indexOf(Number(d.id)) < order.indexOf(Number(w.id)), `${label}: ${dialog} above ${worked}`);
      }
    }
  }
}

// What a screen reader is told goes out through UI Automation, which Wine does not carry
// to anything here that could listen: those scenarios are played by the other editions.
const unheard = (scenario) => scenario.steps.some((s) => s.expect?.said) &&
  "the announcements go to UI Automation, which Wine does not carry: played on the desktop and the page";
// (zoomed, a scenario plays the same keys: in C.UTF-8 only)
const played = table.scenarios.flatMap((s) => s["zoomed too"] && !greek ? [s, { name: `${s.name}, zoomed`, steps: [...table.zoom, ...s.steps] }] : [s]);
for (const scenario of played)
  test(`conformance: ${scenario.name}`, { skip: unheard(scenario) }, () => playScenario(scenario));
