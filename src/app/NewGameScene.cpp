/*
 * Builds the root object of the setup scene and leads the player through its pages, holding one at
 * a time in `page`. The flow opens the first page on Start, and the first three pages each get an
 * `onConfirm` callback that replaces them with the next. The last page has no callback: it answers
 * with a message, which the flow's message table routes to the handler that starts the game. A
 * page that cannot be opened ends the chain there, since nothing is left to call the next step.
 */
#include "app/NewGameScene.h"

#include <string>

#include "company/AirlineSetupScreen.h"
#include "company/HomeAirportPicker.h"
#include "company/NewGameSetupPanel.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "map/AirportFilterScreen.h"
#include "map/GlobeMap.h"
#include "state/GameManager.h"
#include "ui/Theme.h"
#include "ui/TitleFlow.h"
#include "ui/UiKit.h"

namespace velmora::app {

namespace {

using engine::GameObject;

GameObject* Open(std::string_view path) {
    auto prefab = engine::Resources::LoadPrefab(path);
    return prefab ? engine::Instantiate(*prefab) : nullptr;
}

// The scene's interface root: it leads from one page to the next and hears
// the airline setup's confirm.
class NewGameFlow : public engine::Behaviour {
public:
    engine::Handle<GameObject> page;

    void Start() override {
        if (GameManager* gm = GameManager::instance()) gm->PlayMusic();
        ShowPanel();
    }

    void ShowPanel() {
        GameObject* panel = Replace(NewGameSetupPanel::PrefabPath);
        if (auto* screen = panel ? panel->GetComponent<NewGameSetupPanel>() : nullptr)
            screen->onConfirm = [this] { ShowFilter(); };
    }

    void ShowFilter() {
        GameObject* filter = Replace(AirportFilterScreen::PrefabPath);
        if (auto* screen = filter ? filter->GetComponent<AirportFilterScreen>() : nullptr)
            screen->onConfirm = [this] { ShowPicker(); };
    }

    // The globe shows the airports the filter left in play, so it is made now.
    void ShowPicker() {
        // The globe is drawn behind the interface: the scene's backdrop gives way to it.
        if (engine::Transform* backdrop = transform().Find("Background")) backdrop->gameObject().SetActive(false);
        // The globe is not stored in `page`, so replacing the picker leaves it standing behind the
        // airline setup.
        GameObject* globe = Open(GlobeMap::PrefabPath);
        GameObject* picker = Replace(HomeAirportPicker::PrefabPath);
        auto* screen = picker ? picker->GetComponent<HomeAirportPicker>() : nullptr;
        if (!screen) return;
        screen->onConfirm = [this] { ShowAirlineSetup(); };
        if (GlobeMap* map = globe ? globe->GetComponentInChildren<GlobeMap>() : nullptr)
            map->homePicker = screen->handle<engine::Behaviour>();
    }

    void ShowAirlineSetup() { Replace(AirlineSetupScreen::PrefabPath); }

    void OnSetupFinished() {
        if (TitleFlow* flow = TitleFlow::instance()) flow->StartNewGame();
    }

    const engine::MessageTable& Messages() const override {
        // Built once, on the first call, and shared by every instance; the include keeps the base
        // class's own handlers.
        static const engine::MessageTable table =
            engine::MessageTable::For<NewGameFlow>()
                .Include(Behaviour::Messages())
                .On(std::string(AirlineSetupScreen::SetupFinishedMessage), &NewGameFlow::OnSetupFinished);
        return table;
    }

private:
    GameObject* Replace(std::string_view path) {
        // On a confirm this runs inside the old page's own callback, which captures only the flow
        // and not the page.
        if (GameObject* old = page.get()) GameObject::Destroy(old);
        GameObject* next = Open(path);
        // A failed open empties the handle, so the next call finds no page to destroy.
        page = next ? next->handle() : engine::Handle<GameObject>{};
        if (!next) engine::Debug::LogError(std::string("new game: no page ") + std::string(path));
        return next;
    }
};

}  // namespace

void NewGameScene::Build() {
    GameObject* root = GameObject::CreateUI("NewGameSetup");
    root->SetTag(std::string(AirlineSetupScreen::InterfaceRootTag));
    root->AddComponent<engine::Canvas>()->SetSortingOrder(-20);
    // ShowPicker finds this node by its name to hide it; under another name it would stay active
    // when the globe opens.
    UiKit::Face(*UiKit::Node(*root, "Background"), Theme::SkyBlue, 0)->SetGradient(Theme::Teal);
    root->AddComponent<NewGameFlow>();
}

}  // namespace velmora::app
