/*
 * Moves a white square right by one pixel a tick, wrapping at the edge.
 */
#include "drifting_square.h"

#include <QPainter>

namespace bench {

DriftingSquare::DriftingSquare(QWidget* playfield) : QWidget(playfield)
{
    setGeometry(0, 8, 32, 32);
    drift_.setTimerType(Qt::PreciseTimer);
    // In a parent 300 wide, x goes from 267 to 0: 268 % 268.
    connect(&drift_, &QTimer::timeout, this,
            [this] { move((x() + 1) % (parentWidget()->width() - width()), y()); });
    drift_.start(100);
}

void DriftingSquare::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Qt::white); }

} // namespace bench
