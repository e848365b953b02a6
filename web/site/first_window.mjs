// The game window as it stands at start-up, drawn at build time by the page's own code over the
// built core, for the page's HTML: the browser draws it from the first bytes, before any script
// has arrived, and the scripts put the same window in its place once the core runs. The clock
// and the date need the running game: they stand empty until then.
import { basename } from 'node:path';
import { fileURLToPath } from 'node:url';
import { installStaticDocument, serialise } from './static_document.mjs';

// What the random source gives the game's start here, in turn: where the clouds stand and which
// greeting the info line says. A page whose Math.random gives the same starts as this window.
export const firstDraws = [0.15, 0.55, 0.85, 0.3, 0.6, 0.45, 0.7, 0.2, 0.5];

const assets = new URL('../../assets/', import.meta.url);

// The screens' ratios of device pixels to CSS pixels at which the page's layout gives every box
// the size it has here; at any other the scripts' layout moves the boxes by a fraction of a pixel.
const wholeRatios = [1, 2, 3];

// The window's HTML, with an attribute data-first-frame that the window the scripts draw lacks,
// and the style sheet's rules for it.
export async function drawFirstWindow(core) {
    installStaticDocument(globalThis, {
        pictureFile: (url) => fileURLToPath(new URL(basename(new URL(url).pathname), assets)),
    });
    const { GameSession } = await import('../page/game_session.js');
    const { centredInCss } = await import('../page/desk.js');
    const { icon, picturesOf, ratiosOf, drawnFor } = await import('../page/drawings.js');
    const { Grid } = await import('../page/grid.js');
    const { loadPictures, pictureUrl } = await import('../page/pictures.js');

    const game = { core, design: core.windowDesign(), about: core.aboutDesign() };
    await loadPictures(picturesOf(game));
    let draw = 0;
    const random = { next: () => firstDraws[draw++ % firstDraws.length] };
    const clock = { now: () => 0, timeText: () => '', dateText: () => '' };
    const desk = { show: (window) => window.layout(new Grid(1)) };
    const session = new GameSession({ game, desk, clock, random, icon, onEnded: () => {} });
    // The window is drawn; what the game would do next is the running page's.
    session.scheduleTimers(null);
    const window = session.window;

    window.element.setAttribute('data-first-frame', '');
    const place = centredInCss(window.outerSize(), 1);
    for (const [side, values] of Object.entries(place)) {
        for (const value of values)
            window.element.style[side] = value;
    }
    const walk = (element) => {
        if (typeof element === 'string')
            return;
        const file = element.dataset.picture;
        if (element.tagName === 'img' && file) {
            element.setAttribute('srcset', ratiosOf(file)
                .map((ratio) => `${pictureUrl(drawnFor(file, ratio))} ${ratio}x`).join(', '));
        }
        element.children.forEach(walk);
    };
    walk(window.element);

    const folder = pictureUrl('');
    const { html, css } = serialise(window.element, {
        address: (value) => value.replaceAll(folder, 'pictures/'),
        styleAddress: (value) => value.replaceAll(folder, '../pictures/'),
    });
    const sharper = wholeRatios.filter((ratio) => ratio !== 1).map((ratio) => {
        const { left, top } = centredInCss(window.outerSize(), ratio);
        return `@media (resolution: ${ratio}dppx) { [data-first-frame] { left: ${left.at(-1)}; top: ${top.at(-1)} } }`;
    });
    return { html, css: [css, ...sharper].join('\n') };
}
