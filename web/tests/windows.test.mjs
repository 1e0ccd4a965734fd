// Every figure window in the page, worked with real keys: it opens with its design's
// texts, and after every key each box shows what the program's handlers write for the bars
// as the page shows them (asked of the core itself, run here beside the page and told the
// same moves); the names a screen reader speaks.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { FIGURES, boxes, coreCall, ctl, designOf, launch, nameOf, open, openFigure, outsideRequests, setBar,
         win } from "./browser.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const barsOf = (form) => designOf(form).controls.filter((c) => c.kind === "scrollbar");
const boxesOf = (form) => designOf(form).controls.filter((c) => c.kind === "textbox");

test("every window opens with its design's texts, read-only, and asks nothing from outside", async () => {
  const page = await open(browser);
  for (const w of FIGURES) {
    await openFigure(page, w.button, w.form);
    assert.equal(await win(page, w.form).locator(".caption").textContent(), w.caption);
    assert.equal(await page.title(), w.caption);
    assert.deepEqual(await boxes(page, w.form), Object.fromEntries(boxesOf(w.form).map((c) => [c.name, c.text])));
    for (const box of await win(page, w.form).locator("input[data-control]").all())
      assert.equal(await box.getAttribute("readonly"), "");
    await ctl(page, w.form, w.back).click();
    await win(page, "Form1").waitFor();
  }
  assert.deepEqual(await outsideRequests(page), []);
  await page.close();
});

// The keys a pupil steps a bar with: to the ends, a tenth, a unit.
const KEYS = ["End", "Ctrl+ArrowUp", "Home", "Ctrl+ArrowDown", "ArrowDown"];

test("every box shows what the handlers write for the bars, key after key, in the Greek language", async () => {
  const page = await open(browser, { locale: "el-GR" });
  const here = (name, ...args) => {
    const answer = coreCall(name, ...args);
    assert.equal(answer.error, undefined, answer.error);
    return answer;
  };
  here("start", "", ","); // the page's decimal separator in Greek
  const shown = {}; // what the core here holds of each bar
  for (const w of FIGURES) {
    await openFigure(page, w.button, w.form);
    here("clicked", "Form1", w.button);
    for (const bar of barsOf(w.form)) shown[bar.name] = bar.value;
    for (const bar of barsOf(w.form)) {
      await ctl(page, w.form, bar.name).focus();
      for (const key of KEYS) {
        await page.keyboard.press(key.replace("Ctrl", "Control"));
        // The moves the page made, told to the core here; then every box compared.
        for (const b of barsOf(w.form)) {
          const value = Number(await ctl(page, w.form, b.name).getAttribute("aria-valuenow"));
          if (value !== shown[b.name]) here("moved", w.form, b.name, value, 0);
          shown[b.name] = value;
        }
        assert.deepEqual(await boxes(page, w.form), here("window", w.form, "", 0, 0, 0).boxes,
                         `${w.form} ${bar.name} ${key}`);
      }
      if (await win(page, "Formm").count()) { // the trapezium's notice: closed, as a pupil would
        await ctl(page, "Formm", "Command1").click();
        here("clicked", "Formm", "Command1");
      }
    }
    await ctl(page, w.form, w.back).click();
    here("clicked", w.form, w.back);
    await win(page, "Form1").waitFor();
  }
  await page.close();
});

describe("spoken names and values", () => {
  test("every bar, box and button has its Greek name", async () => {
    const page = await open(browser);
    const unnamed = [];
    for (const w of FIGURES) {
      await openFigure(page, w.button, w.form);
      for (const el of await win(page, w.form).locator("input, button[data-control], [role=slider]").all())
        if (!(await nameOf(el))) unnamed.push(w.form + " " + await el.getAttribute("data-control"));
      await ctl(page, w.form, w.back).click();
    }
    assert.deepEqual(unnamed, []);
    assert.equal(await nameOf(ctl(page, "Form1", "Command2")), "Τετράγωνο.");
    assert.equal(await ctl(page, "Form1", "Command2").getAttribute("title"), "Τετράγωνο. ");
    assert.equal(await nameOf(ctl(page, "Form1", "Command4")), "Έξοδος");
    await page.close();
  });

  for (const [locale, sep] of [["el-GR", ","], ["en-US", "."]]) {
    test(`a bar says what its box shows (${locale})`, async () => {
      const page = await open(browser, { locale });
      await openFigure(page, "Command7", "Formline");
      const length = ctl(page, "Formline", "hsbmhkos"), direction = ctl(page, "Formline", "hsbdief");
      await setBar(page, "Formline", "hsbmhkos", 10000);
      assert.equal(await length.getAttribute("aria-valuetext"), `100${sep}00`);
      assert.equal(await length.getAttribute("aria-valuenow"), "10000");
      assert.equal(await length.getAttribute("role"), "slider");
      assert.equal(await length.getAttribute("aria-orientation"), "vertical");
      assert.equal(await length.getAttribute("aria-valuemin"), "0");
      assert.equal(await length.getAttribute("aria-valuemax"), "10000");
      await setBar(page, "Formline", "hsbdief", 2);
      assert.equal(await direction.getAttribute("aria-valuetext"), `000${sep}02°`);
      assert.match(await direction.getAttribute("aria-description"), /Ctrl/);
      await ctl(page, "Formline", "Command1").click();
      await openFigure(page, "Command6", "Formtra");
      await setBar(page, "Formtra", "hsbgoniaa", 45);
      assert.equal(await ctl(page, "Formtra", "hsbgoniaa").getAttribute("aria-valuetext"), "45°");
      await setBar(page, "Formtra", "hsbpleuraa", 7);
      assert.equal(await ctl(page, "Formtra", "hsbpleuraa").getAttribute("aria-valuetext"), "7");
      assert.equal(await ctl(page, "Formtra", "hsbpleuraa").getAttribute("aria-description"), null);
      await page.close();
    });
  }
});
