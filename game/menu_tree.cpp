/*
 * Answers questions about the menu hierarchy by scanning the flat list of design rows, in which a
 * row names its parent by text.
 */
#include "menu_tree.h"

#include <cstring>

namespace game::menu_tree {

namespace {

// A missing text matches nothing, not even another missing one, so a row without a parent name
// gets nullptr from parentOf.
bool same(MenuName one, MenuName other)
{
    const char* a = one.text();
    const char* b = other.text();
    return a && b && std::strcmp(a, b) == 0;
}

} // namespace

const MenuDesign* parentOf(const MenuDesign& row)
{
    for (const MenuDesign& candidate : design::menus())
        if (same(candidate.name, row.parent))
            return &candidate;
    return nullptr;
}

bool isMenu(const MenuDesign& row)
{
    for (const MenuDesign& candidate : design::menus())
        if (same(candidate.parent, row.name))
            return true;
    return false;
}

const MenuDesign* rowOf(Control control)
{
    for (const MenuDesign& row : design::menus())
        if (row.name.control == control)
            return &row;
    return nullptr;
}

} // namespace game::menu_tree
