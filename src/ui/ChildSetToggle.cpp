#include "ui/ChildSetToggle.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TweenKit.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/TutorialHooks.h"

namespace {

void RotateTo(engine::GameObject& card, engine::Vector3 euler, std::string_view onComplete) {
    engine::TweenKit::LaunchFromState(
        &card, engine::TweenKit::ArgsToHashtable({"rotation", euler, "time", ChildSetToggle::QuarterSeconds, "islocal",
                                                  true, "easetype", "linear", "oncomplete", std::string(onComplete)}));
}

}  // namespace

void ChildSetToggle::Start() { manager = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager); }

void ChildSetToggle::Flip() {
    if (face != 0) return;
    if (manager) manager->PlaySound(SoundId::Press);
    RotateTo(gameObject(), {0, 90, 0}, TurnMessage);
}

void ChildSetToggle::FlipWithTutorial() {
    if (face != 0) return;
    Flip();
    if (TutorialHooks::OnEvent(manager, TutorialEvent::CardFlipped)) ButtonLook::Enable(button);
}

void ChildSetToggle::Turn() {
    const bool frontUp = front && front->activeSelf();
    RotateTo(gameObject(), frontUp ? engine::Vector3{0, 180, 0} : engine::Vector3{0, 0, 0}, ToggleFaceMessage);
    if (front) front->SetActive(!front->activeSelf());
    if (back) back->SetActive(!back->activeSelf());
}

void ChildSetToggle::ToggleFace() { face = face <= 0 ? face + 1 : 0; }

const engine::MessageTable& ChildSetToggle::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<ChildSetToggle>()
                                                  .Include(Behaviour::Messages())
                                                  .On("Flip", &ChildSetToggle::Flip)
                                                  .On("FlipWithTutorial", &ChildSetToggle::FlipWithTutorial)
                                                  .On(std::string(TurnMessage), &ChildSetToggle::Turn)
                                                  .On(std::string(ToggleFaceMessage), &ChildSetToggle::ToggleFace);
    return table;
}
