// The drawn animals: every animal of the animal table has its picture, every ordered pair of
// two of them its own merge picture, and a pair's two orders (a floor's animal and its skin)
// look different from each other and from both parents.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/SpriteStore.h"
#include "support/ImageChecks.h"

namespace {

using engine::Sprite;

const std::filesystem::path kAssets = BARNSTACK_SOURCE_ASSETS;

// The AnimalID column of the shipped animal table.
std::vector<int> AnimalIds() {
    std::ifstream table(kAssets / "refdata/animal.txt");
    std::vector<int> ids;
    std::string line;
    for (int row = 0; std::getline(table, line); ++row) {
        if (row < 2 || line.empty()) continue;  // descriptions and column names
        std::istringstream cells(line);
        std::string itemId, animalId;
        std::getline(cells, itemId, '\t');
        std::getline(cells, animalId, '\t');
        ids.push_back(std::stoi(animalId));
    }
    return ids;
}

class AnimalPicturesTest : public ::testing::Test {
protected:
    // Drawn at their native size: enough to tell pictures apart, and quick.
    engine::SpriteStore sprites{1};

    std::optional<Sprite> Picture(const std::string& name) {
        return sprites.FromFile(kAssets / "Atlas/UI" / (name + ".svg"));
    }
};

TEST_F(AnimalPicturesTest, EveryAnimalAndOrderedPairHasItsOwnPicture) {
    const std::vector<int> ids = AnimalIds();
    ASSERT_GE(ids.size(), 2u);
    for (int a : ids) {
        const auto first = Picture("animal/animal" + std::to_string(a));
        ASSERT_TRUE(first) << "animal " << a;
        for (int b : ids) {
            if (a == b) continue;
            SCOPED_TRACE(std::to_string(a) + "_" + std::to_string(b));
            const auto second = Picture("animal/animal" + std::to_string(b));
            const auto pair =
                Picture("Fusion/animal" + std::to_string(a) + "_" + std::to_string(b));
            const auto reverse =
                Picture("Fusion/animal" + std::to_string(b) + "_" + std::to_string(a));
            ASSERT_TRUE(second && pair && reverse);
            const int area = pair->image->Width() * pair->image->Height();
            // A tenth of the picture at least: a new body and head, not a tint or a detail.
            for (const Sprite* other : {&*reverse, &*first, &*second})
                EXPECT_GT(testsupport::DifferentPixels(*pair->image, *other->image), area / 10);
        }
    }
}

}  // namespace
