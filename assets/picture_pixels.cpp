// Decodes one of the program's pictures at build time into the pixels that a pixmap of it holds,
// so that the program shows them from its own pages with no image decoder and no image plugin
// loaded at its start: three 32-bit words in the machine's order (the width, the height and the
// QImage format), then the rows, four bytes a pixel.
//
//     bafik_picture_pixels PICTURE PIXELS
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "bafik_picture_pixels: %s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

// What a raster pixmap makes of a picture it is given: the opaque format where no pixel lets
// anything through, else the premultiplied one, which is what the toolkit paints from.
QImage asPixmapHolds(const QImage& picture)
{
    const QImage plain = picture.convertToFormat(QImage::Format_ARGB32);
    bool seeThrough = false;
    for (int y = 0; y < plain.height() && !seeThrough; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        seeThrough =
            std::any_of(row, row + plain.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; });
    }
    return picture.convertToFormat(seeThrough ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        fail(QStringLiteral("usage: bafik_picture_pixels PICTURE PIXELS"));
    // Read in the format its name says, as the program read it before.
    QImageReader reader(arguments.at(1), QFileInfo(arguments.at(1)).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull())
        fail(QStringLiteral("cannot read %1: %2").arg(arguments.at(1), reader.errorString()));
    const QImage pixels = asPixmapHolds(picture);

    QFile out(arguments.at(2));
    if (!out.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write %1").arg(arguments.at(2)));
    const std::array<std::uint32_t, 3> header{std::uint32_t(pixels.width()),
                                              std::uint32_t(pixels.height()),
                                              std::uint32_t(pixels.format())};
    out.write(reinterpret_cast<const char*>(header.data()), sizeof(header));
    for (int y = 0; y < pixels.height(); ++y)
        out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                  qsizetype(sizeof(QRgb)) * pixels.width());
    if (!out.flush())
        fail(QStringLiteral("cannot write %1").arg(arguments.at(2)));
    return EXIT_SUCCESS;
}
