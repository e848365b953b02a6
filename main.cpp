// Bafík: tells the toolkit what it must know first, then starts the game on its window.
#include "exit_deadline.h"
#include "first_paint_exit.h"
#include "game_assembly.h"
#include "local_clock.h"
#include "seeded_random.h"
#include "system_clock_texts.h"
#include "toolkit_setup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    app::prepareToolkit();
    // Made before the application, so that it outlives the application's teardown.
    app::ExitDeadline deadline;
    app::NoDesktopLine noDesktop;
    QApplication application(argc, argv);
    noDesktop.release();
    app::prepareApplication();

    game::SeededRandom random(platform::clockSeed());
    app::SystemClockTexts clock;
    app::GameAssembly game(random, clock);
    if (qEnvironmentVariableIsSet("BAFIK_EXIT_AFTER_FIRST_PAINT"))
        app::exitAfterFirstPaint(*game.window().centralWidget());
    game.start();
    const int status = QApplication::exec();
    deadline.start(status);
    return status;
}
