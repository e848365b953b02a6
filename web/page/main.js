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
};

function endedNotice(desk, playAgain) {
    const section = document.createElement('section');
    section.className = 'ended';
    section.setAttribute('role', 'status');
    const text = document.createElement('p');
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
        // Made while the pictures are on their way: a locale's formats take a while to load.
        let clock = null;
        const game = await loadGame({ whilePicturesLoad: () => { clock = browserClock(); } });
        const desk = new Desk(deskElement);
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
        const message = document.createElement('p');
        message.className = 'failed';
        message.textContent = texts.failed;
        deskElement.replaceChildren(message);
        throw error;
    }
}

// The keys the game window takes from anywhere in the page, before the browser acts on them.
function listenToKeys(currentSession) {
    let loneAlt = false;
    addEventListener('keydown', (event) => {
        const session = currentSession();
        loneAlt = event.key === 'Alt' && !event.repeat;
        if (!session?.running)
            return;
        const window = session.window;
        const noticeOpen = document.querySelector('dialog[open]') !== null;
        if (event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
            const item = window.menus.shortcutFor(event.key);
            if (!item)
                return;
            // Taken from the browser (Ctrl+P would print) wherever the keyboard is, even behind a
            // notice, but only the game window's own keyboard works them, as on the desktop.
            event.preventDefault();
            if (!noticeOpen && !session.about?.element.contains(document.activeElement)) {
                window.menus.close();
                window.click(item);
            }
            return;
        }
        if (noticeOpen)
            return;
        if (event.key === 'F10' && !event.ctrlKey && !event.altKey) {
            event.preventDefault();
            window.menus.toggleKeyboard();
            return;
        }
        if (window.menus.active && window.menus.handleKey(event))
            event.preventDefault();
    }, true);
    addEventListener('keyup', (event) => {
        const session = currentSession();
        if (event.key !== 'Alt' || !loneAlt)
            return;
        loneAlt = false;
        event.preventDefault();
        if (session?.running && !document.querySelector('dialog[open]')
            && !session.about?.element.contains(document.activeElement))
            session.window.menus.toggleKeyboard();
    }, true);
}

// Once the first frame is up: the worker's copying of the whole site would otherwise stand in
// line with the files that frame waits for.
function keepForOffline() {
    if ('serviceWorker' in navigator && isSecureContext)
        navigator.serviceWorker.register('sw.js').catch(() => {});
}

start().then(keepForOffline);
