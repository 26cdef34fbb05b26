#pragma once
// The game's entry component: prepares the process, loads the tables, starts every manager in
// a fixed order and then ticks the simulation each frame.
#include "engine/core/Routine.h"
#include "game/base/SingletonComponent.h"

namespace game {

class Launch : public SingletonComponent<Launch> {
public:
    engine::Routine InitClient();
    void InitLogic();
    void InitView();
    void UpdateView();
    void SaveData();
    // Tells the frame loop when the simulation next has work.
    void ReportDue();

protected:
    // Replaces the duplicate check of other singleton components with the start-up steps.
    void Awake() override;
    void Start() override;
    void Update() override;
    bool SaysWhenDue() const override { return true; }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
};

}  // namespace game
