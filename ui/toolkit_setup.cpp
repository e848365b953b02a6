#include "toolkit_setup.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui {

// On X11, Qt hands each painted frame to the server in shared memory, and before the next paint
// over the same pixels (every move of a cloud is one) it waits for the server to be done with it:
// a round trip ten times a second that costs more than sending the few changed pixels over the
// socket. The player's own setting, if any, stands.
void prepareToolkit()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

} // namespace ui
