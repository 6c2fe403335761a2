#include "ui/LocalisedText.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "ui/ScreenTexts.h"

namespace {
int GameLanguage() {
    const GameManager* gm = GameManager::instance();
    return gm ? gm->language : 0;
}
}  // namespace

engine::Text* LocalisedText::Attach(engine::Text* text, std::string_view prefix, std::string_view key) {
    if (!text) return nullptr;
    auto* localised = text->gameObject().AddComponent<LocalisedText>();
    localised->prefix = std::string(prefix);
    localised->key = std::string(key);
    localised->Show();
    return text;
}

void LocalisedText::Update() {
    if (shownLanguage_ != GameLanguage()) Show();
}

void LocalisedText::Show() {
    shownLanguage_ = GameLanguage();
    if (auto* text = gameObject().GetComponent<engine::Text>())
        text->SetText(ScreenTexts::Shared(prefix, shownLanguage_).Get(key));
}
