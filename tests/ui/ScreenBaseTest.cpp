// Screens and their message windows: one window per screen, the delayed
// dialog, the button wiring, answers routed to the screen that asked, the
// refresh broadcast and the notice plate.
#include <gtest/gtest.h>

#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/UiHarness.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "ui/BarGrowAnimator.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::UiHarness;
using Answers = std::vector<std::pair<std::string, int>>;

namespace {

// The screens made by NewScreen note each callback in answers, as its name and the message id:
// "yes" for Yes, "extra" for the No of certain questions, "closed" for a wired Ok. The ids given
// to NewScreen are those the screen acts on, and they go into acted.
class ScreenBaseTest : public UiTest {};

TEST_F(ScreenBaseTest, FindsTheManagerByRegistryOrTag) {
    EXPECT_EQ(NewScreen("A")->manager, gm);
    // With the registry entry gone, the second screen can find the manager only by its tag.
    GlobalRegistry::gameManager.reset();
    EXPECT_EQ(NewScreen("B")->manager, gm);  // by the world-state tag
}

TEST_F(ScreenBaseTest, ASecondDialogIsDroppedAndLoggedTheDelayedOneComes03sLater) {
    auto* a = NewScreen("A");
    a->ShowMessage(3, 8);
    UiHarness::Step();
    {
        engine::LogCapture log;
        a->ShowMessage(2, 44);
        UiHarness::Step();
        EXPECT_TRUE(log.Contains("message 44 (kind 2) dropped, message 8 is still open"));
    }
    // The second message is dropped, not queued: the open window keeps id 8 and its text.
    ASSERT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(a->openPopup->messageId, 8);
    EXPECT_EQ(UiHarness::TextOf("MessagePopup/Window/Plate/Message"), gm->messageTexts[8]);

    // No of an ordinary question just closes it; the screen is not told.
    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/No"));
    UiHarness::Step();
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_TRUE(a->answers.empty());

    // No window is open now, so an empty list after 0.28 s means that the delay is still running.
    a->StartDelayedCall(2, 44);
    UiHarness::Step(8, 0.035);  // 0.28 s
    EXPECT_TRUE(OpenWindows().empty());
    UiHarness::Step(2, 0.035);  // 0.35 s
    ASSERT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(OpenWindows()[0]->kind, 2);
    EXPECT_EQ(OpenWindows()[0]->messageId, 44);

    // The routine belongs to its screen: it dies with it.
    a->CloseDialog();
    a->StartDelayedCall(1, 4);
    GameObject::Destroy(&a->gameObject());
    // 12 steps of 0.035 s make 0.42 s, well past the delay, so the window would be open by now had
    // the screen lived.
    UiHarness::Step(12, 0.035);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(ScreenBaseTest, ARefusalShowsItsMessageWithItsArgumentAndLeavesAnOpenWindowAlone) {
    auto* a = NewScreen("A");
    a->ShowRefusal(2, actions::Verdict::Refuse(MessageId::FleetFull, "7000"));
    UiHarness::Step();
    ASSERT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(OpenWindows()[0]->kind, 2);
    // The argument follows the message text after a space.
    EXPECT_EQ(UiHarness::TextOf("MessagePopup/Window/Plate/Message"), gm->messageTexts[MessageId::FleetFull] + " 7000");

    // A second refusal is dropped as any second window is, and the first keeps its argument.
    a->ShowRefusal(2, actions::Verdict::Refuse(MessageId::RouteTableFull, "5000"));
    UiHarness::Step();
    // The argument is kept on the manager, not in the window, so a dropped refusal must not write
    // its own 5000 there while the first window is still open.
    EXPECT_EQ(gm->dialogArgument, "7000");
    EXPECT_EQ(a->openPopup->messageId, MessageId::FleetFull);
}

// Points come only from the game server: without one, too few points say so
// plainly instead of offering a shop that could only answer "No network connection".
TEST_F(ScreenBaseTest, TooFewPointsOfferTheShopOnlyWithAGameServer) {
    struct Case {
        const char* server;
        int kind, message;
    };
    // Both cases raise the same refusal with kind 3. With an empty address the screen changes both
    // kind and message; with any address set it asks the question as given. The address only has
    // to be non-empty here, as no answer is pressed.
    for (const Case& c : {Case{"", DialogKind::Information, MessageId::PointsNeedOnlineService},
                          Case{"http://127.0.0.1:9/", DialogKind::Question, MessageId::AskOpenShopForPoints}}) {
        SCOPED_TRACE(c.server);
        GameManager::serverBaseUrl = c.server;
        auto* a = NewScreen("A");
        a->ShowRefusal(3, actions::Verdict::Refuse(MessageId::AskOpenShopForPoints));
        UiHarness::Step();
        ASSERT_EQ(OpenWindows().size(), 1u);
        EXPECT_EQ(OpenWindows()[0]->kind, c.kind);
        EXPECT_EQ(OpenWindows()[0]->messageId, c.message);
        EXPECT_EQ(gm->dialogMessageId, c.message);
        a->CloseDialog();
        GameObject::Destroy(&a->gameObject());
        UiHarness::Step();
    }
    // The address is static and outlives the test, and the last case leaves one in it.
    GameManager::serverBaseUrl.clear();
}

TEST_F(ScreenBaseTest, NoOf131And208GoesToOnMessageExtraYesToOnMessageYes) {
    struct Case {
        int id;
        Answers afterNo;
    };
    // Only 131 and 208 report their No; 8 and 180 stand for the questions whose No just closes the
    // window.
    const Case cases[] = {{131, {{"extra", 131}}}, {208, {{"extra", 208}}}, {8, {}}, {180, {}}};
    for (const Case& c : cases) {
        auto* s = NewScreen("Asker");
        s->ShowMessage(3, c.id);
        UiHarness::Step();
        ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/No"));
        UiHarness::Step();
        EXPECT_EQ(s->answers, c.afterNo) << c.id;
        EXPECT_TRUE(OpenWindows().empty()) << c.id;

        s->ShowMessage(3, c.id);
        UiHarness::Step();
        ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Yes"));
        UiHarness::Step();
        // Only the last answer is compared, since 131 and 208 already have their "extra" from the
        // first round.
        EXPECT_EQ(s->answers.back(), (std::pair<std::string, int>{"yes", c.id}));
        EXPECT_TRUE(OpenWindows().empty()) << "the base callback closes the window";
        GameObject::Destroy(&s->gameObject());
    }
}

TEST_F(ScreenBaseTest, OkTellsTheScreenOnlyWhenWired) {
    for (const int wire : {1, 0}) {
        auto* s = NewScreen("Informer");
        // The third argument wires the Ok button to the screen: with 1 the screen hears "closed",
        // with 0 the window closes and the screen hears nothing.
        s->ShowDialog(1, 23, wire);
        UiHarness::Step();
        ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Ok"));
        UiHarness::Step();
        EXPECT_EQ(s->answers, (wire ? Answers{{"closed", 23}} : Answers{})) << wire;
        EXPECT_TRUE(OpenWindows().empty());
        EXPECT_FALSE(s->openPopup) << "a destroyed window reads as none";
        GameObject::Destroy(&s->gameObject());
    }
}

TEST_F(ScreenBaseTest, AnAnswerReachesTheScreenThatAskedWithItsOwnIdAfterAnotherScreenAsked) {
    auto* hud = NewScreen("Hud", {131});
    auto* shop = NewScreen("Shop", {208});
    hud->ShowMessage(3, 131);
    shop->ShowMessage(3, 208);  // in the same frame: each window keeps its own id
    UiHarness::Step();
    const auto windows = OpenWindows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->messageId, 131);
    EXPECT_EQ(windows[1]->messageId, 208);
    // Both windows have the same path, and the search finds the one opened first. The manager, by
    // contrast, holds the id of the last question, 208.
    EXPECT_EQ(UiHarness::TextOf("MessagePopup/Window/Plate/Message"), gm->messageTexts[131]);
    EXPECT_EQ(gm->dialogMessageId, 208);

    // Pressed through the screen's own handle, because a click by path could not choose between
    // the two windows.
    hud->openPopup->noButton->Press();
    UiHarness::Step();
    EXPECT_EQ(hud->answers, (Answers{{"extra", 131}}));
    EXPECT_EQ(hud->acted, std::vector<int>{131});
    EXPECT_TRUE(shop->answers.empty());
    // Answering puts the window's own id and kind back on the manager, where the callbacks read
    // them. Without that the HUD would be told 208, the id of the later question.
    EXPECT_EQ(gm->dialogMessageId, 131);
    EXPECT_EQ(gm->dialogKind, 3);
    ASSERT_TRUE(shop->openPopup);

    // A later window of another screen does not change the id of this one's answer.
    hud->ShowMessage(1, 4);
    UiHarness::Step();
    shop->openPopup->yesButton->Press();
    UiHarness::Step();
    EXPECT_EQ(shop->answers, (Answers{{"yes", 208}}));
    EXPECT_EQ(shop->acted, std::vector<int>{208});
    EXPECT_EQ(hud->answers.size(), 1u);
    // An id a screen did not raise only closes its window.
    hud->OnMessageYes();
    EXPECT_EQ(hud->answers.back(), (std::pair<std::string, int>{"yes", 208}));
    EXPECT_EQ(hud->acted, std::vector<int>{131});
    UiHarness::Step();
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(ScreenBaseTest, AWindowWhoseScreenIsGoneStillCloses) {
    auto* s = NewScreen("Gone");
    s->ShowDialog(3, 131, 1);
    UiHarness::Step();
    // Wired with 1, so the window has a screen to tell, and that screen is destroyed before the
    // answer comes.
    MessagePopup* p = s->openPopup.get();
    ASSERT_NE(p, nullptr);
    GameObject::Destroy(&s->gameObject());
    UiHarness::Step();
    // The window is not destroyed along with its screen, so it must be able to close without it.
    ASSERT_EQ(OpenWindows().size(), 1u);
    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Yes"));
    UiHarness::Step();
    EXPECT_TRUE(OpenWindows().empty());
}

// Counts the refresh messages it gets. The message table ties the name ScreenBase::RefreshMessage
// to Refresh, so the broadcast needs to know only a Behaviour and not this type.
class FakeStatusBar : public engine::Behaviour {
public:
    int refreshed = 0;
    void Refresh() { ++refreshed; }
    const engine::MessageTable& Messages() const override {
        // Built once, on the first call, and shared by all bars of this type.
        static const engine::MessageTable table = engine::MessageTable::For<FakeStatusBar>().On(
            std::string(ScreenBase::RefreshMessage), &FakeStatusBar::Refresh);
        return table;
    }
};

TEST_F(ScreenBaseTest, BroadcastReachesTheRegisteredStatusBarOnly) {
    ScreenBase::BroadcastUi();  // none registered: nothing happens
    auto* bar = GameObject::Create("StatusBar")->AddComponent<FakeStatusBar>();
    // The broadcast finds its target through this handle.
    GlobalRegistry::statusBar = bar->handle<engine::Behaviour>();
    ScreenBase::BroadcastUi();
    EXPECT_EQ(bar->refreshed, 1);
}

TEST_F(ScreenBaseTest, NoticePlatesColourByKindFadeInStepsAndReplaceEachOther) {
    auto* s = NewScreen("Notifier");
    s->StartBarGrowTo(0, 4);
    GameObject* first = s->noticePanel.get();
    ASSERT_NE(first, nullptr);
    auto* notice = first->GetComponent<BarGrowAnimator>();
    EXPECT_EQ(notice->label->text(), gm->messageTexts[4]);
    EXPECT_EQ(notice->plate->color(), notice->infoColour);
    EXPECT_FLOAT_EQ(notice->plateRect->sizeDelta().x, 360);
    // The width is fixed and the height follows the text: a label 30 high gives a plate of 70.
    EXPECT_FLOAT_EQ(notice->plateRect->sizeDelta().y, notice->label->preferredHeight() + 40);

    // A new notice replaces the previous one at once.
    s->ShowResultPanel(2, 7, 0.0f);
    GameObject* second = s->noticePanel.get();
    ASSERT_NE(second, first);
    auto* warning = second->GetComponent<BarGrowAnimator>();
    EXPECT_EQ(warning->plate->color(), warning->warningColour);
    EXPECT_EQ(warning->label->text(), gm->messageTexts[7]);

    // With no hold the twenty fade steps still show, and the alpha never reaches 0.
    std::vector<float> alphas{warning->fader->alpha()};
    UiHarness::Step(1, 0.011);
    EXPECT_EQ(UiHarness::Find("NoticePlate"), second) << "the first notice is gone";
    alphas.push_back(warning->fader->alpha());
    // The notice destroys itself when the fade ends, so the alpha is read only while the panel
    // handle is still set; the warning pointer must not be used after that. The limit of 40 frames
    // ends the loop if the notice never goes, and the check after it then fails.
    for (int frame = 0; frame < 40 && s->noticePanel; ++frame) {
        UiHarness::Step(1, 0.011);
        if (s->noticePanel) alphas.push_back(warning->fader->alpha());
    }
    EXPECT_FALSE(s->noticePanel);
    std::vector<float> distinct;
    // Frames that fall within one fade step repeat its alpha and are merged. Only neighbours are
    // compared, so 0.9 on the way up and 0.9 on the way down both stay.
    for (float a : alphas)
        if (distinct.empty() || distinct.back() != a) distinct.push_back(a);
    // Ten values up and nine down, 19 in all: after 0.1 the notice goes away instead of showing 0.
    const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f,
                                      0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
    ASSERT_EQ(distinct.size(), expected.size()) << testing::PrintToString(distinct);
    // The alphas are floats, so they are compared with a small tolerance.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(distinct[i], expected[i], 1e-6) << i;

    // The default hold: the plain text notice is gone after about 0.7 s, not before 0.6 s.
    s->StartBarGrow("Saved.");
    EXPECT_EQ(UiHarness::TextOf("NoticePlate/Plate/Label"), "Saved.");
    UiHarness::Step(110, 0.005);  // 0.55 s
    EXPECT_TRUE(s->noticePanel);
    UiHarness::Step(40, 0.005);  // 0.75 s
    EXPECT_FALSE(s->noticePanel);
}

}  // namespace
