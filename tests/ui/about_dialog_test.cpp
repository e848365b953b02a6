// The About dialog: built as designed, its texts and pictures read from the screen, one at a
// time and brought to the front when chosen again, built anew after OKej, and its
// system-information button says so when the tool is not to be found.
#include "expected_on_qt.h"
#include "notice_answer.h"
#include "on_screen.h"

#include "game_assembly.h"
#include "pictures.h"
#include "seeded_random.h"
#include "system_clock_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <utility>

#include <memory>

// Runs each test against a game built and started just for it, then torn down with whatever dialog
// the test left open. The tests open the dialog through openAbout(), which calls the game window's
// own operation and then looks for the result by object name among the application's top-level
// widgets, as the dialog has no parent to be found under. From there they read widget properties,
// rendered pixels and the notices that clicks bring up. The raw pointers lead into the assembly,
// so they hold from init() to cleanup() and no longer.
class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void design_data();
    void design();
    void theDialogItself();
    void captionsStandClearOfWhatTheyName_data();
    void captionsStandClearOfWhatTheyName();
    void theNoteLinesStandApartAsOnWindows();
    void thereIsNeverASecondOne();
    void okejClosesItAndTheNextOneIsBuiltAnew();
    void systemInfoWithoutTheToolSaysSo();
    void closingTheGameWindowLeavesItOpenAndStopsTheGame();

private:
    QDialog* openAbout();
    static QList<QDialog*> aboutDialogs();

    // These two belong to the test object, so the same pair serves each assembly that init()
    // builds. They are declared before assembly_ and so destroyed after it, which matters because
    // it is constructed from them.
    game::SeededRandom random_{2004};
    app::SystemClockTexts clock_;
    std::unique_ptr<app::GameAssembly> assembly_;
    // What the assembly holds.
    ui::GameWindow* window_ = nullptr;
    ui::GameWindowOperations* operations_ = nullptr;
    game::Game* game_ = nullptr;
};

// Done once, before any window is built: design() checks the family really in use and measures
// text widths with it.
void AboutDialogTest::initTestCase() { ui::loadBundledFonts(); }

void AboutDialogTest::init()
{
    assembly_ = std::make_unique<app::GameAssembly>(random_, clock_);
    // Fetched again for each test, since the assembly these pointed into before has been
    // destroyed.
    window_ = &assembly_->window();
    operations_ = &assembly_->operations();
    game_ = &assembly_->game();
    assembly_->start();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void AboutDialogTest::cleanup()
{
    // The order matters: tests leave the dialog open, and the count taken after the reset shows
    // that it went with the assembly and cannot be found by the next test.
    assembly_.reset();
    QCOMPARE(aboutDialogs().size(), 0);
}

QList<QDialog*> AboutDialogTest::aboutDialogs()
{
    QList<QDialog*> found;
    // Qt lists hidden top-level widgets here too, so a dialog that was closed but not deleted
    // still counts.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmAbout"))
            found.append(qobject_cast<QDialog*>(widget));
    return found;
}

QDialog* AboutDialogTest::openAbout()
{
    operations_->showAbout();
    const auto dialogs = aboutDialogs();
    // Null for no dialog and for two or more alike, so a caller's QVERIFY on the result also
    // checks that there is exactly one.
    return dialogs.size() == 1 ? dialogs.first() : nullptr;
}

void AboutDialogTest::design_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    // The one label that wraps has a test of its own.
    for (const auto& label : expected::data::about::labels)
        if (!label.wraps)
            QTest::newRow(label.name.data()) << expected::qt(label.place)
                                             << (label.name == expected::data::about::versionLabel
                                                     ? QStringLiteral(BAFIK_RELEASE)
                                                     : expected::qt(label.text))
                                             << label.pixels << label.bold;
}

void AboutDialogTest::design()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    QDialog* about = openAbout();
    QVERIFY(about);
    auto* label = about->findChild<QLabel*>(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->text(), text);
    // The label's properties can be read earlier, but the comparison with the screen needs a
    // window that has been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // An empty string means that the screen matches; otherwise the text serves as the failure
    // message.
    const QString unlike = on_screen::differences({label, text});
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
    // QFontInfo names the font actually in use, where QFont would repeat the requested one, so a
    // silent fallback to another family fails here.
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Tahoma"));
    // This would be -1 for a font set in points, so it also checks that the size was given in
    // pixels.
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), bold);
    // Every text fits its label, on Windows too, where the texts are set at the font's design
    // widths: GDI's full hinting widened the free Tahoma's longest line to 290 px for 273.
    QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= geometry.width(),
             qPrintable(QString::number(label->fontMetrics().horizontalAdvance(text))));
}

void AboutDialogTest::theDialogItself()
{
    QDialog* about = openAbout();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCOMPARE(about->windowTitle(), expected::qt(expected::data::about::title));
    QCOMPARE(about->size(),
             QSize(expected::data::about::clientSize[0], expected::data::about::clientSize[1]));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(!about->parentWidget());
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(about->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(about->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblTitle"))
                 ->palette()
                 .color(QPalette::WindowText),
             QColor(255, 128, 0));
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* sysInfo = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    QCOMPARE(ok->geometry(), QRect(248, 136, 84, 23));
    QCOMPARE(ok->text(), expected::qt(expected::data::about::buttons::ok));
    QCOMPARE(sysInfo->geometry(), QRect(248, 176, 83, 23));
    QCOMPARE(sysInfo->text(), expected::qt(expected::data::about::buttons::systemInfo));
    // Captioned in the dialog's regular 11 px, as a Windows dialog's buttons are.
    for (const QPushButton* button : {ok, sysInfo}) {
        QCOMPARE(button->font().pixelSize(), 11);
        QVERIFY2(!QFontInfo(button->font()).bold(), qPrintable(button->objectName()));
    }
    QCOMPARE(QApplication::focusWidget(), ok);
    // The building and the smiley, each in its sunken box, on the screen.
    for (auto [name, picture] :
         {std::pair{"picIcon", "building.png"}, {"Picture1", "smiley.png"}}) {
        auto* box = about->findChild<QLabel*>(name);
        QCOMPARE(box->size(), QSize(36, 36));
        QCOMPARE(box->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        // Two pixels of sunken frame on every side, the picture filling what they leave.
        QCOMPARE(box->contentsRect(), QRect(2, 2, 32, 32));
        const QString unlike =
            on_screen::differences({box, ui::Picture(QString::fromUtf8(picture))});
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
    }
    // The two pictures differ, so the screen tells which one is shown.
    QVERIFY(!on_screen::differences({about->findChild<QLabel*>(QStringLiteral("picIcon")),
                                     ui::Picture(QStringLiteral("smiley.png"))})
                 .isEmpty());
    // The etched separator: mid grey just above light grey.
    const QImage shot = about->grab().toImage();
    QCOMPARE(shot.pixelColor(100, 127), QColor(128, 128, 128));
    QCOMPARE(shot.pixelColor(100, 128), QColor(224, 224, 224));
    // The compatibility note wraps inside its box.
    auto* note = about->findChild<QLabel*>(QStringLiteral("Label5"));
    QVERIFY(note->wordWrap());
    QVERIFY(note->heightForWidth(note->width()) <= note->height());
}

void AboutDialogTest::captionsStandClearOfWhatTheyName_data()
{
    // Both columns hold object names, while the row is named after the visible caption. The
    // expected failure in the test refers to the "E-mail:" row by that name, so the two must
    // change together.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::newRow("Verzia:") << "Label8"
                             << "Label9";
    QTest::newRow("Web:") << "Label1"
                          << "Label4";
    QTest::newRow("E-mail:") << "Label2"
                             << "Label3";
    QTest::newRow("Vývoj:") << "Label7"
                            << "Label6";
}

// A bold caption ends at least a space before the text it names begins.
void AboutDialogTest::captionsStandClearOfWhatTheyName()
{
    QFETCH(QString, caption);
    QFETCH(QString, value);
    QDialog* about = openAbout();
    QVERIFY(about);
    auto* left = about->findChild<QLabel*>(caption);
    auto* right = about->findChild<QLabel*>(value);
    const QFontMetrics metrics(left->font());
    // The end of the text is measured, not that of the box, because the boxes may touch or
    // overlap: Label1 spans 8 + 41 = 49 and Label4 starts at 48. "Web:" and a space must therefore
    // fit in 48 - 8 = 40 pixels.
    const int end = left->x() + metrics.horizontalAdvance(left->text());
#ifdef Q_OS_WIN
    // Wine's bold Tahoma spaces the regular outlines wider, even at its design widths: "E-mail:"
    // reaches what it names (Windows' own Tahoma is not here to measure).
    QEXPECT_FAIL("E-mail:", "Wine's bold Tahoma is spaced wider than a true bold", Continue);
#endif
    QVERIFY2(end + metrics.horizontalAdvance(u' ') <= right->x(),
             qPrintable(QStringLiteral("%1 ends at %2, %3 begins at %4")
                            .arg(left->text())
                            .arg(end)
                            .arg(right->text())
                            .arg(right->x())));
}

// The wrapped compatibility note: a blank pixel row between any two of its lines, and a screen
// reader still reads it as plain words.
void AboutDialogTest::theNoteLinesStandApartAsOnWindows()
{
    QDialog* about = openAbout();
    QVERIFY(about);
    auto* note = about->findChild<QLabel*>(QStringLiteral("Label5"));
    const QImage shot =
        about->grab(note->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    int bands = 0;
    bool inked = false;
    for (int y = 0; y < shot.height(); ++y) {
        bool row = false;
        for (int x = 0; x < shot.width() && !row; ++x)
            row = qGray(shot.pixel(x, y)) < 160;
        if (row && !inked)
            ++bands;
        inked = row;
    }
    QVERIFY2(bands >= 3, qPrintable(QStringLiteral("%1 separate lines of ink").arg(bands)));
    QVERIFY(note->heightForWidth(note->width()) <= note->height());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(note);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name),
             expected::qt(expected::data::about::labels.back().text));
}

// Chosen again while open, the one About comes to the front: the window system is asked to
// raise it (the offscreen platform keeps no stacking order of its own, and says so when asked)
// and it takes the keyboard, with its title on the screen.
void AboutDialogTest::thereIsNeverASecondOne()
{
    QDialog* first = openAbout();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowActive(first));
    window_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window_);

    static int raises = 0;
    raises = 0;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            if (message.contains(QLatin1String("does not support raise()")))
                ++raises;
        });
    operations_->showAbout();
    qInstallMessageHandler(previous);
    QCOMPARE(aboutDialogs(), QList<QDialog*>{first});
    QCOMPARE(raises, 1);
    QTRY_COMPARE(QApplication::activeWindow(), first);
    QVERIFY(first->windowHandle()->isExposed());
    const QString unlike =
        on_screen::differences({first->findChild<QLabel*>(QStringLiteral("lblTitle")),
                                expected::qt(expected::data::about::labels[0].text)});
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
}

void AboutDialogTest::okejClosesItAndTheNextOneIsBuiltAnew()
{
    // The QPointer turns null when the dialog is destroyed, which tells deletion from mere hiding.
    QPointer<QDialog> first = openAbout();
    QVERIFY(first);
    // Marks this dialog by blanking its version. A reused one would still show the blank, whereas
    // comparing addresses could mislead, as a new dialog may get the old one's memory.
    first->findChild<QLabel*>(QStringLiteral("Label9"))->setText(QString());
    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QTRY_VERIFY(first.isNull());

    QDialog* second = openAbout();
    QVERIFY(second);
    QCOMPARE(second->findChild<QLabel*>(QStringLiteral("Label9"))->text(),
             QStringLiteral(BAFIK_RELEASE));
}

void AboutDialogTest::systemInfoWithoutTheToolSaysSo()
{
    QDialog* about = openAbout();
    QVERIFY(about);
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::Information;
    QWidget* owner = nullptr;
    whenNoticeOpens(this, [&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        owner = box->parentWidget();
        QCOMPARE(box->buttons().size(), 1);
        // As a desktop may do when a dialog goes: the keyboard to another window of the program.
        connect(box, &QDialog::finished, window_, [this] { window_->activateWindow(); });
        answerNotice(box, {expected::qt(expected::data::buttons::ok)},
                     expected::qt(expected::data::buttons::ok));
    });
    QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    // The keyboard is back with About, which asked, so that Escape closes it.
    QTRY_VERIFY(about->isActiveWindow());
    QCOMPARE(text, expected::qt(expected::systemInfoMissing.text));
    QCOMPARE(title, expected::qt(expected::systemInfoMissing.title));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(owner, about);
    QVERIFY(about->isVisible());
}

void AboutDialogTest::closingTheGameWindowLeavesItOpenAndStopsTheGame()
{
    QDialog* about = openAbout();
    QVERIFY(about);
    whenNoticeOpens(this, [](QMessageBox* box) {
        QCOMPARE(box->text(), expected::qt(expected::quitQuestion.text));
        answerNotice(
            box,
            {expected::qt(expected::data::buttons::yes), expected::qt(expected::data::buttons::no)},
            expected::qt(expected::data::buttons::yes));
    });
    QVERIFY(window_->close());
    QVERIFY(!window_->isVisible());
    QVERIFY(about->isVisible());
    for (game::Timer timer : {game::Timer::Timer3, game::Timer::Timer4, game::Timer::Timer5})
        QVERIFY(!operations_->isTimerEnabled(timer));
}

// The Q_OBJECT class is declared in this source file and not in a header, so its moc output has to
// be included here.
QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
