// The window model's one rule of what a player can reach, and the name table both ways.
#include "controls.h"
#include "window_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using game::Control;
using game::WindowModel;

// One row of the table: change is applied to a fresh model, then asked is looked up and compared
// with reachable. what becomes the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct ReachCase {
    const char* what;
    std::function<void(WindowModel&)> change;
    Control asked;
    bool reachable;
};

class Reach : public testing::TestWithParam<ReachCase> {};

TEST_P(Reach, FollowsWhatIsShownAndEnabled)
{
    WindowModel model;
    // Rows written with {} hold an empty std::function, which would throw if called; they ask
    // about the model as constructed.
    if (GetParam().change)
        GetParam().change(model);
    EXPECT_EQ(model.reachable(GetParam().asked), GetParam().reachable);
}

// The locked-menu rows touch only mnuStart: mnuLahka turns unreachable though its own state is
// unchanged, while mnuKoniec stays reachable. The last row hides mnuAbout and still expects true,
// so visibility does not decide for a menu item as it does for bafo.
INSTANTIATE_TEST_SUITE_P(
    WindowModel, Reach,
    testing::Values(ReachCase{"label_as_designed", {}, Control::Label5, true},
                    ReachCase{"hidden_face", {}, Control::bafo, false},
                    ReachCase{"shown_but_disabled_face",
                              [](WindowModel& m) { m.setVisible(Control::bafo, true); },
                              Control::bafo, false},
                    ReachCase{"shown_and_enabled_face",
                              [](WindowModel& m) {
                                  // Both calls are needed, since the row before only shows bafo
                                  // and expects it to stay unreachable.
                                  m.setVisible(Control::bafo, true);
                                  m.setEnabled(Control::bafo, true);
                              },
                              Control::bafo, true},
                    ReachCase{"hidden_pause_caption", {}, Control::lblPauza, false},
                    ReachCase{"item_as_designed", {}, Control::mnuLahka, true},
                    ReachCase{"item_in_a_locked_menu",
                              [](WindowModel& m) { m.setEnabled(Control::mnuStart, false); },
                              Control::mnuLahka, false},
                    ReachCase{"locked_menu_itself",
                              [](WindowModel& m) { m.setEnabled(Control::mnuStart, false); },
                              Control::mnuStart, false},
                    ReachCase{"item_beside_a_locked_menu",
                              [](WindowModel& m) { m.setEnabled(Control::mnuStart, false); },
                              Control::mnuKoniec, true},
                    ReachCase{"disabled_item", {}, Control::mnuPauza, false},
                    ReachCase{"hidden_item_still_counts_as_a_menu_item",
                              [](WindowModel& m) { m.setVisible(Control::mnuAbout, false); },
                              Control::mnuAbout, true}),
    [](const testing::TestParamInfo<ReachCase>& row) { return std::string(row.param.what); });

TEST(WindowModel, TellsAGameOnFromItsStartToItsEnd)
{
    WindowModel model;
    EXPECT_FALSE(model.gameOn());
    // Disabling mnuStart is the single change between the two answers, so gameOn must follow that
    // item's enabled state.
    model.setEnabled(Control::mnuStart, false);
    EXPECT_TRUE(model.gameOn());
}

TEST(WindowModel, KeepsPlacesOnlyForLabelsAndPictures)
{
    WindowModel model;
    model.setLeft(Control::oblak2, 100);
    EXPECT_EQ(model.left(Control::oblak2), 100);
    EXPECT_TRUE(model.hasPlace(Control::Label6));
    EXPECT_FALSE(model.hasPlace(Control::Line1));
    EXPECT_FALSE(model.hasPlace(Control::mnuKoniec));
}

TEST(ControlNames, FindEveryControlByItsName)
{
    // The loop casts the integers from 0 up to mnuAbout, so an enumerator placed after mnuAbout
    // would go unchecked.
    for (int value = 0; value <= static_cast<int>(Control::mnuAbout); ++value) {
        const auto control = static_cast<Control>(value);
        // Two controls sharing a name would fail here, because the lookup can give back only one
        // of them.
        EXPECT_EQ(game::controlNamed(game::name(control)), control) << game::name(control);
    }
    // An unknown name gives an empty result, not some default control or timer.
    EXPECT_FALSE(game::controlNamed("Label9"));
    EXPECT_FALSE(game::controlNamed("?"));
    EXPECT_EQ(game::timerNamed("Timer2"), game::Timer::Timer2);
    EXPECT_FALSE(game::timerNamed("Timer8"));
}

} // namespace
