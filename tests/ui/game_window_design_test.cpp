// The design: the game window is created with every control where, and as, it was designed.
#include "expected_on_qt.h"
#include "on_screen.h"
#include "game_assembly.h"
#include "picture_box.h"
#include "pictures.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include <map>
#include <memory>
#include <string_view>

using game::Control;

class GameWindowDesign : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void labels_data();
    void labels();
    void labelCaptionsFit_data();
    void labelCaptionsFit();
    void labelsAreSetInATrueBold_data();
    void labelsAreSetInATrueBold();
    void pictures_data();
    void pictures();
    void lines();
    void stackingOrder();
    void menus_data();
    void menus();
    void windowKeepsItsSize();
    void lockingTheNewGameMenuLocksItsItems();
    void thePauseCaptionsShadowFallsAsFarDownAsAcross();

private:
    QWidget* control(const char* name) const;

    // Owns the window and its operations; the two pointers below are borrowed from it and are
    // valid only between init and cleanup.
    std::unique_ptr<app::GameAssembly> assembly_;
    // What the assembly holds.
    ui::GameWindow* window_ = nullptr;
    ui::GameWindowOperations* operations_ = nullptr;
};

// Runs before the first init, so the fonts are loaded by the time a window is built and its
// captions are measured.
void GameWindowDesign::initTestCase() { ui::loadBundledFonts(); }

void GameWindowDesign::init()
{
    assembly_ = std::make_unique<app::GameAssembly>();
    window_ = &assembly_->window();
    operations_ = &assembly_->operations();
}

void GameWindowDesign::cleanup() { assembly_.reset(); }

// Looks only below the central widget, so menus have to be found through the window instead. A
// wrong name ends the whole run in qFatal, which is why callers use the result without a null
// check.
QWidget* GameWindowDesign::control(const char* name) const
{
    auto* widget = window_->centralWidget()->findChild<QWidget*>(QString::fromUtf8(name));
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}

void GameWindowDesign::labels_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<int>("horizontalAlignment");
    QTest::addColumn<bool>("shown");

    for (const auto& label : expected::data::window::labels)
        QTest::newRow(label.name.data())
            << expected::qt(label.place) << expected::qt(label.caption)
            << expected::qt(label.colour) << label.pixels << label.framed
            << int(label.centred ? Qt::AlignHCenter : Qt::AlignLeft) << label.shown;
}

void GameWindowDesign::labels()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(int, pixels);
    QFETCH(bool, framed);
    QFETCH(int, horizontalAlignment);
    QFETCH(bool, shown);

    // The cast gives null when the named control is not a QLabel, and the check below stops the
    // row before anything reads through it.
    auto* label = qobject_cast<QLabel*>(control(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // QFontInfo names the font really matched, while QFont would only repeat the family asked for;
    // a substitute for a font that failed to load is caught here.
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Tahoma"));
    QVERIFY(label->font().bold());
    // pixelSize() is -1 for a font set in points, so this also demands a size given in pixels.
    QCOMPARE(label->font().pixelSize(), pixels);
    // Only a box one pixel wide counts as framed; a box of another width compares as false.
    QCOMPARE(label->frameShape() == QFrame::Box && label->lineWidth() == 1, framed);
    // The mask drops the vertical flags, so a label that is also aligned to the top or the middle
    // still compares equal.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), horizontalAlignment);
    // isHidden() tells the control's own setting. isVisible() would be false for every label while
    // the window itself is not shown.
    QCOMPARE(!label->isHidden(), shown);
    // Transparent: the photograph shows through.
    QVERIFY(!label->autoFillBackground());
    // Text starts just inside the frame, not half an 'x' in.
    QCOMPARE(label->indent(), framed ? 1 : 0);
}

void GameWindowDesign::labelCaptionsFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    for (const auto& difficulty : expected::difficulties)
        QTest::newRow(difficulty.caption.c_str()) << "Label8" << expected::qt(difficulty.caption);
    QTest::newRow(expected::noDifficulty.c_str())
        << "Label8" << expected::qt(expected::noDifficulty);
    QTest::newRow("best at hard") << "Label5"
                                  << expected::qt(
                                         expected::bestDifficulty(expected::difficulties[2].word));
    QTest::newRow("a long score") << "Label1" << expected::qt(expected::score(9999));
    QTest::newRow("a long best score") << "Label2" << expected::qt(expected::bestScore(999));
    QTest::newRow("maker") << "Label6" << expected::qt(expected::designCaption("Label6"));
    QTest::newRow("web") << "Label7" << expected::qt(expected::designCaption("Label7"));
    QTest::newRow("pause") << "lblPauza" << expected::qt(expected::designCaption("lblPauza"));
}

void GameWindowDesign::labelCaptionsFit()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    auto* label = qobject_cast<QLabel*>(control(name.toUtf8().constData()));
    // contentsRect() already leaves out the frame, so only the indent comes off, once for each
    // side: two pixels for a framed label with an indent of 1, none for the pause caption with 0.
    const int room = label->contentsRect().width() - 2 * label->indent();
    QVERIFY2(label->fontMetrics().horizontalAdvance(caption) <= room,
             qPrintable(QStringLiteral("%1 px of text in %2 px")
                            .arg(label->fontMetrics().horizontalAdvance(caption))
                            .arg(room)));
}

// The ink a text leaves: the sum of its coverage, in pixels.
static double ink(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    // Eight spare pixels each way, with the text drawn four in from the corner, leave a margin on
    // all sides for strokes that reach past the measured box.
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and without the fill they would be counted as ink.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, not the top of the text, hence the ascent added to the margin.
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    // On a transparent ground the alpha is the coverage: a pixel at 255 adds 1, an edge pixel at
    // 51 adds 0.2.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(image.pixel(x, y)) / 255.0;
    return sum;
}

void GameWindowDesign::labelsAreSetInATrueBold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("difficulty, 13 px")
        << "Label8" << expected::qt(expected::difficulties[1].caption);
    QTest::newRow("best score, 13 px") << "Label5" << expected::qt(expected::noBestDifficulty);
    QTest::newRow("pause, 32 px") << "lblPauza"
                                  << expected::qt(expected::designCaption("lblPauza"));
    QTest::newRow("info line, 11 px") << "lblInfo" << expected::qt(expected::greetings[1]);
}

// A bold face that only spaces the regular outlines wider looks regular with gaps: the bold ink
// must clearly exceed the regular's (a true bold has about one and a half times as much), while
// the text keeps the regular face's width, give or take a little.
void GameWindowDesign::labelsAreSetInATrueBold()
{
#ifdef Q_OS_WIN
    QSKIP("Windows sets bold Tahoma in its own bold face; the free one the Windows build carries "
          "for Wine only spaces the regular outlines wider");
#endif
    QFETCH(QString, name);
    QFETCH(QString, caption);
    const QFont bold = qobject_cast<QLabel*>(control(name.toUtf8().constData()))->font();
    // A copy that differs only in weight keeps family and size the same, so both ratios below
    // measure the weight alone.
    QFont regular = bold;
    regular.setBold(false);
    // If the regular text leaves 200 pixels of ink, 300 in bold gives 1.5 and passes, while 220
    // gives 1.1 and fails.
    const double ratio = ink(bold, caption) / ink(regular, caption);
    QVERIFY2(ratio > 1.3, qPrintable(QStringLiteral("bold ink %1 times the regular").arg(ratio)));
    // The cast keeps the division from being done in whole numbers, where 115 / 100 would become 1
    // and pass. As it is, 107 pixels against 100 pass and 108 do not.
    const double widths = double(QFontMetrics(bold).horizontalAdvance(caption))
        / QFontMetrics(regular).horizontalAdvance(caption);
    QVERIFY2(widths < 1.08, qPrintable(QStringLiteral("bold %1 times as wide").arg(widths)));
}

void GameWindowDesign::pictures_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("oblak1") << QRect(376, 8, 32, 32) << QSize(32, 32) << true << true;
    QTest::newRow("oblak2") << QRect(376, 32, 32, 32) << QSize(32, 32) << true << false;
    QTest::newRow("oblak3") << QRect(376, 64, 32, 32) << QSize(32, 32) << true << false;
    // The face has no picture yet. Its size is then (0, 0), not the (-1, -1) of a default QSize.
    // The box is 33 pixels square, one more than the pictures.
    QTest::newRow("bafo") << QRect(384, 192, 33, 33) << QSize(0, 0) << false << false;
    QTest::newRow("Image1") << QRect(256, 152, 32, 32) << QSize(32, 32) << false << true;
    QTest::newRow("Image2") << QRect(288, 152, 32, 32) << QSize(32, 32) << false << true;
}

void GameWindowDesign::pictures()
{
    QFETCH(QRect, geometry);
    QFETCH(QSize, pictureSize);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);

    auto* box = qobject_cast<ui::PictureBox*>(control(QTest::currentDataTag()));
    QVERIFY(box);
    QCOMPARE(box->geometry(), geometry);
    // An empty picture passes only where the row expects (0, 0), so a picture that failed to load
    // shows up here.
    QCOMPARE(box->picture().size(), pictureSize);
    QCOMPARE(!box->isHidden(), shown);
    QCOMPARE(box->isEnabled(), enabled);
}

void GameWindowDesign::lines()
{
    // Two pixels of white under each line's own course, from its first pixel to the one before
    // its end (the bottom strip's stops short of the window's last column), and nothing of the
    // lines anywhere else: elsewhere the window is the same without them.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    const QImage shot = window_->centralWidget()->grab().toImage();
    // The window without its lines serves as the reference, so no stored image is needed. No event
    // loop runs between the two grabs, so no timer can move or repaint anything else meanwhile.
    for (Control line : {Control::Line1, Control::Line2, Control::Line3})
        operations_->setVisible(line, false);
    const QImage without = window_->centralWidget()->grab().toImage();
    // The strip fills columns 0 to 415 of 417 in rows 239 and 240, so column 416 stays background.
    // The two uprights are columns 76 to 77 and 335 to 336, rows 240 to 255.
    const QRegion strokes =
        QRegion(0, 239, 416, 2) + QRegion(76, 240, 2, 16) + QRegion(335, 240, 2, 16);
    const QColor white(255, 255, 255);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // Image pixels are taken as widget pixels, which holds at a device pixel ratio of one.
            // A gap in a stroke fails against white, and a stray line pixel fails against the
            // reference.
            const bool stroke = strokes.contains(QPoint(x, y));
            const QColor expected = stroke ? white : without.pixelColor(x, y);
            if (shot.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("at (%1, %2) %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(shot.pixelColor(x, y).name(), expected.name())));
        }
}

void GameWindowDesign::stackingOrder()
{
    // Qt keeps a parent's children from the bottom up; the design lists them from the top down.
    const QStringList topDown{"oblak1",    "Label8",   "lblInfo", "Line3",  "Line2",
                              "Line1",     "lblPauza", "Label7",  "Label6", "oblak3",
                              "lblPauza2", "Label5",   "oblak2",  "Label4", "Label3",
                              "Label2",    "Label1",   "bafo",    "Image2", "Image1"};
    // Prepending turns Qt's order round: oblak1, the topmost, is the last child and ends up first.
    // Children not named in the list, such as a layout, are passed over, but a listed one that is
    // absent or out of place fails the comparison.
    QStringList stacked;
    for (QObject* child : window_->centralWidget()->children())
        if (topDown.contains(child->objectName()))
            stacked.prepend(child->objectName());
    QCOMPARE(stacked, topDown);
}

void GameWindowDesign::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QKeySequence>("shortcut");

    // Each item at its place among its parent's items, in the design's order; a separator has no
    // caption.
    std::map<std::string_view, int> items;
    for (const auto& row : expected::data::window::menus)
        QTest::newRow(row.name.data())
            << expected::qt(row.parent) << items[row.parent]++
            << (row.caption == "-" ? QString() : expected::qt(row.caption)) << row.enabled
            << QKeySequence(expected::qt(row.shortcut));
}

void GameWindowDesign::menus()
{
    QFETCH(QString, menu);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(QKeySequence, shortcut);

    QList<QAction*> items;
    if (menu.isEmpty()) {
        items = window_->menuBar()->actions();
        QCOMPARE(items.size(), 2);
    } else {
        // A submenu and the item that opens it share one object name, as mnuStart does; asking for
        // a QMenu picks the menu and not its action.
        auto* parent = window_->findChild<QMenu*>(menu);
        QVERIFY(parent);
        items = parent->actions();
    }
    // Must come before at(), which may not be called with an index past the end.
    QVERIFY(index < items.size());
    QAction* item = items.at(index);
    QCOMPARE(item->objectName(), QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(item->isSeparator(), caption.isEmpty());
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->isEnabled(), enabled);
    QCOMPARE(item->shortcut(), shortcut);
}

void GameWindowDesign::windowKeepsItsSize()
{
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    QCOMPARE(window_->centralWidget()->size(),
             QSize(expected::data::window::clientSize[0], expected::data::window::clientSize[1]));
    QCOMPARE(window_->windowTitle(), expected::qt(expected::windowCaption));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    // A window manager that sizes a window in steps (Qt asks for steps of the scale rounded)
    // counts them from the base the window declares: from its fixed size, no step is needed.
    QCOMPARE(window_->windowHandle()->baseSize(), window_->windowHandle()->minimumSize());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!window_->windowIcon().isNull());
    // The title bar's small icon, and the larger one that a taskbar and the window switcher show.
    const QList<QSize> sizes = window_->windowIcon().availableSizes();
    for (const QSize size : {QSize(16, 16), QSize(32, 32)})
        QVERIFY2(sizes.contains(size),
                 qPrintable(QStringLiteral("no icon of %1 px").arg(size.width())));
}

void GameWindowDesign::lockingTheNewGameMenuLocksItsItems()
{
    // The lock must reach the action that opens the submenu: while that is disabled the menu does
    // not open, and the difficulties in it are out of reach. It is then released, to show that the
    // lock can be undone.
    operations_->setEnabled(Control::mnuStart, false);
    auto* newGame = window_->findChild<QMenu*>(QStringLiteral("mnuStart"));
    QVERIFY(!newGame->menuAction()->isEnabled());
    QVERIFY(!operations_->isEnabled(Control::mnuStart));
    operations_->setEnabled(Control::mnuStart, true);
    QVERIFY(newGame->menuAction()->isEnabled());
}

QTEST_MAIN(GameWindowDesign)
// The pause caption over its shadow: the one text twice, in boxes of two heights, the shadow as
// far below the caption as it is beside it; which holds only where each text stands at the top of
// its box, as every caption of the window does.
void GameWindowDesign::thePauseCaptionsShadowFallsAsFarDownAsAcross()
{
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    const QImage without = on_screen::screenOf(window_);
    const auto inkOf = [&](Control shown) {
        operations_->setVisible(shown, true);
        const QImage with = on_screen::screenOf(window_);
        operations_->setVisible(shown, false);
        return on_screen::changedArea(without, with);
    };
    const QRect caption = inkOf(Control::lblPauza);
    const QRect shadow = inkOf(Control::lblPauza2);
    QVERIFY(!caption.isEmpty() && !shadow.isEmpty());
    QCOMPARE(shadow.size(), caption.size());
    const QPoint offset = shadow.topLeft() - caption.topLeft();
    QVERIFY2(offset.x() > 0,
             qPrintable(QStringLiteral("the shadow is %1 px beside").arg(offset.x())));
    QCOMPARE(offset.y(), offset.x());
}

#include "game_window_design_test.moc"
