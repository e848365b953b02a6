#include "picture.h"

#include "pixel_grid.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>

#include <array>
#include <cstdint>
#include <cstring>

namespace ui {

namespace {

// Where the build decoded the drawings (assets/picture_pixels.cpp), and where they are as drawn.
constexpr QLatin1StringView decodedPictures(":/pixels/");
constexpr QLatin1StringView drawnPictures(":/pictures/");

// A decoded drawing begins with its width, its height and its QImage format.
using PixelsHeader = std::array<std::uint32_t, 3>;

PixelsHeader headerOf(const QResource& pixels)
{
    PixelsHeader header{};
    std::memcpy(header.data(), pixels.data(), sizeof(header));
    return header;
}

// A reader of the format that the file's name says: one that asks every image plugin whether it
// reads the file loads each of them.
struct ReaderByName : QImageReader {
    explicit ReaderByName(const QString& file)
        : QImageReader(file, QFileInfo(file).suffix().toLatin1())
    {
        setAutoDetectImageFormat(false);
    }
};

bool exists(const QString& name)
{
    return QFile::exists(decodedPictures + name) || QFile::exists(drawnPictures + name);
}

QSize sizeOf(const QString& name)
{
    const QResource pixels(decodedPictures + name);
    if (!pixels.isValid())
        return ReaderByName(drawnPictures + name).size();
    const PixelsHeader header = headerOf(pixels);
    return {int(header[0]), int(header[1])};
}

// The program's own pages, shown as they are: the toolkit copies pixels that it is told are
// read-only at the first change of their scale, and nothing ever paints into a picture.
QPixmap shownAsHeld(const QResource& pixels)
{
    const PixelsHeader header = headerOf(pixels);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): read, never written, as above
    auto* rows = const_cast<uchar*>(pixels.data() + sizeof(header));
    const int width = int(header[0]);
    QImage image(rows, width, int(header[1]), qsizetype(sizeof(QRgb)) * width,
                 QImage::Format(header[2]));
    // The toolkit reads its pixels a word at a time.
    if (reinterpret_cast<quintptr>(rows) % alignof(std::uint32_t) != 0)
        image = image.copy();
    return QPixmap::fromImage(image);
}

// Decoded once for all the pictures that show it.
QPixmap decoded(const QString& name, int ratio)
{
    QPixmap pixmap;
    if (QPixmapCache::find(name, &pixmap))
        return pixmap;
    if (const QResource pixels(decodedPictures + name); pixels.isValid()) {
        pixmap = shownAsHeld(pixels);
    } else {
        ReaderByName reader(drawnPictures + name);
        pixmap = QPixmap::fromImageReader(&reader);
    }
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(name, pixmap);
    return pixmap;
}

} // namespace

Picture::Picture(const QString& fileName)
{
    // The size is in the header of the drawing.
    const QSize natural = sizeOf(fileName);
    if (!natural.isValid())
        return;
    drawings_ = std::make_shared<Drawings>();
    drawings_->size = natural;
    drawings_->each.push_back({fileName, 1, {}});
    const QFileInfo file(fileName);
    for (const int ratio : {2, 3}) {
        const QString sharper = file.completeBaseName() + u'@' + QString::number(ratio)
            + QStringLiteral("x.") + file.suffix();
        if (!exists(sharper))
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
        // At ratio 1 a painter counts the pixmap's pixels as its own units; the copy in drawings_
        // keeps its ratio.
        onScreen_.setDevicePixelRatio(1.0);
    }
    return onScreen_;
}

} // namespace ui
