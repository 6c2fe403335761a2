#include "ui/BarGrowAnimator.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"

using engine::GameObject;

namespace {

GameObject* BuildNotice() {
    GameObject* root = GameObject::CreateUI("NoticePlate");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(1100);
    auto* notice = root->AddComponent<BarGrowAnimator>();
    notice->fader = root->AddComponent<engine::CanvasGroup>();
    notice->fader->SetBlocksRaycasts(false);
    notice->fader->SetAlpha(0);

    GameObject* plate = GameObject::CreateUI("Plate", &root->transform());
    notice->plateRect = plate->rectTransform();
    notice->plateRect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 140}, {BarGrowAnimator::PlateWidth, 80});
    notice->plate = plate->AddComponent<engine::Image>();
    notice->plate->SetCornerRadius(14);
    notice->plate->SetRaycastTarget(false);
    notice->plate->SetColor(notice->infoColour);

    GameObject* label = GameObject::CreateUI("Label", &plate->transform());
    label->rectTransform()->Stretch(16);
    notice->label = label->AddComponent<engine::Text>();
    notice->label->SetFontSize(22);
    notice->label->SetAlignment(engine::TextAnchor::MiddleCenter);
    notice->label->SetColor(engine::Color::white());
    notice->label->SetRaycastTarget(false);
    return root;
}

const bool registered = (BarGrowAnimator::RegisterPrefab(), true);

}  // namespace

void BarGrowAnimator::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildNotice); }

void BarGrowAnimator::Start(const std::string& text) {
    if (label) label->SetText(text);
    Present();
}

void BarGrowAnimator::StartWithValue(int newKind, int messageId) {
    kind = newKind;
    const auto* manager = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager);
    if (label)
        label->SetText(manager && messageId >= 0 && messageId < GameConstants::MessageCount
                           ? manager->messageTexts[static_cast<size_t>(messageId)]
                           : std::string());
    Present();
}

void BarGrowAnimator::StartWithValueAndScale(int newKind, int messageId, float newHoldTime) {
    holdTime = newHoldTime;
    StartWithValue(newKind, messageId);
}

void BarGrowAnimator::Present() {
    if (plate) plate->SetColor(kind != 0 ? warningColour : infoColour);
    // The label is inset 16 units inside the plate, so its width is the plate's less 32.
    if (plateRect && label) plateRect->SetSizeDelta({PlateWidth, label->preferredHeight() + 40});
    StopCoroutine(FadeRoutine);
    StartCoroutine(Fade(), std::string(FadeRoutine));
}

engine::Coroutine BarGrowAnimator::Fade() {
    for (int i = 1; i <= 10; ++i) {
        if (fader) fader->SetAlpha(static_cast<float>(i) / 10.0f);
        co_await engine::WaitForSeconds{0.01f};
    }
    co_await engine::WaitForSeconds{holdTime};
    for (int i = 10; i >= 1; --i) {
        if (fader) fader->SetAlpha(static_cast<float>(i) / 10.0f);
        co_await engine::WaitForSeconds{0.01f};
    }
    GameObject::Destroy(&gameObject());
}

void BarGrowAnimator::Close() {
    StopAllCoroutines();
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& BarGrowAnimator::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<BarGrowAnimator>()
                                                  .Include(Behaviour::Messages())
                                                  .On(std::string(CloseMessage), &BarGrowAnimator::Close);
    return table;
}
