/*
 * Loads a picture with its sharper drawings and gives out the one that suits a display scale. A
 * picture whose plain file fails to load stays null, with an empty size and an empty drawing.
 */
#include "picture.h"

#include "pixel_grid.h"

#include <QFileInfo>

namespace ui {

Picture::Picture(const QString& fileName)
{
    const QFileInfo file(QStringLiteral(":/pictures/") + fileName);
    QPixmap natural(file.filePath());
    if (natural.isNull())
        return;
    drawings_.push_back(natural);
    for (const int ratio : {2, 3}) {
        QPixmap sharper(file.path() + u'/' + file.completeBaseName() + u'@' + QString::number(ratio)
                        + QStringLiteral("x.") + file.suffix());
        // The first missing drawing ends the search, so an @3x file without an @2x one is not
        // used.
        if (sharper.isNull())
            break;
        sharper.setDevicePixelRatio(ratio);
        drawings_.push_back(sharper);
    }
}

QSize Picture::size() const
{
    return isNull() ? QSize(0, 0) : drawings_.front().deviceIndependentSize().toSize();
}

const QPixmap& Picture::drawing(qreal ratio) const
{
    static const QPixmap none;
    if (isNull())
        return none;
    // With drawings for 1 and 2, a scale of 1.5 gets the second; a scale of 3 finds none and falls
    // back to the sharpest.
    for (const QPixmap& each : drawings_)
        if (each.devicePixelRatio() >= ratio)
            return each;
    return drawings_.back();
}

const QPixmap& Picture::onScreen(PixelGrid grid)
{
    const QSize pixels = grid.pixels(size());
    if (onScreenRatio_ != grid.ratio() || onScreen_.size() != pixels) {
        onScreenRatio_ = grid.ratio();
        const QPixmap& drawn = drawing(grid.ratio());
        onScreen_ = drawn.size() == pixels
            ? drawn
            : drawn.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // At ratio 1 a painter counts the pixmap's pixels as its own units; the copy in drawings_
        // keeps its ratio.
        onScreen_.setDevicePixelRatio(1.0);
    }
    return onScreen_;
}

} // namespace ui
