// A game on the real window, played through real input: the menu, mouse clicks on the face and
// the pause caption, Ctrl+P, and the game-over box answered; what the player sees is read from
// the screen after every change (on_screen.h): the captions, the face with the picture drawn for
// it, the clock and the pause caption shown and hidden — and the clouds moved on Qt.
#include "expected_on_qt.h"
#include "notice_answer.h"
#include "on_screen.h"

#include "set_clock.h"
#include "settable_random.h"

#include "game_assembly.h"
#include "picture_box.h"
#include "pictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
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
#include <string>
#include <utility>
#include <vector>

using game::Control;
using on_screen::Nothing;

// The controls show these looks on the screen, every pixel.
#define QVERIFY_ON_SCREEN(...)                                                                     \
    do {                                                                                           \
        const QString unlike = on_screen::differences(__VA_ARGS__);                                \
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike));                                            \
    } while (false)

class GamePlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpShowsWhatItWrote();
    void theDateReadsFromTheLeft_data();
    void theDateReadsFromTheLeft();
    void aGameAtHardPlayedWithMouseAndKeys();
    void pauseAndResumeFromTheMenuShowTheirRemarks();
    void theHiddenFaceTakesNoClicks();
    void theFaceShowsThePictureDrawnForIt_data();
    void theFaceShowsThePictureDrawnForIt();
    void eachHitShowsTheFacesNewPicture();
    void okAndAtOnceAMenuItemLeaveTheGameOverWhole_data();
    void okAndAtOnceAMenuItemLeaveTheGameOverWhole();
    void f10OpensTheFirstMenuAndItsLettersStartAGame();
    void hoveringTheBestScoreLabelNamesTheLatestDifficulty();
    void cloudsFarPastEitherEdgeKeepTheirLeft();
    void movesOfLessThanAPixelAddUpWithoutDrift();
    void aCloudMoveRepaintsOnlyAroundTheCloud();

private:
    template <typename T = QWidget> T* control(const char* name) const
    {
        auto* widget = window_->centralWidget()->findChild<T*>(QString::fromUtf8(name));
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }
    QString caption(const char* name) const { return control<QLabel>(name)->text(); }
    // Sets the clock, and lets the clock's timer (900 ms) read it.
    void setClock(const char* time, const char* date)
    {
        clock_->time = time;
        clock_->date = date;
        QTest::qWait(1000);
    }

    std::unique_ptr<testing_support::SettableRandom> random_;
    std::unique_ptr<testing_support::SetClock> clock_;
    std::unique_ptr<app::GameAssembly> assembly_;
    // What the assembly holds.
    ui::GameWindow* window_ = nullptr;
    ui::GameWindowOperations* operations_ = nullptr;
    game::Game* game_ = nullptr;
};

void GamePlay::initTestCase() { ui::loadBundledFonts(); }

void GamePlay::init()
{
    random_ = std::make_unique<testing_support::SettableRandom>();
    clock_ = std::make_unique<testing_support::SetClock>("05:12:09", "25.12.2026");
    assembly_ = std::make_unique<app::GameAssembly>(*random_, *clock_);
    window_ = &assembly_->window();
    operations_ = &assembly_->operations();
    game_ = &assembly_->game();
    assembly_->start();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    // Clear skies: the clouds drift over the labels at the top, and repaint them as they pass.
    for (Control cloud : {Control::oblak1, Control::oblak2, Control::oblak3})
        operations_->setLeft(cloud, -20000);
}

void GamePlay::cleanup()
{
    assembly_.reset();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Before any game: the scores, the difficulty, the clock, the maker's texts and one of the
// greetings, read from the screen.
void GamePlay::startUpShowsWhatItWrote()
{
    for (const auto& [name, caption] :
         {std::pair{"Label1", expected::qt(expected::score(0))},
          {"Label2", expected::qt(expected::bestScore(0))},
          {"Label5", expected::qt(expected::noBestDifficulty)},
          {"Label8", expected::qt(expected::noDifficulty)},
          {"Label3", "05:12:09"},
          {"Label4", "25.12.2026"},
          {"Label6", expected::qt(expected::designCaption("Label6"))},
          {"Label7", expected::qt(expected::designCaption("Label7"))}})
        QVERIFY_ON_SCREEN({control(name), caption});
    QStringList greetings;
    for (const std::string& greeting : expected::greetings)
        if (on_screen::differences({control("lblInfo"), expected::qt(greeting)}).isEmpty())
            greetings.append(expected::qt(greeting));
    QCOMPARE(greetings.size(), 1);
    QVERIFY_ON_SCREEN({control("bafo"), Nothing{}});
    QVERIFY_ON_SCREEN({{control("lblPauza2"), Nothing{}}, {control("lblPauza"), Nothing{}}});
}

// The date reads from left to right as every other text of the window does, also where the
// system's format puts a word of a right-to-left script in it, and where the desktop lays the
// program out from right to left: the day stands at the left end, the year at the right.
void GamePlay::theDateReadsFromTheLeft_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("laid out from the right") << Qt::RightToLeft;
}

void GamePlay::theDateReadsFromTheLeft()
{
    QFETCH(Qt::LayoutDirection, direction);
    QGuiApplication::setLayoutDirection(direction);
    // The date as the C library's format of ar_EG gives it, with its day and its year.
    const auto shown = [this](const char* day, const char* year) {
        const std::string date = std::string(day) + " \u064a\u0646\u0627, " + year;
        setClock("08:36:19", date.c_str());
        const qreal ratio = window_->devicePixelRatioF();
        const QWidget* label = control("Label4");
        const QRectF box(QPointF(label->mapTo(window_, QPoint(0, 0))) * ratio,
                         QSizeF(label->size()) * ratio);
        return on_screen::screenOf(window_).copy(box.toAlignedRect());
    };
    // Where two looks differ, in the columns of the label's left half and of its right half.
    const auto differ = [](const QImage& one, const QImage& other) {
        std::pair<bool, bool> halves;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                if (one.pixel(x, y) != other.pixel(x, y))
                    (x < one.width() / 2 ? halves.first : halves.second) = true;
        return halves;
    };
    const QImage date = shown("03", "2027");
    // Figures of the same width: the rest of the text keeps its place.
    QCOMPARE(differ(date, shown("04", "2027")), std::pair(true, false));
    QCOMPARE(differ(date, shown("03", "2028")), std::pair(false, true));
}

// Every draw gives r = 0.25: the face always at (96, 132) px with the first face picture, and
// the second remark of each list.
void GamePlay::aGameAtHardPlayedWithMouseAndKeys()
{
    random_->setEveryDraw(0.25f);
    const ui::Picture neutral(QStringLiteral("neutral.png"));
    window_->findChild<QAction*>(QStringLiteral("mnuTazka"))->trigger();
    auto* face = control<ui::PictureBox>("bafo");
    QTRY_VERIFY(face->isVisible());
    QVERIFY_ON_SCREEN({face, neutral});
    QVERIFY_ON_SCREEN({control("Label8"), expected::qt(expected::difficulties[2].caption)});
    QVERIFY_ON_SCREEN({control("Label1"), expected::qt(expected::score(0))});
    QVERIFY_ON_SCREEN({control("lblInfo"), expected::qt(expected::startRemarks[1])});
    QVERIFY_ON_SCREEN({control("Label3"), Nothing{}});
    QVERIFY_ON_SCREEN({control("Label4"), Nothing{}});
    // The first face waits: no countdown before the first hit. Hidden, the clock shows nothing
    // while it goes on.
    clock_->time = "05:12:10";
    QTest::qWait(1000);
    QVERIFY_ON_SCREEN({face, neutral});
    QVERIFY_ON_SCREEN({control("Label3"), Nothing{}});

    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(16, 16));
    QVERIFY_ON_SCREEN({control("Label1"), expected::qt(expected::score(1))});
    QTRY_VERIFY(face->isVisible());
    QVERIFY_ON_SCREEN({face, neutral});
    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(2, 30));
    QVERIFY_ON_SCREEN({control("Label1"), expected::qt(expected::score(2))});
    QTRY_VERIFY(face->isVisible());

    QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
    auto* pause = control<QLabel>("lblPauza");
    // The red caption over its dark red shadow.
    QVERIFY_ON_SCREEN({{control("lblPauza2"), "Pauza"}, {pause, "Pauza"}});
    QVERIFY_ON_SCREEN({face, Nothing{}});
    QVERIFY_ON_SCREEN({control("lblInfo"), expected::qt(expected::pauseRemarks[1])});
    // The clock is back, and goes on.
    QVERIFY_ON_SCREEN({control("Label3"), "05:12:10"});
    QVERIFY_ON_SCREEN({control("Label4"), "25.12.2026"});
    setClock("05:12:11", "25.12.2026");
    QVERIFY_ON_SCREEN({control("Label3"), "05:12:11"});
    QCOMPARE(window_->findChild<QAction*>(QStringLiteral("mnuPauza"))->text(),
             expected::qt(expected::pausing));
    // Paused, the countdown cannot end the game.
    QTest::qWait(900);
    QVERIFY(!QApplication::activeModalWidget());

    QString noticeText, noticeTitle;
    QMessageBox::Icon noticeIcon = QMessageBox::NoIcon;
    QStringList behindTheNotice;
    QWidget* noticeOwner = nullptr;
    QStringList noticeButtons;
    // Only read inside the box: a failure there would leave it waiting for an answer.
    whenNoticeOpens(this, [&](QMessageBox* box) {
        noticeText = box->text();
        noticeTitle = box->windowTitle();
        noticeIcon = box->icon();
        // Behind the notice the game stands as it ended.
        behindTheNotice = QStringList{
            on_screen::differences({control("Label1"), expected::qt(expected::score(2))}),
            on_screen::differences({control("Label2"), expected::qt(expected::bestScore(0))}),
            on_screen::differences(
                {control("Label8"), expected::qt(expected::difficulties[2].caption)})};
        noticeOwner = box->parentWidget();
        for (QAbstractButton* button : box->buttons())
            noticeButtons.append(button->text());
        QTest::keyClick(box, Qt::Key_Enter);
    });
    QTest::mouseClick(pause, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY_ON_SCREEN({{control("lblPauza2"), Nothing{}}, {pause, Nothing{}}});
    QVERIFY_ON_SCREEN({control("Label3"), Nothing{}});
    // Resumed by the caption: no remark.
    QVERIFY_ON_SCREEN({control("lblInfo"), expected::qt(expected::pauseRemarks[1])});
    QTRY_COMPARE_WITH_TIMEOUT(caption("Label8"), expected::qt(expected::noDifficulty), 3000);

    QCOMPARE(noticeOwner, window_);
    QCOMPARE(noticeButtons, QStringList{expected::qt(expected::data::buttons::ok)});
    QCOMPARE(noticeTitle, expected::qt(expected::gameOverTitle));
    QCOMPARE(noticeText, expected::qt(expected::gameOver(2, true).text));
    QCOMPARE(noticeIcon, QMessageBox::Information);
    QCOMPARE(behindTheNotice, (QStringList{QString(), QString(), QString()}));
    QVERIFY_ON_SCREEN({control("Label8"), expected::qt(expected::noDifficulty)});
    QVERIFY_ON_SCREEN({control("Label1"), expected::qt(expected::score(2))});
    QVERIFY_ON_SCREEN({control("Label2"), expected::qt(expected::bestScore(2))});
    QVERIFY_ON_SCREEN({control("Label5"),
                       expected::qt(expected::bestDifficulty(expected::difficulties[2].word))});
    QVERIFY_ON_SCREEN({control("lblInfo"), expected::qt(expected::closingRemarks[1])});
    QVERIFY_ON_SCREEN({face, Nothing{}});
    setClock("23:59:59", "26.12.2026");
    QVERIFY_ON_SCREEN({control("Label3"), "23:59:59"});
    QVERIFY_ON_SCREEN({control("Label4"), "26.12.2026"});
    QVERIFY(operations_->isEnabled(Control::mnuStart));
    QVERIFY(!operations_->isEnabled(Control::mnuPauza));
    // Ctrl+P does nothing outside a game.
    QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
    QVERIFY_ON_SCREEN({{control("lblPauza2"), Nothing{}}, {pause, Nothing{}}});
}

// Ctrl+P twice: the pause remark and the caption, then the resume remark, the face back where
// it was and the caption gone. Every draw gives r = 0.25.
void GamePlay::pauseAndResumeFromTheMenuShowTheirRemarks()
{
    random_->setEveryDraw(0.25f);
    const ui::Picture neutral(QStringLiteral("neutral.png"));
    window_->findChild<QAction*>(QStringLiteral("mnuLahka"))->trigger();
    auto* face = control<ui::PictureBox>("bafo");
    QTRY_VERIFY(face->isVisible());
    QVERIFY_ON_SCREEN({control("lblInfo"), expected::qt(expected::startRemarks[1])});
    QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
    QVERIFY_ON_SCREEN({control("lblInfo"), expected::qt(expected::pauseRemarks[1])});
    QVERIFY_ON_SCREEN({{control("lblPauza2"), "Pauza"}, {control("lblPauza"), "Pauza"}});
    QVERIFY_ON_SCREEN({face, Nothing{}});
    QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
    QVERIFY_ON_SCREEN({control("lblInfo"), expected::qt(expected::startRemarks[1])});
    QVERIFY_ON_SCREEN({{control("lblPauza2"), Nothing{}}, {control("lblPauza"), Nothing{}}});
    QVERIFY_ON_SCREEN({face, neutral});
    QVERIFY_ON_SCREEN({control("Label3"), Nothing{}});
    QVERIFY_ON_SCREEN({control("Label4"), Nothing{}});
}

void GamePlay::theHiddenFaceTakesNoClicks()
{
    auto* playfield = window_->centralWidget();
    QTest::mouseClick(playfield, Qt::LeftButton, {}, QPoint(400, 208));
    QVERIFY_ON_SCREEN({control("Label1"), expected::qt(expected::score(0))});
    QVERIFY_ON_SCREEN({control("bafo"), Nothing{}});
    QVERIFY_ON_SCREEN({{control("lblPauza2"), Nothing{}}, {control("lblPauza"), Nothing{}}});
}

void GamePlay::theFaceShowsThePictureDrawnForIt_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("other");
    // The face's draw of two numbers: 0 is Image1, the neutral face; 1 is Image2, the smiley.
    QTest::newRow("Image1") << 0.25f << "neutral.png"
                            << "smiley.png";
    QTest::newRow("Image2") << 0.75f << "smiley.png"
                            << "neutral.png";
}

// Both at the start of a game and after a hit, on the screen, in the drawing its own file holds
// for the scale: the plain one at a scale of one, the 2x one at two, the 3x one at three (the
// scales this runs at), each pixel for pixel and none scaled from another.
void GamePlay::theFaceShowsThePictureDrawnForIt()
{
    QFETCH(float, draw);
    QFETCH(QString, drawn);
    QFETCH(QString, other);
    const qreal ratio = window_->devicePixelRatioF();
    QVERIFY(ratio == 1.0 || ratio == 2.0 || ratio == 3.0);
    const auto fromItsFile = [ratio](const QString& file) {
        if (ratio == 1.0)
            return QPixmap(QStringLiteral(":/pictures/") + file);
        QPixmap sharp(QStringLiteral(":/pictures/%1@%2x.png")
                          .arg(QFileInfo(file).completeBaseName())
                          .arg(int(ratio)));
        sharp.setDevicePixelRatio(ratio);
        return sharp;
    };
    random_->setEveryDraw(draw);
    window_->findChild<QAction*>(QStringLiteral("mnuLahka"))->trigger();
    auto* face = control<ui::PictureBox>("bafo");
    QTRY_VERIFY(face->isVisible());
    QVERIFY_ON_SCREEN({face, fromItsFile(drawn)});
    // The two pictures differ where they are opaque, so the screen tells which one is shown.
    QVERIFY(!on_screen::differences({face, fromItsFile(other)}).isEmpty());

    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(16, 16));
    QTRY_VERIFY(face->isVisible());
    QVERIFY_ON_SCREEN({face, fromItsFile(drawn)});
}

// The face's two pictures, one after the other at one place: each hit shows the new one.
void GamePlay::eachHitShowsTheFacesNewPicture()
{
    random_->setEveryDraw(0.25f);
    window_->findChild<QAction*>(QStringLiteral("mnuStredna"))->trigger();
    auto* face = control<ui::PictureBox>("bafo");
    QTRY_VERIFY(face->isVisible());
    QVERIFY_ON_SCREEN({face, ui::Picture(QStringLiteral("neutral.png"))});
    random_->setEveryDraw(0.75f);
    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(16, 16));
    QTRY_VERIFY(face->isVisible());
    // r = 0.75 also puts it elsewhere.
    QVERIFY_ON_SCREEN({face, ui::Picture(QStringLiteral("smiley.png"))});
    QVERIFY_ON_SCREEN({control("Label1"), expected::qt(expected::score(1))});
}

void GamePlay::okAndAtOnceAMenuItemLeaveTheGameOverWhole_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("difficultyAfter");
    QTest::addColumn<bool>("running");
    // Stredná runs once the game over is done, and starts the next game.
    QTest::newRow("Stredná") << "mnuStredna" << expected::qt(expected::difficulties[1].caption)
                             << true;
    // Pauza finds itself locked by then, and does nothing.
    QTest::newRow("Pauza") << "mnuPauza" << expected::qt(expected::noDifficulty) << false;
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
    QVERIFY_ON_SCREEN({control("Label1"), expected::qt(expected::score(3))});
    whenNoticeOpens(this, [&](QMessageBox* box) {
        answerNotice(box, {expected::qt(expected::data::buttons::ok)},
                     expected::qt(expected::data::buttons::ok));
        window_->findChild<QAction*>(item)->trigger();
    });
    QTRY_COMPARE_WITH_TIMEOUT(caption("Label2"), expected::qt(expected::bestScore(3)), 3000);
    QTRY_COMPARE(caption("Label8"), difficultyAfter);
    QVERIFY_ON_SCREEN({control("Label2"), expected::qt(expected::bestScore(3))});
    QVERIFY_ON_SCREEN({control("Label5"),
                       expected::qt(expected::bestDifficulty(expected::difficulties[2].word))});
    QVERIFY_ON_SCREEN({control("Label8"), difficultyAfter});
    QVERIFY_ON_SCREEN(
        {control("Label1"),
         running ? expected::qt(expected::score(0)) : expected::qt(expected::score(3))});
    QVERIFY_ON_SCREEN({{control("lblPauza2"), Nothing{}}, {control("lblPauza"), Nothing{}}});
    QCOMPARE(operations_->isEnabled(Control::mnuPauza), running);
    QCOMPARE(operations_->isEnabled(Control::mnuStart), !running);
}

// The menus have no letters of their own; F10 opens the first, and its letters go on from there.
void GamePlay::f10OpensTheFirstMenuAndItsLettersStartAGame()
{
    QTest::keyClick(window_, Qt::Key_F10);
    auto* game = window_->findChild<QMenu*>(QStringLiteral("Hra"));
    QTRY_COMPARE(QApplication::activePopupWidget(), game);
    QTest::keyClick(game, Qt::Key_R);
    auto* newGame = window_->findChild<QMenu*>(QStringLiteral("mnuStart"));
    QTRY_COMPARE(QApplication::activePopupWidget(), newGame);
    QTest::keyClick(newGame, Qt::Key_S);
    QTRY_COMPARE(caption("Label8"), expected::qt(expected::difficulties[1].caption));
    QVERIFY_ON_SCREEN({control("Label8"), expected::qt(expected::difficulties[1].caption)});
    QStringList captions;
    for (QAction* menu : window_->menuBar()->actions())
        captions.append(menu->text());
    QCOMPARE(captions,
             (QStringList{expected::qt(expected::menuCaption("Hra")),
                          expected::qt(expected::menuCaption("About"))}));
}

void GamePlay::hoveringTheBestScoreLabelNamesTheLatestDifficulty()
{
    auto* best = control<QLabel>("Label5");
    QTest::mouseMove(best, QPoint(10, 5));
    QCOMPARE(best->toolTip(), expected::qt(expected::noBestDifficultyToolTip));
    window_->findChild<QAction*>(QStringLiteral("mnuStredna"))->trigger();
    QTest::mouseMove(best, QPoint(20, 6));
    QTRY_COMPARE(best->toolTip(),
                 expected::qt(expected::bestDifficultyToolTip(expected::difficulties[1].word)));
}

void GamePlay::cloudsFarPastEitherEdgeKeepTheirLeft()
{
    static int warnings = 0;
    warnings = 0;
    const auto previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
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
    Q_OBJECT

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
