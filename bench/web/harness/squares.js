// The floor under the idle page: three squares on 100 ms timers each, drifting across the field
// a pixel a tick and coming round again, as the game's three clouds drift on their own timers.
const field = document.getElementById('field');
const width = 640;

for (const [top, left] of [[20, 0], [60, 200], [100, 400]]) {
    const square = document.createElement('div');
    square.className = 'square';
    square.style.top = `${top}px`;
    field.append(square);
    let x = left;
    setInterval(() => {
        x = (x + 1) % width;
        square.style.left = `${x}px`;
    }, 100);
}
