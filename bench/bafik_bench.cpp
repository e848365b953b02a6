// Measures the game against a bare Qt baseline in the same run, and prints what it found; it
// fails only where the game falls behind the baseline as no load on the machine can make it: a
// countdown later than a bare precise timer allows.
//
//   bafik_bench lateness [games]     the countdown's and the cloud movers' lateness next to a bare
//                                    precise QTimer
//   bafik_bench click [hits]         from a click on the face to the paint of the next face
//   bafik_bench cpu idle|play|bare|drift|clouds [seconds [seed]]
//                                    CPU time of one window, % of one core
#include "bare_window.h"
#include "drifting_clouds.h"
#include "drifting_square.h"

#include "game_assembly.h"
#include "game_timer.h"
#include "local_clock.h"
#include "picture_box.h"
#include "seeded_random.h"
#include "system_clock_texts.h"
#include "toolkit_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <type_traits>
#include <numeric>
#include <vector>

namespace {

using game::Control;

// The game window's operations, with the game-over notice answered at once and its moment noted.
class MeasuredOperations : public ui::GameWindowOperations {
public:
    using ui::GameWindowOperations::GameWindowOperations;

    void showNotice(const game::Notice& /*notice*/, const game::NoticeAnswered& answered) override
    {
        if (onNotice)
            onNotice();
        if (answered)
            answered(game::NoticeButton::Ok);
    }

    std::function<void()> onNotice;
};

// The game as the program puts it together, with the benchmark's operations and a seed of its own.
struct Game {
    game::SeededRandom random;
    app::SystemClockTexts clock;
    app::GameAssembly assembly;
    ui::GameWindow& window = assembly.window();
    MeasuredOperations& operations = static_cast<MeasuredOperations&>(assembly.operations());
    game::Game& logic = assembly.game();

    explicit Game(std::uint64_t seed = platform::clockSeed())
        : random(seed), assembly(random, clock, std::type_identity<MeasuredOperations>())
    {
        assembly.start();
    }
};

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void waitFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Summary {
    double mean;
    double p95;
    double max;
    double min;
};

Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    const auto p95 = static_cast<std::size_t>(0.95 * static_cast<double>(values.size() - 1));
    return {sum / static_cast<double>(values.size()), values[p95], values.back(), values.front()};
}

void printRow(const char* what, int limit, const Summary& s)
{
    std::printf("| %-22s | %5d | %7.3f | %7.3f | %7.3f | %7.3f |\n", what, limit, s.mean, s.p95,
                s.max, s.min);
}

// From the hit to the game over, less the limit: the face is hit once, then left alone.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): what is measured, then how often
std::vector<double> countdownLateness(Game& game, Control level, int limit, int games)
{
    std::vector<double> lateness;
    QElapsedTimer clock;
    qint64 hitAt = 0;
    QEventLoop over;
    game.operations.onNotice = [&] {
        lateness.push_back(static_cast<double>(clock.nsecsElapsed() - hitAt) / 1e6 - limit);
        QTimer::singleShot(0, &over, &QEventLoop::quit);
    };
    clock.start();
    for (int i = 0; i < games; ++i) {
        game.logic.click(level);
        while (!game.operations.isVisible(Control::bafo))
            waitFor(1);
        // Starts on a fresh pass of the event loop, as a real click does.
        waitFor(3 + i % 7);
        hitAt = clock.nsecsElapsed();
        game.logic.click(Control::bafo);
        over.exec();
    }
    return lateness;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): what is measured, then how often
std::vector<double> bareTimerLateness(int limit, int count)
{
    std::vector<double> lateness;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        waitFor(3 + i % 7);
        const qint64 startedAt = clock.nsecsElapsed();
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            lateness.push_back(static_cast<double>(clock.nsecsElapsed() - startedAt) / 1e6 - limit);
            loop.quit();
        });
        timer.start(limit);
        loop.exec();
    }
    return lateness;
}

// The intervals between the ticks of a 100 ms timer, less 100.
std::vector<double> periodLateness(QObject* ticker, const char* tick, int ticks)
{
    std::vector<double> lateness;
    QElapsedTimer clock;
    qint64 last = -1;
    QEventLoop loop;
    QMetaObject::Connection connection = QObject::connect(ticker, tick, &loop, SLOT(quit()));
    clock.start();
    while (static_cast<int>(lateness.size()) < ticks) {
        loop.exec();
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            lateness.push_back(static_cast<double>(now - last) / 1e6 - 100.0);
        last = now;
    }
    QObject::disconnect(connection);
    return lateness;
}

// A load on the machine delays the countdown and the bare timer next to it alike; a coarse timer
// delays only the countdown, by up to 5 % of its limit. Past 2 % the countdown is not precise.
bool countdownKeptUp(const std::vector<std::pair<int, double>>& excess)
{
    bool keptUp = true;
    std::printf("\nThe countdown's p95 past the bare precise timer's, bound 2 %% of the limit:");
    for (const auto& [limit, past] : excess) {
        const bool within = past <= 0.02 * limit;
        keptUp = keptUp && within;
        std::printf(" %d ms: %.3f ms%s;", limit, past, within ? "" : " (OVER)");
    }
    std::printf(keptUp ? " within\n" : " the countdown is late: is its timer precise?\n");
    return keptUp;
}

int lateness(int games)
{
    Game game;
    std::printf("Countdown lateness, ms (hit to game over, less the limit), %d games each\n\n",
                games);
    std::printf("| %-22s | limit | mean    | p95     | max     | min     |\n", "timer");
    std::printf("|------------------------|-------|---------|---------|---------|---------|\n");
    const std::pair<Control, int> levels[] = {
        {Control::mnuTazka, 700}, {Control::mnuStredna, 900}, {Control::mnuLahka, 1000}};
    std::vector<std::pair<int, double>> excess;
    for (const auto& [level, limit] : levels) {
        const Summary countdown = summarise(countdownLateness(game, level, limit, games));
        const Summary bare = summarise(bareTimerLateness(limit, games));
        printRow("game countdown", limit, countdown);
        printRow("bare precise QTimer", limit, bare);
        excess.emplace_back(limit, countdown.p95 - bare.p95);
    }
    auto* mover = game.window.findChild<ui::GameTimer*>(QStringLiteral("Timer5"));
    printRow("cloud mover period", 100,
             summarise(periodLateness(mover, SIGNAL(tick()), 10 * games)));
    QTimer bare;
    bare.setTimerType(Qt::PreciseTimer);
    bare.start(100);
    printRow("bare QTimer period", 100,
             summarise(periodLateness(&bare, SIGNAL(timeout()), 10 * games)));
    return countdownKeptUp(excess) ? 0 : 1;
}

// Records when the face is next painted where it came up again; the playfield draws it.
class NextFacePaint : public QObject {
    Q_OBJECT

public:
    explicit NextFacePaint(QWidget* face) : face_(face) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && waiting && face_->isVisible()
            && static_cast<QPaintEvent*>(event)->region().intersects(face_->geometry())) {
            paintedAt = clock.nsecsElapsed();
            waiting = false;
        }
        return false;
    }

    QElapsedTimer clock;
    qint64 paintedAt = 0;
    bool waiting = false;

private:
    QWidget* face_;
};

int click(int hits)
{
    Game game;
    game.logic.click(Control::mnuLahka);
    auto* face = game.window.findChild<ui::PictureBox*>(QStringLiteral("bafo"));
    NextFacePaint paint(face);
    game.window.centralWidget()->installEventFilter(&paint);
    paint.clock.start();
    std::vector<double> latency;
    for (int i = 0; i < hits; ++i) {
        while (!face->isVisible())
            waitFor(1);
        waitFor(20);
        paint.waiting = true;
        const qint64 clickedAt = paint.clock.nsecsElapsed();
        QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(16, 16));
        while (paint.waiting)
            waitFor(0);
        latency.push_back(static_cast<double>(paint.paintedAt - clickedAt) / 1e6);
    }
    std::sort(latency.begin(), latency.end());
    std::printf("From a click on the face to the paint of the next face, %d hits, ms\n\n", hits);
    std::printf("| median | p95 | max |\n|---|---|---|\n");
    std::printf("| %.3f | %.3f | %.3f |\n", latency[latency.size() / 2],
                latency[static_cast<std::size_t>(0.95 * static_cast<double>(latency.size() - 1))],
                latency.back());
    return 0;
}

// Counts the moves of the controls it watches to another pixel, and the frames of the window it
// watches: each update request is one paint of the window's changed pixels and one flush to the
// X server.
class Counter : public QObject {
    Q_OBJECT

public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            ++moves;
        if (event->type() == QEvent::UpdateRequest)
            ++frames;
        return false;
    }

    int moves = 0;
    int frames = 0;
};

// The window's CPU time over a stretch, idle (clock and clouds) or in play (a hit every 300 ms);
// the bare window still, with one square drifting a pixel a tick, or with three squares drifting
// as the clouds of a game from the same seed do. Prints the mode, the time, the CPU and how many
// times a cloud or a square moved to another pixel and how many frames the window painted.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): how long, then which paths
int cpu(const QString& mode, int seconds, std::uint64_t seed)
{
    std::unique_ptr<Game> game;
    std::unique_ptr<bench::BareWindow> bare;
    bench::DriftingClouds* clouds = nullptr;
    Counter cloudMoves;
    Counter frames;
    QTimer hits;
    if (mode == QLatin1String("bare") || mode == QLatin1String("drift")
        || mode == QLatin1String("clouds")) {
        bare = std::make_unique<bench::BareWindow>();
        if (mode == QLatin1String("drift"))
            new bench::DriftingSquare(bare->centralWidget());
        if (mode == QLatin1String("clouds"))
            clouds = new bench::DriftingClouds(bare->centralWidget(), seed);
        bare->show();
    } else {
        game = std::make_unique<Game>(seed);
        for (const char* name : {"oblak1", "oblak2", "oblak3"})
            game->window.findChild<QWidget*>(QLatin1String(name))->installEventFilter(&cloudMoves);
        if (mode == QLatin1String("play")) {
            game->logic.click(Control::mnuLahka);
            QObject::connect(&hits, &QTimer::timeout, [&] {
                if (game->operations.isVisible(Control::bafo))
                    game->logic.click(Control::bafo);
            });
            hits.start(300);
        }
    }
    QWidget& window = game ? static_cast<QWidget&>(game->window) : *bare;
    window.installEventFilter(&frames);
    waitFor(1000);
    const int movesBefore = clouds ? clouds->moves() : cloudMoves.moves;
    const int framesBefore = frames.frames;
    const double before = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    waitFor(seconds * 1000);
    const double used = processCpuSeconds() - before;
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const int moves = (clouds ? clouds->moves() : cloudMoves.moves) - movesBefore;
    std::printf("| %-6s | %3d s | %6.3f %% | %5d | %5d |\n", qPrintable(mode), seconds,
                100.0 * used / elapsed, moves, frames.frames - framesBefore);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // As the program itself starts.
    app::prepareToolkit();
    QApplication application(argc, argv);
    app::prepareApplication();
    const QStringList arguments = application.arguments();
    const QString command = arguments.value(1);
    if (command == QLatin1String("lateness"))
        return lateness(arguments.value(2, QStringLiteral("20")).toInt());
    if (command == QLatin1String("click"))
        return click(arguments.value(2, QStringLiteral("100")).toInt());
    if (command == QLatin1String("cpu"))
        return cpu(arguments.value(2, QStringLiteral("idle")),
                   arguments.value(3, QStringLiteral("30")).toInt(),
                   arguments.size() > 4 ? arguments.at(4).toULongLong() : platform::clockSeed());
    std::fprintf(
        stderr,
        "usage: bafik_bench lateness [games] | click [hits] | cpu idle|play|bare|drift|clouds [seconds [seed]]\n");
    return 2;
}

#include "bafik_bench.moc"
