#pragma once
// The game's entry component: prepares the process, loads the tables, starts every manager in
// a fixed order and then ticks the simulation in fixed steps (FixedSteps), however often the
// loop wakes.
#include "engine/core/FixedSteps.h"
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
    // Plays the steps due by now (the frame's events come after them); then the step itself.
    void CatchUp();
    static void Step();

protected:
    // Replaces the duplicate check of other singleton components with the start-up steps.
    void Awake() override;
    void Start() override;
    void Update() override;
    bool SaysWhenDue() const override { return true; }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    engine::FixedSteps steps_;
};

}  // namespace game
