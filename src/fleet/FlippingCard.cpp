#include "fleet/FlippingCard.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/TweenKit.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"

using engine::TweenKit;

void FlippingCard::Start() {
    manager = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager);
    cardTransform = &transform();
    lock = 0;
}

bool FlippingCard::FrontShown() const { return frontFace && frontFace->activeSelf(); }

void FlippingCard::ShowFront() {
    for (engine::HashTween* running : TweenKit::TweensOf(&gameObject())) {
        engine::Tween::KillTweensOf(*running);
        engine::GameObject::Destroy(running);
    }
    transform().SetLocalEulerAngles({0, 0, 0});
    if (frontFace) frontFace->SetActive(true);
    if (backFace) backFace->SetActive(false);
}

void FlippingCard::Flip() {
    if (lock != 0) return;
    if (manager) manager->PlaySound(SoundId::Press);
    TweenKit::LaunchFromState(&gameObject(),
                              TweenKit::ArgsToHashtable({"rotation", engine::Vector3{0, 90, 0}, "time", HalfFlipSeconds,
                                                         "islocal", true, "oncomplete",
                                                         std::string(SecondHalfMessage)}));
}

void FlippingCard::FlipSecondHalf() {
    const float end = FrontShown() ? 180.0f : 0.0f;
    TweenKit::LaunchFromState(&gameObject(), TweenKit::ArgsToHashtable({"rotation", engine::Vector3{0, end, 0}, "time",
                                                                        HalfFlipSeconds, "islocal", true}));
    if (frontFace) frontFace->SetActive(!frontFace->activeSelf());
    if (backFace) backFace->SetActive(!backFace->activeSelf());
}

const engine::MessageTable& FlippingCard::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<FlippingCard>()
                                                  .Include(Behaviour::Messages())
                                                  .On(std::string(SecondHalfMessage), &FlippingCard::FlipSecondHalf)
                                                  .On("Flip", &FlippingCard::Flip)
                                                  .On("ToggleLock", &FlippingCard::ToggleLock);
    return table;
}
