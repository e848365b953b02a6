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

#include <QMessageLogContext>
#include <QRecursiveMutex>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>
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

namespace {

// Said by the toolkit, or by libwayland on its own: then only the line as it would have said it.
struct HeldMessage {
    QtMsgType type;
    int line;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    QString text;
    QByteArray libwaylandsLine;
};

// The toolkit may speak from more than one thread while it starts, and libwayland while the
// desktop is looked for.
QRecursiveMutex holding;
QtMessageHandler toolkitsOwn = nullptr;
std::vector<HeldMessage> heldMessages;

void sayHeld()
{
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        if (!message.libwaylandsLine.isEmpty()) {
            std::fputs(message.libwaylandsLine.constData(), stderr);
            continue;
        }
        const auto said = [](const QByteArray& part) {
            return part.isNull() ? nullptr : part.constData();
        };
        const QMessageLogContext context(said(message.file), message.line, said(message.function),
                                         said(message.category));
        toolkitsOwn(message.type, context, message.text);
    }
    heldMessages.clear();
}

void holdOrSayNoDesktop(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QMutexLocker locked(&holding);
    if (type == QtFatalMsg) {
        if (const auto missing = missingDesktop()) {
            std::fprintf(stderr, "%s\n", missing->c_str());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
        sayHeld();
        toolkitsOwn(type, context, text);
        return;
    }
    heldMessages.push_back(
        {type, context.line, context.file, context.function, context.category, text, {}});
}

// As libwayland itself says it, on standard error.
void holdLibwaylands(const char* format, va_list arguments)
{
    va_list again;
    va_copy(again, arguments);
    QByteArray text(std::vsnprintf(nullptr, 0, format, again), Qt::Uninitialized);
    va_end(again);
    std::vsnprintf(text.data(), std::size_t(text.size()) + 1, format, arguments);
    const QMutexLocker locked(&holding);
    heldMessages.push_back({QtInfoMsg, 0, {}, {}, {}, {}, text});
}

void libwaylandsOwn(const char* format, va_list arguments)
{
    std::vfprintf(stderr, format, arguments);
}

} // namespace

NoDesktopLine::NoDesktopLine() : held_(true)
{
    toolkitsOwn = qInstallMessageHandler(&holdOrSayNoDesktop);
    wl_log_set_handler_client(&holdLibwaylands);
}

NoDesktopLine::~NoDesktopLine() { release(); }

void NoDesktopLine::release()
{
    if (!held_)
        return;
    held_ = false;
    qInstallMessageHandler(toolkitsOwn);
    wl_log_set_handler_client(&libwaylandsOwn);
    const QMutexLocker locked(&holding);
    sayHeld();
}

#else

// Windows always has its desktop.
std::optional<std::string> missingDesktop() { return std::nullopt; }

NoDesktopLine::NoDesktopLine() = default;
NoDesktopLine::~NoDesktopLine() = default;
void NoDesktopLine::release() {}

#endif

} // namespace app
