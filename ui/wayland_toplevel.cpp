#include "wayland_toplevel.h"

#include "gtk-shell-modal-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstring>

namespace ui {

namespace {

void* waylandResource(const char* name, QWindow* window = nullptr)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return window ? native->nativeResourceForWindow(name, window)
                  : native->nativeResourceForIntegration(name);
}

// The desktop's gtk_shell1, looked up once on a queue of its own, so that Qt's own dispatching
// sees nothing of it; nullptr where the desktop has none.
gtk_shell1* findGtkShell()
{
    auto* display = static_cast<wl_display*>(waylandResource("wl_display"));
    if (!display)
        return nullptr;
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* onQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onQueue), queue);
    wl_registry* registry = wl_display_get_registry(onQueue);
    gtk_shell1* shell = nullptr;
    static const wl_registry_listener listener{
        [](void* found, wl_registry* offered, uint32_t name, const char* interface, uint32_t) {
            if (std::strcmp(interface, gtk_shell1_interface.name) == 0)
                *static_cast<gtk_shell1**>(found) = static_cast<gtk_shell1*>(
                    wl_registry_bind(offered, name, &gtk_shell1_interface, 1));
        },
        [](void*, wl_registry*, uint32_t) {}};
    wl_registry_add_listener(registry, &listener, &shell);
    wl_display_roundtrip_queue(display, queue);
    // Its events, which the game does not listen to, go where Qt dispatches and drops them.
    if (shell)
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(shell), nullptr);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(onQueue);
    wl_event_queue_destroy(queue);
    return shell;
}

// The client's record of a gtk_surface1, freed when its window is hidden; the desktop forgets the
// object itself with the window's surface.
class GtkSurface : public QObject {
    Q_OBJECT

public:
    GtkSurface(QWindow& window, gtk_surface1* surface) : QObject(&window), surface_(surface)
    {
        connect(&window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                deleteLater();
        });
    }
    Q_DISABLE_COPY_MOVE(GtkSurface)
    ~GtkSurface() override { gtk_surface1_destroy(surface_); }

private:
    gtk_surface1* surface_;
};

} // namespace

void withdrawToplevelStates(QWindow& window, Qt::WindowStates states)
{
    auto* toplevel = static_cast<xdg_toplevel*>(waylandResource("xdg_toplevel", &window));
    if (!toplevel)
        return;
    if (states & Qt::WindowMaximized)
        xdg_toplevel_unset_maximized(toplevel);
    if (states & Qt::WindowFullScreen)
        xdg_toplevel_unset_fullscreen(toplevel);
}

void announceModal(QWindow& window)
{
    auto* surface = static_cast<wl_surface*>(waylandResource("surface", &window));
    if (!surface || window.findChild<GtkSurface*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    static gtk_shell1* const shell = findGtkShell();
    if (!shell)
        return;
    gtk_surface1* modal = gtk_shell1_get_gtk_surface(shell, surface);
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(modal), nullptr);
    gtk_surface1_set_modal(modal);
    new GtkSurface(window, modal);
}

} // namespace ui

#include "wayland_toplevel.moc"
