/*
 * Checks that a texture cache follows the lifetime of its images, using a software renderer on an
 * 8x8 surface so that no window is needed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

TEST(TextureCacheTest, KeepsOneTexturePerLiveImage) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    {
        // The inner block ends the cache before its renderer is destroyed, because textures belong
        // to the renderer.
        TextureCache cache(renderer);
        auto kept = Image::Create(2, 2);
        auto dropped = Image::Create(2, 2);
        SDL_Texture* texture = cache.Get(kept);
        ASSERT_TRUE(texture);
        EXPECT_EQ(cache.Get(kept), texture);
        EXPECT_TRUE(cache.Get(dropped));
        EXPECT_EQ(cache.Size(), 2u);
        // The cache must not keep the image alive, or DropExpired would find nothing to drop.
        dropped.reset();
        cache.DropExpired();
        EXPECT_EQ(cache.Size(), 1u);
        EXPECT_EQ(cache.Get(nullptr), nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace engine
