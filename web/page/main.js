// The page's start: once the core and everything the first frame draws are loaded, a game
// window stands on the desk; when every window of a run has gone the page says so and
// offers another run. After the first visit the service worker serves the site without a network.

import { browserClock, browserRandom } from './clock.js';
import { Desk } from './desk.js';
import { GameSession } from './game_session.js';
import { icon, loadGame } from './loading.js';

const texts = {
    ended: 'Hra skončila.',
    playAgain: 'Hrať znova',
    failed: 'Bafík sa nepodarilo spustiť.',
    turnHint: 'Otoč obrazovku na šírku: okno hry bude väčšie a jeho písmo sa bude ľahšie čítať.',
    noWebAssembly: 'Bafík sa hrá v prehliadači s WebAssembly, ktoré tento prehliadač nemá alebo má vypnuté.',
};

// What the page cannot start without, said by name rather than as a failure of some kind.
class Missing extends Error {}

// Once a frame has shown the window of the page's HTML with its pictures: a player sees the
// window whole as soon as it can be, the game's own then changes nothing of it, and the browser
// counts that first frame as the page's largest paint. A picture that cannot be decoded is left
// to the game's window.
async function drawnWhole(window) {
    if (!window)
        return;
    await Promise.all([...window.querySelectorAll('img')].map((img) => img.decode().catch(() => {})));
    await new Promise((frame) => requestAnimationFrame(() => requestAnimationFrame(frame)));
}


function endedNotice(desk, playAgain) {
    desk.clear();
    const section = document.createElement('section');
    section.className = 'ended';
    section.setAttribute('role', 'status');
    // The page's heading once no window names it.
    const text = document.createElement('h1');
    text.textContent = texts.ended;
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = texts.playAgain;
    button.addEventListener('click', () => {
        section.remove();
        playAgain();
    });
    section.append(text, button);
    desk.element.append(section);
    button.focus();
}

async function start() {
    const deskElement = document.getElementById('desk');
    try {
        if (typeof WebAssembly !== 'object')
            throw new Missing(texts.noWebAssembly);
        // Made while the pictures are on their way: a locale's formats take a while to load.
        let clock = null;
        const game = await loadGame({ whilePicturesLoad: () => { clock = browserClock(); } });
        await drawnWhole(deskElement.querySelector('[data-first-frame]'));
        // The window of the page's HTML and the word that the game is loading go in the task
        // that puts the game's own window in their place: no frame shows the desk between.
        deskElement.replaceChildren();
        const desk = new Desk(deskElement, { turnHint: texts.turnHint });
        let session = null;
        const play = () => {
            desk.clear();
            session = new GameSession({
                game, desk, clock, random: browserRandom, icon,
                onEnded: () => endedNotice(desk, play),
            });
        };
        play();
        addEventListener('beforeunload', (event) => {
            if (session?.playing)
                event.preventDefault();
        });
        listenToKeys(() => session);
    } catch (error) {
        // Said in the loading word's place, under the window that the page's HTML carries.
        const message = document.createElement('p');
        message.className = 'failed';
        message.setAttribute('role', 'status');
        message.textContent = error instanceof Missing ? error.message : texts.failed;
        const loading = deskElement.querySelector('.loading');
        if (loading)
            loading.replaceWith(message);
        else
            deskElement.append(message);
        if (!(error instanceof Missing))
            throw error;
    }
}

// The keys of the whole page, before the browser acts on them, for the run on the page.
function listenToKeys(currentSession) {
    addEventListener('keydown', (event) => currentSession()?.keyDown(event), true);
    addEventListener('keyup', (event) => currentSession()?.keyUp(event), true);
}

// Once the first frame is up: the worker's copying of the whole site would otherwise stand in
// line with the files that frame waits for. A browser looks for a new build only when a page
// loads: a tab left open asks again whenever the player comes back to it, so that its next start
// is the build the host has now.
function keepForOffline() {
    if (!('serviceWorker' in navigator && isSecureContext))
        return;
    navigator.serviceWorker.register('sw.js').then((registration) => {
        document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'visible')
                registration.update().catch(() => {});
        });
    }).catch(() => {});
}

start().then(keepForOffline);
