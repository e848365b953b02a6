// Captions with an "&" before the letter that chooses them from the keyboard.

// The caption's parts: the text before the letter, the letter, the text after; and the whole
// caption as it reads, without the "&".
export function splitCaption(caption) {
    const at = caption.indexOf('&');
    if (at < 0 || at === caption.length - 1)
        return { before: caption, letter: '', after: '', plain: caption };
    const before = caption.slice(0, at);
    const letter = caption[at + 1];
    const after = caption.slice(at + 2);
    return { before, letter, after, plain: before + letter + after };
}

// Shows the caption in the element, its letter underlined.
export function showCaption(element, caption) {
    const { before, letter, after } = splitCaption(caption);
    element.replaceChildren(before);
    if (letter) {
        const mark = document.createElement('u');
        mark.textContent = letter;
        element.append(mark, after);
    }
}

// Whether the key pressed is the caption's letter; letters match whatever their case.
export function isLetterOf(caption, key) {
    const { letter } = splitCaption(caption);
    return letter !== '' && key.length === 1
        && key.toLocaleLowerCase('sk') === letter.toLocaleLowerCase('sk');
}
