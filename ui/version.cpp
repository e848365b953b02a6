/*
 * Wraps the build's release text, which QStringLiteral needs as a string literal, in a QString.
 */
#include "version.h"

namespace ui {

QString aboutVersionText() { return QStringLiteral(BAFIK_RELEASE); }

} // namespace ui
