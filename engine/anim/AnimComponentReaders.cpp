/*
 * Ties three template component names to the code that fills each from its fields: Animator and
 * ParticleBurst through their ReadFields methods, IdleMotion through a reader function passed
 * directly.
 */
#include "engine/anim/AnimComponentReaders.h"

#include "engine/anim/Animator.h"
#include "engine/anim/IdleMotion.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/ui/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentRegistry::Register<Animator>(
        "Animator", [](Animator& a, const FieldReader& f) { a.ReadFields(f); });
    ComponentRegistry::Register<ParticleBurst>(
        "ParticleBurst", [](ParticleBurst& p, const FieldReader& f) { p.ReadFields(f); });
    ComponentRegistry::Register<IdleMotion>("IdleMotion", IdleMotion::Read);
}

}  // namespace engine
