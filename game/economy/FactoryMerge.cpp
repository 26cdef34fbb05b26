// The merge rules of a factory: which pairs can be merged, opening floors and giving skins,
// and the animals offered for purchase.
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"

namespace game {
namespace {

// The two ids of an animal key; none unless the key has at least two parts.
struct Pair {
    std::string_view first;
    std::string_view second;
};

// The views point into `key`, so the text passed in has to outlive the pair. "3_7" gives 3 and 7;
// "3_7_9" gives the same, since parts after the second are dropped.
std::optional<Pair> SplitKey(std::string_view key) {
    std::size_t first = key.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view rest = key.substr(first + 1);
    return Pair{key.substr(0, first), rest.substr(0, rest.find('_'))};
}

// Order does not matter: "1_2" equals "2_1". A key that is not a pair matches nothing, not even
// itself.
bool SamePair(std::string_view left, std::string_view right) {
    std::optional<Pair> a = SplitKey(left);
    std::optional<Pair> b = SplitKey(right);
    if (!a || !b) return false;
    return (a->first == b->first && a->second == b->second) ||
           (a->first == b->second && a->second == b->first);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// With a key, asks whether this one merge is affordable and not yet done. An empty key asks
// whether anything can be bought at all: a floor for an unused pair, or else the next animal.
bool FactoryInfo::CanMerge(const std::string& animalKey) const {
    const double gold = CurrencyMgr::Instance().Gold();
    if (!animalKey.empty()) return gold >= cost && !AnimalHasMergeCheck(animalKey);

    int unlockedAnimals = 0;
    const FusionInfo* nextPurchase = nullptr;
    // The count covers the unlocked animals ahead of the first locked one, which is also the next
    // to be bought.
    for (const auto& [animalId, fusion] : fusionDic) {
        if (!fusion->IsUnlock()) {
            nextPurchase = fusion.get();
            break;
        }
        ++unlockedAnimals;
    }
    // Each unordered pair of different animals can open one floor: 4 animals give 4 * 3 / 2 = 6,
    // while none or one gives 0.
    const int pairs = unlockedAnimals * (unlockedAnimals - 1) / 2;
    int openFloors = 0;
    for (const auto& [floorId, floor] : floorDic) {
        if (floor->State != FloorState::Unlock) break;
        ++openFloors;
    }
    if (openFloors < pairs && gold >= cost) return true;
    if (nextPurchase) return gold >= nextPurchase->Cost;
    return false;
}

// The commas on both sides make the search match whole entries, so "1_2" is not found inside
// "11_2". With ",1_2," stored, asking for "2_1" succeeds on the second search.
bool FactoryInfo::AnimalHasMergeCheck(const std::string& animalKey) const {
    std::optional<Pair> pair = SplitKey(animalKey);
    if (!pair) return false;
    const std::string a(pair->first);
    const std::string b(pair->second);
    return Contains(m_MergeKey, "," + a + "_" + b + ",") ||
           Contains(m_MergeKey, "," + b + "_" + a + ",");
}

// Unlike AnimalHasMergeCheck, this takes the key as it stands: "2_1" is not found when only "1_2"
// is stored.
bool FactoryInfo::AnimalMergeFinishCheck(const std::string& animalKey) const {
    return Contains(m_MergeKey, "," + animalKey + ",");
}

// Walks the floors in order. A floor that already carries the pair, in either order, gets a skin;
// if none comes before the first locked floor, that floor is opened with the pair.
void FactoryInfo::FloorUnlock(std::string animalKey, bool isAdUnlock) {
    std::optional<Pair> pair = SplitKey(animalKey);
    if (!pair) {
        engine::Log::Error("Merge key is not a pair: " + animalKey);
        return;
    }
    // These are copies because the views point into `animalKey`, which is assigned again below.
    const std::string p0(pair->first);
    const std::string p1(pair->second);
    for (const auto& [floorId, floor] : floorDic) {
        if (floor->State == FloorState::Lock) {
            // The key has to be set before the floor opens, because UpgradeSuccess reveals the
            // animal stored in it.
            floor->SetAnimalKey(animalKey);
            floor->TryUnlock(true, isAdUnlock);
            break;
        }
        if (floor->AnimalKey() == animalKey) {
            floor->hasSkin = true;
            animalKey = p0 + "_" + p1;
            floor->SetSkinKey(animalKey);
            break;
        }
        std::optional<Pair> carried = SplitKey(floor->AnimalKey());
        if (carried && carried->first == p1 && carried->second == p0) {
            floor->hasSkin = true;
            floor->SetSkinKey(animalKey);
            break;
        }
    }
    // Both outcomes are recorded here, and the trailing comma delimits the entry for the searches.
    // FreshCost follows once TryUnlock has read the old cost.
    SetMergeKey(m_MergeKey + animalKey + ",");
    FreshCost();
}

bool FactoryInfo::FloorSkinCheck(const std::string& animalKey) const {
    for (const auto& [floorId, floor] : floorDic) {
        if (floor->State != FloorState::Unlock) return false;
        if (SamePair(floor->AnimalKey(), animalKey)) return floor->hasSkin;
    }
    return false;
}

// Matches the key in its exact order. Floors still counting down are passed over, and the first
// locked floor ends the search.
bool FactoryInfo::FloorUnlockCheck(const std::string& animalKey) const {
    for (const auto& [floorId, floor] : floorDic) {
        if (floor->State == FloorState::Lock) return false;
        if (floor->State == FloorState::Unlock && floor->AnimalKey() == animalKey) return true;
    }
    return false;
}

bool FactoryInfo::AnimalUnlockCheck() const {
    return std::any_of(fusionDic.begin(), fusionDic.end(),
                       [](const auto& entry) { return entry.second->CanUnlock(); });
}

// Marks just the first animal still locked, so animals are offered one at a time in dictionary
// order.
void FactoryInfo::FreshFusion() {
    for (const auto& [animalId, fusion] : fusionDic) {
        if (!fusion->IsUnlock()) {
            fusion->isCanUnlock = true;
            return;
        }
    }
}

FusionInfo* FactoryInfo::GetFactoryInfo(int animalID) const {
    auto found = fusionDic.find(animalID);
    if (found == fusionDic.end()) {
        engine::Log::Error("FusionInfo is null: " + std::to_string(animalID));
        return nullptr;
    }
    return found->second.get();
}

int FactoryInfo::GetFusionUnlockNum() const {
    return static_cast<int>(
        std::count_if(fusionDic.begin(), fusionDic.end(),
                      [](const auto& entry) { return entry.second->IsUnlock(); }));
}

// Goes by level, not by state, and stops at the first floor still at level 0.
int FactoryInfo::GetFloorUnlockNum() const {
    int count = 0;
    for (const auto& [floorId, floor] : floorDic) {
        if (floor->Level() <= 0) break;
        ++count;
    }
    return count;
}

bool FactoryInfo::FlyAnimalCheck() const {
    return !GetUnlockFlyAnimal().empty();
}

// Returns those of the last four animals that are still locked, last one first. With 6 animals it
// looks at positions 5 to 2, with 3 at 2 to 0. The pointers stay owned by fusionDic.
std::vector<FusionInfo*> FactoryInfo::GetUnlockFlyAnimal() const {
    std::vector<FusionInfo*> locked;
    const int count = static_cast<int>(fusionDic.size());
    for (int position = count - 1; position >= std::max(count - 4, 0); --position) {
        FusionInfo* fusion = fusionDic.nth(position)->second.get();
        if (!fusion->IsUnlock()) locked.push_back(fusion);
    }
    return locked;
}

}  // namespace game
