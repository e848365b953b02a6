#include "pictures.h"

#include <QDir>
#include <QFontDatabase>

namespace ui {

namespace {

constexpr QLatin1StringView tahomaFamily("Tahoma");

} // namespace

QIcon gameIcon()
{
    QIcon icon;
    // QIcon finds the @2x files beside these by itself.
    icon.addFile(QStringLiteral(":/pictures/smiley16.png"));
    icon.addFile(QStringLiteral(":/pictures/smiley.png"));
    return icon;
}

void loadBundledFonts()
{
    if (QFontDatabase::hasFamily(tahomaFamily))
        return;
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

QFont tahoma(int pixels, bool bold)
{
    QFont font(tahomaFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace ui
