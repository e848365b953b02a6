#include "toolkit_setup.h"

#include "every_window.h"
#include "picture_box.h"
#include "pictures.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QtGlobal>

#ifdef BAFIK_WAYLAND
#include <wayland-client.h>
#include <xcb/xcb.h>
#endif

namespace app {

// On X11, Qt hands each painted frame to the server in shared memory, and before the next paint
// over the same pixels (every move of a cloud is one) it waits for the server to be done with it:
// a round trip ten times a second that costs more than sending the few changed pixels over the
// socket. The player's own setting, if any, stands.
void prepareToolkit()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

void prepareApplication()
{
    // Wayland desktops find the window's icon through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Bafik"));
    ui::watchEveryWindow();
    ui::loadBundledFonts();
    ui::PictureBox::announceAsImages();
}

#ifdef BAFIK_WAYLAND

namespace {

bool reachesX11()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

bool reachesWayland()
{
    // A display is found by its name in the runtime folder; without that folder, libwayland would
    // say so on a line of its own.
    if (!qEnvironmentVariableIsSet("WAYLAND_SOCKET") && !qgetenv("WAYLAND_DISPLAY").startsWith('/')
        && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return false;
    wl_display* display = wl_display_connect(nullptr);
    if (display)
        wl_display_disconnect(display);
    return display != nullptr;
}

QByteArray shown(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    return variable + (value.isEmpty() ? QByteArray(" nenastavená") : '=' + value);
}

// The platforms Qt 6.4 tries, in its order: those named, else Wayland and then X11 where a
// Wayland display is named or the session is a Wayland one, else X11 alone. A Wayland desktop
// that is reachable only by libwayland's default name (over ssh from the user's own Wayland
// session, say) is not one that Qt would try.
QList<QByteArray> platformsQtTries()
{
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (!named.isEmpty())
        return named.split(';');
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        return {"wayland", "xcb"};
    return {"xcb"};
}

} // namespace

// Qt ends the program with an abort, and a core, where none of the platforms it tries finds a
// display to connect to.
std::optional<std::string> missingDesktop()
{
    for (const QByteArray& platform : platformsQtTries()) {
        const QByteArray name = platform.split(':').constFirst();
        if (name == "xcb" ? reachesX11() : name.startsWith("wayland") ? reachesWayland() : true)
            return std::nullopt;
    }
    return ("bafik: hra potrebuje plochu X11 alebo Wayland a nenašla ju (" + shown("DISPLAY") + ", "
            + shown("WAYLAND_DISPLAY") + ", " + shown("XDG_RUNTIME_DIR") + ", "
            + shown("QT_QPA_PLATFORM") + ")")
        .toStdString();
}

#else

// Windows always has its desktop.
std::optional<std::string> missingDesktop() { return std::nullopt; }

#endif

} // namespace app
