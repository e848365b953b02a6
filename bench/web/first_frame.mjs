// From the start of a navigation to the first frame that draws what the page is for: the game
// window, or the bare page's one picture. A script of the benchmark's own, run before the page's,
// waits for it to be in the document (and a picture loaded), then notes the time once the next
// frame has been produced: a message posted from that frame's animation callback is handled
// after its paint. The time comes back as a console message, so that nothing is evaluated in the
// page while it starts: the driver's own helper scripts, injected at its first evaluation, would
// take the page's main thread for some 13 ms.
import { gameWindow } from './browser.mjs';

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

// Milliseconds from the navigation's start, in a context of its own (nothing cached).
async function firstFrame(browser, url, selector) {
    const context = await browser.newContext();
    try {
        const page = await context.newPage();
        await page.addInitScript(markFirstFrame, { selector, mark });
        const marked = page.waitForEvent('console', {
            predicate: (message) => message.text().startsWith(`${mark} `),
            timeout: 30000,
        }).catch((error) => {
            throw new Error(`no first frame within 30 s at ${url}`, { cause: error });
        });
        const [message] = await Promise.all([marked, page.goto(url, { waitUntil: 'commit' })]);
        return Number(message.text().split(' ')[1]);
    } finally {
        await context.close();
    }
}

// The game page and the bare page in turn, the first pair not counted (it warms the file cache
// and the server's compressions).
export async function measureFirstFrames(browser, origin, loads) {
    const pages = {
        game: [`${origin}/`, gameWindow],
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
