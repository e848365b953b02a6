// Keeps a fixed-size window in its normal state whatever asks to maximise it or make it full
// screen.
#pragma once

class QWidget;

namespace ui {

// The window's native window is made now, so that no request can come before it is watched.
void keepFixedWindowState(QWidget& window);

} // namespace ui
