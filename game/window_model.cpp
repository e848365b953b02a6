/*
 * Builds the window's state from the design tables into one map, then serves reads and writes
 * through checked lookups. The map gains entries only in the constructor; afterwards an unknown
 * control throws instead of silently getting a default state.
 */
#include "window_model.h"

#include "window_design.h"

#include <stdexcept>
#include <utility>

namespace game {

WindowModel::WindowModel()
{
    for (const LabelDesign& row : design::labels()) {
        // Creates the entry with State's defaults, so a label is enabled without its row saying
        // so.
        State& label = controls_[row.name];
        label.visible = row.visible;
        label.caption = row.caption;
        label.place = Place{row.left, row.top};
    }
    for (const PictureDesign& row : design::pictures()) {
        State& picture = controls_[row.name];
        picture.visible = row.visible;
        picture.enabled = row.enabled;
        picture.place = Place{row.left, row.top};
    }
    // Lines get an entry but no place, so hasPlace() is false and left() throws for them.
    for (const LineDesign& row : design::lines())
        controls_[row.name] = State{};
    for (const MenuDesign& row : design::menus()) {
        // Rows with only a name of their own have no Control to be keyed by.
        if (row.name.control) {
            State& item = controls_[*row.name.control];
            item.enabled = row.enabled;
            item.caption = row.caption;
        }
    }
}

const WindowModel::State& WindowModel::state(Control control) const
{
    const auto found = controls_.find(control);
    if (found == controls_.end())
        throw std::logic_error(std::string("the design has no control ") + name(control));
    return found->second;
}

WindowModel::State& WindowModel::state(Control control)
{
    // as_const selects the const overload; without it this would call itself for ever.
    return const_cast<State&>(std::as_const(*this).state(control));
}

const WindowModel::Place& WindowModel::place(Control control) const
{
    const auto& found = state(control).place;
    if (!found)
        throw std::logic_error(std::string("the game window has no place for ") + name(control));
    return *found;
}

WindowModel::Place& WindowModel::place(Control control)
{
    return const_cast<Place&>(std::as_const(*this).place(control));
}

} // namespace game
