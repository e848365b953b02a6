#include "bare_window.h"

#include "game/window_design.h"
#include "ui/twips.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace bench {

BareWindow::BareWindow()
{
    setWindowTitle(QStringLiteral("Bare"));
    auto* client = new QWidget(this);
    client->setFixedSize(ui::toPixels(game::design::clientWidth),
                         ui::toPixels(game::design::clientHeight));
    setCentralWidget(client);
    QMenu* game = menuBar()->addMenu(QStringLiteral("Hra"));
    QMenu* start = game->addMenu(QStringLiteral("Nová h&ra"));
    start->addAction(QStringLiteral("Vyber si obtiažnosť:"))->setEnabled(false);
    start->addSeparator();
    start->addAction(QStringLiteral("Ľ&ahká"));
    start->addAction(QStringLiteral("&Stredná"));
    start->addAction(QStringLiteral("Ťaž&ká"));
    game->addAction(QStringLiteral("&Pauza"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    game->addSeparator();
    game->addAction(QStringLiteral("&Koniec"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    QMenu* about = menuBar()->addMenu(QStringLiteral("O hre"));
    about->addAction(QStringLiteral("P&ravidlá"));
    about->addSeparator();
    about->addAction(QStringLiteral("&About"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace bench
