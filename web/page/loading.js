// What a run needs before its first frame: the core, the font and every picture its windows
// draw, all asked for at once. The files are found beside the page's own modules, wherever the
// document that starts the game stands.

import createBafikCore from '../core/bafik_core.js';
import { picturesOf } from './drawings.js';
import { loadPictures } from './pictures.js';

export { icon } from './drawings.js';

const fontFamily = '"Bafík Tahoma"';

// The wasm's bytes are fetched here rather than streamed by the core, so that a host that
// serves .wasm under another type still works.
async function loadCore() {
    const url = new URL('../core/bafik_core.wasm', import.meta.url);
    const response = await fetch(url);
    if (!response.ok)
        throw new Error(`${url}: ${response.status}`);
    const wasmBinary = new Uint8Array(await response.arrayBuffer());
    return createBafikCore({ wasmBinary });
}

// The core, and its designs read out once: each reading builds every row anew. The pictures
// are named by the designs; whilePicturesLoad does what work there is while they come.
export async function loadGame({ whilePicturesLoad = () => {} } = {}) {
    const [core] = await Promise.all([
        loadCore(),
        document.fonts.load(`11px ${fontFamily}`),
        document.fonts.load(`bold 11px ${fontFamily}`),
    ]);
    const game = { core, design: core.windowDesign(), about: core.aboutDesign() };
    const pictures = loadPictures(picturesOf(game));
    // The pictures' requests go out from the microtasks their loads have queued: work done while
    // they come waits behind those, or it would hold the requests back until it ends.
    await null;
    whilePicturesLoad();
    await pictures;
    return game;
}
