// Requests to a Wayland compositor that Qt's own window code does not make.
#pragma once

#include <Qt>

class QWindow;

namespace ui {

// Takes back a request for these states, which Qt may already have sent for the window: Qt sends
// a state's withdrawal only once the compositor has granted the state, and a fixed-size window
// that is granted maximising breaks the protocol with its first frame.
void withdrawToplevelStates(QWindow& window, Qt::WindowStates states);

// Tells a desktop that knows modal dialogs only through GNOME's own protocol (mutter) that the
// window, shown and not yet drawn, is a modal dialog of its transient parent; once for each time
// it is shown.
void announceModal(QWindow& window);

} // namespace ui
