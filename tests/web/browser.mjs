// Debian's chromium, headless, drawing WebGL with SwiftShader: no display and no GPU needed.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

function chromiumPath(given) {
    for (const candidate of [given, '/usr/lib/chromium/chromium', '/usr/bin/chromium']) {
        if (candidate && fs.existsSync(candidate))
            return candidate;
    }
    throw new Error('no chromium found (Debian: apt-get install chromium, or give --chromium PATH)');
}

// `autoplay`: sound may start without a gesture of the player; otherwise it waits for one, as a browser
// of a person's does (headless chromium's own default lets it start).
export async function launchBrowser(given, { autoplay }) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velvira-chromium-'));
    const args = [
        '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
        '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
        '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
        '--disable-backgrounding-occluded-windows', '--disable-dev-shm-usage', `--user-data-dir=${profile}`,
    ];
    args.push(`--autoplay-policy=${autoplay ? 'no-user-gesture-required' : 'document-user-activation-required'}`);
    // Chromium's sandbox refuses to run as root.
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch({ executablePath: chromiumPath(given), headless: true, args,
                                             ignoreDefaultArgs: ['--headless'], protocolTimeout: 600000 });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    };
    return browser;
}
