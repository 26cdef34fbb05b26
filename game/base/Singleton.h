#pragma once
// The game's managers: one instance per process, created on first use, never replaced.
#include <functional>
#include <vector>

namespace game {

class ISingleton {
public:
    virtual ~ISingleton() = default;
};

// Remembers how to forget every singleton made so far. Only the test harness uses it
// (tests/support/GameHarness.h): the game keeps its singletons for the whole process.
class SingletonRegistry {
public:
    static void Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
    // Forget the newest first, so a manager goes before the ones it was built on.
    static void ResetAllForTests() {
        std::vector<std::function<void()>> resets;
        resets.swap(Resets());
        for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
    }

private:
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

template <typename T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!_instance) {
            _instance = new T();
            SingletonRegistry::Add([] { ResetForTests(); });
        }
        return *_instance;
    }

    // Test harness only: forget the instance so the next access builds a fresh one.
    static void ResetForTests() {
        delete _instance;
        _instance = nullptr;
    }

protected:
    Singleton() = default;

private:
    static inline T* _instance = nullptr;
};

}  // namespace game
