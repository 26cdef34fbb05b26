#pragma once
// Steps TweenManager::Main() once per frame from the host, after the routines (so a tween
// started by a routine or an Update moves in the same frame) and before the frame is drawn.
namespace engine {

class Host;

// Adds the frame hook "tweens"; adding it again replaces it, so it never runs twice a frame.
void AddTweenFrameHook(Host& host);

}  // namespace engine
