#include "picture.h"

#include "pixel_grid.h"

#include <QFileInfo>

namespace ui {

Picture::Picture(const QString& fileName)
{
    const QFileInfo file(QStringLiteral(":/pictures/") + fileName);
    natural_ = QPixmap(file.filePath());
    sharp_ = QPixmap(file.path() + u'/' + file.completeBaseName() + QStringLiteral("@2x.")
                     + file.suffix());
    if (!sharp_.isNull())
        sharp_.setDevicePixelRatio(2.0);
}

const QPixmap& Picture::drawing(qreal ratio) const
{
    return ratio > 1.0 && !sharp_.isNull() ? sharp_ : natural_;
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
        onScreen_.setDevicePixelRatio(1.0);
    }
    return onScreen_;
}

} // namespace ui
