#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Runtime.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"

namespace {

using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Object;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneManager;

struct Tagged : Engine::Component {
    explicit Tagged(std::vector<std::string>* destroyed = nullptr) : destroyed(destroyed) {}
    void OnDestroy() override {
        if (destroyed) destroyed->push_back(Name());
    }
    std::vector<std::string>* destroyed;
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        // Each scene makes one object named after it, carrying a Tagged component.
        for (const char* name : {"SceneTest.Town", "SceneTest.Forest"}) {
            SceneManager::RegisterScene(name, [this, name](Scene& scene) {
                builtInto.push_back(&scene == &SceneManager::GetActiveScene() ? scene.Name() : "not active");
                GameObject::Create(std::string(name) + " object")->AddComponent<Tagged>(&destroyed);
            });
        }
    }

    static std::vector<std::string> RootNames(const Scene& scene) {
        std::vector<std::string> names;
        for (GameObject* go : scene.GetRootGameObjects()) names.push_back(go->Name());
        return names;
    }

    std::vector<std::string> builtInto;
    std::vector<std::string> destroyed;  // Declared before the Runtime: its teardown still writes here.
    Engine::Runtime runtime;
};

TEST_F(SceneTest, TheRuntimeStartsInTheEmptyScene) {
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Empty");
    EXPECT_EQ(SceneManager::SceneCount(), 1u);
    EXPECT_TRUE(SceneManager::IsSceneRegistered("Empty"));
    EXPECT_EQ(&GameObject::Create("go")->GetScene(), &SceneManager::GetActiveScene());
}

TEST_F(SceneTest, SingleLoadReplacesEveryLoadedSceneButKeepsDontDestroyOnLoadObjects) {
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* keeperChild = GameObject::Create("keeper child", keeper->GetTransform());
    keeperChild->AddComponent<Tagged>(&destroyed);
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> dropped = GameObject::Create("dropped");
    dropped->AddComponent<Tagged>(&destroyed);
    SceneManager::LoadScene("SceneTest.Town", LoadSceneMode::Additive);

    SceneManager::LoadScene("SceneTest.Forest");
    EXPECT_EQ(destroyed, (std::vector<std::string>{"dropped", "SceneTest.Town object"}));
    EXPECT_FALSE(dropped);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "SceneTest.Forest");
    EXPECT_EQ(SceneManager::SceneCount(), 1u);
    EXPECT_EQ(SceneManager::GetSceneByName("Empty"), nullptr);
    EXPECT_EQ(keeper->GetScene().Name(), "DontDestroyOnLoad");
    EXPECT_EQ(&keeperChild->GetScene(), &keeper->GetScene());
    EXPECT_EQ(RootNames(SceneManager::GetActiveScene()),
              (std::vector<std::string>{"SceneTest.Forest object"}));
    EXPECT_EQ(builtInto, (std::vector<std::string>{"SceneTest.Town", "SceneTest.Forest"}));
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndFindSearchesEveryLoadedScene) {
    auto* here = GameObject::Create("here")->AddComponent<Tagged>();
    GameObject* persistent = GameObject::Create("persistent");
    auto* kept = persistent->AddComponent<Tagged>();
    Object::DontDestroyOnLoad(persistent);
    SceneManager::LoadScene("SceneTest.Town", LoadSceneMode::Additive);
    GameObject* hidden = SceneManager::GetSceneByName("SceneTest.Town")->GetRootGameObjects().at(0);
    hidden->SetActive(false);

    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Empty");
    EXPECT_EQ(SceneManager::SceneCount(), 2u);
    EXPECT_EQ(SceneManager::GetSceneAt(1).Name(), "SceneTest.Town");
    EXPECT_THROW(SceneManager::GetSceneAt(2), std::out_of_range);

    // Load order, the "DontDestroyOnLoad" scene last.
    EXPECT_EQ(Object::FindObjectsOfType<Tagged>(), (std::vector<Tagged*>{here, kept}));
    EXPECT_EQ(Object::FindObjectsOfType<Tagged>(true),
              (std::vector<Tagged*>{here, hidden->GetComponent<Tagged>(), kept}));
    EXPECT_EQ(GameObject::Create("new")->GetScene().Name(), "Empty") << "new objects go to the active scene";
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjectsAndRefusesTheLastScene) {
    SceneManager::LoadScene("SceneTest.Town", LoadSceneMode::Additive);
    Scene* town = SceneManager::GetSceneByName("SceneTest.Town");
    ASSERT_NE(town, nullptr);
    SceneManager::SetActiveScene(*town);

    SceneManager::UnloadScene("SceneTest.Town");
    EXPECT_EQ(destroyed, (std::vector<std::string>{"SceneTest.Town object"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Empty") << "the active scene passes on";
    EXPECT_THROW(SceneManager::UnloadScene("Empty"), std::logic_error);
    EXPECT_THROW(SceneManager::UnloadScene("DontDestroyOnLoad"), std::logic_error);
}

TEST_F(SceneTest, UnknownNamesThrowWithTheName) {
    const auto throwsNaming = [](auto call, const std::string& name) {
        try {
            call();
            ADD_FAILURE() << "no exception for " << name;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    };
    throwsNaming([] { SceneManager::LoadScene("SceneTest.Nowhere"); }, "SceneTest.Nowhere");
    throwsNaming([] { SceneManager::UnloadScene("SceneTest.Town"); }, "SceneTest.Town");
    EXPECT_THROW(SceneManager::RegisterScene("Empty", [](Scene&) {}), std::invalid_argument);
    EXPECT_THROW(SceneManager::RegisterScene("SceneTest.NoBuilder", nullptr), std::invalid_argument);
}

TEST_F(SceneTest, LoadingDuringAFrameWaitsForTheEndOfThatFrame) {
    struct LoadsInUpdate : Engine::Component {
        explicit LoadsInUpdate(std::vector<std::string>& seen) : seen(seen) {}
        void Update() override {
            if (done) return;
            done = true;
            SceneManager::LoadScene("SceneTest.Forest");
            seen.push_back("Update: " + SceneManager::GetActiveScene().Name());
        }
        void LateUpdate() override { seen.push_back("LateUpdate: " + SceneManager::GetActiveScene().Name()); }
        void OnDestroy() override { seen.push_back("OnDestroy"); }
        std::vector<std::string>& seen;
        bool done = false;
    };
    std::vector<std::string> seen;
    GameObject::Create("loader")->AddComponent<LoadsInUpdate>(seen);
    runtime.Step(0.1f);

    EXPECT_EQ(seen, (std::vector<std::string>{"Update: Empty", "LateUpdate: Empty", "OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "SceneTest.Forest");
}

TEST_F(SceneTest, ALoadRequestedByABuilderRunsAfterThatBuilderFinishes) {
    bool townLoadedInsideBuilder = true;
    SceneManager::RegisterScene("SceneTest.Chain", [&](Scene&) {
        SceneManager::LoadScene("SceneTest.Town", LoadSceneMode::Additive);
        townLoadedInsideBuilder = SceneManager::GetSceneByName("SceneTest.Town") != nullptr;
    });
    SceneManager::LoadScene("SceneTest.Chain");
    EXPECT_FALSE(townLoadedInsideBuilder);
    EXPECT_NE(SceneManager::GetSceneByName("SceneTest.Town"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "SceneTest.Chain");
}

TEST_F(SceneTest, AComponentMovingSceneDuringItsUpdateStillUpdatesOncePerFrame) {
    struct Moves : Engine::Component {
        void Update() override {
            ++updates;
            if (updates == 1) Object::DontDestroyOnLoad(GetGameObject());
        }
        int updates = 0;
    };
    // With the "DontDestroyOnLoad" scene already there, the move lands in a scene the pass has yet to visit.
    Object::DontDestroyOnLoad(GameObject::Create("keeper"));
    auto* moves = GameObject::Create("moves")->AddComponent<Moves>();
    for (int i = 0; i < 3; ++i) runtime.Step(0.1f);
    EXPECT_EQ(moves->updates, 3);
    EXPECT_EQ(moves->GetGameObject()->GetScene().Name(), "DontDestroyOnLoad");
}

TEST_F(SceneTest, DontDestroyOnLoadOnAChildOnlyWarns) {
    Engine::CapturingLogSink sink;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    Object::DontDestroyOnLoad(child->GetTransform());
    EXPECT_EQ(sink.Count(Engine::LogType::Warning), 1u);
    EXPECT_EQ(child->GetScene().Name(), "Empty");
    EXPECT_EQ(SceneManager::GetSceneByName("DontDestroyOnLoad"), nullptr);
}

}  // namespace
