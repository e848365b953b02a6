// For the start-up benchmark only: ends the program once its window has been painted the first
// time, so that a launch can be timed to its first frame.
#pragma once

class QWidget;

namespace app {

void exitAfterFirstPaint(QWidget& window);

} // namespace app
