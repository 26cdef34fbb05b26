#pragma once
// What the page (web/index.html) and the game tell each other: the page reports it was hidden
// or shown, asks for the frame figures and where a control is (for its tests); the game
// reports that it has quit.
namespace engine {

class Host;

class BrowserPage {
public:
    static void Attach(Host& host);
    static void FrameTook(double milliseconds);
    static void GameExited(int exitCode);
};

}  // namespace engine
