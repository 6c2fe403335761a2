#include "engine/ParticleAutoDestroy.h"

#include "engine/GameObject.h"
#include "engine/ParticleEmitter.h"
#include "engine/Time.h"

namespace engine {

const MessageTable& ParticleAutoDestroy::Messages() const {
    static const MessageTable table =
        MessageTable::For<ParticleAutoDestroy>().On("DestroyAfterLifetime", &ParticleAutoDestroy::DestroyAfterLifetime);
    return table;
}

void ParticleAutoDestroy::Begin() {
    auto* emitter = GetComponent<ParticleEmitter>();
    if (!emitter) return;
    lifetime = emitter->settings.duration;
    const auto play = [](auto& self, GameObject& o) -> void {
        for (auto* e : o.GetComponents<ParticleEmitter>()) e->Play();
        for (int i = 0; i < o.transform().childCount(); ++i) self(self, o.transform().GetChild(i)->gameObject());
    };
    play(play, gameObject());
    StartCoroutine("DestroyAfterLifetime");
}

Coroutine ParticleAutoDestroy::DestroyAfterLifetime() {
    co_await WaitForSeconds{lifetime};
    GameObject::Destroy(&gameObject());
}

}  // namespace engine
