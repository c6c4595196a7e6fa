// Loading figures of the web build (not a test): headless Chromium against the dev server
// on 127.0.0.1, a new profile each run, the script that reaches the main menu. Prints the
// bytes fetched before the first frame, and the times from navigation to the first frame
// and to the main menu (the page's performance clock), the median of --runs N.
//
//   node tests/web/measure-loading.mjs --site build/web/site [--runs 5]
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const kScript = 'tests/e2e/storage_accept.script';

const options = {runs: '5'};
const rest = process.argv.slice(2);
for (let i = 0; i < rest.length; i += 2) options[rest[i].replace(/^--/, '')] = rest[i + 1];

const server = spawn('python3', [path.join(kRepository, 'host/web/serve.py'), '--root', options.site,
                                 '--port', '0', '--scripts', kRepository], {stdio: ['ignore', 'pipe', 'inherit']});
const url = await new Promise(resolve => server.stdout.on('data', chunk => {
  const match = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(chunk));
  if (match) resolve(match[1]);
}));

const median = values => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figures = {bytes: [], firstFrame: [], mainMenu: []};
for (let run = 0; run < Number(options.runs); ++run) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plumcrest-loading-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    defaultViewport: {width: 1024, height: 768, deviceScaleFactor: 1},
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const page = await browser.newPage();
  await page.goto(`${url}?seed=11&script=/scripts/${kScript}`);
  await page.waitForFunction('window.plumcrestDone === true', {timeout: 120_000, polling: 200});
  const measured = await page.evaluate(() => {
    const firstFrame = window.plumcrestMoments['first-frame'];
    const bytes = performance.getEntriesByType('resource')
        .filter(entry => entry.responseEnd <= firstFrame)
        .reduce((sum, entry) => sum + entry.transferSize, 0) +
        performance.getEntriesByType('navigation')[0].transferSize;
    return {bytes, firstFrame, mainMenu: window.plumcrestMoments['main-menu']};
  });
  for (const key of Object.keys(figures)) figures[key].push(measured[key]);
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
server.kill();
console.log(`bytes before the first frame: ${median(figures.bytes)}`);
console.log(`navigation to first frame: ${median(figures.firstFrame).toFixed(0)} ms ` +
            `(runs: ${figures.firstFrame.map(value => value.toFixed(0)).join(', ')})`);
console.log(`navigation to main menu: ${median(figures.mainMenu).toFixed(0)} ms ` +
            `(runs: ${figures.mainMenu.map(value => value.toFixed(0)).join(', ')})`);
