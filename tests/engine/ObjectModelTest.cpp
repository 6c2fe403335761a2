#include <gtest/gtest.h>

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
    const MessageTable& Messages() const override {
        static const MessageTable table = MessageTable::For<Probe>().On("Refresh", &Probe::Refresh).On("SetCount", &Probe::SetCount);
        return table;
    }

private:
    void Note(const std::string& what) { journal_->push_back(id_ + ":" + what); }
    std::vector<std::string>* journal_;
    std::string id_;
};

// Looks for its sibling component in Awake: only works if Awake waits for the whole tree.
class NeedsSibling : public Behaviour {
public:
    void Awake() override { foundChild = transform().Find("Child") != nullptr; }
    bool foundChild = false;
};

class ObjectModelTest : public EngineTest {
protected:
    std::vector<std::string> journal;  // outlives the objects: they are destroyed in TearDown
};

TEST_F(ObjectModelTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesThenReadEmpty) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Probe>(&journal);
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
    EXPECT_EQ(journal[journal.size() - 2], "probe:OnDisable");
    EXPECT_EQ(journal.back(), "probe:OnDestroy");
}

TEST_F(ObjectModelTest, StartRunsOnceBeforeTheFirstUpdate) {
    GameObject* o = GameObject::Create("O");
    o->AddComponent<Probe>(&journal);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:Awake", "probe:OnEnable"}));
    Runtime::StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:Awake", "probe:OnEnable", "probe:Start", "probe:Update",
                                                 "probe:Update", "probe:Update"}));
}

TEST_F(ObjectModelTest, InactiveObjectsWaitForAwakeAndSkipUpdates) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Probe>(&journal);
    Runtime::Step(0.1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Child"), nullptr);

    parent->SetActive(true);
    Runtime::Step(0.1);
    parent->SetActive(false);
    Runtime::Step(0.1);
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
    EXPECT_EQ(root->transform().Find("Panel/Label"), &label->transform());
    EXPECT_EQ(root->transform().Find("Label"), nullptr);  // not a direct child
    EXPECT_EQ(root->transform().FindDeep("Label"), &label->transform());
    EXPECT_EQ(label->transform().parent(), &panel->transform());
}

TEST_F(ObjectModelTest, MessagesByNameReachDeclaredMethodsAndTheReceiverIsOptional) {
    GameObject* o = GameObject::Create("Bar");
    o->AddComponent<Probe>(&journal, "a");
    o->AddComponent<Probe>(&journal, "b");
    journal.clear();

    EXPECT_TRUE(o->SendMessage("Refresh"));
    EXPECT_TRUE(o->SendMessage("SetCount", MessageArg(7)));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Refresh", "b:Refresh", "a:SetCount 7", "b:SetCount 7"}));

    LogCapture log;
    EXPECT_FALSE(o->SendMessage("Unknown", SendMessageOptions::DontRequireReceiver));
    EXPECT_FALSE(log.Contains("no receiver"));
    EXPECT_FALSE(o->SendMessage("Unknown"));
    EXPECT_TRUE(log.Contains("SendMessage Unknown has no receiver on Bar"));
}

TEST_F(ObjectModelTest, ApplicationPauseReachesEveryBehaviour) {
    GameObject::Create("A")->AddComponent<Probe>(&journal, "a");
    GameObject::Create("B")->AddComponent<Probe>(&journal, "b");
    journal.clear();
    Runtime::SendApplicationPause(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Pause", "b:Pause"}));
}

TEST_F(ObjectModelTest, InstantiatedPrefabsAwakeOnceTheirTreeIsBuilt) {
    Resources::RegisterPrefab("test/Widget", [] {
        GameObject* root = GameObject::Create("Widget");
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

}  // namespace
