#pragma once
// Test component that writes every hook it receives into a shared trace as "<label>.<hook>".
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace scene_test {

class Recorder : public engine::CopyableComponent<Recorder> {
public:
    Recorder(std::vector<std::string>& trace, std::string label)
        : trace_(&trace), label_(std::move(label)) {}

    // Runs inside the named hook, after it was recorded.
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationFocus(bool hasFocus) override {
        Note(hasFocus ? "Focus(true)" : "Focus(false)");
    }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { trace_->push_back(label_ + "." + hook); }

    std::vector<std::string>* trace_;
    std::string label_;
};

}  // namespace scene_test
