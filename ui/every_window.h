// What every window of the game does on every desktop, whichever part of the game opens it and
// whatever opens later: it keeps its fixed size, it is drawn at the display's scale when that
// changes, and while a notice is open the keyboard stays with the notice.
#pragma once

namespace ui {

// Once, when the QApplication has been made.
void watchEveryWindow();

} // namespace ui
