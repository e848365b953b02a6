// The built service worker, run in a sandbox whose caches, pages and host are stand-ins: it keeps
// every file at install past the HTTP cache and what it can of a host that lacks some, answers
// the site's requests from what it kept, the start page only at the site's start addresses, takes
// over at once while a page started from an older version keeps to that version's files, and
// takes away old caches once no page uses them, none of another site's.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import vm from 'node:vm';

const ORIGIN = 'https://example.org';
const SCOPE = `${ORIGIN}/game/`;
const built = await readFile(process.env.BAFIK_WORKER, 'utf8');

const urlOf = (request) => new URL(typeof request === 'string' ? request : request.url, SCOPE);

// A cache keyed by address, which compares requests as Cache.match does with ignoreSearch.
class FakeCache {
    entries = new Map();
    async put(request, response) {
        this.entries.set(urlOf(request).href, await response.text());
    }
    async match(request, { ignoreSearch = false } = {}) {
        const wanted = urlOf(request);
        for (const [key, body] of this.entries) {
            const url = new URL(key);
            if (ignoreSearch)
                url.search = wanted.search;
            if (url.href === wanted.href)
                return new Response(body);
        }
        return undefined;
    }
    async keys() {
        return [...this.entries.keys()].map((url) => ({ url }));
    }
    async delete(request) {
        return this.entries.delete(urlOf(request).href);
    }
}

// The origin's caches, which every worker of a test shares, as the browser keeps them.
function cacheStorage(names = []) {
    const caches = new Map(names.map((name) => [name, new FakeCache()]));
    return {
        caches,
        open: async (name) => caches.get(name) ?? caches.set(name, new FakeCache()).get(name),
        has: async (name) => caches.has(name),
        keys: async () => [...caches.keys()],
        delete: async (name) => caches.delete(name),
        match: async (request, { cacheName, ...options }) => caches.get(cacheName)?.match(request, options),
    };
}

// The host: each file of the site as the build given, unless it answers otherwise.
const hostOf = (build, answers = {}) => async (request) => {
    const path = new URL(request.url).pathname.slice(new URL(SCOPE).pathname.length);
    if (request.mode !== undefined)
        return new Response(`network ${request.url}`);
    return answers[path]?.() ?? new Response(`${build} ${path} ${request.cache}`);
};

// The built worker started at SCOPE: the build's name stands in the files the host gives, and
// another build is the same worker with another version. open: the ids of the open pages.
async function startWorker({ storage = cacheStorage(), build = 'first', host = hostOf(build),
                             open = [], pausing = () => {} } = {}) {
    const listeners = {};
    const said = { warn: [], error: [] };
    let skippedWaiting = false;
    const sandbox = {
        self: {
            location: new URL(`${SCOPE}sw.js`),
            registration: { scope: SCOPE },
            clients: {
                matchAll: async ({ includeUncontrolled }) =>
                    (includeUncontrolled ? open : []).map((id) => ({ id })),
                claim: async () => {},
            },
            skipWaiting: async () => { skippedWaiting = true; },
            addEventListener: (type, listener) => { listeners[type] = listener; },
        },
        caches: storage,
        Request: class {
            constructor(file, init) {
                this.url = new URL(file, SCOPE).href;
                this.cache = init.cache;
            }
        },
        Response,
        fetch: host,
        URL,
        URLSearchParams,
        console: {
            warn: (text) => said.warn.push(text),
            error: (text) => said.error.push(text),
        },
        // The worker's later looks come at once, after what the test does meanwhile.
        setTimeout: (resolve) => {
            pausing();
            resolve();
        },
    };
    vm.createContext(sandbox);
    vm.runInContext(built.replace(/^(const VERSION = "bafik-)[0-9a-f]+"/m, `$1${build}"`), sandbox);
    const fire = async (type, fields = {}) => {
        const waits = [];
        let answered;
        listeners[type]({
            ...fields,
            waitUntil: (promise) => { waits.push(promise); },
            respondWith: (promise) => { answered = promise; },
        });
        const answer = answered === undefined ? undefined : await (await answered).text();
        await Promise.all(waits);
        return answer;
    };
    // Through JSON, so that the arrays are this realm's and compare as such.
    const [cache, files, optional] = JSON.parse(
        vm.runInContext('JSON.stringify([CACHE, FILES, OPTIONAL])', sandbox));
    return { storage, fire, cache, files, optional, said, skippedWaiting: () => skippedWaiting };
}

async function installed(options) {
    const worker = await startWorker(options);
    await worker.fire('install');
    await worker.fire('activate');
    return worker;
}

const request = (path, { mode = 'no-cors', method = 'GET' } = {}) =>
    ({ url: new URL(path, SCOPE).href, mode, method });
const navigation = (path, page = 'page') =>
    ({ request: request(path, { mode: 'navigate' }), resultingClientId: page, clientId: '' });
const fromPage = (path, page = 'page') => ({ request: request(path), clientId: page });
const network = (path) => `network ${new URL(path, SCOPE).href}`;
const kept = (build, file) => `${build} ${file} no-cache`;
const literally = (text) => new RegExp(text.replace(/[.()]/g, '\\$&'));

test('install keeps every file of the site, each checked with the host past the HTTP cache', async () => {
    const worker = await startWorker();
    await worker.fire('install');
    assert.ok(worker.files.includes('index.html') && worker.files.includes('core/bafik_core.wasm'));
    assert.deepEqual([...worker.storage.caches.keys()], [worker.cache]);
    assert.deepEqual([...worker.storage.caches.get(worker.cache).entries.values()],
                     worker.files.map((file) => kept('first', file)));
    assert.ok(worker.skippedWaiting(), 'the new worker waits for the old one');
    assert.deepEqual(worker.said, { warn: [], error: [] });
});

test('the game plays without the licences, the icons and the manifest, and no other file', async () => {
    const worker = await startWorker();
    const playedWithout = worker.files.filter((file) => !/^(licenses|icons)\/|^manifest\./.test(file));
    assert.deepEqual(worker.files.filter((file) => !playedWithout.includes(file)), worker.optional);
});

test('a host that lacks files the game plays without still gets it kept whole for playing', async () => {
    const storage = cacheStorage();
    const { files, optional } = await startWorker({ storage });
    // Missing, or renamed so that the host answers another file's name with its own page.
    const answers = Object.fromEntries(optional.map((file, index) =>
        [file, () => (index % 2 ? new Response('', { status: 404 }) : Promise.reject(new TypeError('Failed to fetch')))]));
    const worker = await installed({ storage, host: hostOf('first', answers) });
    assert.deepEqual([...storage.caches.get(worker.cache).entries.values()],
                     files.filter((file) => !optional.includes(file)).map((file) => kept('first', file)));
    assert.ok(worker.skippedWaiting());
    assert.equal(worker.said.warn.length, 1);
    for (const [index, file] of optional.entries())
        assert.match(worker.said.warn[0], literally(`${file} (${index % 2 ? 'the host answered 404' : 'Failed to fetch'})`));
    assert.equal(await worker.fire('fetch', navigation('./')), kept('first', 'index.html'));
});

for (const file of ['index.html', 'page/bafik.js', 'core/bafik_core.wasm', 'pictures/cloud@3x.png',
                    'fonts/tahoma.woff2']) {
    test(`a host that lacks ${file} leaves the worker there was, and says why`, async () => {
        const storage = cacheStorage();
        const before = await installed({ storage, build: 'before' });
        const lacking = hostOf('after', { [file]: () => new Response('', { status: 404 }) });
        const worker = await startWorker({ storage, build: 'after', host: lacking });
        await assert.rejects(worker.fire('install'), literally(file));
        assert.equal(worker.skippedWaiting(), false);
        assert.deepEqual([...storage.caches.keys()].filter((name) => name.startsWith('bafik-after')), []);
        assert.equal(worker.said.error.length, 1);
        assert.match(worker.said.error[0], literally(`${file} (the host answered 404)`));
        assert.equal(await before.fire('fetch', navigation('./')), kept('before', 'index.html'));
    });
}

test('what the host gives after a redirect is kept as the file itself', async () => {
    const redirected = () => {
        const response = new Response('the page after a redirect');
        Object.defineProperty(response, 'redirected', { value: true });
        return response;
    };
    let stored;
    const storage = cacheStorage();
    const put = FakeCache.prototype.put;
    const worker = await startWorker({ storage, host: hostOf('first', { 'index.html': redirected }) });
    storage.caches.set(worker.cache, Object.assign(new FakeCache(), {
        put(key, response) {
            if (urlOf(key).pathname === '/game/index.html')
                stored = response;
            return put.call(this, key, response);
        },
    }));
    await worker.fire('install');
    assert.equal(stored.redirected, false);
    assert.equal(await worker.fire('fetch', navigation('index.html')), 'the page after a redirect');
});

test('the start page answers the site\'s start addresses alone, the host anything else', async () => {
    const worker = await installed();
    const answers = {
        './': kept('first', 'index.html'),
        './?zdroj=plocha': kept('first', 'index.html'),
        './#hra': kept('first', 'index.html'),
        'index.html': kept('first', 'index.html'),
        'index.html?zdroj=plocha#hra': kept('first', 'index.html'),
        'licenses/LGPL-2.1.txt': kept('first', 'licenses/LGPL-2.1.txt'),
        'licenses/LGPL-2.1.txt?x': kept('first', 'licenses/LGPL-2.1.txt'),
        'nothing/here': network('nothing/here'),
        'hra?zdroj=plocha': network('hra?zdroj=plocha'),
        'core/': network('core/'),
        'index.html/': network('index.html/'),
        'pictures/index.html': network('pictures/index.html'),
    };
    for (const [path, answer] of Object.entries(answers))
        assert.equal(await worker.fire('fetch', navigation(path)), answer, path);
});

test('a page\'s requests for files are answered from the cache, a query or not, the rest from the host', async () => {
    const worker = await installed();
    await worker.fire('fetch', navigation('./'));
    assert.equal(await worker.fire('fetch', fromPage('core/bafik_core.wasm?v=2')),
                 kept('first', 'core/bafik_core.wasm'));
    assert.equal(await worker.fire('fetch', fromPage('nowhere.png')), network('nowhere.png'));
});

test('other sites, other folders of the host and other methods are left to the browser', async () => {
    const worker = await installed();
    for (const fields of [{ request: request('https://example.com/x.js') },
                          { request: request('/other/x.js') },
                          { request: request('index.html', { mode: 'cors', method: 'POST' }) }])
        assert.equal(await worker.fire('fetch', fields), undefined, fields.request.url);
});

test('a page open when a new build takes over keeps to its own files until it closes', async () => {
    const storage = cacheStorage();
    // One page loaded on the first visit, before any worker; another that the worker started.
    const open = ['playing'];
    const first = await installed({ storage, open });
    open.push('returning');
    await first.fire('fetch', navigation('./', 'returning'));
    // The reloaded page's old document goes a while after its successor has been answered:
    // at the worker's second look.
    let closing = null;
    let looks = 0;
    const pausing = () => {
        if (closing !== null && ++looks === 2) {
            open.splice(open.indexOf(closing), 1);
            closing = null;
        }
    };
    const second = await installed({ storage, build: 'second', open, pausing });
    assert.deepEqual([...storage.caches.keys()].filter((name) => name.startsWith('bafik-first')),
                     [first.cache], 'the open page lost its files');
    for (const page of ['playing', 'returning']) {
        assert.equal(await second.fire('fetch', fromPage('pictures/cloud@3x.png', page)),
                     kept('first', 'pictures/cloud@3x.png'), page);
    }
    open.splice(open.indexOf('returning'), 1);
    // The next start is the new build, and the old page goes on as it was.
    // Answered, the page is not open yet until its document runs.
    assert.equal(await second.fire('fetch', navigation('./?znova', 'started')),
                 kept('second', 'index.html'));
    open.push('started');
    assert.equal(await second.fire('fetch', fromPage('pictures/cloud@3x.png', 'started')),
                 kept('second', 'pictures/cloud@3x.png'));
    assert.equal(await second.fire('fetch', fromPage('pictures/cloud@3x.png', 'playing')),
                 kept('first', 'pictures/cloud@3x.png'));
    // Reloaded, the old page is a page of the new build, and its old files go.
    open.push('reloaded');
    closing = 'playing';
    assert.equal(await second.fire('fetch', navigation('./', 'reloaded')), kept('second', 'index.html'));
    const left = [...storage.caches.keys()].filter((name) => !name.startsWith('bafik-pages'));
    assert.deepEqual(left, [second.cache]);
    const pages = [...storage.caches.get(`bafik-pages ${SCOPE}`).entries.keys()];
    assert.deepEqual(pages.map((url) => new URL(url).searchParams.get('page')).filter(Boolean).sort(),
                     ['reloaded', 'started']);
});

test('a new build takes away the old caches of this copy of the site and no other\'s', async () => {
    const others = ['bafik-0123456789abcdef https://example.org/other/', 'another-app'];
    const storage = cacheStorage(['bafik-0123456789abcdef', `bafik-0123456789abcdef ${SCOPE}`, ...others]);
    const worker = await installed({ storage });
    assert.deepEqual([...storage.caches.keys()].sort(),
                     [...others, worker.cache, `bafik-pages ${SCOPE}`].sort());
});

test('a worker in charge never takes away the cache that a newer one is filling', async () => {
    const storage = cacheStorage();
    const open = ['before'];
    const first = await installed({ storage, open });
    await first.fire('fetch', navigation('./', 'before'));
    const second = await startWorker({ storage, build: 'second', open });
    await second.fire('install');
    // A player starts the game once more while the new build is on its way.
    open.splice(0, 1, 'again');
    await first.fire('fetch', navigation('./', 'again'));
    assert.ok(storage.caches.has(second.cache));
});

test('a worker that a newer one has replaced leaves the caches to that one', async () => {
    const storage = cacheStorage();
    const open = ['old'];
    const first = await installed({ storage, open });
    const second = await installed({ storage, build: 'second', open });
    open.push('new');
    await second.fire('fetch', navigation('./', 'new'));
    // The old worker looks again at the pages after the new one's has closed.
    open.splice(open.indexOf('new'), 1);
    await first.fire('fetch', navigation('./?znova', 'old'));
    assert.ok(storage.caches.has(second.cache));
});

test('a page whose build\'s cache the browser has taken away is answered from the new build', async () => {
    const storage = cacheStorage();
    const open = ['playing'];
    const first = await installed({ storage, open });
    const second = await installed({ storage, build: 'second', open });
    storage.caches.delete(first.cache);
    assert.equal(await second.fire('fetch', fromPage('pictures/cloud@3x.png', 'playing')),
                 kept('second', 'pictures/cloud@3x.png'));
});
