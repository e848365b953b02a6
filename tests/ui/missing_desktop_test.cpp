// Where the toolkit finds no desktop the program says so in one line instead of letting Qt abort;
// where it finds one, through any of the platforms that Qt would try in their order, it says
// nothing, or the game would not start on a desktop that is there. A Wayland display is a socket
// that takes connections, which is all a client's connect needs; an X display is never there.
#include "toolkit_setup.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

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
    QTest::addColumn<bool>("missing");
    const QByteArray none;
    const QByteArray gone(":97");
    // The Wayland display by its name in the runtime folder, by its full path without one, or
    // not named at all, where libwayland would take wayland-0 but Qt tries X11 alone.
    const QByteArray byName("bafik-test");
    const QByteArray byPath("by its path");
    const QByteArray wayland("wayland");
    QTest::newRow("nothing named, Wayland there")
        << none << none << byName << none << true << false;
    QTest::newRow("nothing named, nothing there")
        << none << none << byName << none << false << true;
    QTest::newRow("nothing named, Wayland there by its path")
        << none << none << byPath << none << true << false;
    QTest::newRow("no Wayland display named, wayland-0 there")
        << none << none << none << none << true << true;
    QTest::newRow("no Wayland display named, wayland-0 there, a Wayland session")
        << none << none << none << wayland << true << false;
    QTest::newRow("a Wayland session, X11 gone, nothing there")
        << none << gone << none << wayland << false << true;
    QTest::newRow("X11 gone, Wayland next and there")
        << QByteArray("xcb;wayland") << gone << byName << none << true << false;
    QTest::newRow("X11 gone, Wayland next and not there")
        << QByteArray("xcb;wayland") << gone << byName << none << false << true;
    QTest::newRow("wayland-egl there")
        << QByteArray("wayland-egl") << none << byName << none << true << false;
    QTest::newRow("wayland-egl not there")
        << QByteArray("wayland-egl") << none << byName << none << false << true;
    QTest::newRow("Wayland with options, not there")
        << QByteArray("wayland:nodecorations") << none << byName << none << false << true;
    QTest::newRow("elsewhere than on a desktop")
        << QByteArray("offscreen") << gone << byName << none << false << false;
}

void MissingDesktop::foundOrNot()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, session);
    QFETCH(bool, waylandThere);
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
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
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
