#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Scene.h"
#include "game/screens/CEOPanelBtnView.h"
#include "game/screens/CEOView.h"
#include "game/screens/FlyRewardProxy.h"
#include "game/screens/GroupItemView.h"
#include "game/screens/MissionView.h"
#include "game/screens/SpinView.h"
#include "game/screens/TipBtnView.h"

namespace {

using engine::GameObject;
using engine::Scene;

// A row view kept by its window after the row was destroyed: what still touches the row must
// find it gone (the sanitizer build reports a read of the freed row), and asking for the row
// stops with a sentence.
struct RowView {
    std::function<void()> touch;              // what the view does with its row later
    std::function<GameObject&()> gameObject;  // the row, asked for
};

struct Case {
    const char* view;
    std::function<RowView(GameObject& row)> make;
};

// A view that hands out its row as gameObject(); `touch` is what it does with the row later.
template <typename View, auto touch = nullptr>
RowView Viewed(GameObject& row) {
    auto view = std::make_shared<View>(row);
    return RowView{[view] {
                       if constexpr (std::is_member_function_pointer_v<decltype(touch)>)
                           ((*view).*touch)();
                   },
                   [view]() -> GameObject& { return view->gameObject(); }};
}

const Case kCases[] = {
    {"GroupItemView", Viewed<game::GroupItemView, &game::GroupItemView::Clear>},
    {"SpinView", Viewed<game::SpinView, &game::SpinView::Clear>},
    {"MissionView", Viewed<game::MissionView, &game::MissionView::PlayExchange>},
    {"CEOView", Viewed<game::CEOView, &game::CEOView::Refresh>},
    {"CEOPanelBtnView", Viewed<game::CEOPanelBtnView>},
    {"TipBtnView",
     [](GameObject& row) {
         auto view = std::make_shared<game::TipBtnView>(row, nullptr);
         return RowView{[view] { view->OnClick(); }, [view]() -> GameObject& { return *view->go; }};
     }},
    {"FlyRewardProxy",
     [](GameObject& row) {
         auto view = std::make_shared<game::FlyRewardProxy>(row);
         return RowView{[view] { EXPECT_FALSE(view->Visible()); },
                        [view]() -> GameObject& { return *view->ItemGO; }};
     }},
};

class RowViewLifetimeTest : public ::testing::Test {
protected:
    void TearDown() override { Scene::ResetForTests(); }
};

TEST_F(RowViewLifetimeTest, AViewWhoseRowIsFreedLeavesItAlone) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.view);
        GameObject& row = Scene::CreateGameObject("row");
        const RowView view = c.make(row);
        EXPECT_EQ(&view.gameObject(), &row);
        Scene::Destroy(&row);
        Scene::EndFrame();
        view.touch();
    }
}

TEST(RowViewLifetimeDeathTest, AskingForAFreedRowStopsWithASentence) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.view);
        GameObject& row = Scene::CreateGameObject("row");
        const RowView view = c.make(row);
        Scene::Destroy(&row);
        Scene::EndFrame();
        EXPECT_DEATH((void)view.gameObject(), "used after its object was destroyed");
    }
    Scene::ResetForTests();
}

}  // namespace
