#pragma once
// A one-off spray of small sprites: each Play emits `count` particles from the object's
// origin in random directions; they fly, fall under gravity and fade until their lifetime
// ends. It is a UI graphic: the draw-list builder draws every particle as the settings'
// sprite (a plain square without one) `size` units across, in the graphic's colour times the
// particle's alpha; it never catches the pointer. Every change of the particles bumps
// UiRevision, so a frame with particles in flight is drawn.
//
// Particles draw from a generator of their own, so effects never take the game's (possibly
// scripted) random numbers. They advance on game time in the object's Update, so an inactive
// object's particles wait.
//
// Template component "ParticleBurst", fields all optional:
//   { "sprite": "fx_star", "color": "#FFD700", "count": 12, "lifetime": [0.4, 0.8],
//     "speed": [150, 300], "gravity": 600, "size": 24, "direction": 90, "spread": 360,
//     "fadeOut": true }
// Ranges are [min, max] or one number; angles are degrees counter-clockwise from +x.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Vec3.h"
#include "engine/ui/Graphic.h"

namespace engine {

class FieldReader;

struct ParticleSettings {
    std::string sprite;  // a sprite store name; empty draws a plain square
    int count = 10;
    float lifetimeMin = 0.5f, lifetimeMax = 0.5f;  // seconds
    float speedMin = 100.0f, speedMax = 200.0f;    // units per second
    float gravity = 0.0f;                          // units per second², pulling towards -y
    float size = 20.0f;                            // units across
    float direction = 90.0f;  // centre of the spray, degrees counter-clockwise from +x
    float spread = 360.0f;    // width of the spray in degrees (360: every way)
    bool fadeOut = true;      // alpha from 1 to 0 over each particle's life
};

struct Particle {
    Vec3 position;  // relative to the emitting object
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 0.0f;
    float alpha = 1.0f;
};

class ParticleBurst final : public CopyableComponent<ParticleBurst, Graphic> {
public:
    ParticleBurst();
    // A copy has the settings, not the particles in flight.
    ParticleBurst(const ParticleBurst& other);

    const ParticleSettings& settings() const { return settings_; }
    void SetSettings(const ParticleSettings& settings);

    // Emits a burst; particles of earlier bursts still in flight keep flying.
    void Play();
    // Removes every particle at once.
    void Stop();
    // Some particle is still alive.
    bool isPlaying() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Reads the template fields above, before the component is on its object. Problems are
    // logged with the template ("TEMPLATE: ...") and the field in error keeps its value.
    // False when anything was skipped.
    bool ReadFields(const FieldReader& fields);

    void AppendDrawItems(const UiNode& node, const GraphicPaint& paint,
                         std::vector<DrawItem>& out) override;

protected:
    void Update() override;
    // Frames only while particles fly: a burst at rest leaves the loop asleep.
    bool SaysWhenDue() const override { return true; }

private:
    float Between(float low, float high);
    // The settings' sprite, looked up in the sprite store at the first draw after a change.
    const std::optional<Sprite>& SpriteToDraw();
    // Each burst its own sequence (so two effects side by side differ), the same every run.
    static std::uint32_t NextSeed();

    ParticleSettings settings_;
    std::optional<Sprite> sprite_;
    bool spriteLookedUp_ = false;
    std::vector<Particle> particles_;
    std::minstd_rand random_{NextSeed()};
};

}  // namespace engine
