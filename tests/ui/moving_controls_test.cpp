// A control the game moves stands where the game put it, moved along the one axis it was moved on,
// and nothing of it is left on the screen where it stood.
#include "on_screen.h"

#include "window_events.h"

#include "game_assembly.h"
#include "pictures.h"
#include "twips.h"

#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

using game::Control;

Q_DECLARE_METATYPE(game::Control)

namespace {

// The window's handlers do nothing: the controls stand still but where the test moves them.
class NoEvents final : public game::WindowEvents {
public:
    void load() override {}
    void click(Control) override {}
    void mouseMove(Control) override {}
    void timer(game::Timer) override {}
    void unload() override {}
};

// Each control moved across and down, a row each.
void addMovesOf(std::initializer_list<Control> names)
{
    QTest::addColumn<Control>("name");
    QTest::addColumn<bool>("across");
    for (const Control name : names) {
        QTest::addRow("%s across", game::name(name)) << name << true;
        QTest::addRow("%s down", game::name(name)) << name << false;
    }
}

} // namespace

class MovingControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aMoveKeepsTheOtherCoordinate_data();
    void aMoveKeepsTheOtherCoordinate();
    void nothingIsLeftWhereAControlStood_data();
    void nothingIsLeftWhereAControlStood();
    void aFramedLabelKeepsItsSizeWhereverItStands_data();
    void aFramedLabelKeepsItsSizeWhereverItStands();

private:
    QWidget& control(Control name) const { return assembly_->window().control(name); }
    // The control's box in the window.
    QRect inWindow(Control name) const
    {
        const QWidget& shown = control(name);
        return {shown.mapTo(&assembly_->window(), QPoint(0, 0)), shown.size()};
    }
    // Its pixels on the window's screen, with the one around them that a fractional scale may
    // give it a share of.
    QRect onScreen(Control name) const
    {
        const qreal ratio = assembly_->window().devicePixelRatioF();
        const QRect box = inWindow(name);
        return QRectF(QPointF(box.topLeft()) * ratio, QSizeF(box.size()) * ratio)
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1);
    }

    NoEvents events_;
    std::unique_ptr<app::GameAssembly> assembly_;
};

void MovingControls::initTestCase() { ui::loadBundledFonts(); }

void MovingControls::init()
{
    assembly_ = std::make_unique<app::GameAssembly>(events_);
    assembly_->start();
    QVERIFY(QTest::qWaitForWindowActive(&assembly_->window()));
}

void MovingControls::cleanup() { assembly_.reset(); }

// The face and a cloud move as the game moves them; a label has a place the game sets too.
void MovingControls::aMoveKeepsTheOtherCoordinate_data()
{
    addMovesOf({Control::bafo, Control::oblak1, Control::Label6});
}

void MovingControls::aMoveKeepsTheOtherCoordinate()
{
    QFETCH(Control, name);
    QFETCH(bool, across);
    ui::GameWindowOperations& operations = assembly_->operations();
    const QPoint before = control(name).pos();
    constexpr int pixels = 7;
    const int twips = pixels * ui::twipsPerPixel;
    if (across)
        operations.setLeft(name, before.x() * ui::twipsPerPixel + twips);
    else
        operations.setTop(name, before.y() * ui::twipsPerPixel + twips);
    QCOMPARE(control(name).pos(), before + (across ? QPoint(pixels, 0) : QPoint(0, pixels)));
}

// Controls that show something of their own from the start: the face has no picture until a
// game gives it one.
void MovingControls::nothingIsLeftWhereAControlStood_data()
{
    addMovesOf({Control::oblak1, Control::oblak3, Control::Label6});
}

void MovingControls::nothingIsLeftWhereAControlStood()
{
    QFETCH(Control, name);
    QFETCH(bool, across);
    ui::GameWindowOperations& operations = assembly_->operations();
    const QWidget* window = &assembly_->window();
    operations.setVisible(name, false);
    const QRect stood = onScreen(name);
    const QImage without = on_screen::screenOf(window).copy(stood);
    operations.setVisible(name, true);
    QVERIFY2(on_screen::screenOf(window).copy(stood) != without, "the control is not drawn");
    // Moved by more than its own size, so that its new box and its old one do not meet.
    const QSize size = inWindow(name).size();
    const int twips = (std::max(size.width(), size.height()) + 4) * ui::twipsPerPixel;
    if (across)
        operations.setLeft(name, operations.left(name) - twips);
    else
        operations.setTop(name, control(name).y() * ui::twipsPerPixel - twips);
    QVERIFY(!onScreen(name).intersects(stood));
    QVERIFY2(on_screen::screenOf(window).copy(stood) == without,
             "the control is still seen where it stood");
}

void MovingControls::aFramedLabelKeepsItsSizeWhereverItStands_data()
{
    QTest::addColumn<Control>("name");
    // Each an odd number of pixels wide: at one and a half, its edges fall on a whole pixel at
    // every other place and between two at the rest.
    for (const Control name : {Control::Label3, Control::Label8, Control::Label1})
        QTest::newRow(game::name(name)) << name;
}

// The frame, drawn in the label's box, shows where the label's pixels begin and end: at every
// place the game puts it, a pixel at a time, the label is as wide on the screen.
void MovingControls::aFramedLabelKeepsItsSizeWhereverItStands()
{
    QFETCH(Control, name);
    ui::GameWindowOperations& operations = assembly_->operations();
    const QWidget* window = &assembly_->window();
    for (const Control cloud : {Control::oblak1, Control::oblak2, Control::oblak3})
        operations.setVisible(cloud, false);
    const int left = operations.left(name);
    std::vector<QSize> sizes;
    for (int step = 0; step < 4; ++step) {
        operations.setLeft(name, left + step * ui::twipsPerPixel);
        const QRect around = onScreen(name);
        operations.setVisible(name, false);
        const QImage without = on_screen::screenOf(window).copy(around);
        operations.setVisible(name, true);
        const QImage with = on_screen::screenOf(window).copy(around);
        QRect drawn;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    drawn |= QRect(x, y, 1, 1);
        QVERIFY2(!drawn.isEmpty(), "the label is not drawn");
        sizes.push_back(drawn.size());
    }
    for (const QSize size : sizes)
        QCOMPARE(size, sizes.front());
}

QTEST_MAIN(MovingControls)
#include "moving_controls_test.moc"
