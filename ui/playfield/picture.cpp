#include "picture.h"

#include "pixel_grid.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

namespace ui {

namespace {

// A reader of the format that the file's name says: one that asks every image plugin whether it
// reads the file loads each of them.
struct ReaderByName : QImageReader {
    explicit ReaderByName(const QString& file)
        : QImageReader(file, QFileInfo(file).suffix().toLatin1())
    {
        setAutoDetectImageFormat(false);
    }
};

// Decoded once for all the pictures that show it.
QPixmap decoded(const QString& file, int ratio)
{
    QPixmap pixmap;
    if (QPixmapCache::find(file, &pixmap))
        return pixmap;
    ReaderByName reader(file);
    pixmap = QPixmap::fromImageReader(&reader);
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(file, pixmap);
    return pixmap;
}

} // namespace

Picture::Picture(const QString& fileName)
{
    const QFileInfo file(QStringLiteral(":/pictures/") + fileName);
    // The file's header alone gives the size.
    const QSize natural = ReaderByName(file.filePath()).size();
    if (!natural.isValid())
        return;
    drawings_ = std::make_shared<Drawings>();
    drawings_->size = natural;
    drawings_->each.push_back({file.filePath(), 1, {}});
    for (const int ratio : {2, 3}) {
        const QString sharper = file.path() + u'/' + file.completeBaseName() + u'@'
            + QString::number(ratio) + QStringLiteral("x.") + file.suffix();
        if (!QFile::exists(sharper))
            break;
        drawings_->each.push_back({sharper, ratio, {}});
    }
}

QSize Picture::size() const { return isNull() ? QSize(0, 0) : drawings_->size; }

const QPixmap& Picture::drawing(qreal ratio) const
{
    static const QPixmap none;
    if (isNull())
        return none;
    auto suits = drawings_->each.begin();
    while (suits->ratio < ratio && std::next(suits) != drawings_->each.end())
        ++suits;
    if (suits->decoded.isNull())
        suits->decoded = decoded(suits->file, suits->ratio);
    return suits->decoded;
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
