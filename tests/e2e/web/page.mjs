// Plays the browser build in headless Chromium as a phone would: touch taps through the first
// merge of the tutorial (the first touch starts the sound), a screenshot, the installability
// check, a reload that must keep the progress, a reload with the network cut off, a second tab
// in Chinese that must be told the save is in use, a player's page that ignores a driver script
// in its URL, the test build's page that plays one, and the installed app's start.
// Usage: node page.mjs PAGE_URL DRIVER_URL OUT_DIR   (puppeteer-core through NODE_PATH)
import { createRequire } from "node:module";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const require = createRequire(import.meta.url);
const puppeteer = require("puppeteer-core");

const [url, driverUrl, outDir] = process.argv.slice(2);
const screenshotPath = join(outDir, "phone.png");
const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const mainWindow = "Win_MainWindow";
const figures = {};

function fail(message) {
  throw new Error(message);
}

// Reads the page without counting as a user's gesture, as page.evaluate would: the sound must
// wait for a real touch.
async function peek(page, test) {
  page.devtools ||= await page.createCDPSession();
  const expression = typeof test === "function" ? `(${test})()` : test;
  const { result, exceptionDetails } = await page.devtools.send("Runtime.evaluate",
    { expression, awaitPromise: true, returnByValue: true });
  return exceptionDetails ? undefined : result.value;
}

async function until(page, what, test, seconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await peek(page, test).catch(() => undefined);
    if (value) return value;
    if (Date.now() > deadline) fail(`${what}: not within ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function openGame(browser, language) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  if (language) {
    await page.evaluateOnNewDocument((l) => {
      Object.defineProperty(navigator, "language", { get: () => l });
      Object.defineProperty(navigator, "languages", { get: () => [l] });
    }, language);
  }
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

// The installed app's start: Chromium's app window (standalone, no browser around it), portrait,
// on the profile that played, from the manifest's start address.
async function startInstalledApp(startUrl) {
  const app = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: "new",
    userDataDir: profile,
    defaultViewport: null,
    args: [...args, `--app=${startUrl}`, `--window-size=${phone.width},${phone.height}`,
      `--force-device-scale-factor=${phone.deviceScaleFactor}`],
  });
  try {
    const target = await app.waitForTarget((t) => t.type() === "page" && t.url().startsWith(startUrl), { timeout: 10000 });
    const window = await target.page();
    await waitForMain(window, 90);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const shape = await window.evaluate(() => ({
      standalone: matchMedia("(display-mode: standalone)").matches,
      width: innerWidth,
      height: innerHeight,
    }));
    figures.installedApp = shape;
    if (!shape.standalone || shape.height <= shape.width)
      fail(`the app window is not a standalone portrait one: ${JSON.stringify(shape)}`);
    await window.screenshot({ path: join(outDir, "installed.png") });
  } finally {
    await app.close();
  }
}

const profile = mkdtempSync(join(tmpdir(), "barnstack-chromium-"));
// The browser's own rule for sound holds: it may start only from a gesture, as on a phone.
const args = ["--use-gl=swiftshader", "--enable-unsafe-swiftshader"];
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
  // What an older build left in this browser: the new one must take its place whole.
  await page.goto(new URL("favicon.svg", url).href);
  await peek(page, () => caches.open("barnstack-0.9.0-old")
    .then((cache) => cache.put("v/0.9.0-old/barnstack.js", new Response("old"))).then(() => true));
  page.consoleLines.length = 0;  // the picture's own page asks for a /favicon.ico that is not there
  const loadStart = Date.now();
  await page.goto(url, { waitUntil: "domcontentloaded", timeout: 60000 });
  await waitForMain(page, 90);
  figures.loadToMainSeconds = (Date.now() - loadStart) / 1000;

  // Silent until the player touches the page (nothing before this may count as a gesture);
  // the first touch, on the tutorial's finger, starts the sound.
  figures.audioBeforeTouch = await until(page, "the game's audio", () => window.Module.SDL2?.audioContext?.state, 10);
  if (figures.audioBeforeTouch !== "suspended")
    fail(`the sound ran before any touch (${figures.audioBeforeTouch}): the browser's rule is not in force`);
  // The sound device opens at that touch, not during the start, which it would slow.
  const soundOpen = () => page.consoleLines.some((line) => line.text.includes("AUDIO: device open"));
  if (soundOpen()) fail("the sound device opened before any touch");
  const finger = await until(page, "the tutorial finger", shown("Guide"), 10);
  await page.touchscreen.tap(finger.x, finger.y);
  await until(page, "the sound to start after the first touch",
    () => window.Module.SDL2.audioContext.state === "running", 5);
  for (let i = 0; i < 50 && !soundOpen(); ++i) await new Promise((resolve) => setTimeout(resolve, 100));
  if (!soundOpen()) fail("the game's sound device did not open at the first touch");

  // The game's log arrives at its own levels: its info lines are not errors, and a first start
  // logs no error at all (a wasm compiled without streaming would say so as one).
  const firstStart = [...page.consoleLines];
  const errors = firstStart.filter((line) => line.type === "error");
  if (errors.length) fail(`the first start logged errors: ${errors.map((l) => l.text).join(" | ")}`);
  if (!firstStart.some((line) => line.type === "log" && line.text.startsWith("[info] ")))
    fail("the game's info lines did not reach the console as console.log");
  const language = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    description: document.querySelector('meta[name="description"]')?.content,
  }));
  if (language.lang !== "en" || !/merge game/.test(language.description || ""))
    fail(`an English browser got the page in "${language.lang}" (${language.description})`);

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

  // Installable: Chrome's own check finds nothing missing, and the manifest parses cleanly.
  const devtools = await page.createCDPSession();
  const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
  figures.installabilityErrors = installabilityErrors;
  if (installabilityErrors.length)
    fail(`not installable: ${installabilityErrors.map((e) => e.errorId).join(", ")}`);
  const manifest = await devtools.send("Page.getAppManifest");
  if (manifest.errors.length) fail(`the manifest has errors: ${JSON.stringify(manifest.errors)}`);

  // Once its service worker is active, the browser holds this build's files and nothing of the
  // older one.
  const cached = await until(page, "the service worker to take over", async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (registration?.active?.state !== "activated") return false;
    const names = await caches.keys();
    const files = names.length ? (await (await caches.open(names[0])).keys()).length : 0;
    return { build: window.barnstack.build, names, files };
  }, 30);
  figures.offlineCache = cached;
  if (cached.names.length !== 1 || cached.names[0] !== `barnstack-${cached.build}`)
    fail(`the caches are ${cached.names.join(", ")}, not this build's alone`);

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

  // With the network cut off, a reload still reaches the main screen, all of it from the
  // service worker's cache.
  const offline = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
  const online = { ...offline, offline: false };
  const worker = await browser.waitForTarget((t) => t.type() === "service_worker", { timeout: 10000 });
  const workerDevtools = await worker.createCDPSession();
  await devtools.send("Network.enable");
  await workerDevtools.send("Network.enable");
  await devtools.send("Network.emulateNetworkConditions", offline);
  await workerDevtools.send("Network.emulateNetworkConditions", offline);
  const notFromCache = [];
  const watch = (response) => {
    if (!response.fromServiceWorker() && !response.url().startsWith("data:")) notFromCache.push(response.url());
  };
  page.on("response", watch);
  await page.reload({ waitUntil: "domcontentloaded", timeout: 60000 });
  await waitForMain(page, 90);
  page.off("response", watch);
  figures.offlineReload = { mainScreen: true, notFromCache };
  if (notFromCache.length) fail(`offline, these came from elsewhere than the cache: ${notFromCache.join(", ")}`);
  await devtools.send("Network.emulateNetworkConditions", online);
  await workerDevtools.send("Network.emulateNetworkConditions", online);

  // A second tab on the same save waits and says why, in the browser's language.
  const second = await openGame(browser, "zh-CN");
  await second.goto(url, { waitUntil: "domcontentloaded", timeout: 60000 });
  // Checked once the game's files are in: their download's progress must not replace the notice.
  await until(second, "the second tab's save-in-use notice, its files downloaded",
    `window.barnstack?.state === "save-in-use" &&
     performance.getEntriesByType("resource").some((e) => e.name.endsWith("barnstack.data") && e.responseEnd > 0)`, 30);
  await second.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 200))));
  const chinese = await second.evaluate(() => ({
    lang: document.documentElement.lang,
    notice: document.getElementById("text").textContent,
    description: document.querySelector('meta[name="description"]').content,
  }));
  if (chinese.lang !== "zh-CN" || !/存档/.test(chinese.notice) || !/合成/.test(chinese.description))
    fail(`a Chinese browser got the page in "${chinese.lang}": ${chinese.notice} / ${chinese.description}`);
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

  await browser.close();
  await startInstalledApp(new URL(JSON.parse(manifest.data).start_url, manifest.url).href);
} catch (error) {
  failed = true;
  console.error(`web: FAILED: ${error.message}`);
} finally {
  await browser.close().catch(() => {});
  rmSync(profile, { recursive: true, force: true });
}
console.log(`web figures: ${JSON.stringify(figures)}`);
writeFileSync(join(outDir, "figures.json"), JSON.stringify(figures, null, 2));
process.exit(failed ? 1 : 0);
