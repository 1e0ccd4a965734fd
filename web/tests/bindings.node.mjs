// The core's entry points for the page, called with garbage, as a page with a fault (or a
// script) might: every one answers with a clear error and changes nothing, the module never
// aborts, and the session works on afterwards. Run in Node.js on the built core, once.
import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";

const html = path.resolve(process.env.SCHIMATIOS_HTML ||
                          new URL("../../build/web/schimatios.html", import.meta.url).pathname);
const glue = path.join(path.dirname(html), "web", "schimatios-core.js");
const core = await createRequire(import.meta.url)(glue)({ wasmBinary: fs.readFileSync(glue.replace(/\.js$/, ".wasm")) });
const S = "string", N = "number";
const entries = {
  start: [S, S], open_link: [S], moved: [S, S, N, N], thumb: [S, S, N], wheel: [S, S, N],
  clicked: [S, S], key: [S, S, S, N], menu: [S], command: [S, S], closed: [S], timer: [S],
  window: [S, S, N, N, N], page: [S, S, N], spoken: [S, S, N, S], sizes: [N, N],
  desk: [N, N, N, N, N, N], place: [N, N, N, N, N, N, N], picture: [S, N],
};
const call = (name, ...args) => JSON.parse(core.ccall("schimatios_" + name, "string", entries[name], args));

const GARBAGE_STRINGS = ["", "Formt\n", "Form1=3", "x".repeat(100000), "\u0000", "ΤΕΤΡΑΓΩΝΟ", "<script>", "%FF"];
const GARBAGE_NUMBERS = [NaN, Infinity, -Infinity, 2 ** 40, -(2 ** 40), 1e308, 0.5];

test("before the session starts, every call that needs it says so", () => {
  for (const name of ["open_link", "moved", "thumb", "wheel", "clicked", "key", "menu", "command", "closed", "timer", "window", "page"]) {
    const args = entries[name].map((t, i) => (t === S ? (i === 0 ? "Formt" : "hsbpleyra") : 1));
    const answer = call(name, ...args);
    assert.ok(answer.error, `${name}: ${JSON.stringify(answer)}`);
  }
});

test("every entry point refuses what it cannot take, with a reason, and changes nothing", () => {
  assert.deepEqual(call("start", "", ".").error, undefined);
  const rows = [];
  for (const s of GARBAGE_STRINGS) {
    rows.push(["moved", s, "hsbpleyra", 3, 0], ["moved", "Form1", s, 3, 1], ["thumb", s, s, 1],
              ["wheel", "Form1", s, 1], ["clicked", s, "Command2"], ["clicked", "Form1", s],
              ["key", s, "", "Tab", 0], ["menu", s], ["command", "Formt", s], ["closed", s],
              ["timer", s], ["window", s, "svg", 0, 0, 0], ["page", s, "schimatios:1/x", 1],
              ["spoken", "Formline", s, 3, "."]);
  }
  // (a number the page passes that is no whole number reaches the core as 0: no side's)
  for (const n of GARBAGE_NUMBERS) rows.push(["moved", "Formt", "hsbpleyra", n, 0]);
  for (const n of GARBAGE_NUMBERS.filter((n) => !Number.isFinite(n) || Math.abs(n) > 1e9))
    rows.push(["desk", 392, 281, n, 768, 1, 0], ["desk", 392, 281, 1366, 768, n, 0]);
  for (const n of GARBAGE_NUMBERS.filter((n) => !Number.isFinite(n)))
    rows.push(["place", n, 683, 384, 392, 281, 0, 0], ["place", 2, 683, 384, 392, 281, n, 0],
              ["picture", "angle.bmp", n]);
  rows.push(["desk", 0, 281, 1366, 768, 1, 0], ["desk", 392, 281, 1366, 768, 0, 0]);
  rows.push(["moved", "Form1", "Command2", 1, 0], // a button is no bar
            ["clicked", "Formt", "hsbpleyra"], // a bar is no button
            ["moved", "Formt", "hsbpleyra", 11, 0], ["moved", "Formt", "hsbpleyra", 0, 0], // beyond it
            ["start", "", "."]); // started already
  for (const [name, ...args] of rows) {
    const answer = call(name, ...args);
    assert.equal(typeof answer.error, "string", `${name}(${args.map((a) => String(a).slice(0, 20)).join(", ")})`);
    assert.ok(answer.error.length > 0);
    assert.equal(answer.ops, undefined);
  }
  // A key the program has no name for is a key like any other: not its own.
  const unknown = call("key", "Form1", "Command2", "Shift+ShiftLeft", 0);
  assert.equal(unknown.error, undefined);
  assert.equal(unknown.taken, false);
  // The session is as it was, and works on.
  const open = call("clicked", "Form1", "Command2");
  assert.equal(open.error, undefined);
  assert.ok(open.ops.some(([op, form]) => op === "show" && form === "Formt"), JSON.stringify(open.ops));
  const moved = call("moved", "Formt", "hsbpleyra", 7, 0);
  assert.ok(moved.ops.some(([op, , box, text]) => op === "setText" && box === "emb" && text === " 49"));
});
