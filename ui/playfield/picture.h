// One of the program's pictures in its drawings, shown in screen pixels at any display scale.
#pragma once

#include "pixel_grid.h"

#include <QPixmap>
#include <QString>

#include <memory>
#include <vector>

namespace ui {

class Picture {
public:
    Picture() = default;
    // A picture of the program's by its file's name, decoded when the program was built (under
    // :/pixels) or as drawn (under :/pictures); its sharper drawings, if any, beside it with "@2x"
    // and "@3x" in their names.
    explicit Picture(const QString& fileName);

    bool isNull() const { return !drawings_; }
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
    // A drawing is decoded the first time a scale asks for it, and its copies of the picture
    // share it: a window at one scale holds that scale's drawings alone, each once.
    struct Drawing {
        QString file;
        int ratio;
        QPixmap decoded;
    };
    struct Drawings {
        QSize size;
        // By the scale each is drawn for, from the plain one up.
        std::vector<Drawing> each;
    };

    std::shared_ptr<Drawings> drawings_;
    QPixmap onScreen_;
    qreal onScreenRatio_ = 0;
};

} // namespace ui
