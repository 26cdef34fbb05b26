// A press of the upgrade button at ×10 or Max buys what the same number of single taps would:
// the same levels, at the same prices, in the same order, with the same messages.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/base/Subscriptions.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/UpgradeStep.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

using game::BuyStep;
using screens_test::MainScreen;

// Every message of the bus, in order, with the cash and the floor's level when it was sent.
class BusRecorder {
public:
    explicit BusRecorder(const game::FloorInfo& floor) : floor_(floor) {
        for (int type = 0; type < game::kSendTypeCount; ++type) {
            auto& tap = taps_[type];
            tap = std::make_unique<Tap>(Tap{static_cast<game::SendType>(type), this, {}});
            tap->subs.Add(tap->type, tap.get(), &Tap::On);
        }
    }
    std::vector<std::string> lines;

private:
    struct Tap {
        game::SendType type;
        BusRecorder* owner;
        game::Subscriptions subs;
        void On(const game::Payload&) {
            owner->lines.push_back(game::ToString(type) + " gold " +
                                   std::to_string(game::CurrencyMgr::Instance().Gold()) +
                                   " level " + std::to_string(owner->floor_.Level()));
        }
    };
    const game::FloorInfo& floor_;
    std::array<std::unique_ptr<Tap>, game::kSendTypeCount> taps_;
};

struct Outcome {
    std::vector<std::string> messages;
    std::vector<std::string> log;
    double gold = 0.0;
    int level = 0;
};

// A fresh game with floor 1 at `level` and `gold`; `press` is played with nothing between.
template <typename Press>
Outcome Play(int level, double gold, Press press) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorInfo& floor = screen.floor(1);
    floor.SetLevel(level);
    floor.RefreshData();
    game::CurrencyMgr::Instance().SetGold(gold);
    screen.game.RunFrames(1);
    game::CurrencyMgr::Instance().SetGold(gold);  // what that frame earned is put back
    Outcome outcome;
    {
        BusRecorder bus(floor);
        engine::Log::StartCapture();
        press(*screen.row(1));
        engine::Log::StopCapture();
        outcome.messages = bus.lines;
    }
    for (const auto& line : engine::Log::Captured()) outcome.log.push_back(line.text);
    outcome.gold = game::CurrencyMgr::Instance().Gold();
    outcome.level = floor.Level();
    return outcome;
}

double PriceOf(int from, int levels) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    double price = 0.0;
    for (int level = from; level < from + levels; ++level)
        price += screen.floor(1).GetUpgradeCostAt(level);
    return price;
}

void ExpectSame(const Outcome& taps, const Outcome& press) {
    EXPECT_EQ(press.level, taps.level);
    EXPECT_EQ(press.gold, taps.gold);  // the same prices taken in the same order
    EXPECT_EQ(press.messages, taps.messages);
    EXPECT_EQ(press.log, taps.log);
}

// At ×10, ten taps; at Max, taps until the cash runs short.
TEST(UpgradeStepTest, APressBuysWhatTheSameSingleTapsBuy) {
    const struct {
        const char* name;
        BuyStep step;
        int from;
        double gold;
        int taps;     // single taps played: at Max, more than the cash buys
        int reached;  // the level both end at
    } cases[] = {
        {"ten", BuyStep::Ten, 3, PriceOf(3, 10) * 1.5, 10, 13},
        // Enough for seven levels from 14 (across the price change after 15), not for eight.
        {"max", BuyStep::Max, 14, PriceOf(14, 7) + PriceOf(21, 1) / 2, 30, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome taps = Play(c.from, c.gold, [&](game::FloorView& row) {
            game::StoreBuyStep(BuyStep::One);
            for (int tap = 0; tap < c.taps; ++tap) row.OnUpgradeClick();
        });
        const Outcome press = Play(c.from, c.gold, [&](game::FloorView& row) {
            game::StoreBuyStep(c.step);
            row.OnUpgradeClick();
        });
        EXPECT_EQ(taps.level, c.reached);
        ExpectSame(taps, press);
    }
}

TEST(UpgradeStepTest, TheButtonShowsTheLevelsAndTotalPriceOfAPress) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::FloorInfo& floor = screen.floor(1);
    game::FloorView& row = *screen.row(1);
    const auto price = [&](int from, int levels) {
        double sum = 0.0;
        for (int level = from; level < from + levels; ++level) sum += floor.GetUpgradeCostAt(level);
        return sum;
    };
    struct Case {
        BuyStep step;
        int level;
        double gold;
        int levels;
        bool affordable;
    };
    const Case cases[] = {
        {BuyStep::One, 3, price(3, 1), 1, true},
        {BuyStep::One, 3, price(3, 1) - 1, 1, false},
        {BuyStep::Ten, 3, price(3, 10), 10, true},
        {BuyStep::Ten, 3, price(3, 10) - 1, 10, false},  // ×10 is bought whole or not at all
        {BuyStep::Ten, 20, 1e30, 5, true},               // only five levels are left
        {BuyStep::Max, 3, price(3, 4), 4, true},
        {BuyStep::Max, 3, price(3, 4) + price(7, 1) - 1, 4, true},
        {BuyStep::Max, 3, 0, 1, false},  // short of one level: it shows that level
        {BuyStep::Max, 1, 1e30, 24, true},
        {BuyStep::Max, 25, 1e30, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(static_cast<int>(c.step)) + " level " +
                     std::to_string(c.level) + " gold " + std::to_string(c.gold));
        floor.SetLevel(c.level);
        floor.RefreshData();
        const game::UpgradePlan plan = game::PlanUpgrade(floor, c.step, c.gold);
        EXPECT_EQ(plan.levels, c.levels);
        EXPECT_EQ(plan.affordable, c.affordable);
        EXPECT_DOUBLE_EQ(plan.price, price(c.level, c.levels));
        if (c.level >= game::FactoryInfo::MAX_FLOOR_LEVEL) continue;  // the button is away
        game::StoreBuyStep(c.step);
        game::CurrencyMgr::Instance().SetGold(c.gold);
        row.Fresh();
        EXPECT_EQ(row.txtCost->text(), game::ToolMgr::Instance().ACNum(plan.price, false, 3));
        EXPECT_EQ(row.txtLabel->text(),
                  c.step == BuyStep::One ? "升级" : "升级×" + std::to_string(c.levels));
        EXPECT_EQ(row.btnUpgrade->interactable(), c.affordable);
    }
}

TEST(UpgradeStepTest, TheRoofToggleGoesRoundTheStepsAndIsKept) {
    MainScreen screen;
    engine::GameObject& toggle = screen.at("Root/Scroll/Viewport/Roof/btnBuyStep");
    EXPECT_FALSE(toggle.activeSelf());  // nothing to buy levels for yet
    screen.UnlockFloor("1_2");
    EXPECT_TRUE(toggle.activeSelf());
    const engine::Text& label = *toggle.Find("Text")->GetComponent<engine::Text>();
    EXPECT_EQ(label.text(), "购买×1");
    for (const char* next : {"购买×10", "购买最大", "购买×1", "购买×10"}) {
        ASSERT_TRUE(screen.click(toggle));
        EXPECT_EQ(label.text(), next);
    }
    EXPECT_EQ(game::StoredBuyStep(), BuyStep::Ten);
    EXPECT_EQ(screen.row(1)->txtLabel->text(), "升级×10");  // every row follows at once

    ASSERT_TRUE(screen.game.Restart());
    screen.game.RunSeconds(0.5);
    EXPECT_EQ(game::StoredBuyStep(), BuyStep::Ten);
    EXPECT_EQ(
        screen.at("Root/Scroll/Viewport/Roof/btnBuyStep/Text").GetComponent<engine::Text>()->text(),
        "购买×10");

    game::LocalSave::SetInt(game::kBuyStepKey, 7);  // not a step: read as one
    EXPECT_EQ(game::StoredBuyStep(), BuyStep::One);
}

}  // namespace
