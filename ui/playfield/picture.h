// One of the program's pictures in both its drawings, shown in screen pixels at any display scale.
#pragma once

#include "pixel_grid.h"

#include <QPixmap>
#include <QString>

namespace ui {

class Picture {
public:
    Picture() = default;
    // A file under :/pictures; its sharper drawing, if any, beside it with "@2x" in its name.
    explicit Picture(const QString& fileName);

    bool isNull() const { return natural_.isNull(); }
    // In the window's own pixels, whichever drawing is shown.
    QSize size() const { return natural_.deviceIndependentSize().toSize(); }
    // The drawing that suits a scale: the sharper one above a scale of one, so that nothing is
    // upscaled.
    const QPixmap& drawing(qreal ratio) const;
    // The picture in the grid's screen pixels: at a scale of one and two a drawing pixel for
    // pixel; in between it is scaled once for each scale it is shown at, smoothly, from the
    // sharper drawing.
    const QPixmap& onScreen(PixelGrid grid);

private:
    QPixmap natural_;
    QPixmap sharp_;
    QPixmap onScreen_;
    qreal onScreenRatio_ = 0;
};

} // namespace ui
