#include "first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace app {

namespace {

class FirstPaintExit : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The frame reaches the screen once this paint and its flush are done: the time is told
        // after them, before the program's teardown, which is no part of its start.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] {
                const auto shown = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(shown).count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

void exitAfterFirstPaint(QWidget& window)
{
    window.installEventFilter(new FirstPaintExit(&window));
}

} // namespace app

#include "first_paint_exit.moc"
