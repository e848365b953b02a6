// What the toolkit must be told before it starts.
#pragma once

namespace ui {

// Call before the QApplication is made.
void prepareToolkit();

} // namespace ui
