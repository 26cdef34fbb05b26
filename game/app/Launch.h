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

protected:
    // Replaces the duplicate check of other singleton components with the start-up steps.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
};

}  // namespace game
