// The windows' lifecycle in the page: a figure replaces the menu where it stood, back
// returns, the credits and the notice are modeless and never shown twice, the last window
// closed or the end button ends the program, and the page offers to start again.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import fs from "node:fs";
import { FIGURES, assertNoErrors, beeps, boxes, ctl, engine, html, launch, loadedForms, open, openFigure, outsideRequests,
         setBar, win } from "./browser.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

test("starts on the menu alone, nothing computed", async () => {
  const page = await open(browser);
  assert.deepEqual(await loadedForms(page), ["Form1"]);
  assert.equal(await page.title(), "ΣΧΗμάτιος: ΕΥΚΛΕΙΔΕΙΑ ΓΕΩΜΕΤΡΙΑ");
  assert.equal(await beeps(page), 0);
  assert.equal(await page.evaluate(() => document.documentElement.lang), "el");
  assert.equal(await ctl(page, "Form1", "Label1").textContent(),
               "Σχεδίαση και Μελέτη βασικών χαρακτηριστικών Γεωμετρικών σχημάτων:");
  await page.close();
});

// The menu the page paints from its HTML, before any script has run, is the menu the
// runtime builds from the core's design: the same captions, pictures, tool tips, names,
// places and tab order.
test("the menu written into the page is the menu the runtime builds", async () => {
  assert.match(fs.readFileSync(html, "utf8"), /<section class="window" data-form="Form1" data-static/);
  const page = await open(browser);
  const menu = () => page.evaluate(() => {
    const w = document.querySelector('[data-form="Form1"]');
    const box = (el) => { const r = el.getBoundingClientRect(); return [r.x, r.y, r.width, r.height].map(Math.round).join(); };
    return {
      caption: w.querySelector(".caption").textContent, role: w.getAttribute("role"),
      close: w.querySelector(".close").getAttribute("aria-label"),
      controls: [...w.querySelectorAll("[data-control]")].map((el) => [
        el.dataset.control, el.className, el.textContent, el.getAttribute("title"), box(el),
        el.querySelector("img") && el.querySelector("img").getAttribute("src").length]),
      tabOrder: [...w.querySelectorAll("button.button")].map((b) => b.dataset.control),
    };
  });
  const written = await menu();
  await ctl(page, "Form1", "Command2").click();
  await win(page, "Formt").waitFor();
  await ctl(page, "Formt", "Command2").click();
  await win(page, "Form1").waitFor();
  assert.deepEqual(await menu(), written);
  // And the keys walk it in the design's tab order, from its first button.
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.control), "Command2");
  assertNoErrors(page);
  await page.close();
});

// The menu is there before the program has even started (on a slow machine, before the
// core has compiled too): a pupil who presses a figure's button at once finds the figure
// open once the core is ready. Pressed as soon as the HTML is read, before any frame.
test("the menu works before the program has started", { skip: engine === "webkit" && "WebKitGTK's driver runs no script before a page's own" }, async () => {
  const page = await open(browser, {
    async before(page) {
      await page.tab.beforeScripts(`() => document.addEventListener("DOMContentLoaded", () => {
        const started = typeof STARTUP !== "undefined"; // (the program's first script run)
        const core = document.body.hasAttribute("data-core");
        document.querySelector('[data-form="Form1"] [data-control="Command2"]').click();
        window.early = { started, core, opened: document.querySelector('[data-form="Formt"]') !== null };
      })`);
    },
  });
  await win(page, "Formt").waitFor();
  // (Firefox's parser lets a frame pass before the end of the file, and the program may
  // have started by then; not the core.)
  const early = await page.evaluate(() => window.early);
  assert.deepEqual(early, { started: engine === "firefox" && early.started, core: false, opened: false },
                   "pressed before the program had started");
  assert.deepEqual(await loadedForms(page), ["Formt"]);
  assert.equal(await beeps(page), 1);
  await page.close();
});

test("every figure opens in the menu's place and goes back, from its design each time", async () => {
  const page = await open(browser);
  for (const w of FIGURES) {
    const menuAt = await win(page, "Form1").boundingBox();
    await openFigure(page, w.button, w.form);
    assert.deepEqual(await loadedForms(page), [w.form].sort(), w.row);
    const at = await win(page, w.form).boundingBox();
    assert.ok(Math.abs(at.x + at.width / 2 - (menuAt.x + menuAt.width / 2)) < 2, w.row);
    const first = await boxes(page, w.form);
    const bar = win(page, w.form).locator("[role=slider]").first();
    await bar.focus();
    await page.keyboard.press("ArrowDown");
    await ctl(page, w.form, w.back).click();
    assert.deepEqual(await loadedForms(page), ["Form1"]);
    await openFigure(page, w.button, w.form);
    assert.deepEqual(await boxes(page, w.form), first, w.row + " starts from its design again");
    await ctl(page, w.form, w.back).click();
  }
  // Each open and each back beeps once.
  assert.equal(await beeps(page), FIGURES.length * 4);
  await page.close();
});

test("the credits open once, outlive the menu and close with their button", async () => {
  const page = await open(browser);
  await ctl(page, "Form1", "Command9").click();
  await ctl(page, "Form1", "Command9").click();
  assert.equal(await page.locator('[data-form="Formd"]').count(), 1);
  assert.equal(await beeps(page), 2);
  assert.equal(await win(page, "Formd").getAttribute("role"), "dialog");
  assert.equal(await page.title(), "ΣΧΗμάτιος: ΔΗΜΙΟΥΡΓΟΣ");
  const lines = await win(page, "Formd").locator(".label").allTextContents();
  assert.deepEqual(lines, ["ΣΧΗμάτιος 1.00.0030", "Η ομάδα ανάπτυξης", "2026"]);
  // (The credits stand over the middle of the menu, as on the desktop; the segment's
  // button at the left is clear of them.)
  await openFigure(page, "Command7", "Formline");
  assert.deepEqual(await loadedForms(page), ["Formd", "Formline"]);
  await ctl(page, "Formline", "Command1").click();
  assert.deepEqual(await loadedForms(page), ["Form1", "Formd"]);
  await ctl(page, "Formd", "Command1(1)").click();
  assert.deepEqual(await loadedForms(page), ["Form1"]);
  await page.close();
});

test("the notice: shown once, brought forward, spoken, closed without a trace", async () => {
  const page = await open(browser);
  await openFigure(page, "Command6", "Formtra");
  await setBar(page, "Formtra", "hsbgoniaa", 45);
  await setBar(page, "Formtra", "hsbgoniab", 45);
  const accepted = await boxes(page, "Formtra");
  const before = await beeps(page);
  await setBar(page, "Formtra", "hsbpleurag", 1); // α = 1 ≤ γ = 1: refused
  assert.equal(await beeps(page), before + 1);
  assert.deepEqual(await loadedForms(page), ["Formm", "Formtra"]);
  const notice = win(page, "Formm").locator(".client"); // (message and button, not the title bar)
  assert.equal(await notice.getAttribute("role"), "dialog");
  assert.equal(await page.locator("#" + await notice.getAttribute("aria-labelledby")).textContent(), "ΣΧΗμάτιος");
  const describedBy = await notice.getAttribute("aria-describedby");
  assert.equal(await page.locator("#" + describedBy).textContent(), "Παρακαλώ α>γ");
  const after = await boxes(page, "Formtra");
  assert.equal(after.txtpleurag, " 1");
  for (const box of ["per", "emb", "txtyphsos", "txtpleurab", "txtpleurad", "txtgoniad"])
    assert.equal(after[box], accepted[box], box);
  // A second refusal beeps and brings the same notice forward.
  await ctl(page, "Formtra", "hsbpleurag").click({ position: { x: 5, y: 5 } }); // the up arrow: γ = 0, accepted
  await setBar(page, "Formtra", "hsbpleurag", 1);
  assert.equal(await page.locator('[data-form="Formm"]').count(), 1);
  const z = (f) => win(page, f).evaluate((w) => Number(w.style.zIndex));
  assert.ok(await z("Formm") > await z("Formtra"));
  await ctl(page, "Formm", "Command1").click();
  assert.deepEqual(await loadedForms(page), ["Formtra"]);
  await page.close();
});

test("closing the last window ends the program; the page offers to start again", async () => {
  const page = await open(browser);
  await openFigure(page, "Command5", "Formtri");
  await win(page, "Formtri").locator(".close").click();
  assert.deepEqual(await loadedForms(page), []);
  assert.ok(await page.locator("#ended").isVisible());
  assert.equal(await page.locator("#ended button").textContent(), "Άνοιγμα ξανά");
  await page.locator("#ended button").click();
  assert.deepEqual(await loadedForms(page), ["Form1"]);
  assert.equal(await page.locator("#ended").isVisible(), false);
  await page.close();
});

test("the end button ends the program with the credits open", async () => {
  const page = await open(browser);
  await ctl(page, "Form1", "Command9").click();
  await ctl(page, "Form1", "Command4").click();
  assert.deepEqual(await loadedForms(page), []);
  assert.ok(await page.locator("#ended").isVisible());
  assert.equal(await beeps(page), 2);
  assert.deepEqual(await outsideRequests(page), []);
  assertNoErrors(page);
  await page.close();
});

test("a close box unloads only its window", async () => {
  const page = await open(browser);
  await ctl(page, "Form1", "Command9").click();
  await win(page, "Formd").locator(".close").click();
  assert.deepEqual(await loadedForms(page), ["Form1"]);
  await page.close();
});
