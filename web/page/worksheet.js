// The figure onto paper and into worksheets, as the program asks: the figure and its
// values onto the clipboard (SVG where the browser takes it, PNG at 300 dpi for paper,
// the values as text), saved as SVG or PNG, printed on one page with the caption, the
// figure at its size and the values; the figure's menu on the drawing (a right click, a
// long press, the Menu key). The picture and the words are the core's.
import { qrCodeOf, sharedLink } from "./link.js";

// What the core says of a window: its drawing as SVG (for paper, or as on screen), its
// values, a saved picture's name.
const shown = (form, paper = true, extension = "") =>
  form.shell.core.window(form.name, extension, paper ? 1 : 0, form.design.backColor, form.surface.foreColor);
export const pictureOf = (form, paper) => shown(form, paper).picture;

// The window's boxes, each by its spoken name and its text: [[name, text], ...].
export function valuesOf(form) {
  return shown(form).values.split("\n").filter((l) => l).map((l) => l.split("\t"));
}

const svgUrl = (svg) => "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svg);

// The picture for paper at its size and the core's resolution, as PNG.
export async function pngOf(svg, dpi) {
  const img = new Image();
  img.src = svgUrl(svg);
  await img.decode();
  const size = (attribute) => Number(new RegExp(attribute + '="([0-9.]+)pt"').exec(svg)[1]) / 72 * dpi;
  const canvas = document.createElement("canvas");
  canvas.width = Math.round(size("width"));
  canvas.height = Math.round(size("height"));
  canvas.getContext("2d").drawImage(img, 0, 0, canvas.width, canvas.height);
  return new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
}

// Puts the figure and the values on the clipboard.
export function copyFigure(form) {
  const svg = pictureOf(form, true);
  const text = valuesOf(form).map((v) => v.join("\t")).join("\n") + "\n";
  const items = { "text/plain": new Blob([text], { type: "text/plain" }),
                  "image/png": pngOf(svg, form.shell.core.program.worksheet.dpi) };
  if (ClipboardItem.supports && ClipboardItem.supports("image/svg+xml"))
    items["image/svg+xml"] = new Blob([svg], { type: "image/svg+xml" });
  // (Written at once, the picture to follow: the key press still allows it.)
  return navigator.clipboard.write([new ClipboardItem(items)])
    .catch((error) => { window.lastCopyError = String(error); });
}

// Downloads the figure as SVG or PNG, named after the window.
async function download(form, format) {
  const svg = pictureOf(form, true);
  const blob = format === "svg" ? new Blob([svg], { type: "image/svg+xml" })
                                : await pngOf(svg, form.shell.core.program.worksheet.dpi);
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = shown(form, true, format).file;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// What the printed page shows (the print style sheet shows it alone), each part where the
// core's plan of the page puts it: the caption, the figure for paper at its size, the link
// (beside its QR code where it is a web address), the values in two columns.
export function prepareSheet(form) {
  const sheet = document.getElementById("sheet");
  sheet.replaceChildren();
  if (!form || !form.loaded || !form.design.description) return;
  const shared = sharedLink(form);
  const plan = form.shell.core.page(form.name, shared.readable, shared.address ? 1 : 0);
  const place = (el, [x, y, w, h]) => {
    Object.assign(el.style, { left: x + "pt", top: y + "pt", width: w + "pt", height: h + "pt" });
    sheet.append(el);
  };
  const figure = document.createElement("img");
  figure.src = svgUrl(pictureOf(form, true));
  figure.alt = form.surface.canvas.getAttribute("aria-label") || "";
  place(figure, plan.figure);
  if (plan.qr) {
    const qr = document.createElement("img");
    qr.src = qrCodeOf(shared.address);
    qr.alt = shared.readable;
    place(qr, plan.qr);
  }
  // A line of text in a box a line of the font high, which puts its baseline where the
  // plan says.
  plan.texts.forEach(([text, pt, x, top, height], i) => {
    const line = document.createElement(i === 0 ? "h1" : "p");
    line.textContent = text;
    Object.assign(line.style, { left: x + "pt", top: top + "pt", fontSize: pt + "pt", lineHeight: height + "pt" });
    sheet.append(line);
  });
  Object.assign(sheet.style, { width: plan.size[0] + "pt", height: plan.size[1] + "pt" });
}

export function printFigure(form) {
  prepareSheet(form);
  window.print();
}

// A menu of commands at a point of the page: arrows move, Enter or a click runs one,
// Escape or a click elsewhere closes it, and the focus goes back where it was.
export function showMenu(x, y, entries) {
  closeMenu();
  const menu = document.createElement("div");
  menu.id = "menu";
  menu.setAttribute("role", "menu");
  const back = document.activeElement;
  const buttons = entries.map(([label, run]) => {
    const b = document.createElement("button");
    b.type = "button";
    b.setAttribute("role", "menuitem");
    b.textContent = label;
    b.addEventListener("click", () => {
      closeMenu(back);
      run();
    });
    return b;
  });
  menu.append(...buttons);
  menu.addEventListener("keydown", (e) => {
    const i = buttons.indexOf(document.activeElement);
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      buttons[(i + (e.key === "ArrowDown" ? 1 : buttons.length - 1)) % buttons.length].focus();
    } else if (e.key === "Escape" || e.key === "Tab") {
      e.preventDefault();
      e.stopPropagation();
      closeMenu(back);
    }
  });
  document.getElementById("desk").append(menu);
  menu.style.left = Math.max(0, Math.min(x, innerWidth - menu.offsetWidth)) + "px";
  menu.style.top = Math.max(0, Math.min(y, innerHeight - menu.offsetHeight)) + "px";
  buttons[0].focus();
  setTimeout(() => document.addEventListener("pointerdown", closeOutside, true));
}

function closeOutside(e) {
  const menu = document.getElementById("menu");
  if (menu && !menu.contains(e.target)) closeMenu();
}

function closeMenu(focusBack) {
  document.removeEventListener("pointerdown", closeOutside, true);
  const menu = document.getElementById("menu");
  if (menu) menu.remove();
  if (focusBack && focusBack.isConnected) focusBack.focus();
}

// Where the figure's menu opens: where the pointer asked for it; from the keys, in the
// middle of the control that has the focus (or of the drawing).
function middle(form) {
  const focused = form.el.contains(document.activeElement) ? document.activeElement : form.surface.canvas;
  const r = focused.getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
}

// Saved as SVG or as PNG: the page asks which, as a desktop's save dialog does.
export function saveFigure(form) {
  const [x, y] = middle(form);
  const names = form.shell.core.program.worksheet;
  showMenu(x, y, [[names.svg, () => download(form, "svg")], [names.png, () => download(form, "png")]]);
}

// The figure's menu, its entries the program's: the one chosen goes back to it.
export function openFigureMenu(form, entries) {
  const [x, y] = form.menuAt || middle(form);
  form.menuAt = null;
  showMenu(x, y, entries.map(([command, text]) =>
    [text, () => form.shell.tell((core) => core.command(form.name, command))]));
}

// A figure window's menu on the drawing: a right click, or a long press of a finger.
export function attachWorksheet(form) {
  const canvas = form.surface.canvas;
  const ask = (e) => {
    form.menuAt = [e.clientX, e.clientY];
    form.shell.tell((core) => core.menu(form.name));
  };
  canvas.addEventListener("contextmenu", (e) => {
    e.preventDefault();
    ask(e);
  });
  // A long press of a finger, where a touch screen gives no context menu of its own.
  let press = null;
  canvas.addEventListener("pointerdown", (e) => {
    if (e.pointerType !== "touch") return;
    press = setTimeout(() => ask(e), STARTUP.timings.longPress);
  });
  for (const end of ["pointerup", "pointercancel", "pointermove"])
    canvas.addEventListener(end, () => clearTimeout(press));
}
