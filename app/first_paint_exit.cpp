#include "first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace app {

namespace {

class FirstPaintExit : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The frame reaches the screen once this paint and its flush are done: exit after them.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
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
