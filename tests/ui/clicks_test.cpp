// What a click on a label or a picture of the game window is: a press of the left button and its
// release over the same control, one click for each such pair, whatever the other buttons do
// meanwhile, and nothing for any other press or release.
#include "window_events.h"

#include "game_assembly.h"
#include "pictures.h"

#include <QTest>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

using game::Control;

Q_DECLARE_METATYPE(game::Control)

namespace {

class CountedClicks final : public game::WindowEvents {
public:
    void load() override {}
    void click(Control control) override { clicks.push_back(control); }
    void mouseMove(Control) override {}
    void timer(game::Timer) override {}
    void unload() override {}

    std::vector<Control> clicks;
};

// What the mouse does over the control, at its middle or, with outside, just beyond it.
struct Mouse {
    enum Kind { Press, Release } kind;
    Qt::MouseButton button = Qt::LeftButton;
    bool outside = false;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Mouse>)

class Clicks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onlyALeftPressAndItsReleaseOverTheControlClick_data();
    void onlyALeftPressAndItsReleaseOverTheControlClick();

private:
    CountedClicks events_;
    std::unique_ptr<app::GameAssembly> assembly_;
};

void Clicks::initTestCase() { ui::loadBundledFonts(); }

void Clicks::init()
{
    events_ = CountedClicks();
    assembly_ = std::make_unique<app::GameAssembly>(events_);
    assembly_->start();
    QVERIFY(QTest::qWaitForWindowActive(&assembly_->window()));
    // The face as a game shows it, to be hit.
    assembly_->operations().setVisible(Control::bafo, true);
    assembly_->operations().setEnabled(Control::bafo, true);
}

void Clicks::cleanup() { assembly_.reset(); }

void Clicks::onlyALeftPressAndItsReleaseOverTheControlClick_data()
{
    QTest::addColumn<Control>("name");
    QTest::addColumn<std::vector<Mouse>>("mouse");
    QTest::addColumn<int>("clicks");
    const Mouse press{Mouse::Press};
    const Mouse release{Mouse::Release};
    const std::vector<std::tuple<const char*, std::vector<Mouse>, int>> rows{
        {"a press and its release", {press, release}, 1},
        {"twice", {press, release, press, release}, 2},
        {"released beside the control", {press, {Mouse::Release, Qt::LeftButton, true}}, 0},
        {"a release with no press", {release}, 0},
        {"a second release after a click", {press, release, release}, 1},
        {"the right button",
         {{Mouse::Press, Qt::RightButton}, {Mouse::Release, Qt::RightButton}},
         0},
        {"the middle button",
         {{Mouse::Press, Qt::MiddleButton}, {Mouse::Release, Qt::MiddleButton}},
         0},
        {"the right button pressed and released while the left is held",
         {press, {Mouse::Press, Qt::RightButton}, {Mouse::Release, Qt::RightButton}, release},
         1},
        {"the left released before the right pressed with it",
         {press, {Mouse::Press, Qt::RightButton}, release, {Mouse::Release, Qt::RightButton}},
         1},
    };
    for (const Control name : {Control::Label6, Control::bafo})
        for (const auto& [row, mouse, clicks] : rows)
            QTest::addRow("%s, %s", game::name(name), row) << name << mouse << clicks;
}

void Clicks::onlyALeftPressAndItsReleaseOverTheControlClick()
{
    QFETCH(Control, name);
    QFETCH(std::vector<Mouse>, mouse);
    QFETCH(int, clicks);
    QWidget& control = assembly_->window().control(name);
    const QPoint middle = control.rect().center();
    const QPoint beside(control.width() + 2, middle.y());
    for (const Mouse& each : mouse) {
        const QPoint at = each.outside ? beside : middle;
        if (each.kind == Mouse::Press)
            QTest::mousePress(&control, each.button, {}, at);
        else
            QTest::mouseRelease(&control, each.button, {}, at);
    }
    QCOMPARE(events_.clicks, std::vector<Control>(std::size_t(clicks), name));
}

QTEST_MAIN(Clicks)
#include "clicks_test.moc"
