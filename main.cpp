// Bafík: creates the game window in its design state, runs its start-up, and shows it.
#include "game/game.h"
#include "game/seeded_random.h"
#include "platform/local_clock.h"
#include "platform/system_platform.h"
#include "ui/every_window.h"
#include "ui/first_paint_exit.h"
#include "ui/game_window.h"
#include "ui/game_window_operations.h"
#include "ui/picture_box.h"
#include "ui/pictures.h"
#include "ui/system_clock_texts.h"
#include "ui/toolkit_setup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    ui::prepareToolkit();
    if (const auto missing = ui::missingDesktop()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    // Wayland desktops find the window's icon through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Bafik"));
    ui::watchEveryWindow();
    ui::loadBundledFonts();
    ui::PictureBox::announceAsImages();

    platform::SystemRegistry registry;
    platform::SystemProgramFiles files;
    ui::GameWindow window;
    ui::GameWindowOperations operations(window, registry, files);
    game::SeededRandom random(platform::clockSeed());
    ui::SystemClockTexts clock;
    game::Game game(operations, random, clock);
    window.setEvents(game);

    game.load();
    if (qEnvironmentVariableIsSet("BAFIK_EXIT_AFTER_FIRST_PAINT"))
        ui::exitAfterFirstPaint(*window.centralWidget());
    window.show();
    return application.exec();
}
