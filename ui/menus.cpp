/*
 * Turns the design's flat list of rows into Qt's menu tree in one pass. A row that another row
 * names as its parent becomes a menu, a row captioned "-" a separator, and the rest items. Only
 * the actions of rows with a control go back to the caller.
 */
#include "menus.h"

#include "window_design.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ui {

namespace {

bool isMenu(const game::MenuDesign& candidate)
{
    for (const game::MenuDesign& row : game::design::menus())
        if (row.parent && QLatin1String(row.parent) == QLatin1String(candidate.name))
            return true;
    return false;
}

} // namespace

std::map<game::Control, QAction*> buildMenus(QMenuBar& bar)
{
    std::map<QString, QMenu*> menus;
    std::map<game::Control, QAction*> items;
    for (const game::MenuDesign& row : game::design::menus()) {
        const QString name = QString::fromUtf8(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        // A parent's row must come before its children's: at throws std::out_of_range for a menu
        // not made yet.
        QMenu* parent = row.parent ? menus.at(QString::fromUtf8(row.parent)) : nullptr;
        QAction* action = nullptr;
        if (isMenu(row)) {
            QMenu* menu = parent ? parent->addMenu(caption) : bar.addMenu(caption);
            menu->setObjectName(name);
            menus[name] = menu;
            // The menu's own action lets the lines below name and enable menus and items alike.
            action = menu->menuAction();
        } else if (caption == QLatin1String("-")) {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(caption);
            if (row.shortcut)
                action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        }
        action->setObjectName(name);
        action->setEnabled(row.enabled);
        if (row.control)
            items[*row.control] = action;
    }
    return items;
}

} // namespace ui
