/*
 * Drives game objects and their components through creation, activation, messaging, frames and
 * destruction, and compares what happened with an expected sequence. Probe components append
 * "id:message" strings to one vector owned by the fixture, so a single list shows the order within
 * a component and between components. Nothing advances by itself: a test runs frames with
 * Runtime::Step or StepFrames, and Start, Update and the end of destroyed objects show up only
 * after such a call. The last two tests turn to prefabs, which are registered under a path, loaded
 * and then instantiated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records the engine messages it receives, in order, into a shared journal.
class Probe : public Behaviour {
public:
    // The journal is borrowed and written on every message, so it must stay valid until the
    // probe's OnDestroy. The id tells probes apart when several share one journal.
    explicit Probe(std::vector<std::string>* journal, std::string id = "probe") : journal_(journal), id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    void Refresh() { Note("Refresh"); }
    void SetCount(int n) { Note("SetCount " + std::to_string(n)); }
    // A null transform is noted as "none"; the messaging test reaches this branch by sending a
    // target whose object is already destroyed.
    void SetTarget(Transform* t) { Note("SetTarget " + (t ? t->gameObject().name() : std::string("none"))); }
    // SendMessage finds methods by the names listed here. The table is a function static, built on
    // the first call and shared by all probes. The engine messages above are virtual overrides and
    // need no entry.
    const MessageTable& Messages() const override {
        static const MessageTable table = MessageTable::For<Probe>()
                                              .On("Refresh", &Probe::Refresh)
                                              .On("SetCount", &Probe::SetCount)
                                              .On("SetTarget", &Probe::SetTarget);
        return table;
    }

private:
    // With id "a", SetCount(7) is journaled as "a:SetCount 7".
    void Note(const std::string& what) { journal_->push_back(id_ + ":" + what); }
    std::vector<std::string>* journal_;
    std::string id_;
};

// Looks for its sibling component in Awake: only works if Awake waits for the whole tree.
class NeedsSibling : public Behaviour {
public:
    // The answer is stored at the moment of Awake, because a lookup made later by the test would
    // find the child whatever the order had been.
    void Awake() override { foundChild = transform().Find("Child") != nullptr; }
    bool foundChild = false;
};

// The journal is a member rather than a local of each test, since a local would be gone before
// TearDown, when leftover probes still write to it.
class ObjectModelTest : public EngineTest {
protected:
    std::vector<std::string> journal;  // outlives the objects: they are destroyed in TearDown
};

TEST_F(ObjectModelTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesThenReadEmpty) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Probe>(&journal);
    // Handles are taken before the destroy: unlike the raw pointers, they can still be asked once
    // the object is gone.
    Handle<GameObject> parentHandle = parent->handle();
    Handle<Probe> probeHandle = child->GetComponent<Probe>()->handle<Probe>();

    GameObject::Destroy(parent);
    // Still there for the rest of the frame, but no longer found.
    EXPECT_TRUE(parentHandle);
    EXPECT_TRUE(probeHandle);
    EXPECT_EQ(GameObject::Find("Parent"), nullptr);

    Runtime::Step(1.0 / 30);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(probeHandle);
    EXPECT_EQ(probeHandle.get(), nullptr);
    // The child went with its parent, disabled before destroyed.
    ASSERT_GE(journal.size(), 2u);
    // The size check above stops the test first, as size() - 2 would wrap around on a shorter
    // journal. Only the tail is compared, so it stays open whether the probe still got Start and
    // Update in its last frame.
    EXPECT_EQ(journal[journal.size() - 2], "probe:OnDisable");
    EXPECT_EQ(journal.back(), "probe:OnDestroy");
}

TEST_F(ObjectModelTest, StartRunsOnceBeforeTheFirstUpdate) {
    GameObject* o = GameObject::Create("O");
    o->AddComponent<Probe>(&journal);
    // No frame has run yet, so Awake and OnEnable must have come from within AddComponent itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:Awake", "probe:OnEnable"}));
    Runtime::StepFrames(3);
    // Three frames give one Start and three Updates: the first Update falls in the same frame as
    // Start.
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:Awake", "probe:OnEnable", "probe:Start", "probe:Update",
                                                 "probe:Update", "probe:Update"}));
}

// The frame's passes skip objects that hold no behaviour: one whose
// behaviours come and go must be updated exactly while it holds one.
TEST_F(ObjectModelTest, BehavioursAddedAndDestroyedLaterAreUpdatedWhileTheyLast) {
    GameObject* o = GameObject::Create("O");
    // This frame runs while the object is still empty, so the probes join an object the passes
    // have already had reason to skip.
    Runtime::Step(0.1);
    auto* first = o->AddComponent<Probe>(&journal, "first");
    o->AddComponent<Probe>(&journal, "second");
    Runtime::Step(0.1);
    GameObject::Destroy(first);
    Runtime::Step(0.1);  // the first still updates: it goes at the frame's end
    Runtime::Step(0.1);
    // The first probe is gone by now, so GetComponent returns the second.
    GameObject::Destroy(o->GetComponent<Probe>());
    Runtime::Step(0.1);
    // A frame with no behaviour left, which must add nothing to the journal.
    Runtime::Step(0.1);
    o->AddComponent<Probe>(&journal, "third");
    Runtime::Step(0.1);
    // In the frame where both begin, both Starts come before either Update. A destroyed probe gets
    // its Update, then OnDisable and OnDestroy in that same frame. The third gets Start and Update
    // in its single frame, although the object had been empty again.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable",  //
                           "first:Start", "second:Start", "first:Update", "second:Update",      //
                           "first:Update", "second:Update", "first:OnDisable", "first:OnDestroy",
                           "second:Update",                                                     //
                           "second:Update", "second:OnDisable", "second:OnDestroy",             //
                           "third:Awake", "third:OnEnable", "third:Start", "third:Update"}));
}

TEST_F(ObjectModelTest, InactiveObjectsWaitForAwakeAndSkipUpdates) {
    GameObject* parent = GameObject::Create("Parent");
    // The parent is switched off before the child exists, so the probe is added to an object that
    // has never been active.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Probe>(&journal);
    Runtime::Step(0.1);
    EXPECT_TRUE(journal.empty());
    // The child itself was never switched off; it counts as inactive through its parent.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Child"), nullptr);

    parent->SetActive(true);
    Runtime::Step(0.1);
    parent->SetActive(false);
    Runtime::Step(0.1);
    // Two frames follow the activation but only one Update is noted, as the second runs with the
    // parent off again. Switching off brings OnDisable without OnDestroy, and the object lives on.
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:Awake", "probe:OnEnable", "probe:Start", "probe:Update",
                                                 "probe:OnDisable"}));
}

TEST_F(ObjectModelTest, FindsByNameTagAndChildPath) {
    GameObject* root = GameObject::Create("Root");
    root->SetTag("GameController");
    GameObject* panel = GameObject::Create("Panel", &root->transform());
    GameObject* label = GameObject::Create("Label", &panel->transform());
    EXPECT_EQ(GameObject::Find("Label"), label);
    EXPECT_EQ(GameObject::FindWithTag("GameController"), root);
    // Each part of the path descends one level, so the full path finds what the bare name below
    // does not.
    EXPECT_EQ(root->transform().Find("Panel/Label"), &label->transform());
    EXPECT_EQ(root->transform().Find("Label"), nullptr);  // not a direct child
    EXPECT_EQ(root->transform().FindDeep("Label"), &label->transform());
    EXPECT_EQ(label->transform().parent(), &panel->transform());
}

TEST_F(ObjectModelTest, MessagesByNameReachDeclaredMethodsAndTheReceiverIsOptional) {
    GameObject* o = GameObject::Create("Bar");
    o->AddComponent<Probe>(&journal, "a");
    o->AddComponent<Probe>(&journal, "b");
    // Drops the Awake and OnEnable entries that adding the probes has written.
    journal.clear();

    EXPECT_TRUE(o->SendMessage("Refresh"));
    EXPECT_TRUE(o->SendMessage("SetCount", MessageArg(7)));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Refresh", "b:Refresh", "a:SetCount 7", "b:SetCount 7"}));

    // A transform argument reaches the receiver, and reads as none once its object is gone.
    GameObject* model = GameObject::Create("Model");
    // One argument is used for both sends, before and after the model is destroyed, to show that
    // it follows the object's life rather than keeping a stale pointer.
    const MessageArg target(model->transform());
    journal.clear();
    o->SendMessage("SetTarget", target);
    GameObject::Destroy(model);
    Runtime::Step(0.1);
    // The journal holds six entries here: two SetTarget, two Start and two Update. Cutting it to
    // two keeps just the SetTarget pair.
    journal.resize(2);  // the frame's Start and Update
    o->SendMessage("SetTarget", target);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:SetTarget Model", "b:SetTarget Model", "a:SetTarget none",
                                                 "b:SetTarget none"}));

    LogCapture log;
    // The silent call has to come first, because the second one puts "no receiver" into the same
    // log.
    EXPECT_FALSE(o->SendMessage("Unknown", SendMessageOptions::DontRequireReceiver));
    EXPECT_FALSE(log.Contains("no receiver"));
    EXPECT_FALSE(o->SendMessage("Unknown"));
    EXPECT_TRUE(log.Contains("SendMessage Unknown has no receiver on Bar"));
}

TEST_F(ObjectModelTest, ApplicationPauseReachesEveryBehaviour) {
    GameObject::Create("A")->AddComponent<Probe>(&journal, "a");
    GameObject::Create("B")->AddComponent<Probe>(&journal, "b");
    journal.clear();
    // The message is sent directly, without a frame, so it reaches probes that have not had their
    // Start yet.
    Runtime::SendApplicationPause(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Pause", "b:Pause"}));
}

TEST_F(ObjectModelTest, InstantiatedPrefabsAwakeOnceTheirTreeIsBuilt) {
    Resources::RegisterPrefab("test/Widget", [] {
        GameObject* root = GameObject::Create("Widget");
        // Added before the child exists on purpose: if Awake ran inside AddComponent, as it does
        // outside a prefab, Find would return null and foundChild would stay false.
        root->AddComponent<NeedsSibling>();
        GameObject::Create("Child", &root->transform());
        return root;
    });
    auto prefab = Resources::Load<Prefab>("test/Widget");
    ASSERT_TRUE(prefab);
    GameObject* parent = GameObject::Create("Canvas");
    GameObject* a = Instantiate(*prefab);
    GameObject* b = Instantiate(*prefab, &parent->transform());
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->GetComponent<NeedsSibling>()->foundChild);
    EXPECT_EQ(b->transform().parent(), &parent->transform());
    EXPECT_EQ(Resources::Load<Prefab>("test/Missing"), nullptr);
}

TEST_F(ObjectModelTest, APrefabFamilyMakesItsVariantsOnceAndAMissingVariantIsLoggedWhenLoaded) {
    std::vector<std::string> asked;
    // The family receives the path without its prefix, "Alpha" for "test/kind/Alpha", and answers
    // with a builder, or with an empty one for a variant it does not make.
    Resources::RegisterPrefabFamily("test/kind/", [&asked](std::string_view variant) -> Prefab::Builder {
        asked.emplace_back(variant);
        if (variant == "Unknown") return {};
        // The variant is copied into a string because the builder can run after this call has
        // returned, when the view may no longer be valid.
        return [name = std::string(variant)] { return GameObject::Create(name); };
    });
    // Lies under the family's prefix, yet the exact registration wins and the family is never
    // asked for "Fixed".
    Resources::RegisterPrefab("test/kind/Fixed", [] { return GameObject::Create("Registered"); });

    auto a = Resources::LoadPrefab("test/kind/Alpha");
    ASSERT_TRUE(a);
    EXPECT_EQ(Instantiate(*a)->name(), "Alpha");
    EXPECT_EQ(Resources::LoadPrefab("test/kind/Alpha"), a);  // kept, not asked again
    EXPECT_EQ(Instantiate(*Resources::LoadPrefab("test/kind/Fixed"))->name(), "Registered");

    EXPECT_TRUE(Resources::HasPrefab("test/kind/Beta"));  // a variant the family makes exists too
    LogCapture log;
    EXPECT_FALSE(Resources::HasPrefab("test/kind/Unknown"));
    EXPECT_FALSE(log.Contains("not registered"));  // asking is no error
    EXPECT_EQ(Resources::LoadPrefab("test/kind/Unknown"), nullptr);
    EXPECT_TRUE(log.Contains("prefab test/kind/Unknown is not registered"));
    // Alpha appears once for its two loads. Unknown appears twice, from HasPrefab and from
    // LoadPrefab, so a refusal is not remembered.
    EXPECT_EQ(asked, (std::vector<std::string>{"Alpha", "Beta", "Unknown", "Unknown"}));
    // An ordinary log line, written to show that problems() leaves it out.
    Debug::Log("the family is done");
    EXPECT_EQ(log.problems(), (std::vector<std::string>{"prefab test/kind/Unknown is not registered"}));

    // The engine lists what was registered by path, not what the family made.
    const std::vector<std::string> listed = Resources::RegisteredPrefabPaths();
    EXPECT_NE(std::find(listed.begin(), listed.end(), "test/kind/Fixed"), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "test/kind/Alpha"), listed.end());
}

}  // namespace
