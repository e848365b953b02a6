/*
 * Turns the design's flat rows into Qt's menus in a single pass, remembering each menu by name so
 * that later rows can be added to it.
 */
#include "menus.h"

#include "menu_tree.h"
#include "window_design.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ui {

std::map<game::Control, QAction*> buildMenus(QMenuBar& bar)
{
    std::map<QString, QMenu*> menus;
    std::map<game::Control, QAction*> items;
    for (const game::MenuDesign& row : game::design::menus()) {
        const QString name = QString::fromUtf8(row.name.text());
        const QString caption = QString::fromUtf8(row.caption);
        const char* parentName = row.parent.text();
        // A parent has to stand in an earlier row: at() throws for a menu not yet built.
        QMenu* parent = parentName ? menus.at(QString::fromUtf8(parentName)) : nullptr;
        QAction* action = nullptr;
        if (game::menu_tree::isMenu(row)) {
            QMenu* menu = parent ? parent->addMenu(caption) : bar.addMenu(caption);
            menu->setObjectName(name);
            menus[name] = menu;
            action = menu->menuAction();
        } else if (caption == QLatin1String("-")) {
            // Separators and plain items need a parent; only a menu can stand on the bar itself.
            action = parent->addSeparator();
        } else {
            action = parent->addAction(caption);
            if (row.shortcut)
                action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        }
        action->setObjectName(name);
        action->setEnabled(row.enabled);
        // Rows without a control are built all the same, but left out of the result.
        if (row.name.control)
            items[*row.name.control] = action;
    }
    return items;
}

} // namespace ui
