#pragma once
// Throttle for the advert reports: once armed, it stays closed for DELAY_TIME seconds of game
// time.
namespace game {

enum class RequestType { Inter = 0, Reward = 1, Banner = 2 };

class WaitLogEvent {
public:
    static constexpr float DELAY_TIME = 5.0f;

    explicit WaitLogEvent(RequestType type) : m_requestType(type) {}

    RequestType CurType() const { return m_requestType; }
    // Per frame: counts the wait down (it may end a little below 0).
    void Update();
    void AddDelayTime() { waitTime += DELAY_TIME; }
    void RemoveTime() { waitTime = 0.0f; }
    bool IsReadyLogEvent() const { return waitTime <= 0.0f; }

    float waitTime = 0.0f;

private:
    RequestType m_requestType;
};

}  // namespace game
