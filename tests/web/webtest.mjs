// The web build's tests in Debian's Chromium (headless, SwiftShader's GL), driven by
// puppeteer-core, against the dev server (host/web/serve.py) and the configuration server
// (tools/config-server/serve.py) on 127.0.0.1. One case a run:
//
//   node tests/web/webtest.mjs CASE --site DIR [--launcher PATH]
//
// Every wait is for a page event or flag with a deadline; none is a sleep.
import {spawn, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

// Loaded once the web build is known to be there, so a missing build is a skip.
let puppeteer = null;
const kSkipStatus = 77;

const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const kChromium = '/usr/bin/chromium';
const kSeed = '11';
// Deadlines, not timings: a scripted run steps 60 frames a second of its game time, so
// the juice play-through (a minute of game) needs a few minutes on a loaded machine.
const kPlaythroughDeadlineMs = 420_000;
const kShortRunDeadlineMs = 120_000;
const kServerStartDeadlineMs = 20_000;
// Shots of the page and the desktop are the same scene drawn by two GL stacks: a pixel
// counts as different beyond this much in a channel, and only a few may.
const kChannelTolerance = 40;
const kMaxDifferentPixelFraction = 0.02;
// However the configuration server fails, the splash leaves by then (game seconds).
const kSplashDeadlineSeconds = 10;
const kFrameSeconds = 1 / 60;  // the splash leaves in the frame that reaches its deadline

function parseArguments() {
  const [testCase, ...rest] = process.argv.slice(2);
  const options = {testCase};
  for (let i = 0; i < rest.length; i += 2) options[rest[i].replace(/^--/, '')] = rest[i + 1];
  if (!options.site) throw new Error('webtest: --site DIR (build/web/site) is needed');
  return options;
}

function scratchFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'plumcrest-web-'));
}

// Starts a server process and resolves with the first line matching `ready`.
function startProcess(command, args, ready) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, {stdio: ['ignore', 'pipe', 'inherit']});
    let output = '';
    const timer = setTimeout(() => reject(new Error(`${command} did not start`)),
                             kServerStartDeadlineMs);
    child.stdout.on('data', chunk => {
      output += chunk;
      const match = ready.exec(output);
      if (match) {
        clearTimeout(timer);
        resolve({child, match});
      }
    });
    child.on('exit', code => reject(new Error(`${command} exited with ${code}: ${output}`)));
  });
}

async function startDevServer(site, extra = []) {
  const {child, match} = await startProcess(
      'python3', [path.join(kRepository, 'host/web/serve.py'), '--root', site, '--port', '0',
                  '--scripts', kRepository, ...extra],
      /Plumcrest: (http:\/\/127\.0\.0\.1:\d+\/)/);
  return {child, url: match[1]};
}

async function startConfigServer(extra = []) {
  const {child, match} = await startProcess(
      'python3', [path.join(kRepository, 'tools/config-server/serve.py'), '--port', '0', ...extra],
      /PORT (\d+)/);
  return {child, url: `http://127.0.0.1:${match[1]}`};
}

async function launchBrowser(viewport = {width: 1024, height: 768, deviceScaleFactor: 1}, extra = {}) {
  return puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    defaultViewport: viewport,
    userDataDir: extra.userDataDir,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--autoplay-policy=no-user-gesture-required'],
  });
}

async function waitForDone(page, deadlineMs) {
  await page.waitForFunction('window.plumcrestDone === true', {timeout: deadlineMs, polling: 500});
  return page.evaluate(() => ({
    result: window.plumcrestResult,
    scenes: window.plumcrestScenes,
    sceneTimes: window.plumcrestSceneTimes,
    moments: window.plumcrestMoments,
  }));
}

function scriptUrl(server, relative, query = '') {
  return `${server.url}?seed=${kSeed}&script=/scripts/${relative}${query}`;
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

function readHostLog(file) {
  if (!fs.existsSync(file)) return [];
  return fs.readFileSync(file, 'utf8').split('\n').filter(line => line.trim()).map(line => JSON.parse(line));
}

// The analytics calls of a host log as "method:arg|arg", as the desktop's e2e tests read them.
function analyticsCalls(entries) {
  return entries.filter(entry => entry.class === 'GoogleAnalytics' || /^GASend/.test(entry.method))
      .map(entry => `${entry.method}:${(entry.args || []).join('|')}`);
}

// Fraction of pixels differing beyond the tolerance, decoded by the browser itself.
async function differentPixelFraction(page, first, second) {
  return page.evaluate(async (a, b, tolerance) => {
    const pixels = async base64 => {
      const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
      const bitmap = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let different = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      for (let c = 0; c < 3; ++c) {
        if (Math.abs(x.data[i + c] - y.data[i + c]) > tolerance) {
          ++different;
          break;
        }
      }
    }
    return different / (x.width * x.height);
  }, fs.readFileSync(first).toString('base64'), fs.readFileSync(second).toString('base64'),
  kChannelTolerance);
}

function runDesktop(launcher, script, folder, extra = []) {
  const run = spawnSync(launcher, ['--headless', '--size', '1024x768', '--seed', kSeed, '--draw', 'shots',
                                   '--data-dir', path.join(folder, 'data'), '--gallery', path.join(folder, 'gallery'),
                                   '--shots', path.join(folder, 'shots'), '--script', script, ...extra],
                        {encoding: 'utf8', timeout: kPlaythroughDeadlineMs});
  check(run.status === 0, `the desktop launcher failed (${run.status}): ${run.stderr}`);
}

const cases = {
  // The juice play-through in the page: the end scene with the desktop's shots and host log.
  async playthrough(options, browser, folder) {
    check(options.launcher, 'webtest: playthrough compares with the desktop: --launcher PATH');
    const script = 'tests/e2e/juice_playthrough.script';
    runDesktop(options.launcher, path.join(kRepository, script), path.join(folder, 'desktop'), ['--ads', 'fill']);
    const web = path.join(folder, 'web');
    const server = await startDevServer(options.site, ['--shots', path.join(web, 'shots'),
                                                       '--host-log', path.join(web, 'host.jsonl')]);
    try {
      const page = await browser.newPage();
      await page.goto(scriptUrl(server, script, '&ads=fill'));
      const run = await waitForDone(page, kPlaythroughDeadlineMs);
      check(run.result.finished, `the script did not finish: ${run.result.reason}`);
      check(run.scenes.some(scene => scene.includes('EndGameScene')),
            `the end scene was not reached: ${run.scenes.join(', ')}`);
      const desktopShots = fs.readdirSync(path.join(folder, 'desktop/shots')).sort();
      const webShots = fs.readdirSync(path.join(web, 'shots')).sort();
      check(JSON.stringify(desktopShots) === JSON.stringify(webShots),
            `shots differ: desktop ${desktopShots}, web ${webShots}`);
      let worst = 0;
      for (const shot of desktopShots) {
        const fraction = await differentPixelFraction(page, path.join(folder, 'desktop/shots', shot),
                                                      path.join(web, 'shots', shot));
        check(fraction <= kMaxDifferentPixelFraction,
              `${shot}: ${(fraction * 100).toFixed(2)} % of the pixels differ from the desktop's`);
        worst = Math.max(worst, fraction);
      }
      console.log(`web playthrough: ${desktopShots.length} shots, at most ${(worst * 100).toFixed(3)} % of pixels off`);
      const desktopCalls = analyticsCalls(readHostLog(path.join(folder, 'desktop/data/host.jsonl')));
      const webCalls = analyticsCalls(readHostLog(path.join(web, 'host.jsonl')));
      check(JSON.stringify(desktopCalls) === JSON.stringify(webCalls),
            `host-log events differ:\n desktop ${desktopCalls.join('\n  ')}\n web ${webCalls.join('\n  ')}`);
    } finally {
      server.child.kill();
    }
  },

  // A real touch (DevTools touch events) on the promotional scene's play button and then on
  // PLAY reaches the kitchen, after the privacy notice was accepted in an earlier visit.
  async touch(options, browser) {
    const server = await startDevServer(options.site);
    try {
      const page = await browser.newPage();
      await page.goto(scriptUrl(server, 'tests/e2e/storage_accept.script'));
      await waitForDone(page, kShortRunDeadlineMs);
      await page.goto(server.url);
      const cdp = await page.createCDPSession();
      // A point of the script's kind (fractions from the lower-left) touched and lifted.
      const touch = async (x, y) => {
        const point = {x: x * 1024, y: (1 - y) * 768};
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      };
      const sceneShown = name => page.waitForFunction(
          n => window.plumcrestScenes.some(scene => scene.includes(n)), {timeout: kShortRunDeadlineMs, polling: 100}, name);
      // A button takes touches once its scene has come in: touch until the next one shows.
      const touchUntil = async (x, y, name) => {
        const deadline = Date.now() + kShortRunDeadlineMs;
        while (Date.now() < deadline) {
          await touch(x, y);
          try {
            await sceneShown(name).then(() => true);
            return;
          } catch (error) {
            if (error.name !== 'TimeoutError') throw error;
          }
        }
        throw new Error(`touching (${x}, ${y}) never reached ${name}`);
      };
      await sceneShown('PlayGameScene');
      await touchUntil(0.605, 0.586, 'MainMenuScene');
      await touchUntil(0.67, 0.3, 'DecorationScene');
    } finally {
      server.child.kill();
    }
  },

  // The privacy acceptance of one visit is there after a reload: the second run's main menu
  // never shows the notice.
  async reload(options, browser) {
    const server = await startDevServer(options.site);
    try {
      const page = await browser.newPage();
      const accept = scriptUrl(server, 'tests/e2e/storage_accept.script');
      await page.goto(accept);
      const first = await waitForDone(page, kShortRunDeadlineMs);
      check(first.scenes.some(scene => scene.includes('PelkoPrivacyPolicyX')),
            `a new player saw no privacy notice: ${first.scenes.join(', ')}`);
      await page.reload();
      const second = await waitForDone(page, kShortRunDeadlineMs);
      check(second.scenes.some(scene => scene.includes('MainMenuScene')),
            `the reloaded page did not reach the main menu: ${second.scenes.join(', ')}`);
      check(!second.scenes.some(scene => scene.includes('PelkoPrivacyPolicyX')),
            `after a reload the privacy notice showed again: ${second.scenes.join(', ')}`);
    } finally {
      server.child.kill();
    }
  },

  // Against the configuration server a good answer is cached (ads.data) and the promoted
  // games' icons are saved in the data folder, which the page sends to the dev server; an
  // answer over the body cap or cut off halfway is never cached.
  async server(options, browser, folder) {
    const cases = [
      {fault: 'none', cached: true, icons: 3},
      {fault: 'huge', cached: false, icons: 0},
      {fault: 'cut', cached: false, icons: 0},
    ];
    for (const {fault, cached, icons} of cases) {
      const config = await startConfigServer(['--fault', fault]);
      const files = path.join(folder, 'files-' + fault);
      const server = await startDevServer(options.site, ['--files', files]);
      try {
        const page = await browser.newPage();
        await page.goto(scriptUrl(server, 'tests/web/accept_then_wait.script',
                                  `&server=${encodeURIComponent(config.url)}`));
        await waitForDone(page, kShortRunDeadlineMs);
        // The next case starts as a new player again.
        await page.goto('about:blank');
        const cdp = await page.createCDPSession();
        await cdp.send('Storage.clearDataForOrigin', {origin: server.url.replace(/\/$/, ''), storageTypes: 'all'});
        await page.close();
        const saved = fs.existsSync(files) ? fs.readdirSync(files) : [];
        const answer = saved.includes('ads.data') ? fs.readFileSync(path.join(files, 'ads.data'), 'utf8') : '';
        // The served answer names its own address in its icons' addresses.
        check(answer.includes(config.url.replace('http://', '')) === cached,
              `${fault}: the server's answer ${cached ? 'was not' : 'was'} cached: ${answer.slice(0, 120)}`);
        const pictures = saved.filter(name => name.endsWith('.png'));
        check(pictures.length === icons, `${fault}: ${icons} icons expected, saved: ${saved}`);
        for (const icon of pictures) {
          const bytes = fs.readFileSync(path.join(files, icon));
          check(bytes.subarray(1, 4).toString() === 'PNG', `${fault}: ${icon} is not a PNG`);
        }
      } finally {
        server.child.kill();
        config.child.kill();
      }
    }
  },

  // Served without the isolation headers the page says so in its sentence.
  async isolation(options, browser) {
    const server = await startDevServer(options.site, ['--no-isolation']);
    try {
      const page = await browser.newPage();
      await page.goto(server.url);
      await page.waitForFunction(
          () => !document.getElementById('message').hidden, {timeout: kShortRunDeadlineMs});
      const text = await page.$eval('#message', element => element.textContent);
      check(/Cross-Origin-Opener-Policy: same-origin/.test(text) &&
            /Cross-Origin-Embedder-Policy: require-corp/.test(text), `the page said: ${text}`);
    } finally {
      server.child.kill();
    }
  },

  // A configuration server that never answers does not hold the splash past 10 s, for a
  // player who accepted the privacy notice before (only then does the game ask it).
  async silent(options, browser, folder) {
    const requests = path.join(folder, 'requests.jsonl');
    const config = await startConfigServer(['--fault', 'never', '--record', requests]);
    const server = await startDevServer(options.site);
    try {
      const page = await browser.newPage();
      await page.goto(scriptUrl(server, 'tests/e2e/storage_accept.script'));
      await waitForDone(page, kShortRunDeadlineMs);
      await page.goto(scriptUrl(server, 'tests/web/wait_past_the_splash.script',
                                `&server=${encodeURIComponent(config.url)}`));
      const run = await waitForDone(page, kShortRunDeadlineMs);
      const left = run.sceneTimes.find(([, scene]) => !scene.includes('LoadingScene'));
      check(left, `the splash never left: ${run.scenes.join(', ')}`);
      check(left[0] <= kSplashDeadlineSeconds + kFrameSeconds, `the splash left only after ${left[0]} s of game time`);
      check(fs.existsSync(requests), 'the game never asked the silent server');
    } finally {
      server.child.kill();
      config.child.kill();
    }
  },
};

async function main() {
  const options = parseArguments();
  const testCase = cases[options.testCase];
  if (!testCase) throw new Error(`webtest: unknown case ${options.testCase}; one of ${Object.keys(cases)}`);
  if (!fs.existsSync(path.join(options.site, 'plumcrest.wasm'))) {
    console.log(`web ${options.testCase}: skipped: no web build in ${options.site} (scripts/web --build makes it)`);
    process.exit(kSkipStatus);
  }
  try {
    puppeteer = (await import('puppeteer-core')).default;
  } catch (error) {
    throw new Error('puppeteer-core is missing: run npm ci in tests/web (scripts/test does)');
  }
  const folder = scratchFolder();
  const browser = await launchBrowser(undefined, {userDataDir: path.join(folder, 'profile')});
  try {
    await testCase(options, browser, folder);
  } finally {
    await browser.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
  console.log(`web ${options.testCase}: passed`);
}

main().catch(error => {
  console.error(`web ${process.argv[2]}: FAILED: ${error.message}`);
  process.exit(1);
});
