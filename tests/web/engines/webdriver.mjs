// The few commands of W3C WebDriver (classic, over HTTP) that the play test needs, on node's
// fetch.

// Keys as WebDriver names them; any other key is its own character.
const keys = { Control: '\uE009', Enter: '\uE007', Escape: '\uE00C' };

export class WebDriverSession {
    static async start(server, capabilities) {
        const { sessionId } = await command(server, 'POST', '/session', { capabilities });
        return new WebDriverSession(`${server}/session/${sessionId}`);
    }

    constructor(url) {
        this.url = url;
    }

    call(method, path, body) {
        return command(this.url, method, path, body);
    }

    navigate(url) {
        return this.call('POST', '/url', { url });
    }

    // The function runs in the page with the arguments given; its result comes back as JSON.
    execute(fn, args = []) {
        return this.call('POST', '/execute/sync', { script: `return (${fn}).apply(null, arguments)`, args });
    }

    // The element as a reference that execute() takes among its arguments.
    findElement(selector) {
        return this.call('POST', '/element', { using: 'css selector', value: selector });
    }

    // A press and release of the mouse's first button at a point of the viewport.
    async click({ x, y }, pointerType = 'mouse') {
        await this.call('POST', '/actions', { actions: [{
            type: 'pointer', id: 'player', parameters: { pointerType },
            actions: [
                { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0 },
                { type: 'pointerDown', button: 0 },
                { type: 'pointerUp', button: 0 },
            ],
        }] });
        await this.call('DELETE', '/actions');
    }

    async press(key, { ctrl = false } = {}) {
        const value = keys[key] ?? key;
        const held = ctrl ? [{ type: 'keyDown', value: keys.Control }] : [];
        await this.call('POST', '/actions', { actions: [{
            type: 'key', id: 'keyboard',
            actions: [...held, { type: 'keyDown', value }, { type: 'keyUp', value },
                      ...held.map(() => ({ type: 'keyUp', value: keys.Control }))],
        }] });
        await this.call('DELETE', '/actions');
    }

    async screenshot() {
        return Buffer.from(await this.call('GET', '/screenshot'), 'base64');
    }

    delete() {
        return this.call('DELETE', '');
    }
}

async function command(base, method, path, body) {
    const response = await fetch(base + path, {
        method,
        headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok)
        throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
    return value;
}
