// What the program tells the toolkit names the game as the desktop knows it: a Wayland desktop
// finds a window's menu entry, and with it the window's icon and name, by the app_id that Qt
// takes from the desktop file name, which must be the installed entry's.
#include "toolkit_setup.h"

#include <QApplication>
#include <QTest>

class ToolkitSetup : public QObject {
    Q_OBJECT

private slots:
    void theDesktopFindsTheMenuEntry();
};

void ToolkitSetup::theDesktopFindsTheMenuEntry()
{
    app::prepareApplication();
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
             QStringLiteral(BAFIK_DESKTOP_ENTRY));
}

QTEST_MAIN(ToolkitSetup)
#include "toolkit_setup_test.moc"
