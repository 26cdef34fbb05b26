#pragma once
// A source of tip buttons: its tips and how many of their buttons are out.
#include <memory>
#include <vector>

#include "game/features/TipInfo.h"

namespace game {

class TipGroup {
public:
    virtual ~TipGroup() = default;
    TipGroup() = default;
    TipGroup(const TipGroup&) = delete;
    TipGroup& operator=(const TipGroup&) = delete;

    virtual void Init() {
        InitDic();
        InitMsg();
    }
    virtual void Clear() { ClearMsg(); }
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    // Builds the tips from the source's table.
    virtual void InitDic() {}
    // Once a frame.
    virtual void m_Update() {}
    virtual void RandomTip() {}
    // A button came out (+1) or its window closed (-1).
    virtual void ChangeShowCount(int count) { curShowCount += count; }

    std::vector<std::unique_ptr<TipInfo>> infoList;
    int curShowCount = 0;
    int maxShowCount = 2;
};

}  // namespace game
