// One of the program's pictures in its drawings, shown in screen pixels at any display scale.
#pragma once

#include "pixel_grid.h"

#include <QPixmap>
#include <QString>

#include <vector>

namespace ui {

class Picture {
public:
    Picture() = default;
    // A file under :/pictures; its sharper drawings, if any, beside it with "@2x" and "@3x" in
    // their names.
    explicit Picture(const QString& fileName);

    bool isNull() const { return drawings_.empty(); }
    // In the window's own pixels, whichever drawing is shown.
    QSize size() const;
    // The drawing that suits a scale: the least sharp one drawn for at least that scale, so that
    // nothing is upscaled while a sharper drawing exists.
    const QPixmap& drawing(qreal ratio) const;
    // The picture in the grid's screen pixels: at a scale a drawing is made for, that drawing
    // pixel for pixel; in between it is scaled once for each scale it is shown at, smoothly, from
    // the next sharper drawing.
    const QPixmap& onScreen(PixelGrid grid);

private:
    // By the scale each is drawn for, from the plain one up.
    std::vector<QPixmap> drawings_;
    QPixmap onScreen_;
    qreal onScreenRatio_ = 0;
};

} // namespace ui
