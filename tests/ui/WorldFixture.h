#pragma once

#include <string>

#include "app/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "engine/UiScript.h"
#include "state/GameManager.h"
#include "state/SceneNames.h"
#include "state/StateTest.h"
#include "ui/CompanyStatusBar.h"
#include "ui/GameHud.h"
#include "ui/HudSwitcher.h"
#include "ui/TitleFlow.h"

// The game as it boots, with the standard game started from the title: the
// world and HUD scenes running on the real assets, headless.
class WorldTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        TitleFlow::ResetForTests();
        velmora::app::GameScenes::RegisterAll();
        engine::Random::SeedForTests(21);
    }

    static void Step(int frames = 1) { engine::UiHarness::Step(frames); }

    // Boots into the title; the information screen of a first launch is closed, as a player does.
    GameManager& BootToTitle() {
        velmora::app::GameScenes::Boot();
        Step(100);
        if (engine::UiHarness::Find("InformationScreen")) {
            EXPECT_TRUE(engine::UiHarness::Click("InformationScreen/Sheet/CloseButton"));
            Step();
        }
        return *GameManager::instance();
    }

    // The new-game pages with their defaults: every airport, the first home
    // airport the lists offer, the name and the first emblem; the world then
    // offers the tutorial, which the player declines unless `tutorial`.
    static void WalkThroughSetup(const std::string& name = "Velmora Air", bool tutorial = false) {
        EXPECT_TRUE(engine::UiHarness::Click("NewGameSetupPanel/Sheet/NextButton"));
        Step(3);
        EXPECT_TRUE(engine::UiHarness::Click("AirportFilterScreen/Window/All"));
        EXPECT_TRUE(engine::UiHarness::Click("AirportFilterScreen/Window/Confirm"));
        Step(3);
        EXPECT_TRUE(engine::UiHarness::Click("HomeAirportPicker/Card/NextButton"));
        Step(3);
        engine::GameObject* field = engine::UiHarness::Find("AirlineSetupScreen/Sheet/NameField");
        EXPECT_NE(field, nullptr);
        if (field) field->GetComponent<engine::InputField>()->SetText(name);
        EXPECT_TRUE(engine::UiHarness::Click("AirlineSetupScreen/Sheet/LogoButton"));
        Step(3);
        EXPECT_TRUE(engine::UiHarness::Click("EmblemPicker/Sheet/Grid/Viewport/Content/1"));
        Step(2);
        EXPECT_TRUE(engine::UiHarness::Click("AirlineSetupScreen/Sheet/ConfirmButton"));
        Step(3);
        if (!tutorial) {
            EXPECT_TRUE(engine::UiHarness::Click(SkipTutorialPath));
            Step(2);
        }
    }
    static constexpr std::string_view SkipTutorialPath = "Tutorial/Intro/Card/Choices/SkipButton";

    // Title, New game and the setup's defaults: returns once the world and the HUD have started.
    GameManager& NewStandardGame(bool tutorial = false) {
        GameManager& gm = BootToTitle();
        EXPECT_TRUE(engine::UiHarness::Click("TitleScreen/MainPanel/NewGameButton"));
        Step(2);
        WalkThroughSetup("Velmora Air", tutorial);
        EXPECT_TRUE(engine::SceneManager::IsLoaded(SceneNames::World));
        EXPECT_TRUE(engine::SceneManager::IsLoaded(SceneNames::Hud));
        return gm;
    }

    // Next month, Yes, and the frames of the month turn: the month window is up after it.
    static bool EndTheMonth() {
        if (!ClickText("Next month")) return false;
        Step(1);
        if (!ClickText("Yes")) return false;
        Step(120);
        return true;
    }

    static GameHud& Hud() { return *GameHud::instance(); }
    static CompanyStatusBar& Bar() { return *CompanyStatusBar::instance(); }

    // Presses the button showing exactly this text, as the pointer would.
    static bool ClickText(const std::string& text) {
        engine::GameObject* target = engine::UiScript::FindInteractableByText(text);
        return target && engine::UiHarness::Click(*target);
    }
    static bool Shown(const std::string& text) {
        for (const std::string& t : engine::UiScript::ShownTexts())
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
};
