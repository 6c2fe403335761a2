/*
 * Checks when scene loads take effect and which objects live through them. Scenes are registered
 * as builder functions, and both "boot" and "title" create a Manager with a Keeper, so loading the
 * second puts a duplicate next to the survivor. Outside a frame a load acts at once; inside one it
 * waits for the frame's end, and an asynchronous load needs further frames.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Keeps its first instance across scene loads and destroys any later copy of itself.
class Keeper : public Behaviour {
public:
    // Shared by all keepers and not tied to one test, which is why SetUp resets it.
    static inline Handle<Keeper> instance;
    int state = 0;
    void Awake() override {
        // A later copy destroys its whole game object and returns before it can replace the
        // handle.
        if (instance && instance.get() != this) {
            GameObject::Destroy(&gameObject());
            return;
        }
        instance = handle<Keeper>();
        GameObject::DontDestroyOnLoad(&gameObject());
    }
};

class Loader : public Behaviour {
public:
    std::shared_ptr<AsyncOperation> op;
    bool resumed = false;
    // The operation is stored before the wait, so the test can watch it while the coroutine is
    // suspended.
    Coroutine LoadTitle() {
        op = SceneManager::LoadSceneAsync("title", LoadSceneMode::Additive);
        co_await op;
        resumed = true;
    }
};

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Keeper::instance.reset();
        SceneManager::RegisterScene("boot", [] {
            GameObject::Create("Manager")->AddComponent<Keeper>();
            GameObject::Create("BootOnly");
        });
        SceneManager::RegisterScene("title", [] {
            GameObject::Create("Manager")->AddComponent<Keeper>();
            GameObject::Create("TitleScreen");
        });
        SceneManager::RegisterScene("world", [] { GameObject::Create("Globe"); });
    }
};

TEST_F(SceneManagerTest, PersistentObjectsKeepTheirFirstInstanceAcrossLoads) {
    SceneManager::LoadScene("boot");
    ASSERT_TRUE(Keeper::instance);
    Keeper::instance->state = 42;
    Keeper* first = Keeper::instance.get();

    SceneManager::LoadScene("title", LoadSceneMode::Additive);
    // The duplicate Manager goes only at the end of a frame, so one has to run before counting.
    // The three left are the first Manager, BootOnly and TitleScreen.
    Runtime::Step(0.1);
    EXPECT_NE(GameObject::Find("BootOnly"), nullptr) << "an additive load keeps what was there";
    EXPECT_NE(GameObject::Find("TitleScreen"), nullptr);
    EXPECT_EQ(Keeper::instance.get(), first);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 3u) << "the second Manager destroyed itself";

    SceneManager::LoadScene("world");
    EXPECT_EQ(GameObject::Find("BootOnly"), nullptr) << "a single load clears the scene objects";
    EXPECT_EQ(GameObject::Find("TitleScreen"), nullptr);
    EXPECT_NE(GameObject::Find("Globe"), nullptr);
    ASSERT_TRUE(Keeper::instance);
    EXPECT_EQ(Keeper::instance->state, 42);
    EXPECT_EQ(SceneManager::loadedScenes(), std::vector<std::string>{"world"});
}

TEST_F(SceneManagerTest, LoadsInsideAFrameTakeEffectAtItsEnd) {
    SceneManager::LoadScene("boot");
    struct LoadsWorld : Behaviour {
        void Update() override {
            SceneManager::LoadScene("world");
            sawBootDuringFrame = GameObject::Find("BootOnly") != nullptr;
        }
        bool sawBootDuringFrame = false;
    };
    // Placed on the Manager because the keeper makes that object persistent: the component can
    // still be read after "world" has replaced the scene.
    auto* l = GameObject::Find("Manager")->AddComponent<LoadsWorld>();
    Runtime::Step(0.1);
    EXPECT_TRUE(l->sawBootDuringFrame);
    EXPECT_TRUE(SceneManager::IsLoaded("world"));
    EXPECT_EQ(GameObject::Find("BootOnly"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadIsDoneAfterAFrameAndCanBeAwaited) {
    SceneManager::LoadScene("boot");
    auto* loader = GameObject::Find("Manager")->AddComponent<Loader>();
    loader->StartCoroutine(loader->LoadTitle());
    // No frame has run, so StartCoroutine itself must have carried the coroutine to its first
    // wait.
    ASSERT_TRUE(loader->op);
    EXPECT_FALSE(loader->op->isDone());
    Runtime::Step(0.1);
    EXPECT_FALSE(loader->op->isDone());
    Runtime::Step(0.1);
    EXPECT_TRUE(loader->op->isDone());
    EXPECT_NE(GameObject::Find("TitleScreen"), nullptr);
    // The operation is done after the second frame; the coroutine is required to have resumed only
    // by the end of the third.
    Runtime::Step(0.1);
    EXPECT_TRUE(loader->resumed);
}

}  // namespace
