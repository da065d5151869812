// The web build in headless Chromium at a phone's size with touch: the page loads without
// console errors and draws, level 1 is won by a touch drag on the ball (the bot's recorded
// winning shot), and after a reload the level it unlocked is still unlocked. The page is an
// installable offline app: Chromium finds nothing against installing it; with its server
// stopped a reload starts the game from the cache, level 2 still unlocked; a new build served
// is fetched in the background and runs at the start after, the progress kept; a second tab
// waits for the first to close, and the quit dialog's yes leaves the page.
//   node page_test.cjs PAGE_DIR SOLUTION_FILE [SHOTS_DIR]
// The page is served from a copy of PAGE_DIR (the test makes its "new build" there), by this
// script, so that it can stop the server and start it again on the same address.
// With SHOTS_DIR it also writes main-menu.png, level1-drag.png, settings.png (each with its
// banner), landscape.png, installability.png (and .json) and offline-levels.png there.
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [pageDir, solutionFile, shotsDir] = process.argv.slice(2);
const ROOT = path.resolve(__dirname, '..', '..');
let url = null;
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const VIEWPORT = { width: 412, height: 915, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
// The browser's own warnings that say nothing about the page.
const HARMLESS = [/Blocking on the main thread is very dangerous/];

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAIL'}: ${what}`);
  if (!ok) failures++;
  return ok;
}

const state = (page) => page.evaluate(() => Module.gameState());
const bannerUp = (s, kind) => !!(s.ads && s.ads.banners[kind] && s.ads.banners[kind].visible);
async function waitFor(page, what, predicate, timeoutMs) {
  const until = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < until) {
    last = await state(page);
    if (last && predicate(last)) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 600)}`);
}

async function tapButton(page, label, by = 'label') {
  const s = await state(page);
  const button = s.buttons.find((b) => b[by] === label && b.interactable);
  if (!button) throw new Error(`no button "${label}" on screen`);
  const r = button.rect;
  const [x, y] = await page.evaluate((x, y) => Module.toPage(x, y), r.x + r.w / 2, r.y + r.h / 2);
  // A finger stays down for a few frames, as a real tap does.
  await page.touchscreen.touchStart(x, y);
  await new Promise((r) => setTimeout(r, 120));
  await page.touchscreen.touchEnd();
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's server on 127.0.0.1: PORT 0 picks a free one the first time, later starts reuse
// it (the same origin keeps the same service worker and save).
let server = null;
async function startServer(folder, port) {
  server = childProcess.spawn('python3', [path.join(ROOT, 'scripts/lib/web_serve.py'), folder, String(port)],
                              { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /on (http:\/\/\S+)/.exec(text);
      if (m) resolve(m[1]);
    });
    server.on('exit', () => reject(new Error('the page\'s server stopped at its start')));
  });
  return address;
}
async function stopServer() {
  if (!server) return;
  const stopping = new Promise((r) => server.once('exit', r));
  server.kill();
  await stopping;
  server = null;
}

// Loads the page and waits for the game's first frame; a page that starts itself again (the
// switch to a new build) is waited through.
async function openPage(page) {
  await page.goto(url, { waitUntil: 'load' });
  const until = Date.now() + 60000;
  for (;;) {
    try {
      await page.waitForFunction(() => window.Module && Module.firstFrameAt, { timeout: 30000 });
      break;
    } catch (e) {
      if (Date.now() > until || !/context|navigat|detached/i.test(e.message)) throw e;
      await sleep(200);
    }
  }
  const firstFrame = await page.evaluate(() => Module.firstFrameAt);
  console.log(`first frame ${Math.round(firstFrame)} ms after the navigation started (build ${await runningBuild(page)})`);
}

const runningBuild = (page) => page.evaluate(() => Module.build);
// The service worker's caches and whether a new build waits, as the page sees them.
const offlineState = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return { caches: await caches.keys(), controlled: !!navigator.serviceWorker.controller,
           active: !!(registration && registration.active), waiting: !!(registration && registration.waiting),
           installing: !!(registration && registration.installing) };
});
async function waitForOffline(page, what, predicate, timeoutMs) {
  const until = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < until) {
    last = await offlineState(page);
    if (predicate(last)) return last;
    await sleep(200);
  }
  throw new Error(`timed out waiting for ${what}; last: ${JSON.stringify(last)}`);
}

// Every start after the first asks a returning player for a rating first: Later closes it.
// onMenu runs on the main menu before the level list opens.
async function levelTwoUnlocked(page, when, onMenu) {
  await waitFor(page, `the main menu ${when}`, (s) => s.menu && s.menu.currentState === 'MAINMENU' && s.menu.screen === 'MAINMENU', 20000);
  await waitFor(page, `the rating prompt ${when}`, (s) => s.menu.overlays.includes('RATEUS'), 10000);
  await tapButton(page, 'Later');
  await sleep(700);
  if (onMenu) await onMenu();
  await tapButton(page, 'Levels');
  const list = await waitFor(page, 'the level list', (s) => s.menu && s.menu.levelList, 10000);
  check(list.menu.levelList.unlocked.includes(1), `level 2 is still unlocked ${when} (unlocked: ${JSON.stringify(list.menu.levelList.unlocked)})`);
  return list;
}

async function main() {
  const solution = JSON.parse(fs.readFileSync(solutionFile, 'utf8'));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'minigolf-page-'));
  const served = fs.mkdtempSync(path.join(os.tmpdir(), 'minigolf-served-'));
  fs.cpSync(pageDir, served, { recursive: true });
  url = await startServer(served, Number(process.env.MINIGOLF_WEB_TEST_PORT || 0));
  const port = new URL(url).port;
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--no-first-run', '--no-default-browser-check'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport(VIEWPORT);
    const consoleErrors = [];
    page.on('console', (m) => {
      if (process.env.MINIGOLF_WEB_TEST_VERBOSE) console.log(`  page: ${m.type()}: ${m.text()}`);
      if (m.type() === 'error' && !HARMLESS.some((h) => h.test(m.text()))) consoleErrors.push(m.text());
      if (/\[error\]/.test(m.text())) consoleErrors.push(m.text());
    });
    page.on('pageerror', (e) => consoleErrors.push(`page error: ${e.message}`));
    page.on('requestfailed', (r) => consoleErrors.push(`request failed: ${r.url()}`));

    await openPage(page);
    check(await page.evaluate(() => self.crossOriginIsolated), 'the page is cross-origin isolated (threads)');
    const frames = await page.evaluate(() => Module.framesDrawn());
    check(frames >= 1, `the first frame is drawn (${frames} so far)`);

    await waitFor(page, 'the main menu', (s) => s.menu && s.menu.currentState === 'MAINMENU' && s.menu.screen === 'MAINMENU', 20000);
    await waitFor(page, "the main menu's banner", (s) => bannerUp(s, 'standard'), 10000);
    await new Promise((r) => setTimeout(r, 700));  // the menu's entrance animation
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'main-menu.png') });
    check(await page.evaluate(() => document.getElementById('save-problem').style.display !== 'block'),
          'no save problem is shown');

    // A phone held sideways gets the notice to turn it upright, and upright again the game.
    const turnNotice = () => page.evaluate(() => getComputedStyle(document.getElementById('turn-phone')).display);
    check(await turnNotice() === 'none', 'upright: no notice to turn the phone');
    await page.setViewport({ ...VIEWPORT, width: VIEWPORT.height, height: VIEWPORT.width });
    await new Promise((r) => setTimeout(r, 300));
    check(await turnNotice() !== 'none', 'sideways: the page asks to turn the phone upright');
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'landscape.png') });
    await page.setViewport(VIEWPORT);
    await new Promise((r) => setTimeout(r, 300));
    check(await turnNotice() === 'none', 'upright again: the notice is gone');

    await tapButton(page, 'Play');
    const audio = await page.waitForFunction(
      () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running', { timeout: 5000 })
      .then(() => true, () => false);
    check(audio, 'sound starts with the first touch');
    await waitFor(page, 'level 1 ready for a shot', (s) => s.scene === 'Gameplay' && s.ball && s.ball.state === 'Idle' &&
                  s.level && !s.level.preview && s.ball.screen, 30000);
    await new Promise((r) => setTimeout(r, 1000));  // the camera settles on the ball
    const inLevel = await waitFor(page, "the level's banner", (s) => bannerUp(s, 'adaptive'), 10000);
    check(!bannerUp(inLevel, 'standard') && !bannerUp(inLevel, 'native'), "the level shows its own banner alone");
    const savesBefore = await page.evaluate(() => Module.savesWritten || 0);

    const shot = solution.shots[0];
    const drag = await page.evaluate((a, p) => Module.shotDrag(a, p), shot.angle, shot.power);
    if (!check(!drag.error, `a drag for the recorded shot (${JSON.stringify(drag)})`)) return;
    // A finger: down on the ball, pulled back in steps, held a moment, lifted.
    const cdp = await page.createCDPSession();
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
    });
    // Touches reach the game in whole page pixels (about 2.6 of the game's each): the finger
    // goes to the nearest ones, or a ball off a pixel's centre would be aimed a degree askew.
    const [px, py] = drag.press.map(Math.round);
    const [dx, dy] = drag.drag.map(Math.round);
    await touch('touchStart', px, py);
    const steps = 12;
    for (let i = 1; i <= steps; i++) {
      await touch('touchMove', px + ((dx - px) * i) / steps, py + ((dy - py) * i) / steps);
      await new Promise((r) => setTimeout(r, 30));
    }
    await new Promise((r) => setTimeout(r, 250));
    const aiming = await state(page);
    check(aiming.ball && aiming.ball.state === 'Touched', `the ball is being aimed (${aiming.ball && aiming.ball.state})`);
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'level1-drag.png') });
    await touch('touchEnd');

    const won = await waitFor(page, 'the ball in the hole',
                              (s) => (s.level && s.level.state === 'BallIsInHole') || s.lost, 30000);
    check(won.level && won.level.state === 'BallIsInHole' && !won.lost, 'level 1 is won by the touch drag');
    await page.waitForFunction((n) => (Module.savesWritten || 0) > n, { timeout: 15000 }, savesBefore);

    // A new visit: the save comes back from IndexedDB.
    await openPage(page);
    await levelTwoUnlocked(page, 'after the reload', async () => {
      await tapButton(page, 'Header/Settings', 'path');
      await waitFor(page, "the settings' banner", (s) => s.menu.currentState === 'SETTINGS' && bannerUp(s, 'native') &&
                    !bannerUp(s, 'standard'), 10000);
      await sleep(700);
      if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'settings.png') });
      await tapButton(page, 'Header/Back', 'path');
      await waitFor(page, 'the main menu again', (s) => s.menu.currentState === 'MAINMENU' && !bannerUp(s, 'native'), 10000);
    });
    // The browser's back gesture is the game's back key: the level list does not stay.
    await page.evaluate(() => history.back());
    const back = await waitFor(page, 'the back key', (s) => s.menu && s.menu.currentState !== 'LEVELS', 10000)
      .catch(() => null);
    check(back !== null, `the browser's back gesture works as the back key (${back && back.menu.currentState})`);


    // A browser that refuses storage (IndexedDB throws, as some private modes do): the notice
    // shows and the game plays on without a save.
    const refusing = await browser.createBrowserContext();
    const refused = await refusing.newPage();
    await refused.setViewport(VIEWPORT);
    await refused.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => { throw new DOMException('storage refused for the test', 'SecurityError'); };
    });
    await openPage(refused);
    await waitFor(refused, 'the main menu without storage', (s) => s.menu && s.menu.currentState === 'MAINMENU', 20000);
    check(await refused.evaluate(() => document.getElementById('save-problem').style.display === 'block'),
          'a refused save is reported on screen while the game goes on');
    await refusing.close();

    // Installable: the manifest and the service worker pass Chromium's own check.
    const firstBuild = await runningBuild(page);
    const ready = await waitForOffline(page, 'the service worker with the build cached',
                                       (o) => o.active && o.controlled && o.caches.includes(`minigolf-${firstBuild}`), 60000);
    check(ready.caches.length === 1, `one build cached (${JSON.stringify(ready.caches)})`);
    const report = {
      installabilityErrors: (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors,
      manifest: await cdp.send('Page.getAppManifest'),
    };
    check(report.installabilityErrors.length === 0, `Chromium finds the page installable (${JSON.stringify(report.installabilityErrors)})`);
    check(report.manifest.errors.length === 0, `the manifest has no errors (${JSON.stringify(report.manifest.errors)})`);
    if (shotsDir) {
      fs.writeFileSync(path.join(shotsDir, 'installability.json'), JSON.stringify(report, null, 2));
      const sheet = await browser.newPage();
      await sheet.setViewport({ width: 900, height: 1000 });
      const parsed = report.manifest.data ? JSON.parse(report.manifest.data) : {};
      const icon = fs.readFileSync(path.join(served, 'icons/icon-192.png')).toString('base64');
      await sheet.setContent(`<body style="font:16px sans-serif;margin:24px">
        <h2>Chromium's installability report for ${url}</h2>
        <p>Page.getInstallabilityErrors: <b>${report.installabilityErrors.length} errors</b>
           ${JSON.stringify(report.installabilityErrors)}</p>
        <p>Page.getAppManifest errors: <b>${report.manifest.errors.length}</b> (${report.manifest.url})</p>
        <p>Service worker: active, controlling the page; caches: ${ready.caches.join(', ')}</p>
        <p><img src="data:image/png;base64,${icon}" style="vertical-align:middle;border-radius:32px">
           ${parsed.name} (${parsed.short_name}), display ${parsed.display}, orientation ${parsed.orientation}</p>
        <pre style="background:#eee;padding:12px">${report.manifest.data}</pre></body>`);
      await sheet.screenshot({ path: path.join(shotsDir, 'installability.png') });
      await sheet.close();
    }

    // Offline: the server stopped, a reload starts the game from the cache, progress kept.
    await stopServer();
    const offlineErrorsFrom = consoleErrors.length;
    await openPage(page);
    check(await runningBuild(page) === firstBuild, 'offline, the cached build starts');
    check(await page.evaluate(() => self.crossOriginIsolated), 'offline, the page is still cross-origin isolated');
    await levelTwoUnlocked(page, 'offline');
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'offline-levels.png') });
    // The service worker's update check cannot reach the stopped server: the only errors allowed.
    const offlineErrors = consoleErrors.splice(offlineErrorsFrom).filter((e) => !/sw\.js|service ?worker|Failed to fetch|ERR_CONNECTION_REFUSED/i.test(e));
    consoleErrors.push(...offlineErrors);

    // A new build served: the start that finds it runs the old one and fetches the new set in
    // the background; the start after runs the new one, on the same save.
    fs.appendFileSync(path.join(served, 'index.js'), '\n// the next build\n');
    childProcess.execFileSync('python3', [path.join(ROOT, 'app/web/offline_page.py'), served, path.join(ROOT, 'app/web')]);
    url = await startServer(served, port);
    await openPage(page);
    check(await runningBuild(page) === firstBuild, 'the start that finds a new build still runs the old one whole');
    const fetched = await waitForOffline(page, 'the new build fetched in the background',
                                         (o) => o.caches.length === 2 && o.active && !o.installing && !o.waiting, 60000);
    check(await runningBuild(page) === firstBuild && (await state(page)).frame > 0,
          'the old build plays on while the new one is fetched');
    await openPage(page);
    const secondBuild = await runningBuild(page);
    check(secondBuild !== firstBuild && fetched.caches.includes(`minigolf-${secondBuild}`),
          `the next start runs the new build (${firstBuild} -> ${secondBuild}; cached: ${JSON.stringify(fetched.caches)})`);
    await levelTwoUnlocked(page, 'on the new build');

    // A second tab on the same save waits: it says the game is open elsewhere, does not
    // start, and starts once the first tab is closed.
    const second = await browser.newPage();
    await second.setViewport(VIEWPORT);
    await second.goto(url, { waitUntil: 'load' });
    const waited = await second.waitForFunction(() => window.Module && Module.waitingForOtherTab === true, { timeout: 15000 })
      .then(() => true, () => false);
    check(waited && await second.evaluate(() => document.getElementById('status').textContent.includes('open in another tab')),
          'a second tab says the game is open in another tab');
    check(await second.evaluate(() => !Module.calledRun), 'and does not start while the first is open');
    await page.close();
    const started = await second.waitForFunction(() => Module.firstFrameAt, { timeout: 30000 }).then(() => true, () => false);
    check(started, 'it starts once the first tab is closed');

    // The quit dialog's yes leaves the game's page: back in the history, here to the blank
    // page the second tab was opened on.
    const leaving = second;
    await waitFor(leaving, 'the main menu to quit from', (s) => s.menu && s.menu.currentState === 'MAINMENU' && s.menu.screen === 'MAINMENU', 20000);
    // A later start asks for a rating first: the back gesture closes the prompt, the next one
    // asks to quit.
    await waitFor(leaving, 'the rating prompt to close', (s) => s.menu.overlays.includes('RATEUS'), 10000);
    await sleep(700);
    await leaving.evaluate(() => history.back());
    await waitFor(leaving, 'the rating prompt closed by the back gesture', (s) => !s.menu.overlays.includes('RATEUS'), 10000);
    await leaving.evaluate(() => history.back());
    await waitFor(leaving, 'the quit dialog', (s) => s.menu && s.menu.currentState === 'QUIT', 10000);
    await new Promise((r) => setTimeout(r, 500));  // the dialog's entrance
    await tapButton(leaving, 'Yes');
    const left = await new Promise((resolve) => {
      const until = Date.now() + 10000;
      (function poll() {
        if (leaving.url() === 'about:blank') resolve(true);
        else if (Date.now() > until) resolve(false);
        else setTimeout(poll, 100);
      })();
    });
    check(left, `the quit dialog's yes leaves the game's page (at ${leaving.url()})`);
    await leaving.close();

    check(consoleErrors.length === 0, `no console errors${consoleErrors.length ? ': ' + consoleErrors.join(' | ') : ''}`);
  } finally {
    await browser.close();
    await stopServer();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(served, { recursive: true, force: true });
  }
}

main().then(() => {
  console.log(failures ? `page test: ${failures} check(s) failed` : 'page test: all checks passed');
  process.exit(failures ? 1 : 0);
}, (e) => {
  console.log(`FAIL: ${e.message}`);
  process.exit(1);
});
