/*
 * Drives a singleton component through its whole life: creation on first use, adoption of a
 * component already in a scene, replacement by a newer one, destruction and application quit. The
 * instance and the quitting flag belong to the type and not to an object, so they outlast a test,
 * and the fixture clears them before and after each one. Results are read from the returned
 * pointers, from the exact lines in the fixture's log and from the probe's disposal counters.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Doubles/EngineFixture.h"
#include "Core/IDisposable.h"
#include "Core/Patterns/SingletonCrossScene.h"
#include "Core/RuntimeInitialization/RuntimeInitialization.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"

namespace CoreTests {

class CrossSceneProbe final : public Core::Patterns::SingletonCrossScene<CrossSceneProbe>,
                              public Core::IDisposable {
public:
    // Counts twice, because the two totals answer different questions: the member tells whether
    // one living probe was disposed, while the static can still be read after the disposed
    // component is gone.
    void Dispose() override {
        ++disposed;
        ++disposals;
    }
    int disposed = 0;
    // Shared by all tests in the process and not cleared by the fixture, so a test that reads it
    // sets it to zero first.
    inline static int disposals = 0;
};

namespace {

using Probe = CrossSceneProbe;
// The type's name as it appears in object names and log lines, with a dot where C++ writes "::".
// The expected texts below are built from it.
constexpr const char* ProbeName = "CoreTests.CrossSceneProbe";

class SingletonCrossSceneTest : public EngineFixture {
protected:
    // The start-up reset also clears the quitting flag and the registrations that an earlier test
    // may have left. "Other" gets an empty builder, since the tests need only a scene to switch
    // to.
    void SetUp() override {
        EngineFixture::SetUp();
        Probe::ResetSharedState();
        RuntimeInitialization::Initialize_SubsystemRegistration();
        Engine::SceneManager::RegisterScene("Other", [](Engine::Scene&) {});
    }
    // The probe's state is cleared after the base teardown, so that whatever the teardown does to
    // it is wiped as well.
    void TearDown() override {
        EngineFixture::TearDown();
        Probe::ResetSharedState();
    }

    static Probe* AddProbe(const std::string& objectName) {
        return Engine::GameObject::Create(objectName)->AddComponent<Probe>();
    }
};

TEST_F(SingletonCrossSceneTest, FirstUseCreatesANamedObjectThatSurvivesSceneLoads) {
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetGameObject()->Name(), std::string("(singleton) ") + ProbeName);
    EXPECT_EQ(probe->GetGameObject()->GetScene().Name(), "DontDestroyOnLoad");
    EXPECT_EQ(Probe::Instance(), probe);

    // A raw pointer cannot tell whether its object was destroyed, so survival is checked through a
    // Ref, which turns false once the object is gone.
    const Engine::Ref<Probe> ref(probe);
    Engine::SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(Probe::Instance(), probe);
    EXPECT_EQ(log->Count(), 0u);
}

TEST_F(SingletonCrossSceneTest, TheExistingInstanceIsFoundButNeverCreated) {
    EXPECT_EQ(Probe::ExistingInstance(), nullptr);
    // The frame gives a deferred creation the chance to show up before the scene is searched.
    Frames(1);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Probe>(true).empty());

    Probe* placed = AddProbe("placed");
    EXPECT_EQ(Probe::ExistingInstance(), placed);
    Probe::ResetSharedState();  // forgotten, still in the scene
    EXPECT_EQ(Probe::ExistingInstance(), placed);

    // The component is still in the scene, yet the lookup must give null after a quit and log
    // exactly one warning.
    Engine::Application::Quit();
    EXPECT_EQ(Probe::ExistingInstance(), nullptr);
    EXPECT_EQ(log->Lines(Engine::LogType::Warning),
              std::vector<std::string>{std::string("[Singleton] Instance '") + ProbeName +
                                       "' already destroyed on application quit."});
}

TEST_F(SingletonCrossSceneTest, AComponentInTheSceneIsTakenAndRegisteredForTheReset) {
    Probe* placed = AddProbe("placed");
    EXPECT_EQ(Probe::Instance(), placed);
    EXPECT_EQ(placed->GetGameObject()->GetScene().Name(), "DontDestroyOnLoad");
    EXPECT_TRUE(RuntimeInitialization::IsRegistered(placed));
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(SingletonCrossSceneTest, TheComponentCreatedLastWinsAndTheOlderIsDestroyedAndDisposed) {
    Probe* older = AddProbe("older");
    const Engine::Ref<Probe> olderRef(older);
    // Zeroed once the older probe exists, so the count covers just what the arrival of the newer
    // one causes.
    Probe::disposals = 0;
    Probe* newer = AddProbe("newer");
    EXPECT_EQ(Probe::Instance(), newer);
    EXPECT_EQ(
        log->Lines(Engine::LogType::Error),
        std::vector<std::string>{std::string("[Singleton Awake] there is more than 1 singleton! older (") +
                                 ProbeName + ")"});
    // The older component is destroyed at the end of the frame, so its Ref and the disposal count
    // are checked after one frame has run. The winner must keep a count of 0.
    Frames(1);
    EXPECT_FALSE(olderRef);
    EXPECT_EQ(Probe::disposals, 1);
    EXPECT_EQ(Probe::Instance(), newer);
    EXPECT_EQ(newer->disposed, 0);
}

TEST_F(SingletonCrossSceneTest, FindingTwoComponentsWithoutAnInstanceLogsAndTakesTheFirst) {
    Probe* first = AddProbe("first");
    AddProbe("second");  // the older one waits for the end of the frame
    Probe::ResetSharedState();
    // Drops the error already logged when the second probe was added. The one line expected below
    // then comes from the lookup alone, as its "[Singleton Instance]" prefix shows.
    log->Clear();
    EXPECT_EQ(Probe::Instance(), first);
    EXPECT_EQ(
        log->Lines(Engine::LogType::Error),
        std::vector<std::string>{std::string("[Singleton Instance] there is more than 1 singleton! first (") +
                                 ProbeName + ")"});
}

TEST_F(SingletonCrossSceneTest, DestroyingTheInstanceDisposesItAndForgetsIt) {
    Probe* probe = AddProbe("probe");
    Probe::disposals = 0;
    // Immediate destruction needs no frame, so the disposal must already be counted on the next
    // line.
    Engine::Object::DestroyImmediate(probe->GetGameObject());
    EXPECT_EQ(Probe::disposals, 1);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Probe>().size(), 0u);
    // The replacement is recognised by its generated name, not by comparing pointers, because a
    // new object may be given the address of the destroyed one.
    Probe* fresh = Probe::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetGameObject()->Name(), std::string("(singleton) ") + ProbeName);
}

TEST_F(SingletonCrossSceneTest, AfterTheQuitThereIsNoInstanceUntilTheStartUpReset) {
    Probe* probe = AddProbe("probe");
    Engine::Application::Quit();
    ASSERT_TRUE(Probe::ApplicationIsQuitting());
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(log->Lines(Engine::LogType::Warning),
              std::vector<std::string>{std::string("[Singleton] Instance '") + ProbeName +
                                       "' already destroyed on application quit."});

    // The reset lifts the quitting flag and drops the registration but leaves the scene as it is,
    // so the next lookup adopts the same component again instead of creating one.
    RuntimeInitialization::Initialize_SubsystemRegistration();
    EXPECT_FALSE(Probe::ApplicationIsQuitting());
    EXPECT_FALSE(RuntimeInitialization::IsRegistered(probe));
    EXPECT_EQ(Probe::Instance(), probe);  // found again in the scene
}

}  // namespace
}  // namespace CoreTests
