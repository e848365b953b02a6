// What every window of the game does on every desktop, whichever part of the game opens it and
// whatever opens later: it keeps its fixed size, it is drawn at the display's scale when that
// changes, the window that had the keyboard has it again after, and while a notice is open the
// keyboard stays with the notice.
#pragma once

class QWidget;

namespace ui {

// Once, when the QApplication has been made.
void watchEveryWindow();

// Before the window is first shown: it is made on the screen of the window it opens over. Qt's
// Wayland windows take the scale of the screen they are made on for their first frame, by whose
// size the desktop places them; made elsewhere, a window drawn again at its output's scale
// grows past where it was placed.
void openOver(QWidget& window, const QWidget& over);

// The window, shown, comes to the front with the keyboard. A desktop that only marks it urgent
// (sway) is shown it anew, which every desktop puts in front of the others with the keyboard.
void bringToFront(QWidget& window);

} // namespace ui
