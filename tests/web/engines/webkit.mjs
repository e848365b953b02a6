// WebKitGTK's MiniBrowser driven by WebKitWebDriver, as the play scenario's driver, on an X
// server of its own. The locale comes from LANG through glibc (so LOCPATH's compiled locales
// count), the zone from TZ, the device pixel ratio from GDK_SCALE: all of them the driver's
// environment, which the browser inherits, so each ratio has a driver of its own.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { WebDriverSession } from './webdriver.mjs';
import { startXvfb } from './xvfb.mjs';

const driverBinary = '/usr/bin/WebKitWebDriver';
const browserBinary = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

function freePort() {
    return new Promise((resolve, reject) => {
        const probe = createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

function environment({ locale, timeZone, localePath, display, ratio }) {
    const env = Object.fromEntries(Object.entries(process.env)
        .filter(([name]) => !name.startsWith('LC_') && name !== 'LANGUAGE' && name !== 'WAYLAND_DISPLAY'));
    return { ...env, DISPLAY: display, GDK_BACKEND: 'x11', GDK_SCALE: String(ratio),
             LANG: `${locale.replace('-', '_')}.UTF-8`, TZ: timeZone,
             ...(localePath ? { LOCPATH: localePath } : {}) };
}

async function waitUntilReady(server, driver, output) {
    // A bound on a start that fails, generous for a machine busy with other work.
    const until = Date.now() + 60000;
    while (Date.now() < until) {
        if (driver.exitCode !== null)
            break;
        try {
            if ((await fetch(`${server}/status`)).ok)
                return;
        } catch {
            // Not listening yet.
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`WebKitWebDriver did not come up: ${output()}`);
}

export async function launchWebKit(settings) {
    const xvfb = await startXvfb();
    const drivers = new Set();
    return {
        open: async ({ ratio = 1 }) => {
            const driver = await openBrowser({ ...settings, display: xvfb.display, ratio });
            drivers.add(driver);
            return { ...driver, close: async () => { drivers.delete(driver); await driver.close(); } };
        },
        close: async () => {
            for (const driver of drivers)
                await driver.close();
            await xvfb.stop();
        },
    };
}

// WebKitGTK's driver has no console log and no script that runs before the page's own (the
// browser's console-to-stdout setting does not reach the views it makes for automation), so the
// page's errors are listened for from just after its load event on: an error before that is
// seen only as far as it keeps the game window from standing.
function listenForErrors() {
    window.errorsSeen = [];
    addEventListener('error', (event) => window.errorsSeen.push(`${event.message}`));
    addEventListener('unhandledrejection', (event) => window.errorsSeen.push(`unhandled: ${event.reason}`));
    const consoleError = console.error;
    console.error = (...args) => {
        window.errorsSeen.push(args.join(' '));
        consoleError.apply(console, args);
    };
}

async function openBrowser(settings) {
    const port = await freePort();
    const driver = spawn(driverBinary, [`--port=${port}`],
                         { env: environment(settings), stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    driver.stdout.on('data', (data) => { output += data; });
    driver.stderr.on('data', (data) => { output += data; });
    const server = `http://127.0.0.1:${port}`;
    let session;
    try {
        await waitUntilReady(server, driver, () => output);
        session = await WebDriverSession.start(server, { alwaysMatch: {
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': {
                binary: browserBinary,
                args: ['--automation', '--enable-write-console-messages-to-stdout=true'],
            },
        } });
        await session.call('POST', '/window/rect', { width: 800, height: 600 });
    } catch (error) {
        driver.kill();
        throw error;
    }
    return {
        name: 'WebKit',
        ratio: settings.ratio,
        errors: () => session.execute(() => window.errorsSeen ?? ['the error listeners were never installed']),
        goto: async (url) => {
            await session.navigate(url);
            await session.execute(listenForErrors);
        },
        evaluate: (fn, ...args) => session.execute(fn, args),
        // WebKitGTK's driver rounds an element's rect to whole CSS pixels (199 for 199.5), a device
        // pixel off at ratio 2: the rect is the page's own, of the element the driver found.
        rect: async (selector) => session.execute((element) => {
            const { x, y, width, height } = element.getBoundingClientRect();
            return { x, y, width, height };
        }, [await session.findElement(selector)]),
        click: (point) => session.click(point),
        // A touch action reaches WebKitGTK's page as mouse events (pointerType "mouse", no touch
        // events), so a tap here would test nothing that the clicks do not.
        tap: null,
        press: (key, options) => session.press(key, options),
        screenshot: () => session.screenshot(),
        close: async () => {
            await session.delete().catch(() => {});
            await new Promise((resolve) => {
                if (driver.exitCode !== null)
                    return resolve();
                driver.on('exit', resolve);
                driver.kill();
            });
        },
    };
}
