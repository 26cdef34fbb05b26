/*
 * Builds the factories from the floor table and then drives them in two ways: by Update, frame by
 * frame, and by the messages that Init subscribes to. The range of the current world limits Update
 * and IsEarning, while saving, offline gain and the refreshes go over all factories. The merge
 * calls look up the current factory each time and forward to it, answering false, zero, null or an
 * empty list when it is not found. Init has to run first, because until then the map is empty and
 * no handler is registered.
 */
#include "game/economy/FactoryMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/refdata/records/RefFloor.h"

namespace game {

void FactoryMgr::Init() {
    m_curFactoryID = LocalSave::GetInt(CURRENT_FACTORY_ID_KEY, 1);
    m_curWorldID = LocalSave::GetInt(CUR_WORLD_ID_KEY, 100);
    m_refWorld = game::RefWorld::GetRef(m_curWorldID);

    // Floors grouped by factory, factories in order of first appearance, rows in table order.
    tsl::ordered_map<int, std::vector<RefFloor>> rowsByFactory;
    for (const auto& [floorId, row] : RefFloor::cacheMap) rowsByFactory[row.Factory].push_back(row);
    for (const auto& [factoryId, rows] : rowsByFactory)
        factoryDic.emplace(factoryId, std::make_unique<FactoryInfo>(factoryId, rows));
    RefreshTotalPerSecondIncome();
    RefreshProfit();
    // Registered last, so that a message arriving afterwards finds all factories built.
    InitMsg();
}

void FactoryMgr::Update() {
    for (const auto& [factoryId, factory] : factoryDic) {
        // Without a world row there is no range to test, and all factories run.
        if (m_refWorld &&
            (factoryId < m_refWorld->StartFactory || factoryId > m_refWorld->EndFactory))
            continue;
        factory->Update(1.0f);
    }
    // The timer runs after the factories, so the frame that ends the bonus still pays double. The
    // flag is cleared before the message goes out, so a listener that reads it sees the new state.
    if (DoubleIncome) {
        incomeTime += engine::Time::deltaTime();
        if (incomeTime >= MAX_DOUBLE_TIME) {
            incomeTime = 0.0f;
            DoubleIncome = false;
            Send::SendMsg(SendType::DoubleIncomeOpen, {Payload::Bool(false)});
        }
    }
}

// The world test has to stay the same as in Update, or the answer would cover floors that do not
// tick. The bonus counts on its own because its timer needs ticks even when no floor produces.
bool FactoryMgr::IsEarning() const {
    if (DoubleIncome) return true;
    for (const auto& [factoryId, factory] : factoryDic) {
        if (m_refWorld &&
            (factoryId < m_refWorld->StartFactory || factoryId > m_refWorld->EndFactory))
            continue;
        for (const auto& [floorId, floor] : factory->FloorDic())
            if (floor->State == FloorState::Unlock) return true;
    }
    return false;
}

FactoryInfo* FactoryMgr::GetFacotryInfoFromID(int factoryID) const {
    auto found = factoryDic.find(factoryID);
    if (found == factoryDic.end()) {
        engine::Log::Error("FactoryInfo is null: " + std::to_string(factoryID));
        return nullptr;
    }
    return found->second.get();
}

// Searches the map directly, so a missing factory gives 0 without the log line of
// GetFacotryInfoFromID. Floors still counting down are not counted.
int FactoryMgr::GetUnlcokFloorCount() const {
    auto found = factoryDic.find(m_curFactoryID);
    if (found == factoryDic.end()) return 0;
    int count = 0;
    for (const auto& [floorId, floor] : found->second->FloorDic())
        if (floor->State == FloorState::Unlock) ++count;
    return count;
}

// Adds up the figures the factories hold and does not recompute them. A factory whose floors
// changed must run RefreshSecondIncome first, as the floors do.
void FactoryMgr::RefreshTotalPerSecondIncome() {
    FactorysPerSecondIncome = 0.0;
    for (const auto& [factoryId, factory] : factoryDic)
        FactorysPerSecondIncome += factory->FloorsPerSecondIncome;
}

void FactoryMgr::RefreshProfit() {
    for (const auto& [factoryId, factory] : factoryDic) factory->RefreshProfit();
}

// The fraction is cut off: after 12.4 seconds, 287.6 becomes 287.
int FactoryMgr::GetIncomeTime() const {
    return static_cast<int>(MAX_DOUBLE_TIME - incomeTime);
}

// Only the end of each range is compared, so the rows must be in ascending order of EndFactory.
// With ends 5 and 10, factory 7 gets the second key, and so does factory 12.
int FactoryMgr::GetWorldID(int factoryID) const {
    const auto& worlds = game::RefWorld::cacheMap;
    if (worlds.empty()) return 0;
    for (const auto& [key, world] : worlds)
        if (world.EndFactory >= factoryID) return key;
    return worlds.back().first;
}

FusionInfo* FactoryMgr::GetFusionInfo(int animalID) const {
    FactoryInfo* factory = CurrentFactory();
    return factory ? factory->GetFactoryInfo(animalID) : nullptr;
}

// An empty key is passed on as well and asks whether anything in the factory can be bought.
bool FactoryMgr::MergeCheck(const std::string& animalKey) const {
    FactoryInfo* factory = CurrentFactory();
    return factory && factory->CanMerge(animalKey);
}

double FactoryMgr::GetMergeCost() const {
    FactoryInfo* factory = CurrentFactory();
    return factory ? factory->cost : 0.0;
}

bool FactoryMgr::AnimalHasMergeCheck(const std::string& animalKey) const {
    FactoryInfo* factory = CurrentFactory();
    return factory && factory->AnimalHasMergeCheck(animalKey);
}

bool FactoryMgr::AnimalUnlockCheck() const {
    FactoryInfo* factory = CurrentFactory();
    return factory && factory->AnimalUnlockCheck();
}

// Call this after the animal has become unlocked: FreshFusion marks the first locked one and would
// otherwise pick the same animal again.
void FactoryMgr::OnAnimalUnlock() {
    if (FactoryInfo* factory = CurrentFactory()) factory->FreshFusion();
}

// Gold is not compared with the cost here or in FactoryInfo::FloorUnlock, so ask MergeCheck
// beforehand.
void FactoryMgr::FloorUnlock(const std::string& animalKey, bool isAdUnlock) {
    if (FactoryInfo* factory = CurrentFactory()) factory->FloorUnlock(animalKey, isAdUnlock);
}

bool FactoryMgr::FloorSkinCheck(const std::string& animalKey) const {
    FactoryInfo* factory = CurrentFactory();
    return factory && factory->FloorSkinCheck(animalKey);
}

bool FactoryMgr::FloorUnlockCheck(const std::string& animalKey) const {
    FactoryInfo* factory = CurrentFactory();
    return factory && factory->FloorUnlockCheck(animalKey);
}

bool FactoryMgr::AnimalMergeFinishCheck(const std::string& animalKey) const {
    FactoryInfo* factory = CurrentFactory();
    return factory && factory->AnimalMergeFinishCheck(animalKey);
}

bool FactoryMgr::FlyAnimalCheck() const {
    FactoryInfo* factory = CurrentFactory();
    return factory && factory->FlyAnimalCheck();
}

std::vector<FusionInfo*> FactoryMgr::GetUnlockFlyAnimal() const {
    FactoryInfo* factory = CurrentFactory();
    return factory ? factory->GetUnlockFlyAnimal() : std::vector<FusionInfo*>{};
}

void FactoryMgr::InitMsg() {
    subs_.Add(SendType::SaveGame, this, &FactoryMgr::OnSaveGame);
    subs_.Add(SendType::OfflineTimeGain, this, &FactoryMgr::OnOfflineTimeGain);
    subs_.Add(SendType::CEOUpgrade, this, &FactoryMgr::OnCEOUpgrade);
    subs_.Add(SendType::ResearchRefresh, this, &FactoryMgr::OnProfitChange);
    subs_.Add(SendType::AchievementProfitChange, this, &FactoryMgr::OnProfitChange);
    subs_.Add(SendType::TrySetTotalSecondIncome, this, &FactoryMgr::OnTrySetTotalSecondIncome);
    // OnDoubleIncomeOpen is the incoming request; DoubleIncomeOpen is what this class sends to
    // announce the new state.
    subs_.Add(SendType::OnDoubleIncomeOpen, this, &FactoryMgr::OnDoubleIncomeOpen);
}

void FactoryMgr::ClearMsg() {
    subs_.Clear();
}

void FactoryMgr::OnSaveGame(const Payload&) {
    for (const auto& [factoryId, factory] : factoryDic) factory->SaveData();
}

void FactoryMgr::OnOfflineTimeGain(const Payload& payload) {
    const std::int64_t seconds = payload.Get<std::int64_t>(0);
    for (const auto& [factoryId, factory] : factoryDic) factory->OffTimeGain(seconds);
}

// The floors cache gain and unlock time with the CEO skills worked in, so an upgrade has no effect
// on those figures until they are refreshed.
void FactoryMgr::OnCEOUpgrade(const Payload&) {
    for (const auto& [factoryId, factory] : factoryDic) factory->RefreshFloorData();
}

void FactoryMgr::OnProfitChange(const Payload&) {
    RefreshProfit();
}

// Sent by a floor after a level change, once its factory has updated its own sum.
void FactoryMgr::OnTrySetTotalSecondIncome(const Payload&) {
    RefreshTotalPerSecondIncome();
}

// A request during a running bonus starts the 300 seconds over; the time left is not added.
void FactoryMgr::OnDoubleIncomeOpen(const Payload&) {
    incomeTime = 0.0f;
    DoubleIncome = true;
    Send::SendMsg(SendType::DoubleIncomeOpen, {Payload::Bool(true)});
}

}  // namespace game
