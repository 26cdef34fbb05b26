/*
 * Checks particle bursts from three sides: the particles themselves, the template fields that set
 * them up, and what they ask of the drawing and the main loop. Tests put a burst on a scene
 * object, give it settings, call Play and then move the clock by hand, so ages are known. Start
 * speeds, directions and lifetimes are drawn at random within the settings, so they are checked as
 * ranges, while gravity, fading and drawing are checked as exact results. Clock and scene are
 * shared by the process and are reset around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/anim/ParticleBurst.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneUpdater.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "engine/ui/UiRevision.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Log;
using engine::ParticleBurst;
using engine::ParticleSettings;
using engine::Scene;
using engine::Time;

class ParticleBurstTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        Scene::ResetForTests();
        Time::Reset();
    }

    static void Frame(float dt) {
        Time::Advance(dt);
        engine::SceneUpdater::Update();
    }

    // The object has no canvas, which is enough for flight and lifetimes. The drawing test builds
    // its own canvas and does not use this helper.
    ParticleBurst& Burst(const ParticleSettings& settings) {
        ParticleBurst& burst = Scene::CreateGameObject("fx").AddComponent<ParticleBurst>();
        burst.SetSettings(settings);
        return burst;
    }
};

// Lifetimes run from 0.4 to 0.8 s. At 0.3 s the first burst is still whole, so the second makes
// 24. At 0.9 s the first is gone and the second, 0.6 s old, may have lost some, hence at most 12.
// At 1.2 s the second is 0.9 s old and gone too.
TEST_F(ParticleBurstTest, EachPlayEmitsItsCountAndParticlesEndWithTheirLifetimes) {
    ParticleSettings settings;
    settings.count = 12;
    settings.lifetimeMin = 0.4f;
    settings.lifetimeMax = 0.8f;
    ParticleBurst& burst = Burst(settings);
    EXPECT_FALSE(burst.isPlaying());
    burst.Play();
    // Play makes the particles itself, before any frame has run.
    ASSERT_EQ(burst.particles().size(), 12u);
    for (const auto& particle : burst.particles()) {
        EXPECT_GE(particle.lifetime, 0.4f);
        EXPECT_LE(particle.lifetime, 0.8f);
    }
    Frame(0.3f);
    burst.Play();  // a second burst joins the first
    EXPECT_EQ(burst.particles().size(), 24u);
    Frame(0.6f);  // the first burst is 0.9 s old
    EXPECT_LE(burst.particles().size(), 12u);
    for (const auto& particle : burst.particles()) EXPECT_LT(particle.age, particle.lifetime);
    Frame(0.3f);
    EXPECT_FALSE(burst.isPlaying());
}

TEST_F(ParticleBurstTest, ParticlesFlyInsideTheSprayAtTheirSpeedFallAndFade) {
    ParticleSettings settings;
    settings.count = 50;
    settings.speedMin = 100.0f;
    settings.speedMax = 200.0f;
    settings.direction = 90.0f;
    settings.spread = 60.0f;  // straight up, give or take 30 degrees
    settings.gravity = 1000.0f;
    settings.lifetimeMin = settings.lifetimeMax = 1.0f;
    ParticleBurst& burst = Burst(settings);
    burst.Play();
    for (const auto& particle : burst.particles()) {
        // Speed and angle are worked back from the velocity, so the limits below leave a little
        // room for rounding.
        const float speed = std::hypot(particle.velocity.x, particle.velocity.y);
        EXPECT_GE(speed, 100.0f - 1e-3f);
        EXPECT_LE(speed, 200.0f + 1e-3f);
        const float degrees = std::atan2(particle.velocity.y, particle.velocity.x) * 180.0f /
                              std::numbers::pi_v<float>;
        EXPECT_GE(degrees, 60.0f - 1e-3f);
        EXPECT_LE(degrees, 120.0f + 1e-3f);
    }
    // This must be a copy: the frame changes the burst's own particles, and the start velocities
    // are needed afterwards. With a lifetime of 1 s none is removed at 0.25 s, so the indexes
    // still match.
    const auto before = burst.particles();
    Frame(0.25f);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& now = burst.particles()[i];
        // Gravity takes 1000 * 0.25 = 250 off the upward speed and leaves the sideways speed
        // alone.
        EXPECT_FLOAT_EQ(now.velocity.y, before[i].velocity.y - 250.0f);
        EXPECT_FLOAT_EQ(now.velocity.x, before[i].velocity.x);
        // Sideways speed is constant, so x is speed times time whether the update moves a particle
        // before or after applying gravity. That order would change y.
        EXPECT_NEAR(now.position.x, before[i].velocity.x * 0.25f, 1e-3f);
        EXPECT_FLOAT_EQ(now.alpha, 0.75f);
    }
}

TEST_F(ParticleBurstTest, StopClearsAndEffectsLeaveTheGameRandomNumbersAlone) {
    // The scripted values wait for the next draws from the game's random numbers. Had Play drawn
    // from them, it would have used up the 7 or the 0.25 expected below.
    engine::Random::ScriptInts({7});
    engine::Random::ScriptFloats({0.25f});
    ParticleBurst& burst = Burst(ParticleSettings{});
    burst.Play();
    EXPECT_EQ(engine::Random::Range(0, 10), 7);
    EXPECT_EQ(engine::Random::Value(), 0.25f);
    burst.Stop();
    EXPECT_FALSE(burst.isPlaying());
}

TEST_F(ParticleBurstTest, FramesWithParticlesInFlightAreDrawnAgain) {
    ParticleBurst& burst = Burst(ParticleSettings{});
    std::uint64_t seen = engine::UiRevision::Current();
    burst.Play();
    EXPECT_NE(engine::UiRevision::Current(), seen);
    seen = engine::UiRevision::Current();
    Frame(0.1f);
    EXPECT_NE(engine::UiRevision::Current(), seen);
    // The burst is 1.1 s old after this frame, so the test needs default lifetimes no longer than
    // that.
    Frame(1.0f);  // the last frame removes them: drawn once more, then nothing changes
    seen = engine::UiRevision::Current();
    Frame(0.1f);
    EXPECT_EQ(engine::UiRevision::Current(), seen);
}

TEST_F(ParticleBurstTest, TheUiDrawsEachParticleAroundTheObjectInItsFadingColour) {
    engine::GameObject& canvas = engine::test::MakeCanvas();  // 1080 x 1920 window, scale 1
    engine::GameObject& fx =
        engine::test::MakeRect(canvas, "fx", engine::test::Sized({10, 10}, {100, 0}));
    ParticleSettings settings;
    settings.count = 1;
    // Without speed the particle stays at the object's centre, provided that the default gravity
    // is zero.
    settings.speedMin = settings.speedMax = 0.0f;
    settings.size = 20.0f;
    settings.lifetimeMin = settings.lifetimeMax = 1.0f;
    auto& burst = fx.AddComponent<ParticleBurst>();
    burst.SetSettings(settings);
    burst.SetColor({255, 0, 0, 255});
    // A burst lying over a button must not catch the touches meant for it.
    EXPECT_FALSE(burst.raycastTarget());
    burst.Play();
    Frame(0.5f);

    engine::UiDrawListBuilder builder;
    engine::DrawList list;
    builder.Build(list);
    std::vector<engine::FillItem> fills;
    for (const auto& item : list.items) {
        if (const auto* fill = std::get_if<engine::FillItem>(&item)) fills.push_back(*fill);
    }
    ASSERT_EQ(fills.size(), 1u);
    // The canvas centre is 540, 960. The object sits 100 to the right, and half the particle's
    // size of 20 comes off both ways, giving 630, 950. The object's own size of 10 plays no part.
    EXPECT_FLOAT_EQ(fills[0].rect.x, 540 + 100 - 10);
    EXPECT_FLOAT_EQ(fills[0].rect.y, 960 - 10);
    EXPECT_FLOAT_EQ(fills[0].rect.w, 20);
    // Halfway through its life the particle has half its alpha: 127.5, rounded up to 128.
    EXPECT_EQ(fills[0].color, (engine::Color{255, 0, 0, 128}));

    Frame(0.5f);  // gone: nothing more to draw
    // Age has now reached the lifetime of 1 s, which already removes the particle. Build must
    // still report a change, or the last picture of it would stay on screen.
    EXPECT_TRUE(builder.Build(list));
    EXPECT_TRUE(list.items.empty());
}

TEST_F(ParticleBurstTest, ReadsTemplateFieldsAndReportsTheBadOnes) {
    const auto good = nlohmann::json::parse(R"({
        "sprite": "fx_star", "color": "#FFD700", "count": 8, "lifetime": [0.4, 0.8],
        "speed": 250, "gravity": 600, "size": 24, "direction": 45, "spread": 90, "fadeOut": false })");
    ParticleBurst burst;
    EXPECT_TRUE(burst.ReadFields(engine::FieldReader(good, "fx")));
    const ParticleSettings& s = burst.settings();
    EXPECT_EQ(s.sprite, "fx_star");
    EXPECT_EQ(burst.color(), (engine::Color{255, 215, 0, 255}));
    EXPECT_EQ(s.count, 8);
    EXPECT_EQ(s.lifetimeMin, 0.4f);
    EXPECT_EQ(s.lifetimeMax, 0.8f);
    // A single number sets both ends of the range, while a pair, as for lifetime, sets them one by
    // one.
    EXPECT_EQ(s.speedMin, 250.0f);
    EXPECT_EQ(s.speedMax, 250.0f);
    EXPECT_EQ(s.gravity, 600.0f);
    EXPECT_EQ(s.size, 24.0f);
    EXPECT_EQ(s.direction, 45.0f);
    EXPECT_EQ(s.spread, 90.0f);
    EXPECT_FALSE(s.fadeOut);

    Log::StartCapture();
    const auto bad = nlohmann::json::parse(
        R"({"count": -1, "color": "gold", "speed": [300, 100], "fadeOut": 1, "gravity": 100})");
    // The same burst is read again on purpose: the values from the good fields show which ones a
    // refused field left alone.
    EXPECT_FALSE(burst.ReadFields(engine::FieldReader(bad, "fx")));
    for (const char* message :
         {"field 'count' must be from 0 to 10000", "field 'color' must be a colour",
          "field 'speed' must be a number or [min, max]",
          "field 'fadeOut' must be true or false"}) {
        EXPECT_TRUE(Log::CapturedContains(engine::LogLevel::Warning,
                                          std::string("TEMPLATE: fx: ") + message))
            << message;
    }
    EXPECT_EQ(burst.settings().count, 8);  // the bad fields keep their values, the good one is read
    EXPECT_EQ(burst.settings().speedMin, 250.0f);
    EXPECT_EQ(burst.settings().gravity, 100.0f);
}

// A burst waiting for its next Play asks the loop for no frame; one in flight asks for every
// frame until its last particle is gone.
TEST_F(ParticleBurstTest, OnlyABurstInFlightKeepsTheLoopAwake) {
    ParticleSettings settings;
    settings.lifetimeMin = settings.lifetimeMax = 0.5f;
    ParticleBurst& burst = Burst(settings);
    // Runs one frame of 0.2 s and tells whether it asked for the next one at once. BeginFrame
    // comes first so that earlier requests do not count.
    auto framesAsked = [] {
        engine::FrameDemand::BeginFrame();
        Frame(0.2f);
        return engine::FrameDemand::SecondsUntilDue() == 0.0;
    };
    EXPECT_FALSE(framesAsked());
    engine::FrameDemand::BeginFrame();
    // Play must ask for a frame by itself, since a loop that is asleep runs no update that could
    // ask for it.
    burst.Play();
    EXPECT_EQ(engine::FrameDemand::SecondsUntilDue(), 0.0);
    EXPECT_TRUE(framesAsked());
    EXPECT_TRUE(framesAsked());
    EXPECT_FALSE(framesAsked());  // 0.6 s: the particles are gone
    EXPECT_FALSE(burst.isPlaying());
}

}  // namespace
