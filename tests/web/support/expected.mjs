// The game's texts as the web tests expect to read them in the page, written out letter for letter
// as tests/game/expected_texts.h holds them (that table is C++). A "\r" in a game's text is where
// its line breaks; the captions are as they read, without the "&" before their letter.

export const windowCaption = 'Bafík';
export const aboutCaption = 'About Bafík';
export const closeBox = 'Zavrieť';

export const score = (n) => `Skóre: ${n}`;
export const bestScore = (n) => `Naj skóre: ${n}`;
export const bestScoreToolTip = (n) => `Najlepšie skóre: ${n}`;
export const bestDifficulty = (word) => `Na obt: ${word}`;
export const noBestDifficulty = 'Na obt: žiadnu';
export const noBestDifficultyToolTip = 'Na obtiažnosť: žiadnu';
export const noDifficulty = 'Obtiažnosť: ???';
export const timeToolTip = (time) => `Čas: ${time}`;
export const dateToolTip = (date) => `Dátum: ${date}`;
export const pause = 'Pauza';
export const resume = 'Pokračovať';
export const credits = '© Kvak 2004';
export const webAddress = 'example.org';

// By the menu item that starts a game at that difficulty.
export const difficulties = {
    mnuLahka: { word: 'ľahkú', caption: 'Obtiažnosť: ľahká' },
    mnuStredna: { word: 'strednú', caption: 'Obtiažnosť: stredná' },
    mnuTazka: { word: 'ťažkú', caption: 'Obtiažnosť: ťažká' },
};

export const menuCaptions = {
    Hra: 'Hra',
    mnuStart: 'Nová hra',
    mnu: 'Vyber si obtiažnosť:',
    mnuLahka: 'Ľahká',
    mnuStredna: 'Stredná',
    mnuTazka: 'Ťažká',
    mnuPauza: 'Pauza',
    mnuKoniec: 'Koniec',
    About: 'O hre',
    mnuPravidla: 'Pravidlá',
    mnuAbout: 'About',
};

export const faceName = 'Bafík, klikni naň';
export const cloudName = 'Oblak';

const ok = ['OK'];
const yesNo = ['Áno', 'Nie'];

export const notices = {
    gameOver: (points, beaten) => ({
        title: 'Prehral si',
        text: `Nestihol si trafiť bafo! Získal si skóre: ${points}${beaten
            ? ' a prekonal si tým najlepšie skóre.' : ', ale neprekonal si najlepšie skóre.'}`,
        buttons: ok,
    }),
    quit: { title: 'Koniec?', text: 'Si si istý, že chceš skončiť túto hru?', buttons: yesNo },
    firstRules: {
        title: 'Pravidlá',
        text: 'Pravidlá:\rV hre sa máš snažiť čo najviac krát kliknúť na bafík za čo dostávaš body, '
            + 'čiže máš získať čo najväčší počet bodov. Túto hru sa môžeš hrať až kým ťa prestane '
            + 'baviť, teda donekonečna.',
        buttons: ok,
    },
    secondRules: {
        title: 'Ešte niečo',
        text: 'A ešte niečo:\rNa to, aby si trafil bafík máš 1 sekudnu pri ľahkej obtiažnosti, ale '
            + 'postupne s väčšou obtiažnosťou sa tento čas skracuje. Dúfam, že ti je všetko jasné. '
            + 'Tak sa pusť do hrania! Enjoy!',
        buttons: ok,
    },
    credits: { title: '© Kvak', text: '© Ján Vzorový, Kvak 2004', buttons: ok },
    web: {
        title: 'example.org',
        text: 'Navštív stránky Kvak na adrese example.org, kde si môžeš stiahnuť ďalšie hry.',
        buttons: ok,
    },
    systemInfo: {
        title: 'System info', text: 'Systémové inforácie nie sú teraz prístupné.', buttons: ok,
    },
};

// The page's own texts.
export const ended = 'Hra skončila.';
export const playAgain = 'Hrať znova';
export const loading = 'Bafík sa načítava…';
export const turnHint = 'Otoč obrazovku na šírku: okno hry bude väčšie a jeho písmo sa bude ľahšie čítať.';
export const noWebAssembly = 'Bafík sa hrá v prehliadači s WebAssembly, ktoré tento prehliadač nemá alebo má vypnuté.';

export const about = {
    ok: 'OKej',
    systemInfo: 'System Info',
    webAddress: 'example.org',
    webLink: 'https://example.org/',
};
