// A game on the real window, played through real input: the menu, mouse clicks on the face and
// the pause caption, Ctrl+P, and the game-over box answered; the face shows the picture drawn for
// it — and the clouds moved on Qt.
#include "notice_answer.h"

#include "game/game.h"
#include "game/seeded_random.h"
#include "platform/system_platform.h"
#include "ui/game_window.h"
#include "ui/game_window_operations.h"
#include "ui/picture_box.h"
#include "ui/pictures.h"
#include "ui/system_clock_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

using game::Control;

namespace {

// The draws of a fixed seed, until a test fixes the value that every draw gives from then on.
class FixableRandom : public game::RandomSource {
public:
    float next() override { return fixed_ ? *fixed_ : seeded_.next(); }
    void fixEveryDraw(float r) { fixed_ = r; }

private:
    game::SeededRandom seeded_{2004};
    std::optional<float> fixed_;
};

// How many of the picture's opaque pixels the shot shows in another colour; where the picture is
// transparent, the photograph below shows through.
int pixelsUnlike(const QImage& shot, const QPixmap& picture)
{
    const QImage expected = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int unlike = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb pixel = expected.pixel(x, y);
            if (qAlpha(pixel) == 255
                && (!shot.valid(x, y) || (shot.pixel(x, y) & RGB_MASK) != (pixel & RGB_MASK)))
                ++unlike;
        }
    return unlike;
}

} // namespace

class GamePlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aGameAtHardPlayedWithMouseAndKeys();
    void theHiddenFaceTakesNoClicks();
    void theFaceShowsThePictureDrawnForIt_data();
    void theFaceShowsThePictureDrawnForIt();
    void okAndAtOnceAMenuItemLeaveTheGameOverWhole_data();
    void okAndAtOnceAMenuItemLeaveTheGameOverWhole();
    void f10OpensTheFirstMenuAndItsLettersStartAGame();
    void hoveringTheBestScoreLabelNamesTheLatestDifficulty();
    void cloudsFarPastEitherEdgeKeepTheirLeft();
    void movesOfLessThanAPixelAddUpWithoutDrift();
    void aCloudMoveRepaintsOnlyAroundTheCloud();

private:
    template <typename T = QWidget>
    T* control(const char* name) const
    {
        auto* widget = window_->centralWidget()->findChild<T*>(QString::fromUtf8(name));
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }
    QString caption(const char* name) const { return control<QLabel>(name)->text(); }
    // Answers the next modal box from inside its own event loop, where exec() waits.

    platform::SystemRegistry registry_;
    platform::SystemProgramFiles files_;
    std::unique_ptr<ui::GameWindow> window_;
    std::unique_ptr<ui::GameWindowOperations> operations_;
    std::unique_ptr<FixableRandom> random_;
    std::unique_ptr<ui::SystemClockTexts> clock_;
    std::unique_ptr<game::Game> game_;
};

void GamePlay::initTestCase()
{
    ui::loadBundledFonts();
}

void GamePlay::init()
{
    window_ = std::make_unique<ui::GameWindow>();
    operations_ = std::make_unique<ui::GameWindowOperations>(*window_, registry_, files_);
    random_ = std::make_unique<FixableRandom>();
    clock_ = std::make_unique<ui::SystemClockTexts>();
    game_ = std::make_unique<game::Game>(*operations_, *random_, *clock_);
    window_->setEvents(*game_);
    game_->load();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void GamePlay::cleanup()
{
    operations_.reset();
    window_.reset();
    game_.reset();
}

void GamePlay::aGameAtHardPlayedWithMouseAndKeys()
{
    window_->findChild<QAction*>(QStringLiteral("mnuTazka"))->trigger();
    auto* face = control<ui::PictureBox>("bafo");
    QTRY_VERIFY(face->isVisible());
    QCOMPARE(caption("Label8"), QStringLiteral("Obtiažnosť: ťažká"));
    QVERIFY(!control("Label3")->isVisible());
    // The first face waits: no countdown before the first hit.
    QTest::qWait(900);
    QVERIFY(face->isVisible());

    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(caption("Label1"), QStringLiteral("Skóre: 1"));
    QTRY_VERIFY(face->isVisible());
    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(2, 30));
    QCOMPARE(caption("Label1"), QStringLiteral("Skóre: 2"));

    QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
    auto* pause = control<QLabel>("lblPauza");
    QVERIFY(pause->isVisible());
    QVERIFY(control("lblPauza2")->isVisible());
    QVERIFY(control("Label3")->isVisible());
    QCOMPARE(window_->findChild<QAction*>(QStringLiteral("mnuPauza"))->text(),
             QStringLiteral("Pokračovať"));
    // Paused, the countdown cannot end the game.
    QTest::qWait(900);
    QVERIFY(!QApplication::activeModalWidget());

    QString noticeText, noticeTitle;
    QMessageBox::Icon noticeIcon = QMessageBox::NoIcon;
    QString scoreBehindTheNotice;
    QWidget* noticeOwner = nullptr;
    QStringList noticeButtons;
    // Only read inside the box: a failure there would leave it waiting for an answer.
    whenNoticeOpens(this, [&](QMessageBox* box) {
        noticeText = box->text();
        noticeTitle = box->windowTitle();
        noticeIcon = box->icon();
        scoreBehindTheNotice = caption("Label2");
        noticeOwner = box->parentWidget();
        for (QAbstractButton* button : box->buttons())
            noticeButtons.append(button->text());
        QTest::keyClick(box, Qt::Key_Enter);
    });
    QTest::mouseClick(pause, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!pause->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(caption("Label8"), QStringLiteral("Obtiažnosť: ???"), 3000);

    QCOMPARE(noticeOwner, window_.get());
    QCOMPARE(noticeButtons, QStringList{"OK"});
    QCOMPARE(noticeTitle, QStringLiteral("Prehral si"));
    QCOMPARE(noticeText, QStringLiteral("Nestihol si trafiť bafo! Získal si skóre: 2 a prekonal si "
                                        "tým najlepšie skóre."));
    QCOMPARE(noticeIcon, QMessageBox::Information);
    QCOMPARE(scoreBehindTheNotice, QStringLiteral("Naj skóre: 0"));
    QCOMPARE(caption("Label2"), QStringLiteral("Naj skóre: 2"));
    QCOMPARE(caption("Label5"), QStringLiteral("Na obt: ťažkú"));
    QVERIFY(!face->isVisible());
    QVERIFY(control("Label3")->isVisible());
    QVERIFY(operations_->isEnabled(Control::mnuStart));
    QVERIFY(!operations_->isEnabled(Control::mnuPauza));
    // Ctrl+P does nothing outside a game.
    QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!pause->isVisible());
}

void GamePlay::theHiddenFaceTakesNoClicks()
{
    auto* playfield = window_->centralWidget();
    QTest::mouseClick(playfield, Qt::LeftButton, {}, QPoint(400, 208));
    QCOMPARE(caption("Label1"), QStringLiteral("Skóre: 0"));
    QVERIFY(!operations_->isVisible(Control::lblPauza));
}

void GamePlay::theFaceShowsThePictureDrawnForIt_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("other");
    // The face's draw of two numbers: 0 is Image1, 1 is Image2.
    QTest::newRow("Image1") << 0.25f << "Image1" << "Image2";
    QTest::newRow("Image2") << 0.75f << "Image2" << "Image1";
}

void GamePlay::theFaceShowsThePictureDrawnForIt()
{
    QFETCH(float, draw);
    QFETCH(QString, drawn);
    QFETCH(QString, other);
    random_->fixEveryDraw(draw);
    window_->findChild<QAction*>(QStringLiteral("mnuLahka"))->trigger();
    auto* face = control<ui::PictureBox>("bafo");
    QTRY_VERIFY(face->isVisible());

    const QImage shot = face->parentWidget()->grab(face->geometry()).toImage();
    const QPixmap& picture = control<ui::PictureBox>(drawn.toUtf8().constData())->picture();
    QCOMPARE(pixelsUnlike(shot, picture), 0);
    // The two pictures differ where they are opaque, so the shot tells which one is shown.
    QVERIFY(pixelsUnlike(shot, control<ui::PictureBox>(other.toUtf8().constData())->picture()) > 0);
}

void GamePlay::okAndAtOnceAMenuItemLeaveTheGameOverWhole_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("difficultyAfter");
    QTest::addColumn<bool>("running");
    // Stredná runs once the game over is done, and starts the next game.
    QTest::newRow("Stredná") << "mnuStredna" << "Obtiažnosť: stredná" << true;
    // Pauza finds itself locked by then, and does nothing.
    QTest::newRow("Pauza") << "mnuPauza" << "Obtiažnosť: ???" << false;
}

// The menu item pressed the moment OK is, as a screen reader can: the best score of the game
// that ended is kept with its difficulty, and nothing of the ended game is left on the screen.
void GamePlay::okAndAtOnceAMenuItemLeaveTheGameOverWhole()
{
    QFETCH(QString, item);
    QFETCH(QString, difficultyAfter);
    QFETCH(bool, running);
    window_->findChild<QAction*>(QStringLiteral("mnuTazka"))->trigger();
    auto* face = control<ui::PictureBox>("bafo");
    for (int hit = 1; hit <= 3; ++hit) {
        QTRY_VERIFY(face->isVisible());
        QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(16, 16));
    }
    QCOMPARE(caption("Label1"), QStringLiteral("Skóre: 3"));
    whenNoticeOpens(this, [&](QMessageBox* box) {
        answerNotice(box, {"OK"}, "OK");
        window_->findChild<QAction*>(item)->trigger();
    });
    QTRY_COMPARE_WITH_TIMEOUT(caption("Label2"), QStringLiteral("Naj skóre: 3"), 3000);
    QCOMPARE(caption("Label5"), QStringLiteral("Na obt: ťažkú"));
    QTRY_COMPARE(caption("Label8"), difficultyAfter);
    QVERIFY(!operations_->isVisible(Control::lblPauza));
    QVERIFY(!operations_->isVisible(Control::lblPauza2));
    QCOMPARE(operations_->isEnabled(Control::mnuPauza), running);
    QCOMPARE(operations_->isEnabled(Control::mnuStart), !running);
}

// The menus have no letters of their own; F10 opens the first, and its letters go on from there.
void GamePlay::f10OpensTheFirstMenuAndItsLettersStartAGame()
{
    QTest::keyClick(window_.get(), Qt::Key_F10);
    auto* game = window_->findChild<QMenu*>(QStringLiteral("Hra"));
    QTRY_COMPARE(QApplication::activePopupWidget(), game);
    QTest::keyClick(game, Qt::Key_R);
    auto* newGame = window_->findChild<QMenu*>(QStringLiteral("mnuStart"));
    QTRY_COMPARE(QApplication::activePopupWidget(), newGame);
    QTest::keyClick(newGame, Qt::Key_S);
    QTRY_COMPARE(caption("Label8"), QStringLiteral("Obtiažnosť: stredná"));
    QStringList captions;
    for (QAction* menu : window_->menuBar()->actions())
        captions.append(menu->text());
    QCOMPARE(captions, (QStringList{"Hra", "O hre"}));
}

void GamePlay::hoveringTheBestScoreLabelNamesTheLatestDifficulty()
{
    auto* best = control<QLabel>("Label5");
    QTest::mouseMove(best, QPoint(10, 5));
    QCOMPARE(best->toolTip(), QStringLiteral("Na obtiažnosť: žiadnu"));
    window_->findChild<QAction*>(QStringLiteral("mnuStredna"))->trigger();
    QTest::mouseMove(best, QPoint(20, 6));
    QTRY_COMPARE(best->toolTip(), QStringLiteral("Na obtiažnosť: strednú"));
}

void GamePlay::cloudsFarPastEitherEdgeKeepTheirLeft()
{
    static int warnings = 0;
    warnings = 0;
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&,
                                                    const QString&) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            ++warnings;
    });
    for (int left : {-10'000'000, 50'000'000}) {
        operations_->setLeft(Control::oblak3, left);
        QCOMPARE(operations_->left(Control::oblak3), left);
        QCOMPARE(control("oblak3")->x(), qRound(left / 15.0));
        QCOMPARE(control("oblak3")->y(), 64);
    }
    QTest::qWait(250);
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, 0);
}

void GamePlay::movesOfLessThanAPixelAddUpWithoutDrift()
{
    operations_->setLeft(Control::oblak1, 3000);
    for (int i = 0; i < 30; ++i)
        operations_->setLeft(Control::oblak1, operations_->left(Control::oblak1) + 7);
    QCOMPARE(operations_->left(Control::oblak1), 3210);
    QCOMPARE(control("oblak1")->x(), 214);
    for (int i = 0; i < 30; ++i)
        operations_->setLeft(Control::oblak1, operations_->left(Control::oblak1) - 7);
    QCOMPARE(operations_->left(Control::oblak1), 3000);
    QCOMPARE(control("oblak1")->x(), 200);
}

// Records the regions the photograph under the controls is repainted in.
class PaintRecorder : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }

    QList<QRegion> regions;
};

void GamePlay::aCloudMoveRepaintsOnlyAroundTheCloud()
{
    QWidget* playfield = window_->centralWidget();
    QTest::qWait(100);
    PaintRecorder recorder;
    playfield->installEventFilter(&recorder);
    operations_->setLeft(Control::oblak1, 1500);
    QTRY_VERIFY(!recorder.regions.isEmpty());
    QTest::qWait(300);
    playfield->removeEventFilter(&recorder);

    const QRect cloud = control("oblak1")->geometry();
    bool paintedTheCloud = false;
    for (const QRegion& region : recorder.regions) {
        paintedTheCloud = paintedTheCloud || region.contains(cloud.center());
        // The clouds and the clock change; never is the whole window painted again. The clouds
        // move in the same pass, far apart: what is painted is the region, not its bounds.
        int area = 0;
        for (const QRect& part : region)
            area += part.width() * part.height();
        QVERIFY2(area < playfield->width() * playfield->height() / 4,
                 qPrintable(QStringLiteral("repainted %1 pixels within %2 x %3")
                                .arg(area)
                                .arg(region.boundingRect().width())
                                .arg(region.boundingRect().height())));
    }
    QVERIFY(paintedTheCloud);
}

QTEST_MAIN(GamePlay)
#include "game_play_test.moc"
