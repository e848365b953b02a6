#include "pictures.h"

#include "picture.h"

#include <QGuiApplication>
#include <QDir>
#include <QFontDatabase>
#include <QResource>

namespace ui {

namespace {

constexpr QLatin1StringView tahomaFamily("Tahoma");

} // namespace

QIcon gameIcon()
{
    // Each size at the application's scale too, as QIcon would take the files itself.
    QIcon icon;
    const qreal ratio = qApp->devicePixelRatio();
    for (const QString& name : {QStringLiteral("smiley16.png"), QStringLiteral("smiley.png")}) {
        const Picture picture(name);
        icon.addPixmap(picture.drawing(1));
        if (const QPixmap& sharper = picture.drawing(ratio); sharper.devicePixelRatio() > 1)
            icon.addPixmap(sharper);
    }
    return icon;
}

void loadBundledFonts()
{
    // The families as they are: asking the font database whether it has a family resolves the
    // name through the system's aliases first, which on Linux asks fontconfig to match it.
    if (QFontDatabase::families().contains(tahomaFamily, Qt::CaseInsensitive))
        return;
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList(QDir::Files)) {
        // Read where the program holds it, not copied (it is held uncompressed).
        QFontDatabase::addApplicationFontFromData(
            QResource(fonts.filePath(file)).uncompressedData());
    }
}

QFont tahoma(int pixels, bool bold)
{
    QFont font(tahomaFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
#ifdef Q_OS_WIN
    // GDI sets the free Tahoma that Wine brings at its fully hinted widths, about 6 % wider than
    // its design, and the design's labels cut the longest line (290 px for 273). DirectWrite,
    // which Qt takes for a font that asks for no more than vertical hinting, sets it at the
    // design widths, as Qt already does at every scale above one.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

} // namespace ui
