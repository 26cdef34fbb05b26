/*
 * Checks how asset names without an extension are turned into files under one root folder, and
 * which names are refused. The root is state shared by the process: the fixture points it at a
 * temporary folder, and tests write files there and then resolve or read them. The log is captured
 * as well, because an absent asset must stay silent while a refused path must leave an error. The
 * last two tests do without the fixture and check how the default folder is chosen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::AssetKind;
using engine::AssetRoot;
using engine::Log;
using engine::LogLevel;

class AssetRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs against the wrong folder.
        ASSERT_TRUE(AssetRoot::SetFolder(root.Path()));
        Log::StartCapture();
        Log::ClearCapture();
    }
    void TearDown() override { AssetRoot::UseDefaultFolder(); }

    // Members are destroyed after TearDown, so the root has already left this folder when it goes.
    testsupport::TempFolder root;
};

// Files are added from the weakest extension to the strongest: txt beats json, json beats svg, svg
// beats png. Each new file must win at once, so an earlier answer must not be remembered.
TEST_F(AssetRootTest, ExtensionsAreTriedInTheFixedOrder) {
    root.Write("pic.png", "png");
    EXPECT_EQ(AssetRoot::Resolve("pic"), root.Path() / "pic.png");
    root.Write("pic.svg", "<svg/>");
    EXPECT_EQ(AssetRoot::Resolve("pic"), root.Path() / "pic.svg");
    root.Write("pic.json", "{}");
    EXPECT_EQ(AssetRoot::Resolve("pic"), root.Path() / "pic.json");
    root.Write("pic.txt", "text");
    EXPECT_EQ(AssetRoot::Resolve("pic"), root.Path() / "pic.txt");
}

TEST_F(AssetRootTest, KindLimitsTheExtensions) {
    root.Write("ui/Win_Main.txt", "not a template");
    root.Write("ui/Win_Main.json", "{}");
    root.Write("Sound/click.png", "picture");
    root.Write("Sound/click.ogg", "ogg");

    EXPECT_EQ(AssetRoot::Resolve("ui/Win_Main", AssetKind::Template),
              root.Path() / "ui/Win_Main.json");
    EXPECT_EQ(AssetRoot::Resolve("Sound/click", AssetKind::Audio), root.Path() / "Sound/click.ogg");
    // Files of that name exist, but none with a text extension, and a kind does not fall back to
    // the others.
    EXPECT_EQ(AssetRoot::Resolve("Sound/click", AssetKind::Text), std::nullopt);
    EXPECT_EQ(AssetRoot::Resolve("Sound/click", AssetKind::Sprite),
              root.Path() / "Sound/click.png");
}

TEST_F(AssetRootTest, AbsentAssetIsNoneWithoutMessage) {
    std::filesystem::create_directories(root.Path() / "refdata.txt");  // a folder, not a file
    EXPECT_EQ(AssetRoot::Resolve("refdata"), std::nullopt);
    EXPECT_EQ(AssetRoot::Resolve("refdata/floor"), std::nullopt);
    EXPECT_EQ(AssetRoot::ReadText("refdata/floor"), std::nullopt);
    EXPECT_EQ(AssetRoot::Resolve(""), std::nullopt);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(AssetRootTest, ReadTextDropsByteOrderMarkOnly) {
    // The three bytes of the mark go, while the line ends stay as written. The escape ends at the
    // "l"; a text starting with a digit or a letter from a to f would be read as part of it.
    root.Write("refdata/a.txt", "\xEF\xBB\xBFline1\r\nline2\n");
    root.Write("refdata/b.txt", "");
    EXPECT_EQ(AssetRoot::ReadText("refdata/a"), "line1\r\nline2\n");
    // An empty file gives an empty text, which differs from the none of an absent one.
    EXPECT_EQ(AssetRoot::ReadText("refdata/b"), "");
}

TEST_F(AssetRootTest, PathsLeavingTheRootAreRefusedAndLogged) {
    // A file outside the root that each refused path could otherwise reach.
    testsupport::TempFolder outside;
    outside.Write("secret.txt", "secret");
    root.Write("refdata/floor.txt", "floor");
    const std::string absolute = (outside.Path() / "secret").string();
    // This reaches the outside file only if both temporary folders have the same parent.
    const std::string climbing = "../" + outside.Path().filename().string() + "/secret";

    struct Case {
        std::string path;
        std::string shown;
    };
    // The last path holds a zero character, so its length is given: 13 + 1 + 4 = 18. Without it
    // the string would end at "refdata/floor", a file that exists. The log must show the zero as a
    // visible \0.
    const Case cases[] = {
        {climbing, climbing},
        {"refdata/../../x", "refdata/../../x"},
        {"..", ".."},
        {absolute, absolute},
        {"refdata\\floor", "refdata\\floor"},
        {std::string("refdata/floor\0.png", 18), "refdata/floor\\0.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Log::ClearCapture();
        EXPECT_EQ(AssetRoot::Resolve(c.path), std::nullopt);
        EXPECT_EQ(AssetRoot::ReadText(c.path), std::nullopt);
        std::vector<engine::LogLine> lines = Log::Captured();
        // One line comes from Resolve and one from ReadText. The check is fatal because the lines
        // are indexed next.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_EQ(lines[0].text, "ASSETS: refused path outside the asset root: " + c.shown);
    }
}

TEST_F(AssetRootTest, DotsInsideNamesAreNotClimbing) {
    // Only a whole path part of ".." climbs; a name that merely begins with two dots is an
    // ordinary file.
    root.Write("refdata/..floor.txt", "a");
    root.Write("refdata/./b.txt", "b");
    EXPECT_EQ(AssetRoot::ReadText("refdata/..floor"), "a");
    EXPECT_EQ(AssetRoot::ReadText("refdata/./b"), "b");
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(AssetRootTest, SetFolderRefusesWhatIsNotAFolder) {
    root.Write("refdata/floor.txt", "floor");
    const engine::Result<void> refused = AssetRoot::SetFolder(root.Path() / "missing");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message,
              "ASSETS: asset root is not a folder: " + (root.Path() / "missing").string());
    // A refused folder leaves the former root in use.
    EXPECT_EQ(AssetRoot::Folder(), root.Path());
    EXPECT_EQ(AssetRoot::ReadText("refdata/floor"), "floor");
}

TEST(AssetRootDefault, FallsBackToTheSourceTreeAssets) {
    // The test executable has no assets folder beside it.
    AssetRoot::UseDefaultFolder();
    EXPECT_EQ(AssetRoot::Folder(), std::filesystem::path(BARNSTACK_SOURCE_ASSETS));
}

// Where the assets are found from the executable's folder: a developer's copy beside it wins
// over an installed layout (<prefix>/games/barnstack with <prefix>/share/games/barnstack).
TEST(AssetRootDefault, FindsTheFolderFromTheExecutablesPlace) {
    testsupport::TempFolder tree;
    // The .keep files only make their folders exist.
    tree.Write("usr/games/.keep", "");
    tree.Write("usr/share/games/barnstack/refdata/floor.txt", "installed");
    tree.Write("dev/assets/refdata/floor.txt", "beside");
    tree.Write("share/games/barnstack/refdata/floor.txt", "not this one");
    tree.Write("bare/bin/.keep", "");
    const std::filesystem::path source(BARNSTACK_SOURCE_ASSETS);
    // The trailing slash must not matter, although the parent of "usr/games/" as a path is
    // "usr/games" itself. For "dev" both layouts exist, and the assets folder beside it wins. With
    // neither layout, or no executable folder at all, the source tree is used.
    const struct {
        std::filesystem::path executableFolder;
        std::filesystem::path expected;
    } cases[] = {
        {tree.Path() / "usr/games", tree.Path() / "usr/share/games/barnstack"},
        {tree.Path() / "usr/games/", tree.Path() / "usr/share/games/barnstack"},
        {tree.Path() / "dev", tree.Path() / "dev/assets"},
        {tree.Path() / "bare/bin", source},
        {{}, source},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executableFolder.string());
        EXPECT_EQ(AssetRoot::DefaultFolderFor(c.executableFolder), c.expected);
    }
}

}  // namespace
