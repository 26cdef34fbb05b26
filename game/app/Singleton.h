#pragma once
// The game's managers: one instance per process, created on first use, never replaced.

namespace game {

class ISingleton {
public:
    virtual ~ISingleton() = default;
};

template <typename T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!_instance) _instance = new T();
        return *_instance;
    }

    // Test harness only (see tests/support): forget the instance so the next access builds a
    // fresh one. The game itself never calls this.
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
