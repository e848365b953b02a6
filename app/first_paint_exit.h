// For the start-up benchmark only: once the window's first frame is painted and sent, writes the
// time of it on the steady clock, in nanoseconds, on a line of standard output, and ends the
// program, so that a launch can be timed to its first frame apart from the program's teardown.
#pragma once

class QWidget;

namespace app {

void exitAfterFirstPaint(QWidget& window);

} // namespace app
