#include "wayland_toplevel.h"

#include "gtk-shell-modal-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <cstring>
#include <list>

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

// An output as the desktop describes it: its mode in device pixels and its scale.
struct Output {
    uint32_t name = 0;
    bool gone = false;
    QSize mode;
    int scale = 1;
};

// Every output, bound once on a queue of the game's own and read again on it when asked. The
// bindings are never given back: the desktop tells every surface it enters an output through
// each of the client's bindings of it, and a surface told of one just given back makes Qt
// 6.4 crash, while it passes over bindings that are not its own.
class Outputs {
public:
    explicit Outputs(wl_display* display)
        : display_(display), queue_(wl_display_create_queue(display))
    {
        auto* onQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onQueue), queue_);
        wl_registry_add_listener(wl_display_get_registry(onQueue), &offered, &outputs_);
        wl_proxy_wrapper_destroy(onQueue);
    }

    // The first answer binds the outputs offered since, the second brings what they describe.
    const std::list<Output>& read()
    {
        wl_display_roundtrip_queue(display_, queue_);
        wl_display_roundtrip_queue(display_, queue_);
        return outputs_;
    }

private:
    // Its place is not read here: wlroots gives every output the place 0, 0.
    static constexpr wl_output_listener described{
        [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
           int32_t) {},
        // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the flags, then the size
        [](void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
            if (flags & WL_OUTPUT_MODE_CURRENT)
                static_cast<Output*>(data)->mode = QSize(width, height);
        },
        [](void*, wl_output*) {},
        [](void* data, wl_output*, int32_t factor) { static_cast<Output*>(data)->scale = factor; },
        nullptr, nullptr};
    static constexpr wl_registry_listener offered{
        [](void* found, wl_registry* globals, uint32_t name, const char* interface,
           uint32_t version) {
            if (std::strcmp(interface, wl_output_interface.name) != 0)
                return;
            Output& output = static_cast<std::list<Output>*>(found)->emplace_back();
            output.name = name;
            auto* proxy = static_cast<wl_output*>(
                wl_registry_bind(globals, name, &wl_output_interface, std::min(version, 2U)));
            wl_output_add_listener(proxy, &described, &output);
        },
        // An output taken away keeps its record, which its binding still writes to.
        [](void* found, wl_registry*, uint32_t name) {
            for (Output& output : *static_cast<std::list<Output>*>(found))
                output.gone = output.gone || output.name == name;
        }};

    wl_display* display_;
    wl_event_queue* queue_;
    std::list<Output> outputs_;
};

// The window's least and largest size as Qt tells them to the desktop, the largest 0 where
// there is none.
void limitSize(xdg_toplevel& toplevel, QSize least, QSize largest)
{
    xdg_toplevel_set_min_size(&toplevel, least.width(), least.height());
    const bool unlimited =
        largest.width() >= QWIDGETSIZE_MAX || largest.height() >= QWIDGETSIZE_MAX;
    xdg_toplevel_set_max_size(&toplevel, unlimited ? 0 : largest.width(),
                              unlimited ? 0 : largest.height());
}

// Once the desktop has shown the window's first frame, the window is drawn at its own scale
// again, with its desktop geometry as Qt gives it; nothing if it has been made anew since.
// mutter places a new window before it shows it, and tells a surface that its frame was drawn
// only once the surface is on a monitor: the first frame's answer comes after the placement,
// however long the desktop takes to get there.
class OwnScaleWhenShown : public QObject {
    Q_OBJECT

public:
    OwnScaleWhenShown(QWindow& window, wl_surface* surface)
        : QObject(&window), window_(window), surface_(surface)
    {
        awaitDrawing();
        connect(&window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                deleteLater();
        });
    }
    Q_DISABLE_COPY_MOVE(OwnScaleWhenShown)
    ~OwnScaleWhenShown() override
    {
        if (drawn_)
            wl_callback_destroy(drawn_);
    }

private:
    void awaitDrawing()
    {
        static const wl_callback_listener listener{[](void* data, wl_callback*, uint32_t) {
            auto* self = static_cast<OwnScaleWhenShown*>(data);
            wl_callback_destroy(self->drawn_);
            self->drawn_ = nullptr;
            if (self->currentSurface() == self->surface_)
                self->restore();
            self->deleteLater();
        }};
        drawn_ = wl_surface_frame(surface_);
        wl_callback_add_listener(drawn_, &listener, this);
    }

    void* currentSurface() { return waylandResource("surface", &window_); }

    void restore()
    {
        auto* shell = static_cast<xdg_surface*>(waylandResource("xdg_surface", &window_));
        auto* toplevel = static_cast<xdg_toplevel*>(waylandResource("xdg_toplevel", &window_));
        const QSize size = window_.frameGeometry().size();
        wl_surface_set_buffer_scale(surface_, qRound(window_.devicePixelRatio()));
        if (shell)
            xdg_surface_set_window_geometry(shell, 0, 0, size.width(), size.height());
        if (toplevel)
            limitSize(*toplevel, window_.minimumSize(), window_.maximumSize());
        wl_surface_commit(surface_);
    }

    QWindow& window_;
    wl_surface* surface_;
    wl_callback* drawn_ = nullptr;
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

int placingScale()
{
    auto* display = static_cast<wl_display*>(waylandResource("wl_display"));
    if (!display)
        return 0;
    static Outputs watched(display);
    const std::list<Output>& outputs = watched.read();
    const auto screens = QGuiApplication::screens();
    // An output of a scale above one stands in the layout, as Qt has it from the desktop, as
    // large as its mode, not its mode shrunk by its scale.
    const bool inDevicePixels =
        std::any_of(outputs.begin(), outputs.end(), [&screens](const Output& output) {
            return !output.gone && output.scale > 1
                && std::any_of(screens.begin(), screens.end(), [&output](const QScreen* screen) {
                       return qRound(screen->devicePixelRatio()) == output.scale
                           && screen->geometry().size() == output.mode;
                   });
        });
    const auto corner = std::find_if(screens.begin(), screens.end(), [](const QScreen* screen) {
        return screen->geometry().contains(QPoint(0, 0));
    });
    return inDevicePixels && corner != screens.end() ? qRound((*corner)->devicePixelRatio()) : 0;
}

void commitFirstFrameAt(QWindow& window, int placing, const std::function<void()>& drawFrame)
{
    auto* surface = static_cast<wl_surface*>(waylandResource("surface", &window));
    auto* shell = static_cast<xdg_surface*>(waylandResource("xdg_surface", &window));
    auto* toplevel = static_cast<xdg_toplevel*>(waylandResource("xdg_toplevel", &window));
    const int own = qRound(window.devicePixelRatio());
    // Only a window that belongs to another is placed by that size, centred over it; one that
    // belongs to no window is put by the desktop's own rules, which its true size serves. A
    // buffer's size must be a whole multiple of its declared scale: the window's own buffer is,
    // of a smaller placing scale that divides its own.
    if (!surface || !shell || !toplevel || !window.transientParent() || placing <= 0
        || own == placing || (own > placing && own % placing != 0)) {
        drawFrame();
        return;
    }
    const QSize size = window.frameGeometry().size();
    const QSize measured(size.width() * own / placing, size.height() * own / placing);
    // Measured at a larger scale than its own, the window's geometry is the part of its buffer
    // that measures as large as the whole will stand.
    if (own > placing)
        wl_surface_set_buffer_scale(surface, placing);
    xdg_surface_set_window_geometry(shell, 0, 0, measured.width(), measured.height());
    // Qt's limits leave out its own title bar: the desktop would hold the window to them, tell
    // Qt so, and Qt would answer with its geometry, at the placing scale, before the window is
    // placed.
    limitSize(*toplevel, measured, measured);
    // The answer asked for here goes with the first frame, whichever commit carries it.
    new OwnScaleWhenShown(window, surface);
    drawFrame();
}

} // namespace ui

#include "wayland_toplevel.moc"
