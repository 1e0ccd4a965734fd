// Links, as the core writes and reads them, carried by the page: the address's fragment
// opens a window with its bars set (at start, or when the fragment is changed by hand);
// the address follows the window being worked when the program says it changed (a window
// opened or closed, its bars come to rest), without a history entry, so that a reload
// keeps the figure; the figure's menu copies it; the printed page shows it, with a QR code
// where it is a web address; what a link did not say right is told beside the windows.

// The web address that opens a link, where the page is served from one (null from a file).
export function webAddress(encoded) {
  if (location.protocol !== "http:" && location.protocol !== "https:") return null;
  return location.origin + location.pathname + location.search + "#" + encoded;
}

// What a pupil copies and a teacher prints of a figure window: the web address, or the
// program's scheme.
export function sharedLink(form) {
  const l = form.shell.core.window(form.name, "", 0, 0, 0).link;
  const address = webAddress(l.encoded);
  return { address, copied: address || l.scheme, readable: address ? decodeURI(address) : l.readableScheme };
}

// What the page opens on: the window the pupil left a lesson at, a link in the address,
// or one a teacher wrote into the page (a prepared lesson's package); else "" (the menu).
export function startingLink(resumed) {
  if (resumed) return resumed;
  if (location.hash.length > 1) return location.hash;
  const prepared = document.querySelector('meta[name="schimatios-link"]');
  return prepared ? prepared.content : "";
}

// The address holds the window being worked's link: a figure's, or nothing for the menu.
export function followAddress(encoded) {
  if (location.hash === (encoded ? "#" + encoded : "")) return;
  try {
    history.replaceState(history.state, "", location.pathname + location.search + (encoded ? "#" + encoded : ""));
  } catch (e) {
    // A browser may refuse writes that come too often (WebKit past 100 in 30 s): the
    // address is only a convenience, and the next rest writes it again.
  }
}

// The figure's link onto the clipboard, as the page carries it.
export function copyLink(shell, link) {
  const form = shell.form(shell.worked);
  const text = form.loaded ? sharedLink(form).copied : link;
  navigator.clipboard.writeText(text).catch((error) => { window.lastCopyError = String(error); });
}

// A message beside the windows that waits for nothing: what a link did not say.
export function notify(text) {
  let box = document.getElementById("told");
  if (!box) {
    box = document.createElement("div");
    box.id = "told";
    box.setAttribute("role", "alert");
    const words = document.createElement("p");
    const ok = document.createElement("button");
    ok.type = "button";
    ok.textContent = STARTUP.texts.ok;
    ok.addEventListener("click", () => { box.hidden = true; });
    box.append(words, ok);
    document.getElementById("desk").append(box);
  }
  box.querySelector("p").textContent = text;
  box.hidden = false;
}

// The QR code of a web address, for paper.
export function qrCodeOf(address) {
  // The QR code generator (taken from npm at build time) is read the first time it is
  // wanted, not as the page opens.
  if (typeof qrcode === "undefined") {
    const generator = document.createElement("script");
    generator.textContent = document.getElementById("qrcode-generator").textContent;
    document.head.append(generator);
  }
  const qr = qrcode(0, "M");
  qr.addData(address);
  qr.make();
  return "data:image/svg+xml;charset=utf-8," + encodeURIComponent(qr.createSvgTag({ cellSize: 4, margin: 4, scalable: true }));
}
