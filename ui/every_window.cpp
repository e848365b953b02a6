#include "every_window.h"

#include "fixed_window_state.h"

#ifdef BAFIK_WAYLAND
#include "wayland_toplevel.h"
#endif

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifndef Q_OS_WIN
#include <qpa/qwindowsysteminterface_p.h>
#endif

namespace ui {

namespace {

// A window of the game, not one of the menus and tooltips that come and go with such a window.
bool isTopLevelWindow(const QObject* object)
{
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(object);
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip;
}

// A window made anew is shown where the desktop puts new windows: in front, and given the
// keyboard if asked.
void remake(QWidget& window, bool active)
{
    window.hide();
    window.windowHandle()->destroy();
    window.show();
    if (active)
        window.activateWindow();
}

// Qt 6.4's Wayland windows keep the scale of the output they first entered: when that output's
// scale changes, such a window goes on filling its buffers at the old scale while its widgets
// measure themselves at the new one, and the desktop stretches what it gets. A window made anew
// takes its output's scale. The window that had the keyboard is made last, and made again even
// at its right scale when others are, so that it is in front of them with the keyboard as
// before; another order leaves it behind a window made after it, which has the keyboard then.
// An open notice cannot be hidden without being answered: until it is, every window keeps its
// old scale, whole and stretched.
void remakeAtTheirScreensScale()
{
    if (QApplication::activeModalWidget())
        return;
    QList<QWidget*> stale;
    QWidget* active = nullptr;
    bool activeStale = false;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        const QWindow* handle = window->windowHandle();
        if (!isTopLevelWindow(window) || !window->isVisible() || !handle || !handle->screen())
            continue;
        const bool atOldScale =
            !qFuzzyCompare(handle->devicePixelRatio(), handle->screen()->devicePixelRatio());
        if (window->isActiveWindow()) {
            active = window;
            activeStale = atOldScale;
        } else if (atOldScale) {
            stale.append(window);
        }
    }
    for (QWidget* window : std::as_const(stale))
        remake(*window, false);
    if (active && (activeStale || !stale.isEmpty()))
        remake(*active, true);
}

// Whether a window lies behind the open notice, if any: the notice's own menus and tooltips
// stand on it.
bool behindTheNotice(const QWindow* window, const QWidget* notice)
{
    if (!notice || !window)
        return false;
    for (const QWindow* on = window; on; on = on->transientParent())
        if (on == notice->windowHandle())
            return false;
    return true;
}

// A desktop that knows nothing of modal dialogs gives the keyboard to whichever window is
// clicked, and Qt then asks for that window to be activated; the notice asks back.
void keepKeyboardWithNotice(QWindow* focused)
{
    QWidget* notice = QApplication::activeModalWidget();
    if (behindTheNotice(focused, notice))
        notice->activateWindow();
}

#ifndef Q_OS_WIN
// A desktop may refuse the notice's request (sway marks the window urgent instead): the keys
// typed into a window behind the notice, which Qt would drop, go to the notice.
class KeysToTheNotice final : public QWindowSystemEventHandler {
public:
    KeysToTheNotice() = default;
    Q_DISABLE_COPY_MOVE(KeysToTheNotice)
    ~KeysToTheNotice() override = default;

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Key) {
            auto* key = static_cast<QWindowSystemInterfacePrivate::KeyEvent*>(event);
            const QWidget* notice = QApplication::activeModalWidget();
            if (behindTheNotice(key->window, notice))
                key->window = notice->windowHandle();
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }
};
#endif

class EveryWindow : public QObject {
    Q_OBJECT

public:
    explicit EveryWindow(QObject* parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        const auto screens = QGuiApplication::screens();
        for (QScreen* screen : screens)
            watchScreen(screen);
        connect(qApp, &QGuiApplication::screenAdded, this, &EveryWindow::watchScreen);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &keepKeyboardWithNotice);
#ifndef Q_OS_WIN
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&keys_);
#endif
    }
#ifndef Q_OS_WIN
    Q_DISABLE_COPY_MOVE(EveryWindow)
    ~EveryWindow() override
    {
        QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(&keys_);
    }
#endif

private:
    // A Wayland output tells its new scale together with its new size in the desktop's pixels.
    void watchScreen(QScreen* screen)
    {
        connect(screen, &QScreen::geometryChanged, this, &EveryWindow::remakeSoon);
    }

    void remakeSoon() { QTimer::singleShot(0, this, &remakeAtTheirScreensScale); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && isTopLevelWindow(watched))
            keepFixedWindowState(*static_cast<QWidget*>(watched));
#ifdef BAFIK_WAYLAND
        // An open notice is announced before its first frame is painted: its desktop window
        // exists by then, and the frame may go to the desktop as soon as the desktop asks.
        else if (event->type() == QEvent::UpdateRequest
                 && watched == QApplication::activeModalWidget())
            announceModal(*static_cast<QWidget*>(watched)->windowHandle());
#endif
        else if (event->type() == QEvent::Hide && isTopLevelWindow(watched)
                 && static_cast<QWidget*>(watched)->isModal())
            remakeSoon();
        return QObject::eventFilter(watched, event);
    }

#ifndef Q_OS_WIN
    KeysToTheNotice keys_;
#endif
};

// Once shown, the window is placed where Qt places a dialog it has not been told the place of.
class PlacedWhenShown : public QObject {
    Q_OBJECT

public:
    explicit PlacedWhenShown(QWidget& window) : QObject(&window)
    {
        window.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_Moved, false);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

#ifdef BAFIK_WAYLAND
// Where the desktop places a new window by its size at another scale than the window's own, the
// window's first frame measures there as large as the window will stand at its own scale.
class MeasuredWherePlaced : public QObject {
    Q_OBJECT

public:
    explicit MeasuredWherePlaced(QWidget& window) : QObject(&window)
    {
        window.installEventFilter(this);
    }

private:
    // The desktop window is made by the time the widget is shown. Its first frame is drawn once
    // the desktop has answered it, when Qt is told that the desktop shows it or, where the
    // widget asked to be drawn again meanwhile, when that request comes first.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(parent());
        QWindow* handle = widget->windowHandle();
        if (watched == widget && event->type() == QEvent::Show && handle) {
            handle->installEventFilter(this);
            return QObject::eventFilter(watched, event);
        }
        const bool drawing = event->type() == QEvent::UpdateRequest
            || (watched == handle && event->type() == QEvent::Expose);
        if (!drawing || !handle || !handle->isExposed())
            return QObject::eventFilter(watched, event);
        widget->removeEventFilter(this);
        handle->removeEventFilter(this);
        deleteLater();
        commitFirstFrameAt(*handle, placingScale(), [watched, event] { watched->event(event); });
        return true;
    }
};
#endif

} // namespace

void watchEveryWindow() { new EveryWindow(qApp); }

void openOver(QWidget& window, const QWidget& over)
{
    const QWidget& below = *over.window();
    QScreen* screen = below.screen();
    if (!screen || window.isVisible())
        return;
    window.setScreen(screen);
#ifdef BAFIK_WAYLAND
    new MeasuredWherePlaced(window);
#endif
    // Qt makes a window on the screen that its place lies on, and a window the program has not
    // placed lies at the first screen's corner: it is placed over the window below until it is
    // made, and then, its size known, placed where Qt places a dialog. A Wayland window does
    // not know where it stands (the desktop places it), and what it takes for its place may lie
    // on another screen: the window is then placed on its screen, and left there.
    const QPoint middle = below.frameGeometry().center();
    if (!screen->geometry().contains(middle)) {
        window.move(screen->geometry().center() - window.rect().center());
        return;
    }
    window.move(middle - window.rect().center());
    new PlacedWhenShown(window);
}

void bringToFront(QWidget& window)
{
    window.raise();
    window.activateWindow();
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    // A desktop that grants the request does so at its next answer, well within this.
    constexpr int answered = 500;
    QTimer::singleShot(answered, &window, [&window] {
        if (window.isVisible() && !window.isActiveWindow() && !QApplication::activeModalWidget())
            remake(window, true);
    });
}

} // namespace ui

#include "every_window.moc"
