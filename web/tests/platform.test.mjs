// The page where teachers put it: the SCORM packages launched by a platform's run-time
// that nobody here wrote (npm's scorm-again, SCORM 1.2 and 2004, in a page that loads the
// package's launch file in an iframe, as Moodle and Open eClass do): the calls in order,
// the pupil's figure kept in suspend_data once worked, resumed to the same boxes, the
// lesson finished when the page goes; a teacher's prepared package opening its figure with
// no platform and no error; and the page embedded in a long host page, steered and
// followed by messages, a wheel over its drawing scrolling the host, a foreign origin's
// message doing nothing unless the embedder allowed it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { FIGURES, assertNoErrors, html, launch, open } from "./browser.mjs";
import { Page } from "./driver/page.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "schimatios-platform-"));
const TRIANGLE = FIGURES.find((f) => f.form === "Formtri");
const LINK = "1/τρίγωνο/Α=50/Γ=60/β=5";

// The packages as the build wrote them, unpacked as a platform unpacks them; a prepared
// lesson's package made with the teachers' command.
const unpack = (zip, into) => execFileSync("python3", ["-m", "zipfile", "-e", zip, path.join(folder, into)]);
for (const kind of ["scorm12", "scorm2004", "plain"])
  unpack(path.join(path.dirname(html), `schimatios-${kind}.zip`), kind);
execFileSync("python3", [path.join(here, "..", "package.py"), "--page", html, "--kind", "plain",
                         "--link", "schimatios:" + LINK, "--output", path.join(folder, "prepared.zip")]);
unpack(path.join(folder, "prepared.zip"), "prepared");
fs.copyFileSync(path.join(here, "node_modules/scorm-again/dist/scorm-again.min.js"), path.join(folder, "scorm-again.js"));

// The platform: its run-time (scorm-again, which logs every call it is asked) holding
// what the query's `data` gives, and the launch file in an iframe.
fs.writeFileSync(path.join(folder, "lms.html"), `<!DOCTYPE html><meta charset="utf-8"><title>LMS</title>
<script src="/scorm-again.js"></script>
<script>
const q = new URLSearchParams(location.search), v2004 = q.get("version") === "2004";
const api = v2004 ? new Scorm2004API({ logLevel: 5 }) : new Scorm12API({ logLevel: 5 });
if (q.get("data")) api.loadFromJSON(JSON.parse(q.get("data")));
window.calls = [];
for (const name of v2004 ? ["Initialize", "Commit", "Terminate"] : ["LMSInitialize", "LMSCommit", "LMSFinish"])
  api.on(name, () => calls.push([name]));
api.on((v2004 ? "SetValue" : "LMSSetValue") + ".cmi.*", (element, value) => calls.push(["set", element, value]));
window[v2004 ? "API_1484_11" : "API"] = api;
</script>
<iframe id="sco" width="900" height="700"></iframe>
<script>document.getElementById("sco").src = (v2004 ? "/scorm2004" : "/scorm12") + "/index.html";</script>`);
// A long page that embeds the page at its top and writes down every message it hears.
fs.writeFileSync(path.join(folder, "host.html"), `<!DOCTYPE html><meta charset="utf-8"><title>host</title>
<body style="margin:0; height:4000px">
<iframe id="embedded" src="/plain/index.html" width="800" height="600" allowfullscreen></iframe>
<script>window.heard = []; addEventListener("message", (e) => heard.push(e.data));</script>`);
// A host of another origin: two pages, the second allowing that origin; on "go" from the
// window above, it asks both to open the link.
fs.writeFileSync(path.join(folder, "foreign.html"), `<!DOCTYPE html><meta charset="utf-8"><title>foreign</title>
<script>
const page = new URLSearchParams(location.search).get("page");
for (const query of ["", "?host=" + encodeURIComponent(location.origin)]) {
  const f = document.createElement("iframe");
  f.src = page + query;
  f.width = 500; f.height = 400;
  document.documentElement.append(f);
}
addEventListener("message", (e) => {
  if (e.data === "go") for (let i = 0; i < frames.length; i++) frames[i].postMessage({ type: "schimatios.open", link: ${JSON.stringify(LINK)} }, "*");
  else if (e.data && e.data.type) parent.postMessage(e.data, "*");
});
</script>`);

let browser, server, base, foreignBase;
before(async () => {
  browser = await launch();
  server = http.createServer((req, res) => {
    const file = path.join(folder, path.normalize(decodeURIComponent(new URL(req.url, "http://x").pathname)));
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) return res.writeHead(404).end();
    res.writeHead(200, { "content-type": file.endsWith(".html") ? "text/html; charset=utf-8" : "text/javascript" });
    res.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  base = `http://127.0.0.1:${server.address().port}`;
  foreignBase = `http://localhost:${server.address().port}`; // (the same files, another origin)
});
after(async () => {
  await browser.close();
  server.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

// A page that is not the program (a platform, a host), at 1366 × 768.
async function visit(address) {
  const page = new Page(await browser.newTab({ width: 1366, height: 768, locale: "el-GR", deviceScaleFactor: 1 }), browser.engine);
  await page.goto(address);
  return page;
}

// The program inside frames[path…] of the page: ready, its windows, a window's boxes.
const inside = (page, frames, form = "") => page.evaluate(({ frames, form }) => {
  let w = window;
  for (const i of frames) w = w.frames[i];
  const d = w.document, body = d.body;
  const win = form && d.querySelector(`[data-form="${form}"]`);
  return {
    ready: !!body && body.hasAttribute("data-ready"),
    forms: body ? [...d.querySelectorAll("[data-form]")].map((e) => e.dataset.form).sort() : [],
    boxes: win ? Object.fromEntries([...win.querySelectorAll("input[data-control]")].map((i) => [i.dataset.control, i.value])) : null,
  };
}, { frames, form });
const until = (page, frames, check) => page.waitForFunction(({ frames, check }) => {
  let w = window;
  for (const i of frames) w = w.frames[i];
  const d = w.document;
  return d.body && d.body.hasAttribute("data-ready") && d.querySelector(check);
}, { frames, check });
// Where a control inside the first frame lies on the screen.
const centreOf = (page, selector) => page.evaluate((selector) => {
  const frame = document.querySelector("iframe"), r = frame.getBoundingClientRect();
  const e = frame.contentDocument.querySelector(selector).getBoundingClientRect();
  return [r.left + frame.clientLeft + e.left + e.width / 2, r.top + frame.clientTop + e.top + e.height / 2];
}, selector);
const control = (form, name) => `[data-form="${form}"] [data-control="${name}"]`;

const VERSIONS = [
  { version: "1.2", query: "12", init: "LMSInitialize", commit: "LMSCommit", finish: "LMSFinish",
    status: "cmi.core.lesson_status", exit: "cmi.core.exit", resume: (data) => ({ core: { entry: "resume" }, suspend_data: data }) },
  { version: "2004", query: "2004", init: "Initialize", commit: "Commit", finish: "Terminate",
    status: "cmi.completion_status", exit: "cmi.exit", resume: (data) => ({ entry: "resume", suspend_data: data }) },
];

for (const v of VERSIONS) {
  test(`SCORM ${v.version}: a figure worked is kept, resumed with the same boxes, the lesson finished`, async () => {
    const page = await visit(`${base}/lms.html?version=${v.query}`);
    await until(page, [0], control("Form1", TRIANGLE.button));
    // The pupil opens the triangle and clicks a bar's trough: it rests, and is kept.
    await page.mouse.click(...await centreOf(page, control("Form1", TRIANGLE.button)));
    await until(page, [0], `[data-form="Formtri"]`);
    const [x, y] = await centreOf(page, control("Formtri", "hsbpleurab") + ' [data-part="track"]');
    await page.mouse.click(x, y + 40);
    await page.waitForFunction((finish) => calls.some((c) => c[0] === "set" && c[1] === "cmi.suspend_data" && c[2].includes("/")) &&
                                           calls.some((c) => c[2] === "completed"), v.finish);
    const worked = await inside(page, [0], "Formtri");
    const calls = await page.evaluate(() => calls);
    const data = calls.filter((c) => c[1] === "cmi.suspend_data").at(-1)[2];
    assert.equal(calls[0][0], v.init);
    assert.deepEqual(calls.find((c) => c[1] === v.status), ["set", v.status, "incomplete"]);
    const completedAt = calls.findIndex((c) => c[2] === "completed");
    assert.ok(completedAt > 0 && calls.slice(completedAt).some((c) => c[0] === v.commit), "committed once completed");
    assert.match(decodeURIComponent(data), /^1\/τρίγωνο\//);
    // The page goes (the platform closes the lesson): suspended, finished once.
    await page.evaluate(() => { document.getElementById("sco").src = "about:blank"; });
    await page.waitForFunction((finish) => calls.some((c) => c[0] === finish), v.finish);
    const closing = (await page.evaluate(() => calls)).slice(calls.length);
    assert.deepEqual(closing.find((c) => c[1] === v.exit), ["set", v.exit, "suspend"]);
    assert.equal(closing.at(-1)[0], v.finish);
    assert.equal(closing.filter((c) => c[0] === v.finish).length, 1);
    assertNoErrors(page);
    await page.close();

    // Launched again with what the platform kept: the same window, the same boxes.
    const again = await visit( `${base}/lms.html?version=${v.query}&data=` +
                              encodeURIComponent(JSON.stringify(v.resume(data))));
    await until(again, [0], `[data-form="Formtri"]`);
    assert.deepEqual(await inside(again, [0], "Formtri"), worked);
    assertNoErrors(again);
    await again.close();
  });
}

test("a teacher's prepared package opens its figure, with no platform and no error", async () => {
  const page = await open(browser, { address: `${base}/prepared/index.html` });
  assert.deepEqual((await inside(page, [], "Formtri")).forms, ["Formtri"]);
  assertNoErrors(page);
  await page.close();
});

// The host page with the triangle opened by a message, as the host was told of it.
async function embeddedTriangle() {
  const page = await visit(`${base}/host.html`);
  await page.waitForFunction(() => heard.some((m) => m.type === "schimatios.ready"));
  await page.evaluate((link) => frames[0].postMessage({ type: "schimatios.open", link }, location.origin), LINK);
  await until(page, [0], `[data-form="Formtri"]`);
  await page.waitForFunction((link) => heard.some((m) => m.type === "schimatios.changed" && m.link === link &&
                                                      m.address.endsWith("#" + encodeURI(link))), LINK);
  return page;
}

// (one wheel a page: WebKitGTK's driver turns no second one)
test("embedded: steered and followed by messages; a wheel over the drawing scrolls the host", async () => {
  const page = await embeddedTriangle();
  await page.mouse.move(...await centreOf(page, '[data-form="Formtri"] canvas'));
  await page.mouse.wheel(0, 300);
  await page.waitForFunction(() => scrollY > 0);
  assertNoErrors(page);
  await page.close();
});

test("embedded: a wheel over a bar moves the bar, not the host, and the host hears of it", async () => {
  const page = await embeddedTriangle();
  const before = (await inside(page, [0], "Formtri")).boxes;
  await page.mouse.move(...await centreOf(page, control("Formtri", "hsbpleurab")));
  await page.mouse.wheel(0, 300);
  await page.waitForFunction((link) => heard.filter((m) => m.type === "schimatios.changed").at(-1).link !== link, LINK);
  assert.equal(await page.evaluate(() => scrollY), 0);
  assert.notDeepEqual((await inside(page, [0], "Formtri")).boxes, before);
  assertNoErrors(page);
  await page.close();
});

test("embedded by another origin: its messages do nothing unless the embedder allowed that origin", async () => {
  const page = await visit(`${base}/host.html#none`);
  // (the top page reads both programs: they are of its origin, the host between is not)
  await page.evaluate((src) => {
    const f = document.getElementById("embedded");
    f.src = src;
  }, `${foreignBase}/foreign.html?page=${encodeURIComponent(base + "/plain/index.html")}`);
  await until(page, [0, 0], "[data-form]");
  await until(page, [0, 1], "[data-form]");
  await page.evaluate(() => frames[0].postMessage("go", "*"));
  await until(page, [0, 1], `[data-form="Formtri"]`);
  await page.waitForFunction(() => heard.some((m) => m.type === "schimatios.changed"));
  assert.deepEqual((await inside(page, [0, 0])).forms, ["Form1"]);
  await page.close();
});
