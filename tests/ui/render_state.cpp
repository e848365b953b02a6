// The game window's client area drawn in a scripted state, for the web page's pixel test to read
// the page's drawing against: the game starts up on a random source that always gives DRAW and a
// clock that always says 14:03:27 and 26. 12. 2025, the steps happen in their order (a click on
// a control or menu item, or one tick of a timer), and then the playfield is written as a PNG and
// where its shown labels, pictures and lines stand as JSON, in the screen's pixels.
//
//     bafik_render_state DRAW OUT.png OUT.json [click:NAME | tick:NAME]...
#include "caption_label.h"
#include "game_assembly.h"
#include "game_timer.h"
#include "game_window.h"
#include "game_window_operations.h"
#include "on_screen.h"
#include "settable_random.h"
#include "set_clock.h"
#include "toolkit_setup.h"
#include "window_design.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <vector>

using game::Control;
using game::Timer;

namespace {

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "bafik_render_state: %s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

void takeStep(game::Game& game, const QString& step)
{
    const QString name = step.section(QLatin1Char(':'), 1);
    const std::string named = name.toStdString();
    if (step.startsWith(QLatin1String("click:"))) {
        if (const auto control = game::controlNamed(named))
            return game.click(*control);
    } else if (step.startsWith(QLatin1String("tick:"))) {
        if (const auto timer = game::timerNamed(named))
            return game.timer(*timer);
    }
    fail(QStringLiteral("no such step: %1").arg(step));
}

QJsonObject boxOf(QRect box)
{
    return {{"left", box.x()}, {"top", box.y()}, {"width", box.width()}, {"height", box.height()}};
}

QJsonObject labelOf(const QLabel& label)
{
    const QColor colour = label.palette().color(QPalette::WindowText);
    return {{"name", label.objectName()},
            {"box", boxOf(label.geometry())},
            {"text", label.text()},
            {"colour", QJsonArray{colour.red(), colour.green(), colour.blue()}},
            {"framed", label.frameShape() == QFrame::Box},
            {"centred", bool(label.alignment() & Qt::AlignHCenter)}};
}

// A line's pixels are those that change when it alone is hidden.
QRect strokeOf(ui::GameWindowOperations& operations, QWidget& playfield, Control line)
{
    const QImage with = playfield.grab().toImage();
    operations.setVisible(line, false);
    const QImage without = playfield.grab().toImage();
    operations.setVisible(line, true);
    return on_screen::changedArea(without, with);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char* argv[])
{
    app::prepareToolkit();
    QApplication application(argc, argv);
    app::prepareApplication();
    const QStringList arguments = QApplication::arguments();
    bool isNumber = false;
    const float draw = arguments.value(1).toFloat(&isNumber);
    if (arguments.size() < 4 || !isNumber)
        fail(QStringLiteral("usage: bafik_render_state DRAW OUT.png OUT.json [click:NAME | "
                            "tick:NAME]..."));

    testing_support::SettableRandom random(draw);
    testing_support::SetClock clock("14:03:27", "26. 12. 2025");
    app::GameAssembly assembly(random, clock);
    ui::GameWindow& window = assembly.window();
    assembly.start();
    // Nothing ticks by itself: a mover would shift its cloud before the picture is taken, and the
    // page's side is drawn at a clock that does not move. The timers are held only while the
    // window is waited for, the one time the event loop runs; the steps' ticks are handed to the
    // game directly.
    std::vector<ui::GameTimer*> held;
    for (const auto& row : game::design::timers())
        if (ui::GameTimer& timer = window.timer(row.name); timer.isEnabled()) {
            timer.setEnabled(false);
            held.push_back(&timer);
        }
    if (!QTest::qWaitForWindowExposed(&window))
        fail(QStringLiteral("the game window was never shown"));
    for (ui::GameTimer* timer : held)
        timer->setEnabled(true);
    for (const QString& step : arguments.mid(4))
        takeStep(assembly.game(), step);

    QWidget& playfield = *window.centralWidget();
    QJsonArray labels;
    for (const auto& row : game::design::labels())
        if (const auto& label = window.label(row.name); !label.isHidden())
            labels.append(labelOf(label));
    QJsonArray pictures;
    for (const auto& row : game::design::pictures())
        if (const QWidget& box = window.control(row.name); !box.isHidden())
            pictures.append(
                QJsonObject{{"name", box.objectName()}, {"box", boxOf(box.geometry())}});
    QJsonArray lines;
    for (const auto& row : game::design::lines())
        lines.append(
            QJsonObject{{"name", QString::fromUtf8(game::name(row.name))},
                        {"box", boxOf(strokeOf(assembly.operations(), playfield, row.name))}});

    const QImage shot = playfield.grab().toImage();
    if (shot.devicePixelRatio() != 1)
        fail(QStringLiteral("drawn at a scale of %1, not 1").arg(shot.devicePixelRatio()));
    if (!shot.save(arguments.at(2), "PNG"))
        fail(QStringLiteral("cannot write %1").arg(arguments.at(2)));
    writeFile(
        arguments.at(3),
        QJsonDocument(QJsonObject{{"labels", labels}, {"pictures", pictures}, {"lines", lines}})
            .toJson());
    return EXIT_SUCCESS;
}
