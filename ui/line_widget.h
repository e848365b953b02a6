// A straight line of the design, kept as a control of its own so that it has its place in the
// stacking order.
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace ui {

class LineWidget : public QWidget {
public:
    // The ends in the parent's pixels.
    LineWidget(QLine line, int width, QColor colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;
    int width_;
    QColor colour_;
};

} // namespace ui
