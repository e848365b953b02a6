// A straight line of the design, kept as a control of its own so that it has its place in the
// stacking order; the playfield draws it.
#pragma once

#include "playfield_control.h"

#include <QColor>
#include <QLine>
#include <QWidget>

namespace ui {

class LineWidget : public QWidget, public PlayfieldControl {
    Q_OBJECT

public:
    // The ends in the parent's pixels; the design's lines run straight across or down.
    LineWidget(QLine line, int width, QColor colour, QWidget* parent);

    void draw(QPainter& painter, const PixelGrid& grid) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The stroke as a box in the parent's pixels: along the line, as wide as the pen, centred.
    QRect stroke_;
    QColor colour_;
};

} // namespace ui
