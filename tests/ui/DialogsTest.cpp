// The small dialogs headless: the text-entry dialog, the company-name dialog,
// the quit dialog and the information screen, typed into and pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Runtime.h"
#include "engine/Selectable.h"
#include "engine/UiHarness.h"
#include "state/GameConstants.h"
#include "state/GlobalRegistry.h"
#include "state/TypedNames.h"
#include "ui/CompanyNameDialog.h"
#include "ui/DialogFrame.h"
#include "ui/InfoPopup.h"
#include "ui/ModalKeys.h"
#include "ui/QuitDialog.h"
#include "ui/TextEntryDialog.h"
#include "ui/TypedText.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::KeyCode;
using engine::UiHarness;

namespace {

// Records the messages a dialog sends it by name.
class Probe : public engine::Behaviour {
public:
    // Kept in arrival order, so a test can compare the sequence as well as the content. A text
    // message keeps its argument after the colon, as in "text:New".
    std::vector<std::string> got;
    void Text(const std::string& t) { got.push_back("text:" + t); }
    void Refresh() { got.emplace_back("refresh"); }
    void Renamed() { got.emplace_back("renamed"); }
    void Closed() { got.emplace_back("closed"); }
    const engine::MessageTable& Messages() const override {
        // Built on the first call and then shared by the probes. The names come from the dialogs'
        // own constants, so a message renamed there still arrives here, and Include keeps what the
        // base class answers to.
        static const engine::MessageTable table =
            engine::MessageTable::For<Probe>()
                .Include(Behaviour::Messages())
                .On(std::string(TextEntryDialog::TextMessage), &Probe::Text)
                .On(std::string(CompanyNameDialog::NameChangedMessage), &Probe::Refresh)
                .On(std::string(CompanyNameDialog::OpenerNameMessage), &Probe::Renamed)
                .On(std::string(CompanyNameDialog::OpenerClosedMessage), &Probe::Closed);
        return table;
    }
};

// Opens the dialogs by their prefab paths, which is why SetUp registers the four prefabs before a
// test body runs.
class DialogsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        TextEntryDialog::RegisterPrefab();
        CompanyNameDialog::RegisterPrefab();
        QuitDialog::RegisterPrefab();
        InfoPopup::RegisterPrefab();
    }

    // The name matters: the text-entry dialog is given no pointer to its target, so a probe is
    // reached there by being called TextEntryDialog::TargetName.
    static Probe* NewProbe(const std::string& name) {
        return GameObject::CreateUI(name)->AddComponent<Probe>();
    }

    // The id of the one message window open after the dialogs' 0.3 s delay; 0 when none.
    int WindowAfterDelay() {
        // Twelve steps cover the 0.3 s as long as one step is at least 0.025 s; a shorter step
        // would need more of them.
        UiHarness::Step(12);
        const auto windows = OpenWindows();
        return windows.empty() ? 0 : windows.front()->messageId;
    }
};

TEST_F(DialogsTest, EntryRefusalsOnATableOfTexts) {
    const std::string save(GameConstants::SaveSeparator), net(GameConstants::NetSeparator);
    struct Case {
        // The number of the message that refuses the text: 51 for too short, 152 for a separator
        // in it, 0 when it is accepted.
        std::string text;
        int refusal;
    } const cases[] = {
        {"", 51},      {"ab", 51},    {"abc", 0},     {"a" + save + "bc", 152}, {"abc" + net, 152},
        {"Zürich", 0}, {"日本", 51},   {"日本語", 0},   {"a b", 0},
    };
    // Length counts characters, not bytes: "日本" is six bytes in UTF-8 and still refused with 51,
    // while "日本語" has three characters and passes. The two functions are held together here:
    // HasNoSeparatorChar is false exactly in the rows refused with 152, so the empty text counts
    // as free of separators.
    for (const Case& c : cases) {
        EXPECT_EQ(TypedText::EntryRefusal(c.text), c.refusal) << c.text;
        EXPECT_EQ(TextEntryDialog::HasNoSeparatorChar(c.text), c.refusal != 152) << c.text;
    }
}

TEST_F(DialogsTest, TextEntryJudgesOnConfirmAndHandsTheTextToItsTarget) {
    Probe* target = NewProbe(std::string(TextEntryDialog::TargetName));
    GameObject* root = UiHarness::Open(TextEntryDialog::PrefabPath);
    UiHarness::Step();
    auto* dialog = root->GetComponent<TextEntryDialog>();
    // An empty entry is already too short, so the button starts greyed before any key is typed.
    EXPECT_FALSE(dialog->okButton->IsInteractable());

    // The first keys typed pop up nothing: the reason stands under the entry.
    ASSERT_TRUE(UiHarness::Type("TextEntryDialog/Sheet/Input", "N"));
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_EQ(UiHarness::TextOf("TextEntryDialog/Sheet/Hint"), gm->messageTexts[51]);
    EXPECT_FALSE(dialog->okButton->IsInteractable());
    // Return reaches the judgement although the button is greyed, so the refusal has to come from
    // the confirming step and not from the button's state.
    UiHarness::PressKey(KeyCode::Return);  // confirming a short text is refused with the message
    ASSERT_EQ(WindowAfterDelay(), 51);
    // The message window has to be answered and gone before the typing goes on; the step lets its
    // closing take effect.
    UiHarness::Click("MessagePopup/Window/Plate/Ok");
    UiHarness::Step();
    EXPECT_TRUE(OpenWindows().empty());

    // Typing adds to what stands there: "N" becomes "New|". That is long enough, so the hint
    // changes from 51 to 152 for the bar, and the Backspace below leaves "New", which passes.
    ASSERT_TRUE(UiHarness::Type("TextEntryDialog/Sheet/Input", "ew|"));
    EXPECT_EQ(UiHarness::TextOf("TextEntryDialog/Sheet/Hint"), gm->messageTexts[152]);
    EXPECT_FALSE(dialog->okButton->IsInteractable());
    UiHarness::PressKey(KeyCode::Backspace);
    EXPECT_TRUE(dialog->okButton->IsInteractable());
    EXPECT_EQ(UiHarness::TextOf("TextEntryDialog/Sheet/Hint"), "");
    UiHarness::Click("TextEntryDialog/Sheet/OkButton");
    // Exactly one entry: the earlier Return on the short text must not have sent anything to the
    // target.
    EXPECT_EQ(target->got, (std::vector<std::string>{"text:New"}));
    EXPECT_NE(GameObject::Find("TextEntryDialog"), nullptr);  // the target decides what follows

    UiHarness::PressKey(KeyCode::Escape);
    UiHarness::Step();
    EXPECT_EQ(GameObject::Find("TextEntryDialog"), nullptr);
}

// Opens the company-name dialog over a game of four airlines, with one probe in the status bar's
// place and another as the opener, so a test can see which of them is told what.
class CompanyNameTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // Airline 0 is the one renamed, 1 and 3 are active rivals, and 2 is inactive but keeps its
        // name. This is set before the dialog opens because the name field starts with the stored
        // name.
        gm->companyCount = 4;
        gm->companyNames[0] = "Blue Sky";
        gm->companyNames[1] = "Rival Air";
        gm->companyNames[2] = "Gone Air";
        gm->companyNames[3] = "Third Air";
        for (int c : {0, 1, 3}) gm->companies[static_cast<size_t>(c)].active = 1;
        gm->companies[2].active = 0;
        bar = NewProbe("StatusBarProbe");
        GlobalRegistry::statusBar = bar->handle<engine::Behaviour>();
        opener = NewProbe("OpenerProbe");
        GameObject* root = UiHarness::Open(CompanyNameDialog::PrefabPath);
        dialog = root->GetComponent<CompanyNameDialog>();
        dialog->SetOpener(&opener->gameObject());
        UiHarness::Step();
    }
    void TearDown() override {
        // The registry outlives the test, so the handle to this test's probe is dropped before the
        // base class takes the scene down.
        GlobalRegistry::statusBar.reset();
        DialogsTest::TearDown();
    }
    // Fills both fields directly, replacing what stood there, where typed keys would add to it.
    void Enter(const std::string& name, const std::string& second) {
        dialog->nameInput->SetText(name);
        dialog->secondInput->SetText(second);
    }

    Probe* bar = nullptr;
    Probe* opener = nullptr;
    CompanyNameDialog* dialog = nullptr;
};

TEST_F(CompanyNameTest, OkIsGreyedUntilTheNameChangesAndTheSignatureHasThreeCharacters) {
    EXPECT_EQ(dialog->nameInput->text(), "Blue Sky");
    // The first row fails because the name is unchanged, the second because it is empty, the third
    // because the signature has two characters. The last shows that the signature too is counted
    // in characters.
    struct Case {
        const char* name;
        const char* second;
        bool ok;
    } const cases[] = {
        {"Blue Sky", "Ann Lee", false}, {"", "Ann Lee", false}, {"Red Sky", "An", false},
        {"Red Sky", "Ann", true},       {"Red Sky", "日本語", true},
    };
    for (const Case& c : cases) {
        Enter(c.name, c.second);
        EXPECT_EQ(dialog->okButton->IsInteractable(), c.ok) << c.name << " / " << c.second;
    }
}

TEST_F(CompanyNameTest, NamesAreCheckedOnATable) {
    struct Case {
        std::string name;
        int message;  // the window that answers OK
        std::string stored;
    } const cases[] = {
        {"", 198, "Blue Sky"},
        {"Sky" + std::string(GameConstants::SaveSeparator) + "Line", 152, "Blue Sky"},
        {"Sky" + std::string(GameConstants::NetSeparator) + "Line", 152, "Blue Sky"},  // read as a plain character
        {"Rival Air", 89, "Blue Sky"},         // an active rival's name
        {"Velmora", 89, "Blue Sky"},           // the reserved name
        {"Gone Air", 162, "Gone Air"},         // an inactive rival's name is free
        {"Ünïcode Äir", 162, "Ünïcode Äir"},  // letters beyond ASCII are welcome
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted name is stored, so the airline gets its old name back before each row;
        // otherwise "Gone Air" would still be there when the next name is judged.
        gm->companyNames[0] = "Blue Sky";
        Enter(c.name, "Ann Lee");
        // Called directly and not through the button, which is greyed for an empty name; this way
        // the empty row reaches the check and gets message 198.
        dialog->OnOk();
        EXPECT_EQ(WindowAfterDelay(), c.message);
        EXPECT_EQ(gm->companyNames[0], c.stored);
        dialog->CloseDialog();  // without an answer, so the dialog stays for the next name
        UiHarness::Step();
    }
    // A name typed past the limit is cut there, by characters.
    ASSERT_TRUE(UiHarness::Type("CompanyNameDialog/Sheet/NameInput", std::string(30, 'x')));
    // The x's are typed after the last row's name, whose accented letters take two bytes each in
    // UTF-8, so a count of bytes would not match the limit.
    EXPECT_EQ(typed_names::CharCount(dialog->nameInput->text()), TypedText::MaxChars);
}

TEST_F(CompanyNameTest, ARenamingTellsTheStatusBarAndTheOpenerAndClosesWithMessage162) {
    ASSERT_TRUE(UiHarness::Type("CompanyNameDialog/Sheet/SecondInput", "Ann Lee"));
    // Emptied first, since typed keys would be added after "Blue Sky".
    dialog->nameInput->SetText("");
    ASSERT_TRUE(UiHarness::Type("CompanyNameDialog/Sheet/NameInput", "Red Sky"));
    ASSERT_TRUE(UiHarness::Click("CompanyNameDialog/Sheet/OkButton"));
    EXPECT_EQ(gm->companyNames[0], "Red Sky");
    // The messages have gone out by the time the click returns, before window 162 is up. The
    // opener hears of the new name first and of the closing second; the dialog itself goes when
    // the window is answered.
    EXPECT_EQ(bar->got, (std::vector<std::string>{"refresh"}));
    EXPECT_EQ(opener->got, (std::vector<std::string>{"renamed", "closed"}));
    ASSERT_EQ(WindowAfterDelay(), 162);
    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Ok"));
    UiHarness::Step();
    EXPECT_EQ(GameObject::Find("CompanyNameDialog"), nullptr);

    // Cancel tells the opener only that it closed.
    GameObject* again = UiHarness::Open(CompanyNameDialog::PrefabPath);
    again->GetComponent<CompanyNameDialog>()->SetOpener(&opener->gameObject());
    UiHarness::Step();
    UiHarness::Click("CompanyNameDialog/Sheet/CancelButton");
    UiHarness::Step();
    EXPECT_EQ(opener->got.back(), "closed");
    // The probe still holds the two messages of the renaming, so one more makes three: a cancel
    // that also sent "renamed" would make four.
    EXPECT_EQ(opener->got.size(), 3u);
    EXPECT_EQ(gm->companyNames[0], "Red Sky");
}

TEST_F(DialogsTest, QuitDialogQuitsOnYesAndStaysOnNo) {
    UiHarness::Open(QuitDialog::PrefabPath);
    UiHarness::Step();
    EXPECT_EQ(UiHarness::TextOf("QuitDialog/Sheet/YesButton"), "Quit");
    UiHarness::Click("QuitDialog/Sheet/NoButton");
    UiHarness::Step();
    EXPECT_EQ(GameObject::Find("QuitDialog"), nullptr);
    // Checked before the second half, so that the request found there can come only from the
    // Return key.
    EXPECT_FALSE(engine::Runtime::quitRequested());

    UiHarness::Open(QuitDialog::PrefabPath);
    UiHarness::Step();
    UiHarness::PressKey(KeyCode::Return);
    EXPECT_TRUE(engine::Runtime::quitRequested());
}

TEST_F(DialogsTest, AWindowOverItThatAnswersOnlyEscapeLetsReturnThrough) {
    UiHarness::Open(QuitDialog::PrefabPath);
    GameObject* guide = GameObject::CreateUI("Guide");
    // Sorted 100 above the dialog windows, so the guide is the topmost taker of keys. It leaves
    // Return alone, and that key must then go on to the quit dialog and count as its Yes.
    guide->AddComponent<engine::Canvas>()->SetSortingOrder(DialogFrame::WindowOrder + 100);
    guide->AddComponent<ModalKeys>()->takesReturn = false;
    UiHarness::Step(2);
    UiHarness::PressKey(KeyCode::Escape);
    EXPECT_NE(GameObject::Find("QuitDialog"), nullptr) << "Escape is the window's over it";
    UiHarness::PressKey(KeyCode::Return);
    EXPECT_TRUE(engine::Runtime::quitRequested());
}

TEST_F(DialogsTest, InformationScreenShowsItsTopicsAndCloses) {
    UiHarness::Open(InfoPopup::PrefabPath);
    UiHarness::Step();
    EXPECT_EQ(UiHarness::TextOf("InformationScreen/Sheet/Heading"), "Welcome to Velmora");
    const std::string first = UiHarness::TextOf("InformationScreen/Sheet/Body");
    // An empty first text would let the comparison after the click pass on any text at all, so it
    // is ruled out here.
    EXPECT_FALSE(first.empty());
    UiHarness::Click("InformationScreen/Sheet/Topic3");
    EXPECT_NE(UiHarness::TextOf("InformationScreen/Sheet/Body"), first);
    UiHarness::Click("InformationScreen/Sheet/CloseButton");
    UiHarness::Step();
    EXPECT_EQ(GameObject::Find("InformationScreen"), nullptr);
}

}  // namespace
