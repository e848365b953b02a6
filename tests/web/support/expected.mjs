// The texts the web tests read on the page, written out letter for letter as the game writes them
// (tests/game/expected_texts.h holds them all for the C++ tests) and as the page adds its own.

export const score = (points) => `Skóre: ${points}`;
export const bestScore = (points) => `Naj skóre: ${points}`;
export const bestDifficulty = (word) => `Na obt: ${word}`;

// Each difficulty by its menu item: the word the best score names it by.
export const difficulties = {
    mnuLahka: { word: 'ľahkú' },
    mnuStredna: { word: 'strednú' },
    mnuTazka: { word: 'ťažkú' },
};

export const gameOver = (points, beaten) => ({
    title: 'Prehral si',
    text: `Nestihol si trafiť bafo! Získal si skóre: ${points}`
        + (beaten ? ' a prekonal si tým najlepšie skóre.' : ', ale neprekonal si najlepšie skóre.'),
});

export const quitQuestion = { title: 'Koniec?', text: 'Si si istý, že chceš skončiť túto hru?' };

// The pause item's caption while a game runs and while it is paused.
export const pauseItem = { running: 'Pauza', paused: 'Pokračovať' };

// The page's own: what it shows once every window of a run has gone.
export const ended = 'Hra skončila.';
