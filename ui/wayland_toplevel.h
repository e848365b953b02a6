// Requests to a Wayland compositor that Qt's own window code does not make.
#pragma once

#include <Qt>

#include <functional>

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

// The scale at which the desktop measures a new window of fixed size, before it places it, where
// that is a scale of its own: 0 where the desktop measures every window at the window's scale.
// mutter 43 lays its monitors out in device pixels (unless its scale-monitor-framebuffer
// feature is on), puts a new window that has a minimum size on the monitor at the layout's
// corner, measures its first frame at that monitor's scale, places it by that size (a dialog
// centred over its parent) and only then gives it the scale of the monitor it stands on, which
// grows it from its top-left corner: a dialog over a window on a sharper monitor stood half its
// width right of the middle.
int placingScale();

// Draws the window's first frame so that at the placing scale it measures as large as the
// window will stand at its own: at a smaller placing scale, its buffer is declared at that scale
// and its desktop geometry grown to match; at a larger one, its desktop geometry is a part of
// its buffer. Once the desktop has placed and shown it, the window has its own scale and
// geometry again, at which it stands where it was placed and as large. Only a window that
// belongs to another, which the desktop centres over it, is drawn so, and at a smaller placing
// scale only where that divides the window's own (a buffer's size must be a multiple of its
// declared scale); any other frame is drawn as it is.
void commitFirstFrameAt(QWindow& window, int placing, const std::function<void()>& drawFrame);

} // namespace ui
