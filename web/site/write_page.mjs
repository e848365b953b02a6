// Writes the page and its style sheet for the site. The page's HTML carries the game window as it
// stands at start-up, drawn by the page's own code over the built core (first_window.mjs), so that
// the browser draws it from the first bytes; the style sheet gets that window's rules. The HTML
// also asks for the pictures its first frame waits for, so that the browser fetches them as it
// reads the page rather than once the scripts have run; each in the drawing for the screen's
// pixel ratio, as the windows show them. The pictures are those the core's designs name.
//
// Usage: node write_page.mjs CORE PAGE STYLE OUTPUT_PAGE OUTPUT_STYLE
// (CORE: the built bafik_core.mjs, its .wasm beside it; PAGE and STYLE: web/page/index.html and
// web/page/bafik.css.)
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { drawnFor, picturesOf, ratiosOf } from '../page/drawings.js';
import { drawFirstWindow } from './first_window.mjs';

const [corePath, pagePath, stylePath, pageOutput, styleOutput] = process.argv.slice(2);
const { default: createBafikCore } = await import(pathToFileURL(corePath));
const core = await createBafikCore({ wasmBinary: readFileSync(corePath.replace(/\.mjs$/, '.wasm')) });
const design = core.windowDesign();
const files = picturesOf({ design, about: core.aboutDesign() });

// The photograph is most of the first frame: it is asked for ahead of the other pictures, which
// a browser would otherwise give the same low priority behind the scripts and the font.
const address = (file) => `pictures/${file}`;
const links = files.map((file) => {
    const drawings = ratiosOf(file).map((ratio) => `${address(drawnFor(file, ratio))} ${ratio}x`);
    const priority = file === design.look.background ? ' fetchpriority="high"' : '';
    return `<link rel="preload" href="${address(file)}" as="image" imagesrcset="${drawings.join(', ')}"${priority}>`;
});
const window = await drawFirstWindow(core);

// Each placeholder stands once in the page, and is replaced by what is written there.
function filledIn(page, fills) {
    return Object.entries(fills).reduce((written, [placeholder, fill]) => {
        if (written.split(placeholder).length !== 2)
            throw new Error(`${placeholder} must stand once in ${pagePath}`);
        return written.replace(placeholder, () => fill);
    }, page);
}

writeFileSync(pageOutput, filledIn(readFileSync(pagePath, 'utf8'), {
    '<!-- @PICTURES@ -->': links.join('\n'),
    '<!-- @WINDOW@ -->': window.html,
}));
writeFileSync(styleOutput, `${readFileSync(stylePath, 'utf8')}
/* The game window the page's HTML carries, until the scripts put theirs in its place. */
${window.css}
`);
