// From the start of a navigation to the first frame that draws what the page is for: the game
// window with its photograph (the window that the page's HTML carries), or the bare page's one
// picture. And on a slow network, when the window is first drawn against when the scripts have
// arrived and when the game runs. A script of the benchmark's own, run before the page's,
// waits for it to be in the document (and a picture loaded), then notes the time once the next
// frame has been produced: a message posted from that frame's animation callback is handled
// after its paint. The time comes back as a console message, so that nothing is evaluated in the
// page while it starts: the driver's own helper scripts, injected at its first evaluation, would
// take the page's main thread for some 13 ms.
import { gameWindow, gameWindowPhotograph, runningGameWindow } from './browser.mjs';

const mark = 'bench-first-frame';

function markFirstFrame({ selector, mark }) {
    const ready = () => {
        const element = document.querySelector(selector);
        return element !== null && (!(element instanceof HTMLImageElement)
            || element.complete && element.naturalWidth > 0);
    };
    let seen = false;
    const check = () => {
        if (seen || !ready())
            return;
        seen = true;
        observer.disconnect();
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => console.debug(mark, performance.now());
            channel.port2.postMessage(null);
        });
    };
    const observer = new MutationObserver(check);
    observer.observe(document, { childList: true, subtree: true });
    document.addEventListener('load', check, true);
}

// The time a mark's message gives, once it comes.
function marked(page, url, name, timeout) {
    return page.waitForEvent('console', {
        predicate: (message) => message.text().startsWith(`${name} `),
        timeout,
    }).then((message) => Number(message.text().split(' ')[1]), (error) => {
        throw new Error(`no frame for ${name} within ${timeout / 1000} s at ${url}`, { cause: error });
    });
}

// Milliseconds from the navigation's start, in a context of its own (nothing cached).
async function firstFrame(browser, url, selector) {
    const context = await browser.newContext();
    try {
        const page = await context.newPage();
        await page.addInitScript(markFirstFrame, { selector, mark });
        const [time] = await Promise.all([marked(page, url, mark, 30000),
                                          page.goto(url, { waitUntil: 'commit' })]);
        return time;
    } finally {
        await context.close();
    }
}

// A slow mobile network: 400 kbit/s each way and 400 ms of latency.
export const slowNetwork = {
    offline: false, latency: 400, downloadThroughput: 400_000 / 8, uploadThroughput: 400_000 / 8,
};

// On the slow network, in milliseconds from the navigation's start: the first frame with the
// game window in it, the arrival of the page's scripts (the end of their response), and the first
// frame of the window in which the game runs.
export async function measureSlowNetwork(browser, origin) {
    const url = `${origin}/`;
    const context = await browser.newContext();
    try {
        const page = await context.newPage();
        const client = await context.newCDPSession(page);
        await client.send('Network.emulateNetworkConditions', slowNetwork);
        await page.addInitScript(markFirstFrame, { selector: gameWindow, mark: 'bench-window' });
        await page.addInitScript(markFirstFrame, { selector: runningGameWindow, mark: 'bench-game' });
        const [windowAt, gameAt] = await Promise.all([
            marked(page, url, 'bench-window', 60000), marked(page, url, 'bench-game', 60000),
            page.goto(url, { waitUntil: 'commit' }),
        ]);
        const scriptsAt = await page.evaluate(() =>
            performance.getEntriesByName(new URL('page/bafik.js', document.baseURI).href)[0].responseEnd);
        return { windowAt, scriptsAt, gameAt };
    } finally {
        await context.close();
    }
}

// The game page and the bare page in turn, the first pair not counted (it warms the file cache
// and the server's compressions).
export async function measureFirstFrames(browser, origin, loads) {
    const pages = {
        game: [`${origin}/`, gameWindowPhotograph],
        bare: [`${origin}/test/picture.html`, 'img'],
    };
    const times = { game: [], bare: [] };
    for (let run = -1; run < loads; ++run) {
        for (const name of run % 2 === 0 ? ['game', 'bare'] : ['bare', 'game']) {
            const time = await firstFrame(browser, ...pages[name]);
            if (run >= 0)
                times[name].push(time);
        }
    }
    return times;
}
