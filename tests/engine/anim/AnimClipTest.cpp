/*
 * Checks how a track interpolates between its keys and how a clip derives its length, using
 * samples worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimClip.h"

namespace {

using engine::AnimTrack;
using engine::Vec3;

TEST(AnimClipTest, ATrackHoldsItsEndKeysAndBlendsBetweenThem) {
    AnimTrack track;
    track.AddKey(0.5f, {2, 0, 0});
    track.AddKey(0.0f, {0, 0, 0});  // out of order: kept sorted
    track.AddKey(1.0f, {2, 4, 0});
    struct Case {
        float time;
        Vec3 expected;
    };
    // Times outside the keys give the nearest end key. Between keys the blend is linear: 0.25 is
    // halfway from 0 to 0.5, giving x = 1, and 0.75 is halfway through the second segment, giving
    // y = 2.
    for (const Case& c : std::vector<Case>{{-1.0f, {0, 0, 0}},
                                           {0.25f, {1, 0, 0}},
                                           {0.5f, {2, 0, 0}},
                                           {0.75f, {2, 2, 0}},
                                           {3.0f, {2, 4, 0}}}) {
        EXPECT_EQ(track.Sample(c.time), c.expected) << "at " << c.time;
    }
}

TEST(AnimClipTest, TheEaseShapesEachSegment) {
    AnimTrack track;
    track.ease = engine::Ease::InQuad;
    track.AddKey(0.0f, {0, 0, 0});
    track.AddKey(1.0f, {4, 0, 0});
    track.AddKey(2.0f, {0, 0, 0});
    // The ease restarts in each segment: halfway, InQuad gives 0.25, so 0 to 4 reaches 1 and 4 to
    // 0 reaches 3.
    EXPECT_FLOAT_EQ(track.Sample(0.5f).x, 1.0f);
    EXPECT_FLOAT_EQ(track.Sample(1.5f).x, 3.0f);
}

TEST(AnimClipTest, AClipLastsUntilItsLatestKey) {
    engine::AnimClip clip;
    EXPECT_EQ(clip.Length(), 0.0f);
    clip.tracks.resize(2);
    clip.tracks[0].AddKey(0.3f, {});
    clip.tracks[1].AddKey(0.0f, {});
    clip.tracks[1].AddKey(0.5f, {});
    // The latest key counts across tracks: 0.5 on the second beats 0.3 on the first.
    EXPECT_EQ(clip.Length(), 0.5f);
}

}  // namespace
