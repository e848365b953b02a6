// Qt 6.4's Wayland windows keep the scale of the output they first entered, and the game makes a
// window anew when its output's scale changes. The offscreen platform's windows keep a scale of
// one on a screen whose own pixels are denser (its "dpr" in stale_scale.json), as such a window
// does: there, a change of the screen never closes an open notice under the player to make the
// windows anew, and once the notice is answered, the windows behind it are made anew.
#include "expected_design.h"
#include "notice_answer.h"

#include "every_window.h"
#include "game_window.h"
#include "notice_box.h"
#include "pictures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

// How often the windows it watches are hidden.
class HidesCounted : public QObject {
    Q_OBJECT

public:
    int count = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class StaleScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aChangeOfTheScreenLeavesAnOpenNoticeToThePlayer();
    void theWindowBehindAnAnsweredNoticeIsMadeAnew();

private:
    // As a Wayland output tells a new scale: with a new size in the desktop's pixels.
    static void changeTheScreen(QRect geometry);

    std::unique_ptr<ui::GameWindow> window_;
};

void StaleScale::initTestCase()
{
    ui::watchEveryWindow();
    ui::loadBundledFonts();
}

void StaleScale::init()
{
    window_ = std::make_unique<ui::GameWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The fault that the game works around, there as on Qt 6.4's Wayland.
    QCOMPARE(window_->windowHandle()->devicePixelRatio(), 1.0);
    QCOMPARE(window_->screen()->devicePixelRatio(), 2.0);
}

void StaleScale::cleanup()
{
    window_.reset();
    changeTheScreen(QRect(0, 0, 1024, 768));
}

void StaleScale::changeTheScreen(QRect geometry)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, geometry);
    QTRY_COMPARE(screen->geometry(), geometry);
}

// A window cannot be made anew while a notice is open: hidden, the notice would close unanswered,
// and each window would vanish from under the player, again and again as each notice hidden asks
// for the windows to be made anew.
void StaleScale::aChangeOfTheScreenLeavesAnOpenNoticeToThePlayer()
{
    HidesCounted hides;
    whenNoticeOpens(this, [&](QMessageBox* box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QPointer<QMessageBox> notice(box);
        box->installEventFilter(&hides);
        window_->installEventFilter(&hides);
        changeTheScreen(QRect(0, 0, 1000, 700));
        QTest::qWait(100);
        window_->removeEventFilter(&hides);
        if (notice) {
            notice->removeEventFilter(&hides);
            QTest::keyClick(notice, Qt::Key_Return);
        }
    });
    const game::NoticeButton answer = ui::showNotice(window_.get(), expected::quitQuestion);
    QCOMPARE(hides.count, 0);
    QCOMPARE(answer, game::NoticeButton::Yes);
}

// A new native window, which on Wayland is drawn at its output's scale.
void StaleScale::theWindowBehindAnAnsweredNoticeIsMadeAnew()
{
    const WId before = window_->winId();
    whenNoticeOpens(this, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    ui::showNotice(window_.get(), expected::firstRules);
    QTRY_VERIFY(window_->winId() != before);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

QTEST_MAIN(StaleScale)
#include "stale_scale_test.moc"
