// The CPU of the visible page left idle, next to the floor: a page with three squares drifting
// on 100 ms timers. Each is measured in a browser of its own with that one page, in rounds that
// go forwards and backwards in turn. The figure is the CPU time of the browser's renderer
// processes (the page's, and a spare one idle beside it), summed over all their threads from
// /proc/<pid>/task/<tid>/schedstat: the page's work is done on its compositor and raster threads
// as well as its main thread, which is all that Performance.getMetrics' TaskDuration counts, and
// schedstat counts in nanoseconds where the browser's own process list counts in 10 ms ticks.
// The GPU process, which puts the frames of either page on the screen, is shown beside it, and
// the main thread's share by Performance.getMetrics, to tell where the page's time went.
import { readFile, readdir } from 'node:fs/promises';
import { launch, pause, runningGameWindow } from './browser.mjs';

async function processSeconds(pid) {
    let nanoseconds = 0;
    for (const task of await readdir(`/proc/${pid}/task`).catch(() => [])) {
        const stat = await readFile(`/proc/${pid}/task/${task}/schedstat`, 'utf8').catch(() => '0');
        nanoseconds += Number(stat.split(' ')[0]);
    }
    return nanoseconds / 1e9;
}

async function cpuByType(cdp) {
    const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
    const seconds = { renderer: 0, GPU: 0 };
    for (const { type, id } of processInfo) {
        if (type in seconds)
            seconds[type] += await processSeconds(id);
    }
    return seconds;
}

// The main thread's time in seconds by what it did, as the page's metrics count it.
const mainThread = ['TaskDuration', 'ScriptDuration', 'LayoutDuration', 'RecalcStyleDuration'];

async function mainThreadSeconds(cdp) {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return Object.fromEntries(metrics.filter(({ name }) => mainThread.includes(name))
        .map(({ name, value }) => [name, value]));
}

// % of one core over `seconds`, after a second for the page to settle.
async function idleCpu([url, selector], seconds) {
    const browser = await launch();
    try {
        const cdp = await browser.newBrowserCDPSession();
        const page = await browser.newPage();
        await page.goto(url);
        await page.waitForSelector(selector);
        const metrics = await page.context().newCDPSession(page);
        await metrics.send('Performance.enable');
        await pause(1000);
        const before = { ...await cpuByType(cdp), ...await mainThreadSeconds(metrics) };
        const began = performance.now();
        await pause(seconds * 1000);
        const after = { ...await cpuByType(cdp), ...await mainThreadSeconds(metrics) };
        const wall = (performance.now() - began) / 1000;
        const share = (name) => 100 * (after[name] - before[name]) / wall;
        return {
            renderer: share('renderer'),
            gpu: share('GPU'),
            mainThread: Object.fromEntries(mainThread.map((name) => [name, share(name)])),
        };
    } finally {
        await browser.close();
    }
}

export async function measureIdleCpu(origin, seconds, rounds) {
    const pages = {
        game: [`${origin}/`, runningGameWindow],
        squares: [`${origin}/test/squares.html`, '.square'],
    };
    const cpu = { game: [], squares: [] };
    for (let run = 0; run < rounds; ++run) {
        for (const name of run % 2 === 0 ? ['squares', 'game'] : ['game', 'squares'])
            cpu[name].push(await idleCpu(pages[name], seconds));
    }
    return cpu;
}
