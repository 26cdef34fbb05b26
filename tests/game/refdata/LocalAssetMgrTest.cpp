/*
 * Drives the LocalAssetMgr singleton against a temporary asset root and checks what its loaders
 * return and which errors they log. A test writes files below the root, calls loaders with names
 * that carry no extension, then compares the results and the captured error lines. The asset root
 * and the log capture are shared state reached through static calls, so the fixture sets them up
 * before a test and restores the default folder after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "game/refdata/LocalAssetMgr.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Log;
using engine::LogLevel;
using game::LocalAssetMgr;

// Keeps the error lines in the order they were logged, so comparing the whole list also catches an
// extra message or a changed order.
std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : Log::Captured())
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    return errors;
}

class LocalAssetMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::AssetRoot::SetFolder(root.Path()));
        Log::StartCapture();
        // Leaves Errors() with nothing but the lines logged from here on, whatever an earlier test
        // captured.
        Log::ClearCapture();
    }
    // The root member goes away with the fixture, so the shared asset root must not keep pointing
    // at its folder.
    void TearDown() override { engine::AssetRoot::UseDefaultFolder(); }

    testsupport::TempFolder root;
    LocalAssetMgr& assets = LocalAssetMgr::Instance();
};

TEST_F(LocalAssetMgrTest, RefDataCallsBackBeforeReturning) {
    root.Write("refdata/floor.txt", "about\nFloorID\n1\n");
    std::vector<std::string> calls;
    assets.Load_RefData("floor", [&](const std::optional<game::TextAsset>& asset) {
        calls.push_back(asset ? asset->name + ":" + asset->text : "none");
    });
    assets.Load_RefData("spin", [&](const std::optional<game::TextAsset>& asset) {
        calls.push_back(asset ? asset->name : "none");
    });
    // Both entries are already here with no frame stepped in between, and the missing table still
    // called back, with an empty optional.
    EXPECT_EQ(calls, (std::vector<std::string>{"floor:about\nFloorID\n1\n", "none"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{"Failed Load_RefData from refdata/spin"});
}

TEST_F(LocalAssetMgrTest, RefDataIsTextOnly) {
    root.Write("refdata/boost.png", "not a table");
    // Starts as false so that a callback that never came would fail the test too.
    bool absent = false;
    assets.Load_RefData("boost",
                        [&](const std::optional<game::TextAsset>& asset) { absent = !asset; });
    EXPECT_TRUE(absent);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Failed Load_RefData from refdata/boost"});
}

TEST_F(LocalAssetMgrTest, TemplatesAreFoundUnderTheirFolders) {
    root.Write("ui/Win_MainWindow.json", R"({"name":"main"})");
    root.Write("ui/Prefab/UIMask.json", "{}");
    root.Write("Prefab/EarnEffect.json", "[]");

    // The loader adds the folder and the prefix: MainWindow becomes ui/Win_MainWindow. The path in
    // the result has no extension, while file is the full name on disk.
    std::optional<game::TemplateAsset> window = assets.Load_UI("MainWindow");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->path, "ui/Win_MainWindow");
    EXPECT_EQ(window->file, root.Path() / "ui/Win_MainWindow.json");
    EXPECT_EQ(window->text, R"({"name":"main"})");
    EXPECT_EQ(assets.Load_UIPrefab("UIMask")->path, "ui/Prefab/UIMask");
    EXPECT_EQ(assets.Load_Prefab("EarnEffect")->text, "[]");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LocalAssetMgrTest, AbsentAssetsLogTheirOwnMessages) {
    // This file and the next have the right name but an extension their loader does not take, so
    // they must count as absent.
    root.Write("ui/Win_Spin.txt", "a text is not a template");
    root.Write("Sound/click.json", "{}");
    EXPECT_FALSE(assets.Load_UI("Spin"));
    EXPECT_FALSE(assets.Load_UIPrefab("UIMask"));
    EXPECT_FALSE(assets.Load_Prefab("EarnEffect"));
    EXPECT_FALSE(assets.Load_UISprite("UI", "coin_02a"));
    EXPECT_FALSE(assets.Load_Music("click"));
    // The texts do not always name the method called: Load_UI reports as UIPrb_Local, and
    // Load_Prefab shares the Load_UIPrefab wording, told apart by its path.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Failed UIPrb_Local from ui/Win_Spin",
                            "Failed Load_UIPrefab from ui/Prefab/UIMask",
                            "Failed Load_UIPrefab from Prefab/EarnEffect",
                            "Load_UISprite: sprite = Atlas/UI/coin_02a, failed!",
                            "Failed Load_Music from Sound/click",
                        }));
}

TEST_F(LocalAssetMgrTest, SpritesAndSoundsComeAsFiles) {
    root.Write("Atlas/UI/coin_02a.svg", "<svg/>");
    root.Write("Sound/click.ogg", "ogg");
    std::optional<game::MediaAsset> sprite = assets.Load_UISprite("UI", "coin_02a");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->path, "Atlas/UI/coin_02a");
    EXPECT_EQ(sprite->file, root.Path() / "Atlas/UI/coin_02a.svg");
    EXPECT_EQ(assets.Load_Music("click")->file, root.Path() / "Sound/click.ogg");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LocalAssetMgrTest, NamesFromTablesCannotLeaveTheRoot) {
    testsupport::TempFolder outside;
    outside.Write("x.svg", "<svg/>");
    // Two of the three steps up undo Atlas and UI, and the third leaves the root. The refusal line
    // expected below tells this case apart from a sprite that is merely missing.
    const std::string climb = "../../../" + outside.Path().filename().string() + "/x";
    EXPECT_FALSE(assets.Load_UISprite("UI", climb));
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "ASSETS: refused path outside the asset root: Atlas/UI/" + climb,
                            "Load_UISprite: sprite = Atlas/UI/" + climb + ", failed!"}));
}

}  // namespace
