// The baseline program of the start-up and memory benchmark: the bare window alone.
#include "bare_window.h"

#include "first_paint_exit.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    bench::BareWindow window;
    if (qEnvironmentVariableIsSet("BAFIK_EXIT_AFTER_FIRST_PAINT"))
        app::exitAfterFirstPaint(*window.centralWidget());
    window.show();
    return application.exec();
}
