// What the program tells the toolkit names the game as the desktop knows it: a Wayland desktop
// finds a window's menu entry, and with it the window's icon and name, by the app_id that Qt
// takes from the desktop file name, which must be the installed entry's. And a screen reader
// tells the window's pictures as images.
#include "toolkit_setup.h"

#include "game_assembly.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <initializer_list>
#include <utility>

class ToolkitSetup : public QObject {
    Q_OBJECT

private slots:
    void theDesktopFindsTheMenuEntry();
    void aScreenReaderTellsThePicturesAsImages();
};

void ToolkitSetup::theDesktopFindsTheMenuEntry()
{
    app::prepareApplication();
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
             QStringLiteral(BAFIK_DESKTOP_ENTRY));
}

void ToolkitSetup::aScreenReaderTellsThePicturesAsImages()
{
    app::prepareApplication();
    app::GameAssembly assembly;
    const QWidget* playfield = assembly.window().centralWidget();
    const std::initializer_list<std::pair<const char*, QAccessible::Role>> roles{
        {"oblak1", QAccessible::Graphic},
        {"oblak2", QAccessible::Graphic},
        {"oblak3", QAccessible::Graphic},
        {"bafo", QAccessible::Graphic},
        {"Image1", QAccessible::Graphic},
        {"Image2", QAccessible::Graphic},
        // The texts stay texts.
        {"Label1", QAccessible::StaticText},
    };
    for (const auto& [name, role] : roles) {
        auto* control = playfield->findChild<QWidget*>(QString::fromUtf8(name));
        const QAccessibleInterface* reader =
            control ? QAccessible::queryAccessibleInterface(control) : nullptr;
        if (!reader)
            QFAIL(name);
        QVERIFY2(reader->role() == role, name);
    }
}

QTEST_MAIN(ToolkitSetup)
#include "toolkit_setup_test.moc"
