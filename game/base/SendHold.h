#pragma once
// Holds back the bus messages of some types until Deliver() and then delivers them once: of
// each type the latest, or, for a type keyed by an id in its first slot (an int), the
// latest per id; in the order they were first held. Many simulation steps played in one frame
// thus refresh each view once, with what is true at the end. Only for messages that views
// alone hear: the models must hear every one. Holds do not nest. A hold that ends without
// Deliver() (an exception on its way out) drops what it held.
#include <cstdint>
#include <utility>
#include <vector>

#include "game/base/Payload.h"
#include "game/base/SendType.h"

namespace game {

class SendHold {
public:
    struct Kind {
        SendType type;
        bool keyedById = false;
    };
    explicit SendHold(std::vector<Kind> kinds);
    ~SendHold();
    // Ends the hold and delivers what it held.
    void Deliver();
    SendHold(const SendHold&) = delete;
    SendHold& operator=(const SendHold&) = delete;

    // Send only: true when the message was taken to be delivered later.
    static bool Take(SendType type, const Payload& payload);

private:
    struct Held {
        SendType type;
        std::int32_t id;
        Payload payload;
    };
    std::vector<Kind> kinds_;
    std::vector<Held> held_;
};

}  // namespace game
