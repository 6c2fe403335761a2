#include "ui/AnimatorTriggerSender.h"

#include "engine/Animator.h"

void AnimatorTriggerSender::Start() { animator = GetComponent<engine::Animator>(); }

void AnimatorTriggerSender::FireFirst() {
    if (animator) animator->SetTrigger(FirstTrigger);
}

void AnimatorTriggerSender::FireSecond() {
    if (animator) animator->SetTrigger(SecondTrigger);
}

const engine::MessageTable& AnimatorTriggerSender::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<AnimatorTriggerSender>()
                                                  .Include(Behaviour::Messages())
                                                  .On("FireFirst", &AnimatorTriggerSender::FireFirst)
                                                  .On("FireSecond", &AnimatorTriggerSender::FireSecond);
    return table;
}
