// The game's page in a real headless browser (Debian's chromium, WebGL under SwiftShader):
//  1. the demo script played through the page: every screenshot it takes matches the desktop build's
//     screenshot of the same moment, and the Web Audio context runs;
//  2. a real mouse click on the title's start button enters the skin-care room;
//  3. the sound waits for the player's first gesture when the browser asks for one.
// It prints the page's load time, frame times and size. Exit status 0 when all pass.
//
//   node run.mjs --site DIR --desktop-shots DIR --script FILE [--out DIR] [--chromium PATH]
import { comparePictures } from './compare.mjs';
import { launchBrowser } from './browser.mjs';
import { serveFolder } from '../../web/serve.mjs';

import fs from 'node:fs';
import path from 'node:path';
import { PNG } from 'pngjs';

const options = parseArguments(process.argv.slice(2));
const failures = [];
const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok)
        failures.push(what);
};

function parseArguments(args) {
    const known = { '--site': 'site', '--desktop-shots': 'desktopShots', '--script': 'script', '--out': 'out',
                    '--chromium': 'chromium' };
    const parsed = { out: 'web-test-output' };
    for (let i = 0; i < args.length; i += 2) {
        if (!(args[i] in known) || i + 1 >= args.length) {
            console.error(`run.mjs: unknown or incomplete option ${args[i]}`);
            process.exit(2);
        }
        parsed[known[args[i]]] = args[i + 1];
    }
    for (const needed of ['site', 'desktopShots', 'script'])
        if (!parsed[needed]) {
            console.error(`run.mjs: --${needed.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase())} is needed`);
            process.exit(2);
        }
    return parsed;
}

// The screenshots the script takes, in order.
function screenshotsOf(scriptFile) {
    return fs.readFileSync(scriptFile, 'utf8').split('\n')
        .map((line) => line.replace(/#.*/, '').trim().split(/\s+/))
        .filter((words) => words[0] === 'screenshot' && words.length === 2)
        .map((words) => words[1]);
}

async function openPage(browser, address) {
    const page = await browser.newPage();
    await page.setViewport({ width: 768, height: 1024, deviceScaleFactor: 1 });
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => {
        if (message.type() === 'error')
            errors.push(message.text());
    });
    await page.goto(address, { waitUntil: 'load' });
    await page.waitForFunction(() => window.velviraPage.timings.ready !== null || window.velviraPage.ended,
                               { timeout: 120000 });
    return { page, errors };
}

async function frameStats(page) {
    return JSON.parse(await page.evaluate(() => Module.ccall('velvira_frame_stats', 'string', [], [])));
}

// Milliseconds between the browser's animation frames over a second of play.
async function animationFrameTimes(page) {
    return page.evaluate(() => new Promise((resolve) => {
        const times = [];
        const frame = (now) => {
            times.push(now);
            if (now - times[0] < 1000)
                requestAnimationFrame(frame);
            else
                resolve(times.slice(1).map((t, i) => t - times[i]));
        };
        requestAnimationFrame(frame);
    }));
}

function summary(numbers) {
    const sorted = [...numbers].sort((a, b) => a - b);
    const mean = sorted.reduce((sum, n) => sum + n, 0) / Math.max(1, sorted.length);
    return { mean: mean.toFixed(1), median: (sorted[sorted.length >> 1] ?? 0).toFixed(1),
             worst: (sorted[sorted.length - 1] ?? 0).toFixed(1) };
}

async function playDemo(browser, origin) {
    // The photo the demo saves is offered as a download: it lands here.
    const downloads = path.resolve(options.out, 'downloads');
    fs.rmSync(downloads, { recursive: true, force: true });
    fs.mkdirSync(downloads, { recursive: true });
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    const { page, errors } = await openPage(browser, `${origin}/?script=demo.script&seed=1`);
    await page.waitForFunction(() => window.velviraPage.timings.firstFrame !== null, { timeout: 60000 });
    const timings = await page.evaluate(() => window.velviraPage.timings);
    console.log(`load: the game's files loaded and compiled ${timings.ready.toFixed(0)} ms after the page ` +
                `was opened, its first frame at ${timings.firstFrame.toFixed(0)} ms`);
    await page.waitForFunction(() => window.velviraPage.script || window.velviraPage.ended,
                               { timeout: 300000, polling: 250 });
    const outcome = await page.evaluate(() => ({ script: window.velviraPage.script, ended: window.velviraPage.ended }));
    check(outcome.script && outcome.script.error === '', `the demo script played in the page${
        outcome.script ? (outcome.script.error ? ': ' + outcome.script.error : '') : ': ' + outcome.ended}`);
    const stats = await frameStats(page);
    console.log(`frames during the demo: ${stats.steps} steps of 1/60 s in ${stats.ticks} animation frames, ` +
                `${(stats.busyMs / Math.max(1, stats.ticks)).toFixed(1)} ms of game and drawing each ` +
                `(longest ${stats.longestMs.toFixed(1)} ms)`);
    const intervals = summary(await animationFrameTimes(page));
    console.log(`animation frames after it: mean ${intervals.mean} ms, median ${intervals.median} ms, worst ${intervals.worst} ms`);

    fs.mkdirSync(options.out, { recursive: true });
    for (const name of screenshotsOf(options.script)) {
        const base64 = await page.evaluate((file) => {
            try {
                const bytes = Module.FS.readFile('/shots/' + file);
                let text = '';
                for (let i = 0; i < bytes.length; i += 32768)
                    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 32768));
                return btoa(text);
            } catch (error) {
                return null;
            }
        }, name);
        if (base64 === null) {
            check(false, `${name}: the page wrote no screenshot`);
            continue;
        }
        const webFile = path.join(options.out, name);
        fs.writeFileSync(webFile, Buffer.from(base64, 'base64'));
        const result = comparePictures(webFile, path.join(options.desktopShots, name),
                                       path.join(options.out, name.replace(/\.png$/, '.diff.png')));
        check(result.ok, `${name}: ${result.description}`);
    }
    const photo = path.join(downloads, 'velvira-0001.png');
    for (let tries = 0; !fs.existsSync(photo) && tries < 25; ++tries)
        await new Promise((resolve) => setTimeout(resolve, 200));
    const photoBytes = fs.existsSync(photo) ? fs.readFileSync(photo) : Buffer.alloc(0);
    check(photoBytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])),
          `the saved photo is offered as a download (${fs.readdirSync(downloads).join(', ') || 'none'})`);
    // The comparison tells moments apart: the title is not the logo.
    const control = comparePictures(path.join(options.out, 'title.png'), path.join(options.desktopShots, 'logo.png'));
    check(!control.ok, `the comparison sees the title differ from the logo (${control.description})`);
    const audio = await page.evaluate(() => {
        const context = typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx : null;
        return context ? { state: context.state, time: context.currentTime } : null;
    });
    check(audio !== null && audio.state === 'running' && audio.time > 0,
          `the Web Audio context runs (${audio ? audio.state + ' at ' + audio.time.toFixed(1) + ' s' : 'none'})`);
    check(errors.length === 0, `no errors in the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
    await page.close();
}

async function dumpedState(page) {
    return JSON.parse(await page.evaluate(() => Module.ccall('velvira_state', 'string', [], [])));
}

// The class of the running scene's layer: StartScene for the title, GameScene for the rooms.
const screenOf = (state) => state.scene.children[0]?.class;

// The page point of a world point of the game (origin bottom-left, in canvas pixels).
async function pagePoint(page, world) {
    return page.evaluate(([x, y]) => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        return { x: box.left + x * box.width / canvas.width, y: box.top + (canvas.height - y) * box.height / canvas.height };
    }, world);
}

// The canvas as the page shows it, through the browser's own screenshot.
async function canvasPicture(page) {
    const canvas = await page.$('#canvas');
    return PNG.sync.read(Buffer.from(await canvas.screenshot({ type: 'png' })));
}

// Pixels of the title that no particle or butterfly reaches: the curtain left and right.
const kSteadyTitlePoints = [[40, 40], [700, 500]];

function steadyPixels(picture) {
    return kSteadyTitlePoints.map(([x, y]) => [...picture.data.subarray((y * picture.width + x) * 4, (y * picture.width + x) * 4 + 3)]);
}

// The browser takes the WebGL context away and gives it back: the title is drawn as before.
async function contextComesBack(page) {
    await new Promise((resolve) => setTimeout(resolve, 1500)); // past the title's fade-in
    const before = steadyPixels(await canvasPicture(page));
    await page.evaluate(() => new Promise((resolve) => {
        const lose = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context');
        lose.loseContext();
        setTimeout(() => { lose.restoreContext(); setTimeout(resolve, 500); }, 300);
    }));
    const after = steadyPixels(await canvasPicture(page));
    const same = before.every((pixel, i) => pixel.every((v, c) => Math.abs(v - after[i][c]) <= 2));
    check(same && before.some((pixel) => pixel.some((v) => v > 20)),
          `the title is drawn again after the WebGL context was lost and given back (${JSON.stringify(before)} then ${JSON.stringify(after)})`);
}

async function clickStart(browser, origin) {
    const { page, errors } = await openPage(browser, `${origin}/?seed=1`);
    await page.waitForFunction(() => Module.ccall('velvira_node_centre', 'string', ['string'], ['begin2_start']) !== '',
                               { timeout: 60000, polling: 100 });
    const before = await dumpedState(page);
    check(screenOf(before) === 'StartScene', `the title is on stage before the click (${screenOf(before)})`);
    await contextComesBack(page);
    const centre = (await page.evaluate(() => Module.ccall('velvira_node_centre', 'string', ['string'], ['begin2_start'])))
        .split(' ').map(Number);
    const at = await pagePoint(page, centre);
    await page.mouse.click(at.x, at.y);
    await page.waitForFunction(() => {
        const state = JSON.parse(Module.ccall('velvira_state', 'string', [], []));
        return state.scene.children[0]?.class === 'GameScene';
    }, { timeout: 60000, polling: 200 });
    const after = await dumpedState(page);
    check(screenOf(after) === 'GameScene' && after.state.houseIndex === 1,
          `a click on the start button enters the skin-care room (${screenOf(after)}, room ${after.state.houseIndex})`);
    check(errors.length === 0, `no errors in the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
    await page.close();
}

// Without the autoplay switch the browser holds the sound until the player touches the page. Puppeteer's
// evaluate counts as a gesture, so until the click the page is only asked through the debugging protocol.
async function soundWaitsForGesture(origin) {
    const browser = await launchBrowser(options.chromium, { autoplay: false });
    try {
        const page = await browser.newPage();
        const cdp = await page.createCDPSession();
        const ask = async (expression) =>
            (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
        const soundState = "typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none'";
        await page.goto(`${origin}/?seed=1`, { waitUntil: 'load' });
        let before = 'none';
        for (let tries = 0; before === 'none' && tries < 300; ++tries) {
            await new Promise((resolve) => setTimeout(resolve, 200));
            before = await ask(soundState);
        }
        const touched = await ask('navigator.userActivation.hasBeenActive');
        await page.mouse.click(5, 5);
        let after = before;
        for (let tries = 0; after !== 'running' && tries < 50; ++tries) {
            await new Promise((resolve) => setTimeout(resolve, 200));
            after = await ask(soundState);
        }
        check(!touched && before === 'suspended' && after === 'running',
              `the sound starts at the first gesture (before: ${before}${touched ? ', the page already touched' : ''}, after: ${after})`);
    } finally {
        await browser.close();
    }
}

function pageSize(site) {
    const sizes = {};
    for (const name of ['velvira.wasm', 'velvira.data', 'velvira.js', 'index.html', 'velvira-page.js', 'velvira.css'])
        sizes[name] = fs.statSync(path.join(site, name)).size;
    const total = Object.values(sizes).reduce((sum, n) => sum + n, 0);
    const mb = (n) => (n / 1048576).toFixed(2) + ' MiB';
    console.log(`page size: wasm ${mb(sizes['velvira.wasm'])}, data ${mb(sizes['velvira.data'])}, ` +
                `js ${mb(sizes['velvira.js'])}, all ${mb(total)}`);
}

const server = await serveFolder(options.site);
const origin = `http://127.0.0.1:${server.address().port}`;
console.log(`serving ${options.site} at ${origin}`);
pageSize(options.site);
const browser = await launchBrowser(options.chromium, { autoplay: true });
try {
    await playDemo(browser, origin);
    await clickStart(browser, origin);
} finally {
    await browser.close();
}
await soundWaitsForGesture(origin);
server.close();
if (failures.length) {
    console.log(`\n${failures.length} check(s) failed; the page's screenshots and differences are in ${options.out}`);
    process.exit(1);
}
console.log('\nall checks passed');
