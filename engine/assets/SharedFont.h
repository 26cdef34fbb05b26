#pragma once
// A font file opened once for every pixel size drawn from it. FreeType's face and SDL_ttf's
// shaping state take over a megabyte for a CJK font, and each size used to open its own.
#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SharedFont {
public:
    // The face `faceIndex` of the file, open while anyone holds it; none (the reason in
    // TTF_GetError) when it cannot be opened. SDL_ttf must be started.
    static std::shared_ptr<SharedFont> Open(const std::string& path, int faceIndex, int pixelSize);
    ~SharedFont();
    SharedFont(const SharedFont&) = delete;
    SharedFont& operator=(const SharedFont&) = delete;

    // The font set to the size; every use goes through here, since others change it.
    TTF_Font* At(int pixelSize);

private:
    SharedFont(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

    TTF_Font* font_;
    int pixelSize_;
};

}  // namespace engine
