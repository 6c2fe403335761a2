#pragma once

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"

namespace engine {

// On an effect with a particle emitter: Begin plays it (with the emitters of
// its children) and removes the effect's object once the emitter's duration
// has passed in game time. Without Begin the effect stays; without an emitter
// Begin does nothing.
class ParticleAutoDestroy : public Behaviour {
public:
    float lifetime = 0;
    // Called by whoever placed the effect.
    void Begin();
    const MessageTable& Messages() const override;

private:
    Coroutine DestroyAfterLifetime();
};

}  // namespace engine
