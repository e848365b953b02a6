/*
 * Paints a straight line in a widget whose box is fitted around it when it is built.
 */
#include "line_widget.h"

#include <QPainter>

namespace ui {

LineWidget::LineWidget(QLine line, int width, QColor colour, QWidget* parent)
    : QWidget(parent), width_(width), colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect box = QRect(line.p1(), line.p2()).normalized().adjusted(-width, -width, width, width);
    setGeometry(box);
    // Painting counts from the widget's corner: with width 2, (10, 20)–(50, 20) is kept as (2,
    // 2)–(42, 2).
    line_ = line.translated(-box.topLeft());
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line_);
}

} // namespace ui
