#include "ui/LanguagePicker.h"

#include <fmt/format.h>

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/SettingsScreen.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 SheetSize{900, 470};
constexpr int Columns = 4;
constexpr float ButtonWidth = (SheetSize.x - 2 * Theme::Margin - (Columns - 1) * Theme::Gap) / Columns;

GameObject* BuildLanguagePicker() {
    DialogFrame::Frame f = DialogFrame::Window("LanguagePicker", SheetSize);
    auto* picker = f.root->AddComponent<LanguagePicker>();
    picker->heading = f.heading;
    for (int i = 0; i < LanguagePicker::LanguageCount; ++i) {
        const float x = Theme::Margin + static_cast<float>(i % Columns) * (ButtonWidth + Theme::Gap);
        const float y = 90 + static_cast<float>(i / Columns) * (Theme::ButtonHeight + Theme::Gap);
        engine::Button* b = DialogFrame::Choice(*f.sheet, fmt::format("Language{}", i), {x, y}, ButtonWidth);
        b->gameObject().rectTransform()->SetSizeDelta({ButtonWidth, Theme::ButtonHeight});
        b->onClick.AddListener(*picker, [picker, i] { picker->Select(i); });
        picker->languageButtons[static_cast<size_t>(i)] = b;
    }
    const float textTop = 90 + 2 * (Theme::ButtonHeight + Theme::Gap) + Theme::Gap;
    const float textWidth = SheetSize.x - 2 * Theme::Margin;
    picker->nameLabel = DialogFrame::Label(*f.sheet, "Name", {Theme::Margin, textTop}, {textWidth, 52},
                                           Theme::HeadingSize, Theme::Ink);
    picker->nameLabel->SetFontStyle(engine::FontStyle::Bold);
    picker->noteLabel = DialogFrame::Label(*f.sheet, "Note", {Theme::Margin, textTop + 56}, {textWidth, 60},
                                           Theme::BodySize, Theme::Ink);
    const float buttonY = SheetSize.y - Theme::Margin - Theme::ButtonHeight;
    engine::Button* cancel = DialogFrame::WayOut(*f.sheet, "CancelButton");
    cancel->onClick.AddListener(*picker, [picker] { picker->Cancel(); });
    picker->cancelObject = &cancel->gameObject();
    picker->okButton = DialogFrame::Action(*f.sheet, "OkButton", {SheetSize.x - Theme::Margin - 240, buttonY},
                                           {240, Theme::ButtonHeight}, Theme::Teal);
    picker->okButton->onClick.AddListener(*picker, [picker] { picker->Choose(); });
    return f.root;
}

}  // namespace

void LanguagePicker::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildLanguagePicker); }

bool LanguagePicker::InTitleScenes() {
    const std::string scene = SceneNames::Active();
    return scene == SceneNames::Title || scene == SceneNames::NewGame;
}

bool LanguagePicker::HasOwnTexts(int language) {
    // The message table stands for the rest: a language that has it has its screens' tables too.
    try {
        TextTable(SettingsScreen::TextsAsset, fmt::format("Messages{}", language));
        return true;
    } catch (const TextTableError&) {
        return false;
    }
}

void LanguagePicker::Start() {
    if (!manager) FindManager();
    if (!manager) {
        engine::Debug::LogError("language picker: no world state");
        return;
    }
    try {
        names.emplace(SettingsScreen::TextsAsset, NamesTable);
    } catch (const TextTableError& error) {
        engine::Debug::LogError(fmt::format("language picker: {}", error.what()));
    }
    for (int i = 0; i < LanguageCount; ++i) ownTexts_[static_cast<size_t>(i)] = HasOwnTexts(i);
    if (cancelObject && InTitleScenes()) cancelObject->SetActive(false);
    if (const auto texts = TextTable::ForLanguage(SettingsScreen::TextsAsset, SettingsScreen::TablePrefix, manager->language)) {
        if (cancelObject)
            if (auto* b = cancelObject->GetComponent<engine::Button>()) UiKit::Caption(*b)->SetText(texts->Get("cancel"));
        if (okButton) UiKit::Caption(*okButton)->SetText(texts->Get("ok"));
        if (heading) heading->SetText(texts->Get("language"));
    }
    if (names)
        for (int i = 0; i < LanguageCount; ++i)
            if (engine::Button* b = languageButtons[static_cast<size_t>(i)])
                UiKit::Caption(*b)->SetText(names->Get(fmt::format("{}{}", NamePrefix, i)));
    chosen = manager->language;
    Refresh();
}

void LanguagePicker::Update() {
    if (const auto key = DialogFrame::KeyPressed(*this); key == DialogFrame::Key::Confirm) {
        if (okButton && okButton->IsInteractable()) Choose();
    } else if (key == DialogFrame::Key::Cancel) {
        Cancel();
    }
}

void LanguagePicker::Refresh() {
    if (names) {
        if (nameLabel) nameLabel->SetText(names->Get(fmt::format("{}{}", NamePrefix, chosen)));
        const bool own = chosen >= 0 && chosen < LanguageCount && ownTexts_[static_cast<size_t>(chosen)];
        if (noteLabel)
            noteLabel->SetText(own ? names->Get(fmt::format("{}{}", NotePrefix, chosen)) : names->Get(FallbackNoteKey));
    }
    for (int i = 0; i < LanguageCount; ++i) {
        DialogFrame::PaintChoice(languageButtons[static_cast<size_t>(i)], i == chosen);
    }
    if (!manager) return;
    ButtonLook::Set(okButton, InTitleScenes() || chosen != manager->language);
}

void LanguagePicker::Select(int index) {
    if (index == chosen || index < 0 || index >= LanguageCount) return;
    if (manager) manager->PlaySound(SoundId::Press);
    chosen = index;
    Refresh();
}

void LanguagePicker::Cancel() {
    if (InTitleScenes()) return;
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

void LanguagePicker::Choose() {
    if (!manager) return;
    manager->language = chosen;
    engine::PlayerPrefs::SetInt(PrefKey::Language, chosen);
    engine::PlayerPrefs::Save();
    if (!manager->LoadLocalisedTables()) engine::Debug::LogError("language picker: the texts could not be loaded");
    if (!InTitleScenes()) {
        GlobalRegistry::Send(GlobalRegistry::gameHud, "ApplyLanguage");
        GlobalRegistry::Send(GlobalRegistry::globeMap, "UpdateAirportCaption");
        GlobalRegistry::Send(GlobalRegistry::mapCamera, "RefreshLabels");
    } else if (GameObject* root = GameObject::Find(TitleRootName)) {
        root->SendMessage(TitleRefreshMessage, engine::SendMessageOptions::DontRequireReceiver);
    }
    manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

void LanguagePicker::LogPress() { engine::Debug::Log("language picker: button pressed"); }

const engine::MessageTable& LanguagePicker::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<LanguagePicker>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Select", &LanguagePicker::Select)
                                                  .On("Cancel", &LanguagePicker::Cancel)
                                                  .On("Choose", &LanguagePicker::Choose)
                                                  .On("LogPress", &LanguagePicker::LogPress);
    return table;
}
