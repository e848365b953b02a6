// The scripted states the pixel tests draw both ways: what the random source always gives, and the
// steps after start-up (click:NAME on a control or menu item, tick:NAME of a timer).
export const states = [
    { name: 'start-up', draw: 0.5, steps: [] },
    {
        name: 'a game at ľahká, the neutral face shown',
        draw: 0.25, steps: ['click:mnuLahka', 'tick:Timer1'],
    },
    {
        name: 'a game at stredná, the smiley shown and the clouds over the score',
        draw: 0.875, steps: ['click:mnuStredna', 'tick:Timer1'],
    },
    {
        name: 'a game at ťažká, paused',
        draw: 0.75, steps: ['click:mnuTazka', 'tick:Timer1', 'click:mnuPauza'],
    },
];

// The face shown where it stays clear of every label, and a cloud.
export const faceShown = states[1];
