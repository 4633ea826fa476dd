// Loading, set-up, placement of the player, music and unloading of a location.

#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Player/PlayerCustomizationDouble.h"

namespace LocationTests {
namespace {

// Drives a location manager against a fake environment through the life of a location: choose a
// target, load it, set it up, place the player, play music, unload. The target is set before the
// load. The load keeps the id as target, and set-up turns it into the current id. Asynchronous
// calls return tasks that RunUntilDone drives to completion, after which Result hands over the
// value or rethrows the failure. The checks read what the environment and log sink recorded, so
// the order and wording of those entries are part of what is tested.
class LocationLoadingTest : public LocationFixture {
protected:
    // Brings the manager to the state "loaded but not set up", where SetupLocationAsync can
    // follow. A failed assertion here leaves this helper but not the calling test, which then goes
    // on to its own checks.
    void LoadStory() {
        auto target = manager->TrySetTargetLocationAsync("story", false);
        RunUntilDone(target);
        ASSERT_TRUE(target.Result());
        auto load = manager->LoadTargetLocation({}, "loading_location");
        RunUntilDone(load);
        // Reading the result of a finished load makes a failure inside it surface here instead of
        // passing unnoticed.
        load.Result();
    }
};

TEST_F(LocationLoadingTest, ScenesLoadSingleThenAdditiveAFrameApartAndSetUpMakesTheTargetCurrent) {
    SceneOf("story").locationScenes = {"a", "b", "c"};
    // One pooling entry with count 3, which has to come back as the log entry "WarmPool fx 3" once
    // the load is done.
    module->_preInitializationObjects = {
        {Configuration::PreInitializationData::PreInitializationType::AddToPool, "fx", 3}};
    LoadStory();
    std::vector<std::string> loads;
    std::vector<int> at;
    for (const auto& e : env->log)
        if (e.rfind("LoadScene ", 0) == 0) {
            // A scene entry such as "LoadScene a single @1" is cut in two: the text before " @"
            // gives the scene and its mode, the number after '@' gives the frame.
            loads.push_back(e.substr(0, e.find(" @")));
            at.push_back(std::stoi(e.substr(e.find('@') + 1)));
        }
    EXPECT_EQ(loads, (std::vector<std::string>{"LoadScene a single", "LoadScene b additive",
                                               "LoadScene c additive"}));
    // Stops the test if the number of loads is wrong, because the next two lines index three
    // elements.
    ASSERT_EQ(at.size(), 3u);
    EXPECT_GE(at[1] - at[0], 1);
    EXPECT_GE(at[2] - at[1], 1);
    EXPECT_TRUE(env->Logged("CreateObject story_triggers"));
    EXPECT_TRUE(env->Logged("WarmPool fx 3"));
    EXPECT_TRUE(env->Logged("HideLoading downloading_assets"));
    // After the load the story is still just the target. The current id stays empty until set-up
    // has run, which the checks further down confirm.
    EXPECT_EQ(manager->TargetLocationId(), "story");
    EXPECT_EQ(manager->CurrentLocationId(), "");

    auto setup = manager->SetupLocationAsync();
    RunUntilDone(setup);
    setup.Result();
    EXPECT_EQ(manager->CurrentLocationId(), "story");
    EXPECT_EQ(manager->LastLocationId(), "story");
    EXPECT_EQ(manager->TargetLocationId(), "");
    EXPECT_NE(manager->UiFlow(), nullptr);
    EXPECT_TRUE(env->Logged("Location.Initialize"));
    EXPECT_TRUE(env->Logged("InitializeGameplay story"));
    // The name of a step is the value of the first parameter of a "location_step" event. Comparing
    // the whole list fixes the order as well, with the load finished before "setup" begins.
    std::vector<std::string> steps;
    for (const auto& [id, parameters] : env->events)
        if (id == "location_step") steps.push_back(parameters.at(0).second);
    EXPECT_EQ(steps, (std::vector<std::string>{"refresh progress", "load scene", "load scene done",
                                               "load done", "setup", "setup done"}));
}

// Leaves the location while its set-up is still waiting, once by unloading and once by disposing.
// The set-up has to notice on resuming and end without an exception, without reporting "setup
// done".
TEST_F(LocationLoadingTest, ASetUpWhoseLocationIsUnloadedOrDisposedStopsBeforeSetupDone) {
    struct Case {
        const char* name;
        void (*leave)(LocationLoadingTest&);
    };
    const Case cases[] = {
        {"unloaded",
         [](LocationLoadingTest& t) {
             auto unload = t.manager->UnloadCurrentLocationAsync();
             t.RunUntilDone(unload);
         }},
        {"disposed", [](LocationLoadingTest& t) { t.manager->Dispose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one environment, so events of the previous case would otherwise mix
        // with the steps collected below.
        env->events.clear();
        // Stretches the gameplay's initialization over several frames, so that the set-up is still
        // pending when the case leaves the location.
        env->initializeGameplayFrames = 3;
        LoadStory();
        auto setup = manager->SetupLocationAsync();
        ASSERT_FALSE(setup.IsCompleted()) << "the gameplay's set-up takes frames";
        c.leave(*this);
        RunUntilDone(setup);
        setup.Result();
        std::vector<std::string> steps;
        for (const auto& [id, parameters] : env->events)
            if (id == "location_step") steps.push_back(parameters.at(0).second);
        // "setup" as the last step shows that the set-up began and that "setup done" did not
        // follow.
        EXPECT_EQ(steps.back(), "setup");
        EXPECT_TRUE(logSink->Contains("LocationManager SetupLocationAsync stopped: story was unloaded"));
        EXPECT_EQ(manager->CurrentLocationId(), "");
    }
}

// Disposes the manager at three waiting points of a load: the progress request, the bundle
// download and a scene. Each case has a switch that holds the fake there and a predicate that
// tells when the load has arrived. The same manager is used again after its disposal, so it must
// accept a new target in the next case.
TEST_F(LocationLoadingTest, ALoadWhoseSessionEndsStopsWithoutTouchingTheLocationAgain) {
    struct Case {
        const char* name;
        void (*hold)(FakeLocationEnvironment&, bool);
        // The load waits there.
        bool (*reached)(const FakeLocationEnvironment&);
    };
    const Case cases[] = {
        {"during the progress",
         [](FakeLocationEnvironment& e, bool on) { e.network.holds["GetLocationProgress"] = on; },
         [](const FakeLocationEnvironment& e) { return e.network.Count("GetLocationProgress") == 1; }},
        {"during the download", [](FakeLocationEnvironment& e, bool on) { e.holdBundles = on; },
         [](const FakeLocationEnvironment& e) { return e.Logged("Preload  "); }},
        {"during a scene", [](FakeLocationEnvironment& e, bool on) { e.holdScenes = on; },
         [](const FakeLocationEnvironment& e) {
             return std::any_of(e.log.begin(), e.log.end(),
                                [](const std::string& entry) { return entry.rfind("LoadScene ", 0) == 0; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The download and scene predicates search the log, so entries left by an earlier case
        // would make them true too soon.
        env->log.clear();
        auto target = manager->TrySetTargetLocationAsync("story", false);
        RunUntilDone(target);
        ASSERT_TRUE(target.Result());
        // Held only after the target is set, because setting a target depends on the progress
        // request too and would wait there itself.
        c.hold(*env, true);
        // Drops the calls made while setting the target, so that a count of 1 means the load's own
        // progress request.
        env->network.calls.clear();
        auto load = manager->LoadTargetLocation({}, "loading_location");
        // Steps until the waiting point is reached, at most 50 times, so a load that never gets
        // there fails the next assertion instead of hanging.
        for (int i = 0; i < 50 && !c.reached(*env); ++i) Step();
        ASSERT_TRUE(c.reached(*env));
        ASSERT_FALSE(load.IsCompleted()) << "the load waits";
        // Marks the end of the log before the disposal. Any later entry, whether from Dispose or
        // from the resumed load, is reported as a failure below.
        const auto before = env->log.size();
        manager->Dispose();
        // The hold is released after the disposal, so the load resumes into a session that has
        // already ended and must stop by itself.
        c.hold(*env, false);
        RunUntilDone(load);
        EXPECT_FALSE(load.IsFaulted());
        EXPECT_TRUE(logSink->Contains("LocationManager LoadTargetLocation stopped: the session ended"));
        // Nothing of the location is loaded or made after the end.
        for (std::size_t i = before; i < env->log.size(); ++i) ADD_FAILURE() << env->log[i];
        EXPECT_FALSE(manager->CurrentLocationProgress().has_value());
        EXPECT_EQ(manager->CurrentLocation(), nullptr);
    }
}

// Refuses the progress at two moments. While the target is being chosen, the refusal gives false.
// During a later load, it leaves the manager without progress, and the set-up that follows faults.
TEST_F(LocationLoadingTest, ARefusedProgressOrMissingTriggersMakeTheSetUpFail) {
    env->network.failures["GetLocationProgress"] = RpcErrorCode::NotAllowed;
    auto target = manager->TrySetTargetLocationAsync("story", false);
    RunUntilDone(target);
    EXPECT_FALSE(target.Result());
    env->network.failures.clear();
    LoadStory();
    env->network.failures["GetLocationProgress"] = RpcErrorCode::NotAllowed;
    // The story is still the target because no set-up has run, so this loads it a second time. The
    // progress of the first load must not survive the refusal.
    auto reload = manager->LoadTargetLocation({}, "loading_location");
    RunUntilDone(reload);
    EXPECT_FALSE(manager->CurrentLocationProgress().has_value());
    auto setup = manager->SetupLocationAsync();
    RunUntilDone(setup);
    EXPECT_TRUE(setup.IsFaulted());
}

// Cancels right after the call, before RunUntilDone drives the load on. A cancelled load completes
// without a fault, and no log entry may begin with "LoadScene", whichever scene or mode it names.
TEST_F(LocationLoadingTest, ACancelledLoadStopsQuietlyBeforeTheScenes) {
    auto target = manager->TrySetTargetLocationAsync("story", false);
    RunUntilDone(target);
    Tasks::CancellationTokenSource cancel;
    auto load = manager->LoadTargetLocation(cancel.Token(), "loading_location");
    cancel.Cancel();
    RunUntilDone(load);
    EXPECT_FALSE(load.IsFaulted());
    EXPECT_FALSE(env->Logged("LoadScene story_main single @1"));
    for (const auto& e : env->log) EXPECT_EQ(e.rfind("LoadScene", 0), std::string::npos) << e;
}

// An enter point wins over the saved position, and a saved position at the origin counts as none.
// With "door" at (0, 0, 0) and a saved (1, 2, 3), the player goes to the origin, since an enter
// point is applied even there.
TEST_F(LocationLoadingTest, ThePlayerIsPlacedByEnterPointOrSavedPositionAndTheOriginIsIgnored) {
    struct Case {
        const char* name;
        std::optional<GameShared::Config::SharedVector3> serverPosition;
        std::optional<float> savedYaw;
        std::string enterPoint;
        std::optional<Engine::Vector3> position;
        std::optional<Engine::Vector3> rotation;
    };
    const std::vector<Case> cases = {
        {"origin ignored", GameShared::Config::SharedVector3(0.f, 0.f, 0.f), 0.0f, "", std::nullopt,
         std::nullopt},
        {"saved", GameShared::Config::SharedVector3(1.f, 2.f, 3.f), 90.0f, "", Engine::Vector3{1.f, 2.f, 3.f},
         Engine::Vector3{0.f, 90.f, 0.f}},
        {"enter point at origin applied", GameShared::Config::SharedVector3(1.f, 2.f, 3.f), 90.0f, "door",
         Engine::Vector3{}, Engine::Vector3{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env->network.progresses["story"].PlayerPosition = c.serverPosition;
        env->playerPosition.reset();
        env->playerRotation.reset();
        // Without a camera the placement has to make one, which records cameraTurn. An existing
        // camera would not be turned.
        env->camera = false;
        env->actors["door"] = {Engine::Vector3{}, Engine::Vector3{}};
        manager->TrySetTargetLocationAsync("", false).Forget();
        LoadStory();
        // The saved yaw belongs to the location object and is set after the load, whereas the
        // saved position travels in the progress that the load requests. A yaw of 90 is expected
        // as the rotation (0, 90, 0).
        env->lastLocation->rotationY = c.savedYaw;
        manager->SetLocationEnterPoint(c.enterPoint);
        auto place = manager->ResetPlayerPosition();
        RunUntilDone(place);
        place.Result();
        EXPECT_EQ(env->playerPosition.has_value(), c.position.has_value());
        // The y component stands for the whole vector here: 2 for the saved position and 0 for the
        // door.
        if (c.position && env->playerPosition) EXPECT_EQ(env->playerPosition->y, c.position->y);
        EXPECT_EQ(env->playerRotation.has_value(), c.rotation.has_value());
        if (c.rotation && env->playerRotation) EXPECT_EQ(env->playerRotation->y, c.rotation->y);
        // The outer optional says whether the camera was given a turn at all, the inner one
        // whether that turn held saved values.
        ASSERT_TRUE(env->cameraTurn.has_value());
        EXPECT_FALSE(env->cameraTurn->has_value())
            << "no saved turn: the camera follows the character's target";
    }
    manager->SetLocationEnterPoint("missing");
    auto missing = manager->ResetPlayerPosition();
    RunUntilDone(missing);
    // The failure is kept in the task and thrown by Result, so the try block surrounds that call
    // and the exact message can be compared.
    try {
        missing.Result();
        ADD_FAILURE() << "an unknown enter point fails";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Enter Point Actor with ID: missing do not exist");
    }
}

TEST_F(LocationLoadingTest, AnExistingCameraIsNotTurnedAndASavedTurnIsGivenToANewOne) {
    auto first = manager->SetupPlayerCharacter({}, {}, 10.0f, 20.0f, false);
    RunUntilDone(first);
    ASSERT_TRUE(env->cameraTurn && env->cameraTurn->has_value());
    EXPECT_EQ((*env->cameraTurn)->second, 20.0f);
    // Cleared so that a value found after the second call could only come from that call. The
    // camera made by the first call now exists, so 1 and 1 must not be applied.
    env->cameraTurn.reset();
    auto second = manager->SetupPlayerCharacter({}, {}, 1.0f, 1.0f, false);
    RunUntilDone(second);
    EXPECT_FALSE(env->cameraTurn.has_value());
    EXPECT_TRUE(env->Logged("CharacterActive on"));
}

// With no location loaded the lobby's id 1 plays. Once the story is loaded, its scene's own id is
// used, without waiting for set-up.
TEST_F(LocationLoadingTest, MusicComesFromTheLocationTheSceneOrTheLobby) {
    manager->PlayMusicOnCurrentLocation();
    EXPECT_EQ(env->log.back(), "PlayMusic 1");
    SceneOf("story").musicId = Configuration::MusicId::Pursuit;
    LoadStory();
    manager->PlayMusicOnCurrentLocation();
    EXPECT_EQ(env->log.back(), "PlayMusic 52");
}

TEST_F(LocationLoadingTest, ASectScenePlaysTheMusicOfThePlayersSect) {
    auto look = std::make_shared<GameplayTests::PlayerCustomizationDouble>();
    // The manager is rebuilt around a look that the test keeps hold of, so changes to the sect are
    // seen between calls to PlayMusicOnCurrentLocation.
    manager = MakeManager(env, std::make_shared<Gameplay::Player::PlayerInfo>(look), module);
    SceneOf("story").musicId = Configuration::MusicId::Pursuit;
    SceneOf("story").musicProvider = Configuration::LocationSceneConfig::MusicProviderKind::Sect;
    LoadStory();
    manager->PlayMusicOnCurrentLocation();
    EXPECT_EQ(env->log.back(), "PlayMusic 0") << "no sect chosen: no music, not the predefined one";
    Gameplay::Customization::SectConfig sect;
    sect.musicId = ::Core::Media::MusicId::Lyssa;
    // A plain pointer to a local, so the sect has to stay alive for as long as the calls below use
    // the look.
    look->selectedSect = &sect;
    manager->PlayMusicOnCurrentLocation();
    EXPECT_EQ(env->log.back(), "PlayMusic 0") << "a sect id of 0 is no sect, whatever the look holds";
    look->sectId = 2;
    manager->PlayMusicOnCurrentLocation();
    EXPECT_EQ(env->log.back(),
              "PlayMusic " + std::to_string(static_cast<int>(::Core::Media::MusicId::Lyssa)));
}

// Comparing the whole log fixes both the steps and their order. In the lobby the four general
// clean-up steps run alone. With a location set up, its interface, gameplay, location and object
// are taken down first, and the same four steps follow.
TEST_F(LocationLoadingTest, UnloadingTakesTheLocationAwayAndRunsAlsoInTheLobby) {
    auto lobby = manager->UnloadCurrentLocationAsync();
    RunUntilDone(lobby);
    EXPECT_EQ(env->log, (std::vector<std::string>{"DisableGameplayCamera", "ClearPool", "ClearHiddenUI",
                                                  "LoadEmptyScene"}));

    LoadStory();
    auto setup = manager->SetupLocationAsync();
    RunUntilDone(setup);
    // Removes the entries of loading and set-up, so that the comparison covers the unload alone.
    env->log.clear();
    auto unload = manager->UnloadCurrentLocationAsync();
    RunUntilDone(unload);
    EXPECT_EQ(env->log, (std::vector<std::string>{
                            "UiFlow.Stop", "DeinitializeGameplay", "Location.Deinitialize", "DestroyObject",
                            "DisableGameplayCamera", "ClearPool", "ClearHiddenUI", "LoadEmptyScene"}));
    EXPECT_EQ(manager->CurrentLocationId(), "");
    // The last id outlives the unload, unlike the current one, so the manager can still tell which
    // location was left.
    EXPECT_EQ(manager->LastLocationId(), "story");
    EXPECT_EQ(manager->CurrentLocation(), nullptr);
    EXPECT_EQ(manager->UiFlow(), nullptr);
    EXPECT_TRUE(logSink->Contains("LocationManager UnloadCurrentLocationAsync done"));
}

}  // namespace
}  // namespace LocationTests
