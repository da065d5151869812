// The page's figures in headless Chromium with its software GL (SwiftShader): the time from
// navigation to the first frame drawn on a first visit (median of several, each in a fresh
// profile), and the frames per second the browser's frame callback reaches on a course.
//   node bench.cjs URL [LEVEL] [SECONDS]    prints one JSON object
const puppeteer = require('puppeteer-core');

const [url, level = '45', seconds = '10'] = process.argv.slice(2);
const LOADS = 5;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
}

async function open(browser, address, scale) {
  const context = await browser.createBrowserContext();  // a first visit: nothing cached
  const page = await context.newPage();
  await page.setViewport({ width: 412, height: 915, isMobile: true, hasTouch: true, deviceScaleFactor: scale });
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.firstFrameAt, { timeout: 60000 });
  return { page, context };
}

async function fps(browser, scale) {
  const { page, context } = await open(browser, `${url}?args=--level%20${level}`, scale);
  await page.waitForFunction(() => { const s = Module.gameState(); return s && s.scene === 'Gameplay'; }, { timeout: 30000 });
  await sleep(4000);  // the course's opening camera pass, then play as it stands
  const before = await page.evaluate(() => [Module.framesDrawn(), performance.now(), Module.frameMilliseconds()]);
  await sleep(Number(seconds) * 1000);
  const after = await page.evaluate(() => [Module.framesDrawn(), performance.now(), Module.frameMilliseconds()]);
  const course = await page.evaluate(() => Module.gameState().level.course);
  await context.close();
  const frames = after[0] - before[0];
  return { course, fps: Math.round((frames * 1000 / (after[1] - before[1])) * 10) / 10,
           mainThreadMsPerFrame: Math.round(((after[2] - before[2]) / frames) * 100) / 100 };
}

(async () => {
  const browser = await launch();
  try {
    const firstFrames = [];
    for (let i = 0; i < LOADS; i++) {
      const { page, context } = await open(browser, url, 1);
      firstFrames.push(Math.round(await page.evaluate(() => Module.firstFrameAt)));
      await context.close();
    }
    firstFrames.sort((a, b) => a - b);
    const phone = await fps(browser, 1);
    const dense = await fps(browser, 2.625);
    console.log(JSON.stringify({
      firstFrameMs: { median: firstFrames[Math.floor(LOADS / 2)], all: firstFrames },
      level: Number(level),
      course: phone.course,
      at412x915: phone,
      at412x915Dpr2625: dense,
    }));
  } finally {
    await browser.close();
  }
})().catch((e) => { console.error(e.message); process.exit(1); });
