/*
 * Keeps a line as a filled rectangle, which the playfield paints through draw at the line's place
 * among the controls.
 */
#include "line_widget.h"

#include "pixel_grid.h"

#include <QPainter>

namespace ui {

LineWidget::LineWidget(QLine line, int width, QColor colour, QWidget* parent)
    : QWidget(parent), colour_(colour)
{
    Q_ASSERT_X(line.dx() == 0 || line.dy() == 0, "LineWidget", "a line runs across or down");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect ends = QRect(line.p1(), line.p2()).normalized();
    // QRect counts both end pixels: from x 10 to 50 it is 41 wide, so one is taken off for a
    // stroke of 40.
    stroke_ = line.dy() == 0 ? QRect(ends.left(), ends.top() - width / 2, ends.width() - 1, width)
                             : QRect(ends.left() - width / 2, ends.top(), width, ends.height() - 1);
    setGeometry(ends.adjusted(-width, -width, width, width));
}

void LineWidget::draw(QPainter& painter, const PixelGrid& grid)
{
    painter.fillRect(grid.pixels(stroke_), colour_);
}

// The playfield draws it.
void LineWidget::paintEvent(QPaintEvent*) {}

} // namespace ui
