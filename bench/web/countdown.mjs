// The countdown's lateness in the page next to a bare setTimeout in a page of its own: from the
// hit to the game-over notice, less the limit, at ťažká. The games and the bare timers go in
// rounds of ten, in turn, each page brought to the front for its round.

const level = 'mnuTazka';
export const limit = 700;
const round = 10;

export async function measureLateness(browser, origin, games) {
    const context = await browser.newContext();
    try {
        const game = await context.newPage();
        await game.goto(`${origin}/test/countdown.html`);
        await game.waitForFunction(() => typeof window.countdown === 'function');
        const bare = await context.newPage();
        await bare.goto(`${origin}/test/timer.html`);
        await bare.waitForFunction(() => typeof window.bareTimer === 'function');
        const lateness = { game: [], bare: [] };
        for (let done = 0; done < games; done += round) {
            const count = Math.min(round, games - done);
            await game.bringToFront();
            lateness.game.push(...await game.evaluate(async ({ level, limit, count }) => {
                const found = [];
                for (let i = 0; i < count; ++i)
                    found.push(await window.countdown(level, 3 + i % 7) - limit);
                return found;
            }, { level, limit, count }));
            await bare.bringToFront();
            lateness.bare.push(...await bare.evaluate(async ({ limit, count }) => {
                const found = [];
                for (let i = 0; i < count; ++i)
                    found.push(await window.bareTimer(limit, 3 + i % 7) - limit);
                return found;
            }, { limit, count }));
        }
        return lateness;
    } finally {
        await context.close();
    }
}
