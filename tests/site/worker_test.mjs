// The built service worker, run in a sandbox whose caches and network are stand-ins: it keeps
// every file at install past the HTTP cache, answers the site's requests from what it kept, opens
// the game for any other address of the site, leaves other sites and other methods alone, and
// takes away its own old caches, none of another site's.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { test } from "node:test";
import vm from "node:vm";

const ORIGIN = "https://example.org";
const SCOPE = `${ORIGIN}/game/`;

// A cache keyed by address, which compares requests as Cache.match does with ignoreSearch.
class FakeCache {
    entries = new Map();
    async addAll(requests) {
        for (const request of requests) {
            this.entries.set(request.url, `kept ${new URL(request.url).pathname} ${request.cache}`);
        }
    }
    async match(request, options = {}) {
        const url = new URL(typeof request === "string" ? request : request.url, SCOPE);
        if (options.ignoreSearch) {
            url.search = "";
        }
        return this.entries.get(url.href);
    }
}

async function startWorker(existingCaches = []) {
    const caches = new Map(existingCaches.map((name) => [name, new FakeCache()]));
    const listeners = {};
    const sandbox = {
        self: {
            location: new URL(`${SCOPE}sw.js`),
            addEventListener: (type, listener) => {
                listeners[type] = listener;
            },
        },
        caches: {
            open: async (name) => caches.get(name) ?? caches.set(name, new FakeCache()).get(name),
            keys: async () => [...caches.keys()],
            delete: async (name) => caches.delete(name),
        },
        Request: class {
            constructor(file, init) {
                this.url = new URL(file, SCOPE).href;
                this.cache = init.cache;
            }
        },
        fetch: async (request) => `network ${request.url}`,
        URL,
    };
    vm.createContext(sandbox);
    vm.runInContext(await readFile(process.env.BAFIK_WORKER, "utf8"), sandbox);
    const fire = async (type, fields = {}) => {
        let waited;
        let answered;
        listeners[type]({
            ...fields,
            waitUntil: (promise) => {
                waited = promise;
            },
            respondWith: (promise) => {
                answered = promise;
            },
        });
        await waited;
        return answered === undefined ? undefined : await answered;
    };
    await fire("install");
    // Through JSON, so that the arrays are this realm's and compare as such.
    const names = JSON.parse(vm.runInContext("JSON.stringify([CACHE, FILES])", sandbox));
    return { caches, fire, names };
}

const request = (path, mode = "no-cors", method = "GET") =>
    ({ url: new URL(path, SCOPE).href, mode, method });

test("install keeps every file of the site, each checked with the host past the HTTP cache", async () => {
    const { caches, names: [cache, files] } = await startWorker();
    assert.ok(files.includes("index.html") && files.includes("core/bafik_core.wasm"));
    assert.deepEqual([...caches.keys()], [cache]);
    assert.deepEqual([...caches.get(cache).entries.values()],
                     files.map((file) => `kept /game/${file} no-cache`));
});

test("the site's files are answered from the cache, a query or not", async () => {
    const { fire } = await startWorker();
    assert.equal(await fire("fetch", { request: request("core/bafik_core.wasm?v=2") }),
                 "kept /game/core/bafik_core.wasm no-cache");
});

test("any other address of the site opens the game, a file of the site is itself", async () => {
    const { fire } = await startWorker();
    assert.equal(await fire("fetch", { request: request("./", "navigate") }),
                 "kept /game/index.html no-cache");
    assert.equal(await fire("fetch", { request: request("hra?zdroj=plocha", "navigate") }),
                 "kept /game/index.html no-cache");
    assert.equal(await fire("fetch", { request: request("licenses/LGPL-2.1.txt", "navigate") }),
                 "kept /game/licenses/LGPL-2.1.txt no-cache");
});

test("what the site does not hold comes from the network", async () => {
    const { fire } = await startWorker();
    assert.equal(await fire("fetch", { request: request("nowhere.png") }),
                 `network ${SCOPE}nowhere.png`);
});

test("other sites and other methods are left to the browser", async () => {
    const { fire } = await startWorker();
    assert.equal(await fire("fetch", { request: request("https://example.com/x.js") }), undefined);
    assert.equal(await fire("fetch", { request: request("index.html", "cors", "POST") }),
                 undefined);
});

test("activation takes away the game's old caches and no other's", async () => {
    const old = ["bafik-0123456789abcdef", "another-app"];
    const { caches, fire, names: [cache] } = await startWorker(old);
    await fire("activate");
    assert.deepEqual([...caches.keys()].sort(), ["another-app", cache].sort());
});
