// The web build in headless Chromium at a phone's size with touch: the page loads without
// console errors and draws, level 1 is won by a touch drag on the ball (the bot's recorded
// winning shot), after a reload the level it unlocked is still unlocked, and a second tab
// waits for the first to close.
//   node page_test.cjs URL SOLUTION_FILE [SHOTS_DIR]
// With SHOTS_DIR it also writes main-menu.png and level1-drag.png there.
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [url, solutionFile, shotsDir] = process.argv.slice(2);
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

async function tapButton(page, label) {
  const s = await state(page);
  const button = s.buttons.find((b) => b.label === label && b.interactable);
  if (!button) throw new Error(`no button "${label}" on screen`);
  const r = button.rect;
  const [x, y] = await page.evaluate((x, y) => Module.toPage(x, y), r.x + r.w / 2, r.y + r.h / 2);
  // A finger stays down for a few frames, as a real tap does.
  await page.touchscreen.touchStart(x, y);
  await new Promise((r) => setTimeout(r, 120));
  await page.touchscreen.touchEnd();
}

async function openPage(page) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.firstFrameAt, { timeout: 30000 });
  const firstFrame = await page.evaluate(() => Module.firstFrameAt);
  console.log(`first frame ${Math.round(firstFrame)} ms after the navigation started`);
}

async function main() {
  const solution = JSON.parse(fs.readFileSync(solutionFile, 'utf8'));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'minigolf-page-'));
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
    await new Promise((r) => setTimeout(r, 700));  // the menu's entrance animation
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'main-menu.png') });
    check(await page.evaluate(() => document.getElementById('save-problem').style.display !== 'block'),
          'no save problem is shown');

    await tapButton(page, 'Play');
    const audio = await page.waitForFunction(
      () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running', { timeout: 5000 })
      .then(() => true, () => false);
    check(audio, 'sound starts with the first touch');
    await waitFor(page, 'level 1 ready for a shot', (s) => s.scene === 'Gameplay' && s.ball && s.ball.state === 'Idle' &&
                  s.level && !s.level.preview && s.ball.screen, 30000);
    await new Promise((r) => setTimeout(r, 1000));  // the camera settles on the ball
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
    await waitFor(page, 'the main menu after the reload', (s) => s.menu && s.menu.currentState === 'MAINMENU' && s.menu.screen === 'MAINMENU', 20000);
    await new Promise((r) => setTimeout(r, 700));
    await tapButton(page, 'Levels');
    const list = await waitFor(page, 'the level list', (s) => s.menu && s.menu.levelList, 10000);
    check(list.menu.levelList.unlocked.includes(1), `level 2 is still unlocked after the reload (unlocked: ${JSON.stringify(list.menu.levelList.unlocked)})`);

    // The browser's back gesture is the game's back key: the level list does not stay.
    await page.evaluate(() => history.back());
    const back = await waitFor(page, 'the back key', (s) => s.menu && s.menu.currentState !== 'LEVELS', 10000)
      .catch(() => null);
    check(back !== null, `the browser's back gesture works as the back key (${back && back.menu.currentState})`);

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
    await second.close();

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

    check(consoleErrors.length === 0, `no console errors${consoleErrors.length ? ': ' + consoleErrors.join(' | ') : ''}`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => {
  console.log(failures ? `page test: ${failures} check(s) failed` : 'page test: all checks passed');
  process.exit(failures ? 1 : 0);
}, (e) => {
  console.log(`FAIL: ${e.message}`);
  process.exit(1);
});
