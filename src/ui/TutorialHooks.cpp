#include "ui/TutorialHooks.h"

#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"

bool TutorialHooks::OnEvent(GameManager* gm, TutorialEvent event, int32_t messageId) {
    if (!gm) return false;
    const TutorialStep::Trigger* trigger = TutorialSteps::WaitingFor(*gm, event, messageId);
    if (!trigger) return false;
    switch (trigger->move) {
        case TutorialMove::Advance:
            gm->PlaySound(SoundId::Press);
            gm->tutorialStep += 1;
            break;
        case TutorialMove::SkipAdvance:
            gm->PlaySound(SoundId::Press);
            gm->tutorialStep += 2;
            break;
    }
    GlobalRegistry::Send(GlobalRegistry::tutorial, ShowStepMessage);
    return true;
}

bool TutorialHooks::Waits(const GameManager* gm, TutorialEvent event) {
    return gm && TutorialSteps::Waits(*gm, event);
}

bool TutorialHooks::Usable(const GameManager* gm, TutorialLock lock) {
    return !gm || TutorialSteps::Usable(*gm, lock);
}
