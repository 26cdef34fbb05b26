#include "engine/anim/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/UiRevision.h"

namespace engine {

ParticleBurst::ParticleBurst(const ParticleBurst& other)
    : CopyableComponent<ParticleBurst>(other), settings_(other.settings_) {}

void ParticleBurst::Play() {
    const ParticleSettings& s = settings_;
    for (int i = 0; i < s.count; ++i) {
        const float degrees = s.direction + Between(-s.spread / 2.0f, s.spread / 2.0f);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float speed = Between(s.speedMin, s.speedMax);
        Particle particle;
        particle.velocity = {std::cos(radians) * speed, std::sin(radians) * speed, 0.0f};
        particle.lifetime = Between(s.lifetimeMin, s.lifetimeMax);
        particles_.push_back(particle);
    }
    if (s.count > 0) UiRevision::Bump();
}

void ParticleBurst::Stop() {
    if (particles_.empty()) return;
    particles_.clear();
    UiRevision::Bump();
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    const float dt = Time::deltaTime();
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity.y -= settings_.gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
        particle.alpha = settings_.fadeOut && particle.lifetime > 0.0f
                             ? std::clamp(1.0f - particle.age / particle.lifetime, 0.0f, 1.0f)
                             : 1.0f;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    UiRevision::Bump();  // particles are drawn where they are now
}

std::uint32_t ParticleBurst::NextSeed() {
    static std::uint32_t made = 0;
    return 20240611u + 7919u * ++made;
}

float ParticleBurst::Between(float low, float high) {
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, high)(random_);
}

}  // namespace engine
