// Where the toolkit finds no desktop the program says so in one line instead of letting Qt abort;
// where it finds one, through any of the platforms that Qt would try in their order, it says
// nothing, or the game would not start on a desktop that is there. A Wayland display is a socket
// that takes connections, which is all a client's connect needs; an X display is one that answers
// a client's greeting as an X server does.
#include "toolkit_setup.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

// Every variable that decides it, unset unless a case sets it.
constexpr const char* looked[] = {"DISPLAY",         "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                  "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"};

// A socket at that path that takes connections, closed with it.
class ListeningSocket {
public:
    explicit ListeningSocket(const QByteArray& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (std::size_t(path.size()) >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own type
        const auto* generic = reinterpret_cast<const sockaddr*>(&address);
        if (fd_ < 0 || bind(fd_, generic, sizeof(address)) != 0 || listen(fd_, 4) != 0)
            close();
    }
    Q_DISABLE_COPY_MOVE(ListeningSocket)
    ~ListeningSocket() { close(); }

    bool isListening() const { return fd_ >= 0; }

private:
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
};

// An X display, :number, in the abstract socket namespace where libxcb looks first: it accepts
// every client's greeting with the shortest reply an X server may give (no screens, no formats),
// which is all that xcb_connect reads before it counts a display as reached.
class AnsweringXDisplay {
public:
    AnsweringXDisplay()
    {
        for (number_ = 600; number_ < 700 && fd_ < 0; ++number_) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string name = "/tmp/.X11-unix/X" + std::to_string(number_);
            std::memcpy(address.sun_path + 1, name.data(), name.size());
            const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own
            const auto* generic = reinterpret_cast<const sockaddr*>(&address);
            if (fd_ >= 0 && (bind(fd_, generic, length) != 0 || listen(fd_, 4) != 0)) {
                ::close(fd_);
                fd_ = -1;
            }
        }
        --number_;
        if (fd_ >= 0)
            server_ = std::thread([this] { answer(); });
    }
    Q_DISABLE_COPY_MOVE(AnsweringXDisplay)
    ~AnsweringXDisplay()
    {
        if (fd_ < 0)
            return;
        // Wakes the accept that waits for a client who never came.
        shutdown(fd_, SHUT_RDWR);
        server_.join();
        ::close(fd_);
    }

    bool isListening() const { return fd_ >= 0; }
    QByteArray display() const { return ':' + QByteArray::number(number_); }

private:
    void answer() const
    {
        // Success, protocol 11.0, 8 words more: release, the clients' id base and mask, motion
        // buffer, vendor length 0, longest request, no screens, no formats, byte orders and
        // scanline, keycodes 8 to 255, padding.
        constexpr std::array<unsigned char, 40> reply{
            1, 0, 11, 0, 0, 0, 8,    0,    0, 0, 0, 0, 0,  0,  0, 0,   0xff, 0xff, 0x1f, 0,
            0, 0, 0,  0, 0, 0, 0xff, 0xff, 0, 0, 0, 0, 32, 32, 8, 255, 0,    0,    0,    0};
        for (int client; (client = accept(fd_, nullptr, nullptr)) >= 0; ::close(client)) {
            std::array<char, 1024> greeting{};
            if (read(client, greeting.data(), greeting.size()) <= 0
                || write(client, reply.data(), reply.size()) != ssize_t(reply.size()))
                continue;
            // Until the client is done with the display.
            while (read(client, greeting.data(), greeting.size()) > 0) {}
        }
    }

    int fd_ = -1;
    int number_ = 0;
    std::thread server_;
};

} // namespace

class MissingDesktop : public QObject {
    Q_OBJECT

private slots:
    void init();
    void foundOrNot_data();
    void foundOrNot();
    void theLineNamesWhatItLookedAt();
};

void MissingDesktop::init()
{
    for (const char* variable : looked)
        qunsetenv(variable);
}

void MissingDesktop::foundOrNot_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<bool>("waylandThere");
    QTest::addColumn<bool>("x11There");
    QTest::addColumn<bool>("missing");
    const QByteArray none;
    const QByteArray gone(":97");
    // The Wayland display by its name in the runtime folder, by its full path without one, or
    // not named at all, where libwayland would take wayland-0 but Qt tries X11 alone.
    const QByteArray byName("bafik-test");
    const QByteArray byPath("by its path");
    const QByteArray wayland("wayland");
    QTest::newRow("nothing named, Wayland there")
        << none << none << byName << none << true << false << false;
    QTest::newRow("nothing named, nothing there")
        << none << none << byName << none << false << false << true;
    QTest::newRow("nothing named, Wayland there by its path")
        << none << none << byPath << none << true << false << false;
    QTest::newRow("no Wayland display named, wayland-0 there")
        << none << none << none << none << true << false << true;
    QTest::newRow("no Wayland display named, wayland-0 there, a Wayland session")
        << none << none << none << wayland << true << false << false;
    QTest::newRow("a Wayland session, X11 gone, nothing there")
        << none << gone << none << wayland << false << false << true;
    QTest::newRow("X11 gone, Wayland next and there")
        << QByteArray("xcb;wayland") << gone << byName << none << true << false << false;
    QTest::newRow("X11 gone, Wayland next and not there")
        << QByteArray("xcb;wayland") << gone << byName << none << false << false << true;
    QTest::newRow("wayland-egl there")
        << QByteArray("wayland-egl") << none << byName << none << true << false << false;
    QTest::newRow("wayland-egl not there")
        << QByteArray("wayland-egl") << none << byName << none << false << false << true;
    QTest::newRow("Wayland with options, not there")
        << QByteArray("wayland:nodecorations") << none << byName << none << false << false << true;
    // Where X11 is there, DISPLAY names it.
    QTest::newRow("X11 there") << none << none << none << none << false << true << false;
    QTest::newRow("a Wayland session, its display gone, X11 there")
        << none << none << byName << wayland << false << true << false;
    QTest::newRow("X11 named first and there, Wayland not")
        << QByteArray("xcb;wayland") << none << byName << none << false << true << false;
    QTest::newRow("elsewhere than on a desktop")
        << QByteArray("offscreen") << gone << byName << none << false << false << false;
}

void MissingDesktop::foundOrNot()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, session);
    QFETCH(bool, waylandThere);
    QFETCH(bool, x11There);
    QFETCH(bool, missing);
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString name =
        waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : QStringLiteral("bafik-test");
    const QByteArray socket = runtime.filePath(name).toLocal8Bit();
    if (waylandDisplay == "by its path") {
        qputenv("WAYLAND_DISPLAY", socket);
    } else {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        if (!waylandDisplay.isEmpty())
            qputenv("WAYLAND_DISPLAY", waylandDisplay);
    }
    if (!session.isEmpty())
        qputenv("XDG_SESSION_TYPE", session);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    std::optional<AnsweringXDisplay> x11;
    if (x11There) {
        x11.emplace();
        QVERIFY(x11->isListening());
        qputenv("DISPLAY", x11->display());
    } else if (!display.isEmpty()) {
        qputenv("DISPLAY", display);
    }
    std::optional<ListeningSocket> wayland;
    if (waylandThere) {
        wayland.emplace(socket);
        QVERIFY(wayland->isListening());
    }
    const std::optional<std::string> said = app::missingDesktop();
    QVERIFY2(said.has_value() == missing, said ? said->c_str() : "nothing said");
}

// A display that is gone: the line names every variable, with its value where it has one.
void MissingDesktop::theLineNamesWhatItLookedAt()
{
    qputenv("WAYLAND_DISPLAY", "/nowhere/wayland-0");
    qputenv("QT_QPA_PLATFORM", "wayland");
    const std::optional<std::string> said = app::missingDesktop();
    QVERIFY(said);
    QCOMPARE(QString::fromStdString(*said),
             QStringLiteral("bafik: hra potrebuje plochu X11 alebo Wayland a nenašla ju (DISPLAY "
                            "nenastavená, WAYLAND_DISPLAY=/nowhere/wayland-0, XDG_RUNTIME_DIR "
                            "nenastavená, QT_QPA_PLATFORM=wayland)"));
}

QTEST_GUILESS_MAIN(MissingDesktop)
#include "missing_desktop_test.moc"
