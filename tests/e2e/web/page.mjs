// Plays the browser build in headless Chromium as a phone would: touch taps through the first
// merge of the tutorial, a screenshot, a reload that must keep the progress, a second tab that
// must be told the save is in use, a player's page that ignores a driver script in its URL, and
// the test build's page that plays one.
// Usage: node page.mjs PAGE_URL DRIVER_URL SCREENSHOT.png   (puppeteer-core through NODE_PATH)
import { createRequire } from "node:module";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const require = createRequire(import.meta.url);
const puppeteer = require("puppeteer-core");

const [url, driverUrl, screenshotPath] = process.argv.slice(2);
const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const mainWindow = "Win_MainWindow";
const figures = {};

function fail(message) {
  throw new Error(message);
}

async function until(page, what, test, seconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await page.evaluate(test).catch(() => undefined);
    if (value) return value;
    if (Date.now() > deadline) fail(`${what}: not within ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function openGame(browser) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  page.consoleLines = [];
  page.on("console", (m) => {
    page.consoleLines.push({ type: m.type(), text: m.text() });
    console.log(`  [page] ${m.text()}`);
  });
  page.on("pageerror", (e) => console.log(`  [page error] ${e.message}`));
  return page;
}

const stored = (page, key) => page.evaluate((k) => window.barnstack.stored(k), key);
const shown = (name) => `window.barnstack?.state === "running" && window.barnstack.find(${JSON.stringify(name)})[0]`;

async function waitForMain(page, seconds) {
  await until(page, "the main window", shown(mainWindow), seconds);
}

// The tutorial's finger sits on the control to press next: tap where it points until the
// tutorial has moved past the merge.
async function tapThroughFirstMerge(page) {
  const pastMerge = new Set(["ShowClick", "AnimalUpgrade", "SkinClick", "Finish"]);
  for (let tap = 0; tap < 12; ++tap) {
    const step = await stored(page, "GuideState");
    if (pastMerge.has(step)) return step;
    const finger = await until(page, `the tutorial finger (step ${step || "Merge"})`, shown("Guide"), 10);
    console.log(`  step ${step || "Merge"}: tap ${finger.path} at ${finger.x.toFixed(0)},${finger.y.toFixed(0)}`);
    await page.touchscreen.tap(finger.x, finger.y);
    // The next step's control may be in a window that is still opening.
    await until(page, "the tutorial to react",
      `window.barnstack.stored("GuideState") !== ${JSON.stringify(step)} || !window.barnstack.find("Guide")[0]`, 5)
      .catch(() => {});
    await new Promise((resolve) => setTimeout(resolve, 700));
  }
  fail(`the tutorial did not get past the merge (step ${await stored(page, "GuideState")})`);
}

// Colours in the screenshot, counted by the browser's own PNG decoder.
async function distinctColours(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = "data:image/png;base64," + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = new Uint32Array(context.getImageData(0, 0, image.width, image.height).data.buffer);
    const seen = new Set();
    for (let i = 0; i < pixels.length && seen.size < 64; i += 7) seen.add(pixels[i]);
    return { width: image.width, height: image.height, colours: seen.size };
  }, png.toString("base64"));
}

const profile = mkdtempSync(join(tmpdir(), "barnstack-chromium-"));
const args = ["--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // root has no sandbox
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: "new",
  userDataDir: profile,
  args,
});
let failed = false;
try {
  const page = await openGame(browser);
  const loadStart = Date.now();
  await page.goto(url, { waitUntil: "domcontentloaded", timeout: 60000 });
  await waitForMain(page, 90);
  figures.loadToMainSeconds = (Date.now() - loadStart) / 1000;

  // The tab shows the game's icon: the page names it and it is served as an SVG.
  const icon = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="icon"]');
    if (!link) return { missing: true };
    const reply = await fetch(link.href);
    return { status: reply.status, start: (await reply.text()).slice(0, 200) };
  });
  if (icon.missing) fail("the page names no icon");
  else if (icon.status !== 200 || !icon.start.includes("<svg"))
    fail(`the page's icon is not served as an SVG (status ${icon.status})`);

  // Frame time on the main screen: what the game spends per frame, over three seconds.
  const before = await page.evaluate(() => window.barnstack.frameFigures());
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const after = await page.evaluate(() => window.barnstack.frameFigures());
  const frames = after.frames - before.frames;
  figures.mainFrames = frames;
  figures.mainFrameMs = frames ? (after.totalMs - before.totalMs) / frames : NaN;
  figures.framesPerSecond = frames / 3;
  if (frames < 10) fail(`only ${frames} frames in 3 s on the main screen`);

  figures.stepAfterMerge = await tapThroughFirstMerge(page);
  await new Promise((resolve) => setTimeout(resolve, 1000));

  const png = await page.screenshot({ path: screenshotPath });
  const picture = await distinctColours(page, png);
  const wanted = { width: phone.width * phone.deviceScaleFactor, height: phone.height * phone.deviceScaleFactor };
  if (picture.width !== wanted.width || picture.height !== wanted.height)
    fail(`the screenshot is ${picture.width}x${picture.height}, not the viewport's ${wanted.width}x${wanted.height}`);
  if (picture.colours < 2) fail("the screenshot is all one colour");

  // Hidden, as when the player switches away: the game saves and the page copies the save to
  // IndexedDB at once. Reloaded as soon as that copy is done, the progress must be there.
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.evaluate(() => window.barnstack.flush());
  await page.reload({ waitUntil: "domcontentloaded", timeout: 60000 });
  await waitForMain(page, 90);
  const stepAfterReload = await stored(page, "GuideState");
  if (stepAfterReload !== figures.stepAfterMerge)
    fail(`after a reload the tutorial is at "${stepAfterReload}", not "${figures.stepAfterMerge}": the progress was lost`);

  // A second tab on the same save waits and says why.
  const second = await openGame(browser);
  await second.goto(url, { waitUntil: "domcontentloaded", timeout: 60000 });
  await until(second, "the second tab's save-in-use notice", `window.barnstack?.state === "save-in-use"`, 30);
  await second.close();
  await page.close();

  // A link to the player's page cannot drive the save: the script is ignored, and said so.
  const hostile = await openGame(browser);
  const wipe = ["set-key GuideState Wiped string", "frames 5"].join("\n");
  await hostile.goto(`${url}?script=${encodeURIComponent(wipe)}`, { waitUntil: "domcontentloaded", timeout: 60000 });
  await waitForMain(hostile, 90);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const hostileState = await hostile.evaluate(() => window.barnstack.state);
  const hostileStep = await stored(hostile, "GuideState");
  if (hostileState !== "running" || hostileStep !== figures.stepAfterMerge)
    fail(`the player's page played ?script= (state "${hostileState}", tutorial at "${hostileStep}")`);
  if (!hostile.consoleLines.some((line) => line.text.includes("?script= is ignored")))
    fail("the player's page did not say that it ignored ?script=");
  await hostile.close();

  // The test build's page plays the desktop driver's script format through the URL; the game
  // quits when it is done.
  const script = [
    `wait-active UIRoot/NormalPanel/${mainWindow}`,
    `expect-key GuideState ${figures.stepAfterMerge}`,
    "frames 5",
  ].join("\n");
  const scripted = await openGame(browser);
  await scripted.goto(`${driverUrl}?script=${encodeURIComponent(script)}`, { waitUntil: "domcontentloaded", timeout: 60000 });
  await until(scripted, "the script to end", `window.barnstack?.state === "exited"`, 90);
  const exitCode = await scripted.evaluate(() => window.barnstack.exitCode);
  if (exitCode !== 0) fail(`the script ended with exit code ${exitCode}`);
} catch (error) {
  failed = true;
  console.error(`web: FAILED: ${error.message}`);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`web figures: ${JSON.stringify(figures)}`);
writeFileSync(screenshotPath + ".json", JSON.stringify(figures, null, 2));
process.exit(failed ? 1 : 0);
