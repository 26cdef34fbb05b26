#pragma once
// The alive flag of a scene object or component, shared with the references that watch it.
#include <memory>

namespace engine {

class Lifetime {
public:
    Lifetime() = default;
    // A copied object is a new object with a life of its own.
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { *alive_ = false; }

    bool IsAlive() const { return *alive_; }
    void End() { *alive_ = false; }
    std::shared_ptr<const bool> Watch() const { return alive_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
