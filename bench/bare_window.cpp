#include "bare_window.h"

#include "game/window_design.h"
#include "ui/menus.h"
#include "ui/twips.h"

#include <QLayout>
#include <QMenuBar>

namespace bench {

BareWindow::BareWindow()
{
    setWindowTitle(QStringLiteral("Bare"));
    auto* client = new QWidget(this);
    client->setFixedSize(ui::toPixels(game::design::clientWidth),
                         ui::toPixels(game::design::clientHeight));
    setCentralWidget(client);
    ui::buildMenus(*menuBar());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace bench
