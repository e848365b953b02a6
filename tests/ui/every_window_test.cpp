// Every window the game shows (the game window, About, a notice) behaves alike on every desktop:
// asked by the desktop to fill the screen it stays in its normal state at its fixed size (a
// maximise taken back before any frame, a full screen left once the desktop has shown one); moved
// to a screen of another scale it shows what it shows when it starts there, About's pictures in
// their drawings for that scale; About and a notice are made on the screen of the game window
// they open over, at its scale; and while a notice is open, a click that gives the game window
// the keyboard hands it back to the notice.
#include "expected_on_qt.h"
#include "notice_answer.h"
#include "on_screen.h"

#include "notice.h"
#include "system_platform.h"
#include "about_dialog.h"
#include "every_window.h"
#include "game_assembly.h"
#include "game_window.h"
#include "notice_box.h"
#include "pictures.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#ifndef Q_OS_WIN
#include <qpa/qwindowsysteminterface.h>
#endif

#include <functional>
#include <memory>
#include <utility>

namespace {

QScreen* screenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    qFatal("no screen %s", name);
}

// Moves the window onto the screen, as a player drags it, and waits for it to be drawn there.
void moveOnto(QWidget& window, const QScreen& screen)
{
    window.move(screen.geometry().topLeft() + QPoint(40, 40));
    QCursor::setPos(screen.geometry().bottomRight());
    QTRY_COMPARE(window.screen(), &screen);
}

// The frames a window is asked for while it is in that state.
class FramesCounted : public QObject {
    Q_OBJECT

public:
    FramesCounted(const QWindow& window, Qt::WindowState state) : window_(window), state_(state) {}

    int count = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && window_.windowStates().testFlag(state_))
            ++count;
        return QObject::eventFilter(watched, event);
    }

    const QWindow& window_;
    Qt::WindowState state_;
};

// The screen each window was on when its desktop window was made: a Wayland desktop places a
// window by its first frame, drawn at that screen's scale.
class ScreensWhenMade : public QObject {
    Q_OBJECT

public:
    ScreensWhenMade() { qApp->installEventFilter(this); }
    Q_DISABLE_COPY_MOVE(ScreensWhenMade)
    ~ScreensWhenMade() override { qApp->removeEventFilter(this); }

    QHash<const QWindow*, const QScreen*> made;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceCreated)
            if (const auto* window = qobject_cast<const QWindow*>(watched))
                made.insert(window, window->screen());
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class EveryWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedStates_data();
    void refusedStates();
    void aMaximisedWindowPaintsNoFrameBeforeItIsBack();
    void aGrantedFullScreenIsLeftOnceTheDesktopHasShownAFrameInIt();
    void aMovedWindowLooksAsIfItStartedThere_data();
    void aMovedWindowLooksAsIfItStartedThere();
    void aboutMovedShowsEachPictureInTheDrawingForItsNewScale_data();
    void aboutMovedShowsEachPictureInTheDrawingForItsNewScale();
    void aboutAndNoticesAreMadeOnTheScreenOfTheGameWindow_data();
    void aboutAndNoticesAreMadeOnTheScreenOfTheGameWindow();
    void theKeyboardStaysWithAnOpenNotice();
#ifndef Q_OS_WIN
    void keysTypedBehindANoticeGoToIt();
#endif

private:
    // The window of that kind, shown, on the screen.
    std::unique_ptr<QWidget> shown(const QString& kind, const QScreen& screen);

    platform::SystemRegistry registry_;
    platform::SystemProgramFiles files_;
};

void EveryWindow::initTestCase()
{
    ui::watchEveryWindow();
    ui::loadBundledFonts();
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

std::unique_ptr<QWidget> EveryWindow::shown(const QString& kind, const QScreen& screen)
{
    std::unique_ptr<QWidget> window;
    if (kind == QLatin1String("game window"))
        window = std::make_unique<ui::GameWindow>();
    else
        window = std::make_unique<ui::AboutDialog>(registry_, files_);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->move(screen.geometry().topLeft() + QPoint(40, 40));
    // Away from every window, so that nothing shows the pointer over it.
    QCursor::setPos(screen.geometry().bottomRight());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

void EveryWindow::refusedStates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Qt::WindowStates>("asked");
    for (const char* kind : {"game window", "About", "notice"}) {
        QTest::addRow("%s maximised", kind) << kind << Qt::WindowStates(Qt::WindowMaximized);
        QTest::addRow("%s full screen", kind) << kind << Qt::WindowStates(Qt::WindowFullScreen);
        QTest::addRow("%s both", kind)
            << kind << Qt::WindowStates(Qt::WindowMaximized | Qt::WindowFullScreen);
    }
}

// The desktop asks through the window's own state, as a title-bar box or a key of its own does.
void EveryWindow::refusedStates()
{
    QFETCH(QString, kind);
    QFETCH(Qt::WindowStates, asked);
    const std::function<void(QWidget&)> askAndCheck = [asked](QWidget& window) {
        const QRect before = window.geometry();
        window.windowHandle()->setWindowStates(asked);
        QTest::qWait(50);
        QTRY_COMPARE(window.windowHandle()->windowStates(), Qt::WindowStates());
        QCOMPARE(window.geometry(), before);
    };
    if (kind != QLatin1String("notice")) {
        const auto window = shown(kind, *screenNamed("plain"));
        QVERIFY(window);
        askAndCheck(*window);
        return;
    }
    const auto owner = shown(QStringLiteral("game window"), *screenNamed("plain"));
    QVERIFY(owner);
    bool checked = false;
    whenNoticeOpens(this, [&](QMessageBox* box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        askAndCheck(*box);
        checked = !QTest::currentTestFailed();
        box->done(QMessageBox::No);
    });
    ui::showNotice(owner.get(), expected::quitQuestion);
    QVERIFY(checked);
}

// A maximise that Qt has only just asked for is taken back at once: a fixed-size window that the
// desktop has granted it breaks the protocol with its first frame, and weston ends the game.
void EveryWindow::aMaximisedWindowPaintsNoFrameBeforeItIsBack()
{
    const auto window = shown(QStringLiteral("game window"), *screenNamed("plain"));
    QVERIFY(window);
    FramesCounted frames(*window->windowHandle(), Qt::WindowMaximized);
    window->installEventFilter(&frames);
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QCOMPARE(window->windowHandle()->windowStates(), Qt::WindowStates());
    // The frames it is asked for afterwards.
    QTest::qWait(100);
    QCOMPARE(frames.count, 0);
}

// weston ignores a request to leave a full screen made before it has shown a frame in it, and
// KWin then forgets where the window stood: the window paints a frame in the full screen, and
// leaves it with the next frame, which is due only once the desktop has shown the first.
void EveryWindow::aGrantedFullScreenIsLeftOnceTheDesktopHasShownAFrameInIt()
{
    const auto window = shown(QStringLiteral("game window"), *screenNamed("plain"));
    QVERIFY(window);
    FramesCounted frames(*window->windowHandle(), Qt::WindowFullScreen);
    window->installEventFilter(&frames);
    window->windowHandle()->setWindowStates(Qt::WindowFullScreen);
    QTRY_COMPARE(window->windowHandle()->windowStates(), Qt::WindowStates());
    QVERIFY2(frames.count >= 2, qPrintable(QStringLiteral("%1 frames").arg(frames.count)));
}

void EveryWindow::aMovedWindowLooksAsIfItStartedThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("game window, to a sharper screen") << "game window"
                                                      << "plain"
                                                      << "sharp";
    QTest::newRow("game window, back to a plain one") << "game window"
                                                      << "sharp"
                                                      << "plain";
    QTest::newRow("About, to a sharper screen") << "About"
                                                << "plain"
                                                << "sharp";
}

// Pixel for pixel: the pictures in their drawing for the new scale, the frames whole, the texts
// set anew; nothing made for the old scale is left on the screen.
void EveryWindow::aMovedWindowLooksAsIfItStartedThere()
{
    QFETCH(QString, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    const QScreen& target = *screenNamed(qPrintable(to));
    const auto moved = shown(kind, *screenNamed(qPrintable(from)));
    QVERIFY(moved);
    moveOnto(*moved, target);
    QTRY_COMPARE(moved->devicePixelRatioF(), target.devicePixelRatio());
    const QImage after = on_screen::screenOf(moved.get());
    const auto started = shown(kind, target);
    QVERIFY(started);
    const QImage fresh = on_screen::screenOf(started.get());
    QCOMPARE(after.size(), fresh.size());
    int differ = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            differ += after.pixel(x, y) != fresh.pixel(x, y);
    if (differ) {
        after.save(QDir::temp().filePath(QStringLiteral("moved.png")));
        fresh.save(QDir::temp().filePath(QStringLiteral("started-there.png")));
    }
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differ)));
}

void EveryWindow::aboutMovedShowsEachPictureInTheDrawingForItsNewScale_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("drawing");
    QTest::newRow("to a sharper screen") << "plain"
                                         << "sharp"
                                         << "@2x";
    QTest::newRow("back to a plain one") << "sharp"
                                         << "plain"
                                         << "";
}

// Read against the pictures' own files, not against another window, which would be drawn by the
// same choice of drawing: About's pictures choose theirs when they are painted. Each opaque pixel
// of the file is on the screen as it is, from the corner inside the picture's frame.
void EveryWindow::aboutMovedShowsEachPictureInTheDrawingForItsNewScale()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, drawing);
    const QScreen& target = *screenNamed(qPrintable(to));
    const auto about = shown(QStringLiteral("About"), *screenNamed(qPrintable(from)));
    QVERIFY(about);
    moveOnto(*about, target);
    const qreal ratio = target.devicePixelRatio();
    QTRY_COMPARE(about->devicePixelRatioF(), ratio);
    const QImage shot = on_screen::screenOf(about.get());
    for (auto [name, file] : {std::pair{"picIcon", "building"}, {"Picture1", "smiley"}}) {
        const QImage expected(QStringLiteral(":/pictures/%1%2.png").arg(file, drawing));
        QCOMPARE(expected.width(), qRound(32 * ratio));
        const auto* box = about->findChild<QLabel*>(QString::fromUtf8(name));
        QVERIFY(box);
        const QPoint corner = (box->pos() + box->contentsRect().topLeft()) * ratio;
        int differ = 0;
        int compared = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (qAlpha(expected.pixel(x, y)) == 255) {
                    ++compared;
                    differ += (shot.pixel(corner + QPoint(x, y)) & 0xFFFFFF)
                        != (expected.pixel(x, y) & 0xFFFFFF);
                }
        QVERIFY(compared > expected.width() * expected.height() / 4);
        QVERIFY2(differ == 0,
                 qPrintable(QStringLiteral("%1 of %2 pixels of %3 differ from %4")
                                .arg(differ)
                                .arg(compared)
                                .arg(QString::fromUtf8(name), file + drawing)));
    }
}

void EveryWindow::aboutAndNoticesAreMadeOnTheScreenOfTheGameWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("atTheEdge");
    QTest::newRow("sharper screen") << "sharp" << false;
    // Where the windows opened over it reach across the edge onto the sharper screen.
    QTest::newRow("plain screen, at its edge") << "plain" << true;
}

// The game window moved to a screen, or to the edge of one; About and a notice opened there.
void EveryWindow::aboutAndNoticesAreMadeOnTheScreenOfTheGameWindow()
{
    QFETCH(QString, name);
    QFETCH(bool, atTheEdge);
    const QScreen* screen = screenNamed(name.toUtf8().constData());
    app::GameAssembly assembly;
    assembly.start();
    QVERIFY(QTest::qWaitForWindowExposed(&assembly.window()));
    moveOnto(assembly.window(), *screen);
    if (atTheEdge) {
        const QRect frame = assembly.window().frameGeometry();
        assembly.window().move(screen->geometry().right() + 1 - frame.width(), frame.top());
        QCOMPARE(assembly.window().screen(), screen);
    }
    ScreensWhenMade screens;

    assembly.operations().showAbout();
    const QWidget* about = nullptr;
    QTRY_VERIFY((about = QApplication::activeWindow()) && about != &assembly.window());
    QCOMPARE(screens.made.value(about->windowHandle()), screen);

    const QScreen* noticeMadeOn = nullptr;
    QRect noticePlace;
    whenNoticeOpens(this, [&](QMessageBox* box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        noticeMadeOn = screens.made.value(box->windowHandle());
        noticePlace = box->frameGeometry();
        box->done(QMessageBox::Ok);
    });
    ui::showNotice(&assembly.window(), {"Prehral si", "Koniec hry", game::NoticeKind::Plain});
    QCOMPARE(noticeMadeOn, screen);
    // Whole over the game window.
    QVERIFY(assembly.window().frameGeometry().contains(noticePlace));
}

// The desktop gives the keyboard to the window clicked behind the notice.
void EveryWindow::theKeyboardStaysWithAnOpenNotice()
{
    const auto owner = shown(QStringLiteral("game window"), *screenNamed("plain"));
    QVERIFY(owner);
    // The window with the keyboard, by its title: the notice's window is gone once answered.
    QString focused;
    whenNoticeOpens(this, [&](QMessageBox* box) {
        QVERIFY(QTest::qWaitForWindowActive(box));
        owner->windowHandle()->requestActivate();
        QTest::qWait(100);
        if (const QWindow* window = QGuiApplication::focusWindow())
            focused = window->title();
        QTest::keyClick(box, Qt::Key_Return);
    });
    const game::NoticeButton answer = ui::showNotice(owner.get(), expected::quitQuestion);
    QCOMPARE(focused, expected::qt(expected::quitQuestion.title));
    QCOMPARE(answer, game::NoticeButton::Yes);
}

#ifndef Q_OS_WIN
// A desktop that keeps the keyboard on the window clicked behind the notice (sway does) sends
// the keys there; Windows never gives it to a window behind a modal one.
void EveryWindow::keysTypedBehindANoticeGoToIt()
{
    const auto owner = shown(QStringLiteral("game window"), *screenNamed("plain"));
    QVERIFY(owner);
    whenNoticeOpens(this, [&](QMessageBox* box) {
        QVERIFY(QTest::qWaitForWindowActive(box));
        // As the desktop's keys come in, queued, to the window that has the keyboard.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent(owner->windowHandle(), type, Qt::Key_Return,
                                                   Qt::NoModifier);
        // Unanswered, the notice closes as No, and the test fails rather than waits.
        QTimer::singleShot(500, box, [box] { box->done(QMessageBox::No); });
    });
    const game::NoticeButton answer = ui::showNotice(owner.get(), expected::quitQuestion);
    QCOMPARE(answer, game::NoticeButton::Yes);
}
#endif

QTEST_MAIN(EveryWindow)
#include "every_window_test.moc"
