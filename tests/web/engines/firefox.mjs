// Firefox ESR driven over WebDriver BiDi by puppeteer, as the play scenario's driver: a browser
// for each device pixel ratio, a page of it for each group of tests. Its locale is the one LANG
// names once it is told to take the system's regional settings (it reads LANG itself: it needs
// no compiled glibc locale); its zone is TZ.
import puppeteer from 'puppeteer-core';

const executablePath = '/usr/bin/firefox-esr';

// The environment without any locale setting of the caller's, which would outrank LANG.
function environment({ locale, timeZone }) {
    const env = Object.fromEntries(Object.entries(process.env)
        .filter(([name]) => !name.startsWith('LC_') && name !== 'LANGUAGE'));
    return { ...env, LANG: `${locale.replace('-', '_')}.UTF-8`, TZ: timeZone };
}

// The ratio is the browser's own scale rather than puppeteer's deviceScaleFactor: under that
// emulation Firefox paints at the ratio but still rounds frame widths to whole pixels of a
// screen at 1 (a frame of half a CSS pixel came out two device pixels thick at ratio 2).
function launch(settings, ratio, prefs) {
    return puppeteer.launch({
        browser: 'firefox',
        executablePath,
        headless: true,
        env: environment(settings),
        extraPrefsFirefox: {
            'intl.regional_prefs.use_os_locales': true,
            'layout.css.devPixelsPerPx': String(ratio),
            ...prefs,
        },
    });
}

// prefs: more of Firefox's preferences, as a player may have set them.
export async function launchFirefox(settings, { prefs = {} } = {}) {
    const browsers = new Map();
    return {
        // ratio: the device pixel ratio; touch: a phone's touch screen instead of a mouse.
        open: async ({ ratio = 1, touch = false }) => {
            if (!browsers.has(ratio))
                browsers.set(ratio, launch(settings, ratio, prefs));
            return openPage(await browsers.get(ratio), { ratio, touch });
        },
        close: async () => {
            for (const browser of browsers.values())
                await (await browser).close();
        },
    };
}

async function openPage(browser, { ratio, touch }) {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600, hasTouch: touch, isMobile: touch });
    const errors = [];
    page.on('pageerror', (error) => errors.push(`${error.name}: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error')
            errors.push(message.text());
    });
    return {
        name: 'Firefox',
        ratio,
        errors: () => [...errors],
        goto: async (url) => { await page.goto(url, { waitUntil: 'load' }); },
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        rect: async (selector) => {
            const element = await page.$(selector);
            if (!element)
                throw new Error(`no ${selector} in the page`);
            try {
                const box = await element.boundingBox();
                if (!box)
                    throw new Error(`${selector} is not shown`);
                return box;
            } finally {
                await element.dispose();
            }
        },
        click: ({ x, y }) => page.mouse.click(x, y),
        tap: ({ x, y }) => page.touchscreen.tap(x, y),
        press: async (key, { ctrl = false } = {}) => {
            if (ctrl)
                await page.keyboard.down('Control');
            await page.keyboard.press(key);
            if (ctrl)
                await page.keyboard.up('Control');
        },
        screenshot: async () => Buffer.from(await page.screenshot({ type: 'png' })),
        close: () => page.close(),
    };
}
