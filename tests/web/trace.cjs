// Where the page's frame goes in headless Chromium with its software GL: the WebGL calls the
// game makes per frame (counted by wrapping the context's methods for a few seconds), then a
// Chromium trace of play on a course summed per thread (wall and CPU milliseconds per frame)
// with the longest events of the GPU process's main thread.
//   node trace.cjs URL [LEVEL] [SECONDS]    prints a summary; the trace itself goes to $TRACE_FILE
//                                           (default trace.json in the working folder)
const puppeteer = require('puppeteer-core');
const fs = require('fs');

const [url, level = '45', seconds = '3'] = process.argv.slice(2);
const traceFile = process.env.TRACE_FILE || 'trace.json';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function openCourse(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 412, height: 915, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
  await page.goto(`${url}?args=--level%20${level}`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.firstFrameAt, { timeout: 60000 });
  await page.waitForFunction(() => { const s = Module.gameState(); return s && s.scene === 'Gameplay'; }, { timeout: 30000 });
  await sleep(4000);  // the course's opening camera pass
  return page;
}

// The context's calls per frame, and the bytes handed to buffer uploads.
async function countCalls(page, ms) {
  return page.evaluate(async (ms) => {
    const gl = Module.ctx || GLctx;
    const calls = {};
    let bufferBytes = 0;
    for (const name of Object.getOwnPropertyNames(WebGL2RenderingContext.prototype)) {
      const original = gl[name];
      if (typeof original !== 'function' || name === 'constructor') continue;
      gl[name] = function (...args) {
        calls[name] = (calls[name] || 0) + 1;
        // (target, data or offset, ..., source offset, length): the heap's view with a length,
        // or a view of its own.
        if (name === 'bufferData' || name === 'bufferSubData') {
          const view = args.find((a) => a && a.byteLength !== undefined);
          if (view) bufferBytes += args.length >= 5 ? args[4] : view.byteLength;
        }
        return original.apply(gl, args);
      };
    }
    const first = Module.framesDrawn();
    await new Promise((r) => setTimeout(r, ms));
    const frames = Module.framesDrawn() - first;
    const perFrame = {};
    let total = 0;
    for (const [name, n] of Object.entries(calls)) { perFrame[name] = Math.round((n / frames) * 10) / 10; total += n; }
    return { frames, callsPerFrame: Math.round(total / frames), bufferBytesPerFrame: Math.round(bufferBytes / frames),
             perFrame, context: gl.getContextAttributes() };
  }, ms);
}

// Complete events summed per thread, counting only those not inside another of the same thread.
function summarise(events, frames) {
  const threadName = new Map();
  const processName = new Map();
  for (const e of events) {
    if (e.ph !== 'M') continue;
    if (e.name === 'thread_name') threadName.set(`${e.pid}:${e.tid}`, e.args.name);
    if (e.name === 'process_name') processName.set(e.pid, e.args.name);
  }
  const complete = events.filter((e) => e.ph === 'X').sort((a, b) => a.pid - b.pid || a.tid - b.tid || a.ts - b.ts);
  const threads = new Map();
  let key = null;
  let openUntil = -1;
  for (const e of complete) {
    const k = `${e.pid}:${e.tid}`;
    if (k !== key) { key = k; openUntil = -1; }
    if (e.ts < openUntil) continue;
    openUntil = e.ts + (e.dur || 0);
    const t = threads.get(k) || { name: `${processName.get(e.pid) || e.pid} ${threadName.get(k) || e.tid}`, wall: 0, cpu: 0 };
    t.wall += (e.dur || 0) / 1000;
    t.cpu += (e.tdur || 0) / 1000;
    threads.set(k, t);
  }
  const perFrame = (ms) => Math.round((ms / frames) * 100) / 100;
  const busiest = [...threads.values()].sort((a, b) => b.wall - a.wall).slice(0, 8)
    .map((t) => ({ thread: t.name, wallMsPerFrame: perFrame(t.wall), cpuMsPerFrame: perFrame(t.cpu) }));
  const gpuMain = new Map();
  for (const e of complete) {
    if (threadName.get(`${e.pid}:${e.tid}`) !== 'CrGpuMain') continue;
    const s = gpuMain.get(e.name) || { wall: 0, cpu: 0 };
    s.wall += (e.dur || 0) / 1000;
    s.cpu += (e.tdur || 0) / 1000;
    gpuMain.set(e.name, s);
  }
  const gpuMainEvents = [...gpuMain.entries()].sort((a, b) => b[1].wall - a[1].wall).slice(0, 10)
    .map(([name, s]) => ({ event: name, wallMsPerFrame: perFrame(s.wall), cpuMsPerFrame: perFrame(s.cpu) }));
  return { busiest, gpuMainEvents };
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  try {
    const page = await openCourse(browser);
    await page.tracing.start({ path: traceFile, categories: ['toplevel', 'gpu', 'viz', 'cc', 'benchmark', '__metadata'] });
    const first = await page.evaluate(() => Module.framesDrawn());
    await sleep(Number(seconds) * 1000);
    const frames = (await page.evaluate(() => Module.framesDrawn())) - first;
    await page.tracing.stop();
    const calls = await countCalls(page, Number(seconds) * 1000);
    const trace = JSON.parse(fs.readFileSync(traceFile, 'utf8'));
    const summary = summarise(trace.traceEvents || trace, frames);
    console.log(JSON.stringify({ level: Number(level), tracedFrames: frames,
                                 fps: Math.round((frames / Number(seconds)) * 10) / 10, ...summary, calls }, null, 1));
  } finally {
    await browser.close();
  }
})().catch((e) => { console.error(e.message); process.exit(1); });
