#include "ui/SlideInPanel.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"

void SlideInPanel::Start() {
    if (content) contentHeight = content->rect().height;
    if (label) label->SetText(labelText);
    Show();
}

void SlideInPanel::Show() {
    sliding = true;
    if (panel) panel->SetActive(true);
    StopCoroutine("Slide");
    StartCoroutine(Slide(), "Slide");
}

engine::Coroutine SlideInPanel::Slide() {
    while (sliding) {
        co_await engine::WaitForSeconds{0.02f};
        if (content && content->anchoredPosition().y < contentHeight - Travel)
            content->SetAnchoredPosition(content->anchoredPosition() + engine::Vector2{0, speed});
        else
            sliding = false;
    }
}

void SlideInPanel::Close() {
    if (GameManager* gm = GameManager::instance()) gm->PlaySound(SoundId::Close);
    sliding = false;
    StopCoroutine("Slide");
    engine::GameObject::Destroy(panel ? panel : &gameObject());
}

const engine::MessageTable& SlideInPanel::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<SlideInPanel>()
                                                  .Include(Behaviour::Messages())
                                                  .On("Show", &SlideInPanel::Show)
                                                  .On("Close", &SlideInPanel::Close);
    return table;
}
