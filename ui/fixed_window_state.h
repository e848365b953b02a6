// Keeps a fixed-size window in its normal state whatever asks to maximise it or make it full
// screen.
#pragma once

class QWidget;

namespace ui {

// Before the window is first shown, so that no request can come before it is watched; once for
// each window, however often it is shown.
void keepFixedWindowState(QWidget& window);

} // namespace ui
