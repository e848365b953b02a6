/*
 * Builds a fixed-size window: the client area takes its size from the game's design, converted
 * from twips, and the layout constraint stops the user resizing it.
 */
#include "bare_window.h"

#include "window_design.h"
#include "menus.h"
#include "twips.h"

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
