#pragma once
// The platform's in-app rating dialog. A phone build installs a bridge that hands over to the
// platform's rating plug-in; without one, the desktop bridge answers.
namespace engine {

class RatingBridge {
public:
    virtual ~RatingBridge() = default;

    // Asks the platform to show its rating dialog. Nothing comes back.
    virtual void ShowRate() = 0;

    // The installed bridge, or the desktop one.
    static RatingBridge& Current();
    // nullptr restores the desktop bridge. Not owned.
    static void Install(RatingBridge* bridge);
};

}  // namespace engine
