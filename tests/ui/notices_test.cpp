// The notices: Windows' message boxes as a Slovak player knows them (letters, no icons on the
// buttons), and while one waits, nothing reaches the game window that owns it, by any way in.
#include "expected_on_qt.h"
#include "notice_answer.h"
#include "on_screen.h"

#include "notices.h"
#include "window_events.h"

#include "game_assembly.h"
#include "pictures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using game::Control;

// Lets a whole notice be a column of a test table: addColumn stores it and QFETCH takes it out
// again by the same type.
Q_DECLARE_METATYPE(game::Notice)

namespace {

// Records the game window's handlers as they begin and end; a click may show a notice.
class RecordedEvents final : public game::WindowEvents {
public:
    void load() override {}
    // The callback runs between the two entries, so a handler entered while a notice waits would
    // log itself between this one's begin and end. The tests tell nested from later handlers by
    // that order alone.
    void click(Control control) override
    {
        log.push_back(std::string("begin ") + game::name(control));
        if (onClick)
            onClick(control);
        log.push_back(std::string("end ") + game::name(control));
    }
    void mouseMove(Control control) override
    {
        log.push_back(std::string("move ") + game::name(control));
    }
    // A tick leaves no entry, so exact comparisons of the log do not depend on how long a test
    // takes.
    void timer(game::Timer) override {}
    void unload() override { log.push_back("unload"); }

    std::vector<std::string> log;
    // Empty unless a test sets it; init replaces the whole recorder, so none is carried over to
    // the next test.
    std::function<void(Control)> onClick;
};

// As the styles of the Linux desktops do: icons on the Yes, No and OK buttons.
class IconsOnButtons : public QProxyStyle {
    Q_OBJECT

public:
    // The proxy takes ownership of the Fusion style. A named base keeps the test independent of
    // the style of the desktop it runs on.
    IconsOnButtons() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

// showNotice returns only after the box is closed, so each test that opens one first calls
// whenNoticeOpens, and what it passes there must close the box. For the same reason those lambdas
// may capture the test's locals by reference.
class Notices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theQuitQuestionAnswersToItsLetters_data();
    void theQuitQuestionAnswersToItsLetters();
    void theNoticesShowTheirIconsOnTheScreen_data();
    void theNoticesShowTheirIconsOnTheScreen();
    void noButtonCarriesAnIcon_data();
    void noButtonCarriesAnIcon();
    void whileANoticeWaitsNoInputReachesTheWindow_data();
    void whileANoticeWaitsNoInputReachesTheWindow();
    void inputRightAfterTheAnswerWaitsForTheHandlerToFinish_data();
    void inputRightAfterTheAnswerWaitsForTheHandlerToFinish();
    void aCloseRequestWhileANoticeWaitsAsksNothingAndIsRefused();
    void keptInputFindsItsItemLockedAndDoesNothing();
    void aKeptClickFindsItsPictureDisabledAndDoesNothing();
    void anItemOfALockedSubmenuIsOutOfReach();

private:
    // Null when the window has no action of that name. The callers use the result at once, so the
    // names in the tables must be those of real items.
    QAction* item(const char* name) const
    {
        return window_->findChild<QAction*>(QString::fromUtf8(name));
    }

    // Declared before assembly_, whose window calls into it, so that it is destroyed after it.
    RecordedEvents events_;
    std::unique_ptr<app::GameAssembly> assembly_;
    // What the assembly holds.
    ui::GameWindow* window_ = nullptr;
    // Borrowed, like window_: both are valid from init until cleanup destroys the assembly.
    ui::GameWindowOperations* operations_ = nullptr;
};

void Notices::initTestCase() { ui::loadBundledFonts(); }

void Notices::init()
{
    events_ = RecordedEvents();
    assembly_ = std::make_unique<app::GameAssembly>(events_);
    window_ = &assembly_->window();
    operations_ = &assembly_->operations();
    assembly_->start();
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

// Without this, the next init would build its new assembly while the old one still stood, since
// make_unique runs before the assignment frees the old.
void Notices::cleanup() { assembly_.reset(); }

void Notices::theQuitQuestionAnswersToItsLetters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Á for Áno") << int(Qt::Key_Aacute) << true;
    QTest::newRow("N for Nie") << int(Qt::Key_N) << false;
    QTest::newRow("Enter, the default") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void Notices::theQuitQuestionAnswersToItsLetters()
{
    QFETCH(int, key);
    QFETCH(bool, yes);
    QStringList captions;
    whenNoticeOpens(this, [&](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            captions.append(button->text());
        // Sent to the box itself and without Alt, so the box has to find the button by its plain
        // letter.
        QTest::keyClick(box, Qt::Key(key));
    });
    // A key that no button takes would leave the box open and showNotice waiting for ever; after
    // three seconds the modal window is closed instead.
    QTimer::singleShot(3000, this, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    // The answer comes before the call returns, as the game's handlers may need it there.
    std::optional<game::NoticeButton> answer;
    operations_->showNotice(game::quitQuestion(),
                            [&answer](game::NoticeButton given) { answer = given; });
    // Still empty if the callback has not run by the time the call returns, which is a different
    // failure from a wrong answer.
    QVERIFY(answer);
    QCOMPARE(*answer, yes ? game::NoticeButton::Yes : game::NoticeButton::No);
    // The style decides the order of the buttons, so both lists are put in one order: sorting goes
    // by character code, where N comes before Á.
    captions.sort();
    QCOMPARE(captions,
             (QStringList{expected::qt(expected::data::buttons::no),
                          expected::qt(expected::data::buttons::yes)}));
}

void Notices::theNoticesShowTheirIconsOnTheScreen_data()
{
    QTest::addColumn<game::Notice>("notice");
    QTest::addColumn<bool>("icon");
    QTest::newRow("quit question, none") << game::quitQuestion() << false;
    QTest::newRow("rules, information") << game::firstRulesNotice() << true;
    QTest::newRow("credits, information") << game::creditsNotice() << true;
    QTest::newRow("plain, none") << expected::systemInfoMissing << false;
}

// Read from the notice's screen: the style's information icon, pixel for pixel, where the box
// puts it; or nothing at all to the left of the text, where an icon would stand.
void Notices::theNoticesShowTheirIconsOnTheScreen()
{
    QFETCH(game::Notice, notice);
    QFETCH(bool, icon);
    // Holds the reason for failing, and empty means success. Starting with a text makes the test
    // fail if the lambda below is never run.
    QString unlike = QStringLiteral("the notice never opened");
    whenNoticeOpens(this, [&](QMessageBox* box) {
        // The lambda runs as soon as the box is modal, which may be before it is drawn, and the
        // pixels are read from the screen.
        if (!QTest::qWaitForWindowExposed(box)) {
            unlike = QStringLiteral("the notice is not on the screen");
        } else if (icon) {
            // The name Qt itself gives the icon's label inside a message box. If there is no such
            // label, the result is null and is reported as no icon.
            auto* iconLabel = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
            QStyle* style = box->style();
            const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
            // Asked for at the box's own pixel ratio, to compare without scaling: a size of 32 at
            // a ratio of 2 asks for 64 by 64 pixels.
            const QPixmap information =
                style->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, box)
                    .pixmap(QSize(size, size), box->devicePixelRatio());
            unlike = iconLabel && iconLabel->isVisible()
                ? on_screen::differences({iconLabel, information})
                : QStringLiteral("no icon");
        } else {
            auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            // From the box's corner to the text's left edge and down to its bottom: a text at (20,
            // 12) that is 16 high gives an area 20 wide and 28 high.
            unlike =
                on_screen::backgroundOnly(box, QRect(0, 0, text->x(), text->y() + text->height()));
        }
        // Reached from every branch, also after a failure, or showNotice would not return.
        box->done(0);
    });
    operations_->showNotice(notice, {});
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
}

void Notices::noButtonCarriesAnIcon_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("information") << int(game::NoticeKind::Information);
    QTest::newRow("question") << int(game::NoticeKind::Question);
    QTest::newRow("plain") << int(game::NoticeKind::Plain);
}

void Notices::noButtonCarriesAnIcon()
{
    QFETCH(int, kind);
    // Kept by name, not by pointer, because setStyle deletes the application's previous style.
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new IconsOnButtons);
    // Counted so that a box without any buttons cannot pass as one without icons.
    int buttons = 0;
    QStringList withIcons;
    whenNoticeOpens(this, [&](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) {
            ++buttons;
            if (!button->icon().isNull())
                withIcons.append(button->text());
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    operations_->showNotice({"Text", "Title", game::NoticeKind(kind)}, {});
    // Put back before the checks: a failed check returns at once and would leave the icons on for
    // the tests that follow.
    QApplication::setStyle(style);
    QVERIFY(buttons > 0);
    QCOMPARE(withIcons, QStringList());
}

void Notices::whileANoticeWaitsNoInputReachesTheWindow_data()
{
    QTest::addColumn<QString>("item");
    // Pressed as the accessibility interface presses them: the item is triggered directly.
    for (const char* name : {"mnuStredna", "mnuKoniec", "mnuPravidla", "mnuAbout"})
        QTest::newRow(name) << name;
}

void Notices::whileANoticeWaitsNoInputReachesTheWindow()
{
    QFETCH(QString, item);
    qsizetype boxes = 0;
    whenNoticeOpens(this, [&](QMessageBox* box) {
        // The fetched column hides the member function of the same name, hence this->.
        this->item(item.toUtf8().constData())->trigger();
        QTest::keyClick(window_, Qt::Key_K, Qt::ControlModifier);
        // Looks through all the application's windows while the first box is still open, so a
        // second notice opened by the item or the key would make the count two.
        const QWidgetList windows = QApplication::topLevelWidgets();
        boxes = std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
            return w->isVisible() && qobject_cast<QMessageBox*>(w);
        });
        QTest::keyClick(box, Qt::Key_Return);
    });
    operations_->showNotice(game::creditsNotice(), {});
    // Input kept for later would run from the event loop. Without this wait the empty log would
    // not show that it was dropped.
    QTest::qWait(50);
    QCOMPARE(boxes, qsizetype(1));
    // Dropped, not kept for later: the player could not have reached the window.
    QCOMPARE(events_.log, std::vector<std::string>{});
}

void Notices::inputRightAfterTheAnswerWaitsForTheHandlerToFinish_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::newRow("one item") << QStringList{"mnuStredna"};
    QTest::newRow("two items, in the order chosen") << QStringList{"mnuStredna", "mnuPravidla"};
}

// OK and at once menu items, faster than any hand: each item runs only once the handler that
// showed the notice has finished, its state whole, and in the order the player chose them.
void Notices::inputRightAfterTheAnswerWaitsForTheHandlerToFinish()
{
    QFETCH(QStringList, chosen);
    // The chosen items come through here too; without the check for Label6 each would open another
    // notice, with nothing to answer it.
    events_.onClick = [this](Control control) {
        if (control == Control::Label6)
            operations_->showNotice(game::creditsNotice(), {});
    };
    whenNoticeOpens(this, [&](QMessageBox* box) {
        answerNotice(box, {expected::qt(expected::data::buttons::ok)},
                     expected::qt(expected::data::buttons::ok));
        // The box is already answered, but its loop cannot end until this lambda returns, so the
        // items are triggered while the handler of Label6 is still inside showNotice.
        for (const QString& name : chosen)
            item(name.toStdString().c_str())->trigger();
    });
    // For two items this makes six entries. An item run too early would put its begin before "end
    // Label6".
    std::vector<std::string> expectedLog{"begin Label6", "end Label6"};
    for (const QString& name : chosen) {
        expectedLog.push_back("begin " + name.toStdString());
        expectedLog.push_back("end " + name.toStdString());
    }
    QTest::mouseClick(window_->centralWidget()->findChild<QWidget*>(QStringLiteral("Label6")),
                      Qt::LeftButton);
    // The kept items run later, from the event loop, so the number of entries is waited for before
    // their order is compared.
    QTRY_COMPARE(events_.log.size(), expectedLog.size());
    QCOMPARE(events_.log, expectedLog);
}

// The desktop's close box, or its window menu, while a notice that a click showed waits: the
// window stays, and no second question comes over the first.
void Notices::aCloseRequestWhileANoticeWaitsAsksNothingAndIsRefused()
{
    events_.onClick = [this](Control control) {
        if (control == Control::Label6)
            operations_->showNotice(game::creditsNotice(), {});
    };
    // True at first, so that the test also fails if the notice never opens and no close is tried.
    bool closed = true;
    whenNoticeOpens(this, [&](QMessageBox* box) {
        closed = window_->close();
        answerNotice(box, {expected::qt(expected::data::buttons::ok)},
                     expected::qt(expected::data::buttons::ok));
    });
    QTest::mouseClick(window_->centralWidget()->findChild<QWidget*>(QStringLiteral("Label6")),
                      Qt::LeftButton);
    QTRY_COMPARE(events_.log.size(), std::size_t(2));
    QVERIFY(!closed);
    QVERIFY(window_->isVisible());
    // The absence of "unload" shows that the close request did not reach the game's handler.
    QCOMPARE(events_.log, (std::vector<std::string>{"begin Label6", "end Label6"}));
}

// An item is triggered just after the answer, and the handler then locks the submenu before it
// finishes. The item must be judged by the state at the time it would run, not at the time it was
// chosen.
void Notices::keptInputFindsItsItemLockedAndDoesNothing()
{
    events_.onClick = [this](Control control) {
        if (control == Control::Label6) {
            operations_->showNotice(game::creditsNotice(), {});
            // Only mnuStart is disabled, not mnuStredna itself: the lock on the submenu has to be
            // enough.
            operations_->setEnabled(Control::mnuStart, false);
        }
    };
    whenNoticeOpens(this, [&](QMessageBox* box) {
        answerNotice(box, {expected::qt(expected::data::buttons::ok)},
                     expected::qt(expected::data::buttons::ok));
        item("mnuStredna")->trigger();
    });
    QTest::mouseClick(window_->centralWidget()->findChild<QWidget*>(QStringLiteral("Label6")),
                      Qt::LeftButton);
    // An entry that must not come cannot be waited for, so a kept item gets a fixed time in which
    // it would have run.
    QTest::qWait(50);
    QCOMPARE(events_.log, (std::vector<std::string>{"begin Label6", "end Label6"}));
}

// The face clicked the moment OK is: by the time the click runs, the handler has disabled it.
void Notices::aKeptClickFindsItsPictureDisabledAndDoesNothing()
{
    // Shown and enabled first, so that only the handler's later disabling can be what stops the
    // click.
    operations_->setVisible(Control::bafo, true);
    operations_->setEnabled(Control::bafo, true);
    events_.onClick = [this](Control control) {
        if (control == Control::Label6) {
            operations_->showNotice(game::creditsNotice(), {});
            operations_->setEnabled(Control::bafo, false);
        }
    };
    auto* face = window_->centralWidget()->findChild<QWidget*>(QStringLiteral("bafo"));
    whenNoticeOpens(this, [&](QMessageBox* box) {
        answerNotice(box, {expected::qt(expected::data::buttons::ok)},
                     expected::qt(expected::data::buttons::ok));
        QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(16, 16));
    });
    QTest::mouseClick(window_->centralWidget()->findChild<QWidget*>(QStringLiteral("Label6")),
                      Qt::LeftButton);
    QTest::qWait(50);
    QCOMPARE(events_.log, (std::vector<std::string>{"begin Label6", "end Label6"}));
}

// A screen reader presses an item directly, also one whose submenu is locked.
void Notices::anItemOfALockedSubmenuIsOutOfReach()
{
    operations_->setEnabled(Control::mnuStart, false);
    item("mnuTazka")->trigger();
    QCOMPARE(events_.log, std::vector<std::string>{});
    // The same press works once the submenu is unlocked, which shows that the lock, and not a
    // wrong name or a dead item, kept the log empty before.
    operations_->setEnabled(Control::mnuStart, true);
    item("mnuTazka")->trigger();
    QCOMPARE(events_.log, (std::vector<std::string>{"begin mnuTazka", "end mnuTazka"}));
}

QTEST_MAIN(Notices)
#include "notices_test.moc"
