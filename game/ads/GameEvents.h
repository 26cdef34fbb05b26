#pragma once
// The analytics events the economy reports, routed into the advert and event facade.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameEvents {
public:
    // Through SDKBundle::TrackCustomEvent: the name followed, for each argument, by ":" and the
    // argument ("AnimalMerge", {"3"}) reports AnimalMerge:3.
    static void TrackCustomEvent(std::string_view eventName, const std::vector<std::string>& args);
    // An event whose id is already complete, straight to the analytics back end.
    static void Design(std::string_view eventId);
};

}  // namespace game
