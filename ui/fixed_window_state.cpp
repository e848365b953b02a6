#include "fixed_window_state.h"

#ifdef BAFIK_WAYLAND
#include "wayland_toplevel.h"
#endif

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

constexpr Qt::WindowStates refusedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches the window's frames while the desktop still holds it in a refused state.
class FixedWindowState : public QObject {
    Q_OBJECT

public:
    FixedWindowState(QWidget& window)
        : QObject(&window), window_(window), handle_(*window.windowHandle())
    {
        connect(&handle_, &QWindow::windowStateChanged, this, &FixedWindowState::stateChanged);
        window_.installEventFilter(this);
    }

private:
    void stateChanged()
    {
        const Qt::WindowStates states = handle_.windowStates();
        const Qt::WindowStates refused = states & refusedStates;
        if (!refused)
            return;
        // Qt's own title bar on Wayland asks to maximise before the game hears of it: the request
        // is taken back in the same batch, before the desktop can answer it.
        if (refused & Qt::WindowMaximized) {
#ifdef BAFIK_WAYLAND
            withdrawToplevelStates(handle_, refused);
#endif
            handle_.setWindowStates(states & ~refusedStates);
        }
        framesBeforeLeaving_ = 2;
        window_.update();
    }

    // A state that a Wayland desktop grants on its own is left once the desktop has shown a
    // frame in that state (the next frame is due only then): weston ignores a request to leave
    // it made before, and KWin then forgets where the window stood. Qt sends the request again
    // for any state the desktop still holds the window in.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && framesBeforeLeaving_ > 0 && !painting_) {
            painting_ = true;
            QTimer::singleShot(0, this, &FixedWindowState::framePainted);
        }
        return QObject::eventFilter(watched, event);
    }

    void framePainted()
    {
        painting_ = false;
        if (--framesBeforeLeaving_ > 0)
            window_.update();
        else
            handle_.setWindowStates(handle_.windowStates() & ~refusedStates);
    }

    QWidget& window_;
    QWindow& handle_;
    int framesBeforeLeaving_ = 0;
    bool painting_ = false;
};

} // namespace

// A window of a fixed size cannot fill a screen: maximised, it would have to take the size the
// desktop gives it. Qt's own title bar on Wayland offers maximising anyway, and a desktop can
// ask for it from the keyboard or its menus; either way the window goes back to its normal state.
void keepFixedWindowState(QWidget& window)
{
    if (window.findChild<FixedWindowState*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    window.winId();
    new FixedWindowState(window);
}

} // namespace ui

#include "fixed_window_state.moc"
