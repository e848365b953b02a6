#include "wayland_toplevel.h"

#include "xdg-shell-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace ui {

void withdrawToplevelStates(QWindow& window, Qt::WindowStates states)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    auto* toplevel = static_cast<xdg_toplevel*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel",
                                                                            &window));
    if (!toplevel)
        return;
    if (states & Qt::WindowMaximized)
        xdg_toplevel_unset_maximized(toplevel);
    if (states & Qt::WindowFullScreen)
        xdg_toplevel_unset_fullscreen(toplevel);
}

} // namespace ui
