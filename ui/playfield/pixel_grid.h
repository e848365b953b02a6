// Where the playfield's places fall on the screen's pixels: at any display scale every control
// stands on whole pixels and keeps its size in pixels wherever it moves.
#pragma once

#include <QRect>
#include <QSize>

namespace ui {

class PixelGrid {
public:
    explicit PixelGrid(qreal ratio) : ratio_(ratio) {}

    qreal ratio() const { return ratio_; }
    int pixels(int logical) const { return qRound(logical * ratio_); }
    QSize pixels(QSize logical) const
    {
        return {pixels(logical.width()), pixels(logical.height())};
    }
    // Place and size are rounded each on its own, so that a moving control never changes size.
    QRect pixels(QRect logical) const
    {
        return {QPoint(pixels(logical.x()), pixels(logical.y())), pixels(logical.size())};
    }

private:
    qreal ratio_;
};

} // namespace ui
