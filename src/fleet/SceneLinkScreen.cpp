#include "fleet/SceneLinkScreen.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/FleetLayout.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SceneNames.h"
#include "state/TextTable.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

GameObject* BuildSceneLink() {
    GameObject* root = FleetLayout::Root("SceneLinkScreen", FleetLayout::PanelOrder);
    GameObject* sheet = FleetLayout::Sheet(*root, {640, 300});
    auto* screen = root->AddComponent<SceneLinkScreen>();
    screen->messageText = FleetLayout::Label(*sheet, "Message", {0, 50}, {580, 120}, Theme::BodySize, Theme::Ink);
    engine::Button* go = FleetLayout::ButtonAt(*sheet, "GoButton", "", {176, -94}, {240, Theme::ButtonHeight});
    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    screen->goCaption = UiKit::Caption(*go);
    screen->closeCaption = UiKit::Caption(*close);
    go->onClick.AddListener(*screen, [screen] { screen->OnGoButton(); });
    close->onClick.AddListener(*screen, [screen] { screen->OnCloseButton(); });
    return root;
}

}  // namespace

void SceneLinkScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildSceneLink); }

void SceneLinkScreen::Start() {
    const auto* manager = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager);
    const TextTable table = FleetLayout::LoadTexts(TablePrefix, manager);
    const std::string airport = manager ? manager->airportStates[0].textA : std::string();
    messageText->SetText(TextTable::Insert(table.Get("message"), {airport}));
    goCaption->SetText(table.Get("go"));
    closeCaption->SetText(table.Get("close"));
}

void SceneLinkScreen::OnGoButton() { engine::SceneManager::LoadScene(SceneNames::Airport); }

void SceneLinkScreen::OnCloseButton() { GameObject::Destroy(&gameObject()); }
