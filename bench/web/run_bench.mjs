// The web page measured in headless Chromium against baselines of the same run, on the site as
// the tests' static host serves it from 127.0.0.1: the bytes of a first and a second visit, the
// time to the first frame that draws the game window (from the page's HTML) against a bare page,
// when that window is drawn on a slow network against when the scripts arrive, Lighthouse's
// performance on the desktop and the mobile form factor, the countdown's lateness and the idle CPU.
// Prints what it found and one table, and exits 1 if the page ran past any bound.
//
// BAFIK_SITE: the site's folder (build/wasm/site). BENCH_WEB_LOADS, BENCH_WEB_GAMES,
// BENCH_WEB_SECONDS and BENCH_WEB_CPU_ROUNDS make it shorter or longer.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSiteServer } from '../../tests/web/support/site_server.mjs';
import { launch } from './browser.mjs';
import { measureFirstFrames, measureSlowNetwork, slowNetwork } from './first_frame.mjs';
import { limit, measureLateness } from './countdown.mjs';
import { measureIdleCpu } from './idle_cpu.mjs';
import { measureLighthouse } from './lighthouse.mjs';
import { median, summarise } from './summary.mjs';
import { kb, ms, Table } from './table.mjs';
import { measureTransfer } from './transfer.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.BAFIK_SITE ?? join(here, '../../build/wasm/site');
const setting = (name, fallback) => Number(process.env[name] ?? fallback);
const loads = setting('BENCH_WEB_LOADS', 20);
const games = setting('BENCH_WEB_GAMES', 40);
const seconds = setting('BENCH_WEB_SECONDS', 10);
const rounds = setting('BENCH_WEB_CPU_ROUNDS', 5);

const bounds = {
    firstLoad: 400_000,
    // The game window's first frame, from the page's HTML, against the bare page's one picture.
    firstFrame: 1.5,
    // As bafik_bench lateness bounds the desktop's countdown.
    latenessPast: 0.02 * limit,
    idleCpu: 1.2,
    // Lighthouse's performance score on its mobile form factor (a phone on a throttled network).
    mobilePerformance: 95,
};

const table = new Table();

function transferRows({ worker, first, second }) {
    const cost = (entries) => entries.reduce((sum, each) => sum + each.bytes + each.headers, 0);
    console.log(`First visit: ${first.length} responses, bytes sent (body + status line and headers)`);
    for (const each of [...first].sort((a, b) => b.bytes - a.bytes))
        console.log(`  ${each.status} ${each.path}: ${each.bytes} + ${each.headers}`);
    const total = cost(first);
    table.add(`first visit, ${first.length} responses, headers included`, kb(total), '',
              `≤ ${kb(bounds.firstLoad)}`, total <= bounds.firstLoad);
    table.add('service worker after the first visit', worker.active ? 'activated' : worker.why, '',
              'activated', worker.active, 'missing');
    const fetched = second.filter((each) => each.status !== 304);
    const bodies = second.reduce((sum, each) => sum + each.bytes, 0);
    console.log(`\nSecond visit (a new page in the same context): ${second.length} requests reached`
                + ` the server, ${fetched.length} of them not a 304`
                + fetched.map((each) => `\n  ${each.status} ${each.path}: ${each.bytes}`).join(''));
    table.add(`second visit, bodies of ${second.length} responses (${fetched.length} not a 304)`,
              `${bodies} B`, '', '0 B, all 304 or offline', bodies === 0 && fetched.length === 0);
}

function firstFrameRows(times) {
    const game = summarise(times.game);
    const bare = summarise(times.bare);
    const ratio = game.p50 / bare.p50;
    table.add(`navigation to first frame, median of ${game.count}`, ms(game.p50), ms(bare.p50),
              `≤ ${bounds.firstFrame}× baseline (${ratio.toFixed(2)}×)`, ratio <= bounds.firstFrame);
    table.add('navigation to first frame, p95', ms(game.p95), ms(bare.p95), '');
}

function slowNetworkRows({ windowAt, scriptsAt, gameAt }) {
    const network = `${slowNetwork.downloadThroughput * 8 / 1000} kbit/s, ${slowNetwork.latency} ms`;
    console.log(`\nOn a slow network (${network}): the window drawn at ${ms(windowAt)}, the scripts`
                + ` arrived at ${ms(scriptsAt)}, the game ran at ${ms(gameAt)}`);
    table.add(`slow network (${network}), window drawn`, ms(windowAt), '',
              `before the scripts arrive (${ms(scriptsAt)})`, windowAt < scriptsAt);
    table.add(`slow network (${network}), the game's own window`, ms(gameAt), '', '');
}

function lighthouseRows(found) {
    // The layout shift is a fraction; the other metrics are milliseconds.
    const figure = ([name, value]) =>
        `${name} ${name === 'cumulative-layout-shift' ? value.toFixed(3) : ms(value)}`;
    for (const [formFactor, { performance, metrics }] of Object.entries(found)) {
        console.log(`\nLighthouse, ${formFactor}: performance ${performance}, `
                    + Object.entries(metrics).map(figure).join(', '));
        const bounded = formFactor === 'mobile';
        table.add(`Lighthouse performance, ${formFactor}`, String(performance), '',
                  bounded ? `≥ ${bounds.mobilePerformance}` : '',
                  bounded ? performance >= bounds.mobilePerformance : null);
        table.add(`Lighthouse largest contentful paint, ${formFactor}`,
                  ms(metrics['largest-contentful-paint']), '', '');
    }
}

function latenessRows(lateness) {
    const game = summarise(lateness.game);
    const bare = summarise(lateness.bare);
    const name = `countdown lateness at ${limit} ms, ${game.count} games`;
    table.add(`${name}, p50`, ms(game.p50), ms(bare.p50), '');
    table.add(`${name}, p95`, ms(game.p95), ms(bare.p95),
              `≤ bare p95 + ${ms(bounds.latenessPast)}`, game.p95 <= bare.p95 + bounds.latenessPast);
    table.add(`${name}, max`, ms(game.max), ms(bare.max), '');
    table.add(`${name}, min`, ms(game.min), ms(bare.min), '≥ 0 ms', game.min >= 0);
}

function cpuRows(cpu) {
    const percent = (value) => `${value.toFixed(3)} %`;
    const of = (name, part) => cpu[name].map((each) => each[part]);
    console.log(`\nIdle CPU over ${seconds} s, % of one core, round by round`
                + `\n  game page renderer: ${of('game', 'renderer').map(percent).join(', ')}`
                + `\n  squares page renderer: ${of('squares', 'renderer').map(percent).join(', ')}`
                + `\n  game page GPU process: ${of('game', 'gpu').map(percent).join(', ')}`
                + `\n  squares page GPU process: ${of('squares', 'gpu').map(percent).join(', ')}`);
    for (const name of ['game', 'squares']) {
        const parts = Object.keys(cpu[name][0].mainThread).map((part) =>
            `${part} ${percent(median(cpu[name].map((each) => each.mainThread[part])))}`);
        console.log(`  ${name} page's main thread, medians: ${parts.join(', ')}`);
    }
    const ratios = cpu.game.map((each, round) => each.renderer / cpu.squares[round].renderer);
    const ratio = median(ratios);
    table.add(`idle CPU, renderer, median of ${rounds} × ${seconds} s`,
              percent(median(of('game', 'renderer'))), percent(median(of('squares', 'renderer'))),
              `≤ ${bounds.idleCpu}× baseline (median ratio ${ratio.toFixed(2)})`,
              ratio <= bounds.idleCpu);
    table.add('idle CPU, GPU process, median', percent(median(of('game', 'gpu'))),
              percent(median(of('squares', 'gpu'))), '');
}

// The harness pages build the game from the page's own modules, which the site has bundled.
const server = await startSiteServer({
    '/': site, '/page/': join(here, '../../web/page'), '/test/': join(here, 'harness'),
});
const browser = await launch();
try {
    console.log(`Web page in headless Chromium ${browser.version()}, site ${site}\n`);
    transferRows(await measureTransfer(browser, server));
    firstFrameRows(await measureFirstFrames(browser, server.origin, loads));
    slowNetworkRows(await measureSlowNetwork(browser, server.origin));
    lighthouseRows(await measureLighthouse(server.origin));
    latenessRows(await measureLateness(browser, server.origin, games));
} finally {
    await browser.close();
}
try {
    cpuRows(await measureIdleCpu(server.origin, seconds, rounds));
} finally {
    await server.close();
}
console.log();
table.print();
process.exitCode = table.failed ? 1 : 0;
