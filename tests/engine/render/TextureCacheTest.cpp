/*
 * Checks how TextureCache ties textures to images, using a software renderer that draws into an 8
 * by 8 surface and so needs no window. One test follows entries as images die, the other follows
 * an image that grows between two calls of Get. In both, the cache sits in an inner block so that
 * it is destroyed before its renderer, and the renderer goes before its surface.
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
        TextureCache cache(renderer);
        auto kept = Image::Create(2, 2);
        auto dropped = Image::Create(2, 2);
        SDL_Texture* texture = cache.Get(kept);
        ASSERT_TRUE(texture);
        EXPECT_EQ(cache.Get(kept), texture);
        EXPECT_TRUE(cache.Get(dropped));
        EXPECT_EQ(cache.Size(), 2u);
        // The image is released here, but its entry is counted out only once DropExpired has run.
        dropped.reset();
        cache.DropExpired();
        EXPECT_EQ(cache.Size(), 1u);
        EXPECT_EQ(cache.Get(nullptr), nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A glyph page grows taller as glyphs are added: its texture is made anew at the new size.
TEST(TextureCacheTest, AnImageThatGrewIsUploadedWhole) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    {
        TextureCache cache(renderer);
        auto image = Image::Create(2, 2);
        auto paint = [&image](int x, int y, Uint32 argb) {
            const SDL_Rect at{x, y, 1, 1};
            SDL_FillRect(image->MutableSurface(), &at, argb);
            image->MarkChanged();
        };
        paint(0, 0, 0xFFFF0000);
        ASSERT_TRUE(cache.Get(image));
        ASSERT_TRUE(image->GrowTo(4));
        paint(1, 3, 0xFF00FF00);
        SDL_Texture* texture = cache.Get(image);
        ASSERT_TRUE(texture);
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        EXPECT_EQ(h, 4);
        // Without blending the texture's pixels are copied as they are, so exact colours can be
        // compared.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const SDL_Rect whole{0, 0, 2, 4};
        SDL_RenderCopy(renderer, texture, nullptr, &whole);
        // SDL may batch draw calls, so they are flushed before the surface is read.
        SDL_RenderFlush(renderer);
        const auto pixel = [target](int x, int y) {
            // The pitch is in bytes: 8 pixels of 4 bytes make 32, so a row is 8 entries and pixel
            // (1, 3) is entry 25.
            return static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x];
        };
        EXPECT_EQ(pixel(0, 0), 0xFFFF0000u);
        EXPECT_EQ(pixel(1, 3), 0xFF00FF00u);
        EXPECT_EQ(cache.Size(), 1u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace engine
