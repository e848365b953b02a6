// Writes the page with the pictures its first frame waits for asked for from its HTML, so that
// the browser fetches them as it reads the page rather than once the scripts have run; each in
// the drawing for the screen's pixel ratio, as the windows show them. The pictures are those the
// core's designs name, read from the built core.
//
// Usage: node preload_pictures.mjs CORE PAGE OUTPUT
// (CORE: the built bafik_core.mjs, its .wasm beside it; PAGE: web/page/index.html.)
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { drawnFor, picturesOf, ratiosOf } from '../page/drawings.js';

const placeholder = '<!-- @PICTURES@ -->';

const [corePath, pagePath, outputPath] = process.argv.slice(2);
const { default: createBafikCore } = await import(pathToFileURL(corePath));
const core = await createBafikCore({ wasmBinary: readFileSync(corePath.replace(/\.mjs$/, '.wasm')) });
const files = picturesOf({ design: core.windowDesign(), about: core.aboutDesign() });

const address = (file) => `pictures/${file}`;
const links = files.map((file) => {
    const drawings = ratiosOf(file).map((ratio) => `${address(drawnFor(file, ratio))} ${ratio}x`);
    return `<link rel="preload" href="${address(file)}" as="image" imagesrcset="${drawings.join(', ')}">`;
});

const page = readFileSync(pagePath, 'utf8');
if (page.split(placeholder).length !== 2)
    throw new Error(`${placeholder} must stand once in ${pagePath}`);
writeFileSync(outputPath, page.replace(placeholder, links.join('\n')));
