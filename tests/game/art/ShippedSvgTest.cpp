// The shipped pictures keep to what the SVG rasterizer draws reliably. A dashed stroke
// (stroke-dasharray) is not among it: the dashed merge-slot ring came out, in some runs and
// not others, with a stray opaque column the full height of the picture where the circle's
// path starts, drawn as a thin line at the slot's right edge. Dashes are drawn as shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/AssetRoot.h"

namespace {

namespace fs = std::filesystem;

TEST(ShippedSvgTest, NoPictureUsesADashedStroke) {
    int read = 0;
    for (const auto& entry : fs::recursive_directory_iterator(engine::AssetRoot::Folder())) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ++read;
        EXPECT_EQ(text.str().find("stroke-dasharray"), std::string::npos)
            << fs::relative(entry.path(), engine::AssetRoot::Folder()).generic_string()
            << " has a dashed stroke; draw its dashes as shapes";
    }
    EXPECT_GT(read, 0);
}

}  // namespace
