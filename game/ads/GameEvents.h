#pragma once
// Analytics design events the game reports. Until the advert and event facade takes them over,
// they are written to the log as "Design event: <id>".
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameEvents {
public:
    // The event id is the name followed, for each argument, by ":" and the argument's text:
    // ("AnimalMerge", {"3"}) reports AnimalMerge:3.
    static void TrackCustomEvent(std::string_view eventName, const std::vector<std::string>& args);
    // An event whose id is already complete.
    static void Design(std::string_view eventId);
};

}  // namespace game
