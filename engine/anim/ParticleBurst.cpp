/*
 * Simulates short-lived particles and turns them into draw items. Play appends them, Update ages,
 * moves and removes them, and AppendDrawItems places the survivors in the window through the node.
 * Play asks for the first frame and Update renews the request while particles remain, so the
 * demand ends with the last one.
 */
#include "engine/anim/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Motion.h"
#include "engine/assets/SpriteStore.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiResources.h"
#include "engine/ui/UiRevision.h"

namespace engine {

ParticleBurst::ParticleBurst() {
    SetRaycastTarget(false);
}

// The sprite lookup starts afresh, and random_ takes a new seed, so a copy sprays differently from
// its source.
ParticleBurst::ParticleBurst(const ParticleBurst& other)
    : CopyableComponent<ParticleBurst, Graphic>(other), settings_(other.settings_) {}

// Particles in flight keep their velocity and lifetime but take the new gravity, size, fade and
// sprite at once.
void ParticleBurst::SetSettings(const ParticleSettings& settings) {
    settings_ = settings;
    spriteLookedUp_ = false;
    UiRevision::BumpPaint();
}

void ParticleBurst::Play() {
    if (Motion::Reduced()) return;
    const ParticleSettings& s = settings_;
    for (int i = 0; i < s.count; ++i) {
        // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
        const float degrees = s.direction + Between(-s.spread / 2.0f, s.spread / 2.0f);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float speed = Between(s.speedMin, s.speedMax);
        Particle particle;
        particle.velocity = {std::cos(radians) * speed, std::sin(radians) * speed, 0.0f};
        particle.lifetime = Between(s.lifetimeMin, s.lifetimeMax);
        particles_.push_back(particle);
    }
    if (s.count > 0) {
        UiRevision::BumpPaint();
        FrameDemand::EveryFrame();
    }
}

void ParticleBurst::Stop() {
    if (particles_.empty()) return;
    particles_.clear();
    UiRevision::BumpPaint();
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    const float dt = Time::deltaTime();
    for (Particle& particle : particles_) {
        particle.age += dt;
        // Velocity changes before position: at 300 up, gravity 600 and a 0.1 second frame, it
        // drops to 240 and the particle rises 24.
        particle.velocity.y -= settings_.gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
        particle.alpha = settings_.fadeOut && particle.lifetime > 0.0f
                             ? std::clamp(1.0f - particle.age / particle.lifetime, 0.0f, 1.0f)
                             : 1.0f;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Needed even when the last particle has just gone, so that it is cleared from the screen.
    UiRevision::BumpPaint();  // particles are drawn where they are now
    if (!particles_.empty()) FrameDemand::EveryFrame();
}

// The count rises before use and unsigned arithmetic wraps, so seeds depend only on the order in
// which bursts are constructed.
std::uint32_t ParticleBurst::NextSeed() {
    static std::uint32_t made = 0;
    return 20240611u + 7919u * ++made;
}

void ParticleBurst::AppendDrawItems(const UiNode& node, const GraphicPaint& paint,
                                    std::vector<DrawItem>& out) {
    const std::optional<Sprite>& sprite = SpriteToDraw();
    const float half = settings_.size / 2.0f;
    for (const Particle& particle : particles_) {
        Color own = color();
        // The particle's fade scales the graphic's own alpha: 200 at 0.75 gives 150.
        own.a = static_cast<std::uint8_t>(std::lround(own.a * particle.alpha));
        const Color c = PaintedColor(own, paint, node.alpha);
        if (c.a == 0) continue;
        const Rect local{particle.position.x - half, particle.position.y - half, settings_.size,
                         settings_.size};
        const WindowPlacement at = PlaceInWindow(node, local, paint.offset);
        if (sprite && sprite->image) {
            out.push_back(
                SpriteItem{sprite->image, sprite->source, at.box, c, at.rotation, at.pivot});
        } else {
            out.push_back(FillItem{at.box, c, at.rotation, at.pivot});
        }
    }
}

const std::optional<Sprite>& ParticleBurst::SpriteToDraw() {
    if (spriteLookedUp_) return sprite_;
    // Set before the lookup, so a missing sprite is searched for and logged once, not at every
    // draw; SetSettings clears it.
    spriteLookedUp_ = true;
    sprite_.reset();
    if (settings_.sprite.empty()) return sprite_;
    if (SpriteStore* store = UiResources::sprites()) sprite_ = store->Find(settings_.sprite);
    if (!sprite_)
        Log::Warning("PARTICLES: no sprite \"" + settings_.sprite +
                     "\"; the particles are drawn as squares");
    return sprite_;
}

float ParticleBurst::Between(float low, float high) {
    // The distribution needs low <= high; an equal or reversed range gives low and takes no random
    // number.
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, high)(random_);
}

}  // namespace engine
