#pragma once
// Registers the animation components with ComponentRegistry under "Animator" and
// "ParticleBurst", each reading its template fields (Animator.h, ParticleBurst.h).
namespace engine {

void RegisterAnimComponents();

}  // namespace engine
