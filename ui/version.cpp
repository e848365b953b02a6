#include "version.h"

namespace ui {

QString aboutVersionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(BAFIK_VERSION_MAJOR)
        .arg(BAFIK_VERSION_MINOR)
        .arg(BAFIK_VERSION_REVISION);
}

} // namespace ui
