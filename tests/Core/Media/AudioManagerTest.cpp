/*
 * Checks how sound and music messages become middleware events, how volumes reach the mixer and
 * the preferences, and how footstep sounds are chosen. In the first fixture messages travel over
 * the App's bus to the AudioManager, and the events it fires are collected in an engine-wide list
 * that Fired reads and empties. Music tests depend on game time advanced by Seconds, since two
 * starts are kept 2.1 s apart. The second fixture asks the footstep provider directly and moves a
 * clock of its own by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Media/AudioEventSetup.h"
#include "Core/Media/AudioManager.h"
#include "Core/Media/Footsteps.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Audio.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Transform.h"
#include "Support/TempDir.h"

namespace CoreTests {
namespace {

using Core::Media::AudioManager;
using Core::Media::MusicChanelId;
using Core::Media::MusicId;
using Core::Media::PlayMusicMessage;
using Core::Media::PlaySoundMessage;
using Core::Media::SoundId;
using Core::Media::StopMusicMessage;

// Makes the middleware's event set-up for the asset "AudioManager".
class SetupAssets final : public Core::Data::AssetsManager::AssetsManager {
public:
    Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) override {
        created.push_back(id);
        return Core::Media::MakeAudioEventSetup(id, parent);
    }
    std::vector<std::string> created;
};

class AudioManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before the manager exists, because Prepare reads the stored volumes; each test gets
        // an empty store in its own directory.
        Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
        Engine::AudioEvents::ClearFired();
        auto* appObject = Engine::GameObject::Create("App");
        app = appObject->AddComponent<Core::App>();
        app->SetRootTransform(appObject->GetTransform());
        bus = std::make_shared<Core::MessageSystem::MessageBus>();
        // The bus and the assets manager are reached through App's static setters, so both are in
        // place before the AudioManager component is added.
        Core::App::SetMessageBus(bus);
        assets = std::make_shared<SetupAssets>();
        Core::App::SetAssetsManager(assets);
        audio = Engine::GameObject::Create("AudioManager", appObject->GetTransform())
                    ->AddComponent<AudioManager>();
    }
    void TearDown() override {
        // The engine goes down first, so that events fired during that step are cleared as well.
        // The preferences are closed before dir, a member destroyed after TearDown, removes their
        // file.
        EngineFixture::TearDown();
        Engine::AudioEvents::ClearFired();
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
    }

    // Brings the manager to the state where messages are obeyed: Prepare, then the asynchronous
    // part, which needs a few frames to finish. The events fired on the way are dropped, so a test
    // sees only its own.
    void Start() {
        audio->Prepare();
        audio->InitializeAsync().Forget();
        Frames(3);
        ASSERT_TRUE(audio->Initialized());
        Engine::AudioEvents::ClearFired();
    }

    // The names of the events fired since the last call.
    std::vector<std::string> Fired() {
        std::vector<std::string> names;
        for (const auto& fired : Engine::AudioEvents::Fired()) names.push_back(fired.name);
        Engine::AudioEvents::ClearFired();
        return names;
    }

    // Steps frames of dt until the game time has advanced by seconds.
    void Seconds(float seconds, float dt = 0.05f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }

    void Play(MusicId music, MusicChanelId chanel) { bus->SendMessage(PlayMusicMessage(music, chanel)); }
    void Stop(MusicChanelId chanel) { bus->SendMessage(StopMusicMessage(chanel)); }

    TestSupport::TempDir dir;
    Core::App* app = nullptr;
    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    std::shared_ptr<SetupAssets> assets;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, InitialisationCreatesTheEventSetupAndAnnouncesReadiness) {
    struct Listener : Core::MessageSystem::IMessageListener<Core::Media::AudioInitializedMessage> {
        void OnMessage(const Core::Media::AudioInitializedMessage&) override { ++count; }
        int count = 0;
    } listener;
    // Subscribed ahead of the initialisation, or the single announcement would be missed. The bus
    // is given the address of a local, hence the Unsubscribe before the test ends.
    bus->Subscribe(&listener);
    audio->Prepare();
    bus->SendMessage(PlaySoundMessage(SoundId::ButtonClicked, nullptr));
    EXPECT_TRUE(Fired().empty()) << "messages before initialisation are dropped";
    audio->InitializeAsync().Forget();
    Frames(3);
    EXPECT_TRUE(audio->Initialized());
    EXPECT_EQ(assets->created, std::vector<std::string>{"AudioManager"});
    EXPECT_EQ(listener.count, 1);
    bus->Unsubscribe(&listener);
}

TEST_F(AudioManagerTest, VolumesAreKeptInThePreferencesAndSentToTheMixerInDecibels) {
    // Stored before Prepare, which loads it. The same key names the preference and the mixer
    // parameter.
    Engine::PlayerPrefs::SetFloat("music_volume", 0.5f);
    audio->Prepare();
    EXPECT_FLOAT_EQ(audio->MusicVolume.Value(), 0.5f);
    EXPECT_FLOAT_EQ(audio->SoundVolume.Value(), 1.0f) << "default 1";
    ASSERT_NE(audio->AudioMixer(), nullptr);
    // Decibels are 20 * log10(volume): 0.5 gives -6.02 and 1 gives 0. The logarithm has no finite
    // value at 0, so silence is sent as -80.
    EXPECT_NEAR(*audio->AudioMixer()->GetFloat("music_volume"), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(*audio->AudioMixer()->GetFloat("sounds_volume"), 0.0f);

    audio->SoundVolume.SetValue(0.0f);
    EXPECT_FLOAT_EQ(*audio->AudioMixer()->GetFloat("sounds_volume"), -80.0f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("sounds_volume", 1.0f), 0.0f) << "saved at once";
    audio->MusicVolume.SetValue(1.0f);
    EXPECT_FLOAT_EQ(*audio->AudioMixer()->GetFloat("music_volume"), 0.0f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("music_volume", 0.0f), 1.0f);
}

TEST_F(AudioManagerTest, SoundsFireTheMembersNameAtTheSenderOrTheManager) {
    Start();
    auto* sender = Engine::GameObject::Create("Door");
    bus->SendMessage(PlaySoundMessage(SoundId::Generic_Footstep, sender->GetTransform()));
    bus->SendMessage(PlaySoundMessage(SoundId::ButtonClicked, nullptr));
    bus->SendMessage(PlaySoundMessage(SoundId::None, nullptr));
    bus->SendMessage(PlaySoundMessage(static_cast<SoundId>(263), nullptr));  // no member, no event
    // Read straight from the engine's list, because the fixture's Fired keeps only the names and
    // this test also needs the place of each event.
    const auto& fired = Engine::AudioEvents::Fired();
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].name, "Generic_Footstep");
    EXPECT_EQ(fired[0].at, "Door");
    EXPECT_EQ(fired[1].name, "ButtonClicked");
    EXPECT_EQ(fired[1].at, "AudioManager");
}

TEST_F(AudioManagerTest, TheHighestChanelIsHeardAndStartsAreSpacedBy2_1Seconds) {
    Start();
    // The spacing applies to the first start too, so 3 s pass before the first request.
    Seconds(3.0f);
    Play(MusicId::Lobby, MusicChanelId::General);
    EXPECT_EQ(Fired(), std::vector<std::string>{"Music_Lobby_Start"}) << "long after the last start: at once";
    // The playing music stops at the request, while its successor waits. With the Lobby started at
    // time 0, the Coven is due at 2.1: silent at 2.0, started at 2.15.
    Play(MusicId::Coven, MusicChanelId::Zone);
    EXPECT_EQ(Fired(), std::vector<std::string>{"Music_Lobby_Stop"});
    Seconds(2.0f);
    EXPECT_TRUE(Fired().empty());
    Seconds(0.15f);
    EXPECT_EQ(Fired(), std::vector<std::string>{"Music_Coven_Start"});
    EXPECT_EQ(audio->CurrentMusicId(), MusicId::Coven);

    // The spacing counts from the request of the last start, 2.15 s ago.
    Stop(MusicChanelId::Zone);
    EXPECT_EQ(Fired(), (std::vector<std::string>{"Music_Coven_Stop", "Music_Lobby_Start"}));
    // Requested at 2.15, right after the Lobby's start, so the next start is due at 4.25. The Stop
    // at 3.15 changes which music is due but not when: nothing at 4.15, the Lobby at 4.3.
    Play(MusicId::Coven, MusicChanelId::Zone);
    EXPECT_EQ(Fired(), std::vector<std::string>{"Music_Lobby_Stop"});
    Seconds(1.0f);
    // The coven has not started: nothing stops, and the lobby waits out the rest of the spacing.
    Stop(MusicChanelId::Zone);
    EXPECT_TRUE(Fired().empty());
    Seconds(1.0f);
    EXPECT_TRUE(Fired().empty());
    Seconds(0.15f);
    EXPECT_EQ(Fired(), std::vector<std::string>{"Music_Lobby_Start"}) << "back to the General chanel";
    EXPECT_EQ(audio->MusicOnChanel(MusicChanelId::Zone), MusicId::None);
}

TEST_F(AudioManagerTest, AQuickerHigherRequestCancelsThePendingStart) {
    Start();
    Seconds(3.0f);
    Play(MusicId::Lobby, MusicChanelId::General);
    Fired();
    Play(MusicId::Arena, MusicChanelId::General);
    Seconds(0.5f);
    // The Arena still has 1.6 s to wait when the higher chanel takes over. It never starts, so it
    // gets no stop event either, yet General keeps it for later.
    Play(MusicId::Pursuit, MusicChanelId::Pursuing);
    Seconds(3.0f);
    EXPECT_EQ(Fired(), (std::vector<std::string>{"Music_Lobby_Stop", "Music_Pursuit_Start"}));
    EXPECT_EQ(audio->MusicOnChanel(MusicChanelId::General), MusicId::Arena);
}

TEST_F(AudioManagerTest, AskingForThePlayingMusicRestartsItAfterTheFullSpacing) {
    Start();
    Seconds(3.0f);
    Play(MusicId::Lobby, MusicChanelId::General);
    Seconds(5.0f);
    Fired();
    // The last start is 5 s old, so a different music could begin at once. The same music is
    // stopped and waits the whole 2.1 s again.
    Play(MusicId::Lobby, MusicChanelId::General);
    EXPECT_EQ(Fired(), std::vector<std::string>{"Music_Lobby_Stop"});
    Seconds(2.0f);
    EXPECT_TRUE(Fired().empty());
    Seconds(0.15f);
    EXPECT_EQ(Fired(), std::vector<std::string>{"Music_Lobby_Start"});
}

TEST_F(AudioManagerTest, StoppingGeneralClearsEveryChanelAndNoneIsIgnored) {
    Start();
    Seconds(3.0f);
    Play(MusicId::Lobby, MusicChanelId::General);
    // 2.2 s is just over the spacing, so each music has really started before the next step.
    Seconds(2.2f);
    Play(MusicId::Pursuit, MusicChanelId::Pursuing);
    Seconds(2.2f);
    Fired();
    Play(MusicId::None, MusicChanelId::Pursuing);
    EXPECT_EQ(audio->MusicOnChanel(MusicChanelId::Pursuing), MusicId::Pursuit) << "None does not clear";
    // With only Pursuing cleared, the Lobby would come back from General. The 3 s leave time for
    // such a start, and the single stop event shows there is none.
    Stop(MusicChanelId::General);
    Seconds(3.0f);
    EXPECT_EQ(Fired(), std::vector<std::string>{"Music_Pursuit_Stop"});
    EXPECT_EQ(audio->CurrentMusicId(), MusicId::None);
    for (int chanel = 0; chanel < AudioManager::MusicChanelsCount; ++chanel)
        EXPECT_EQ(audio->MusicOnChanel(static_cast<MusicChanelId>(chanel)), MusicId::None);
}

TEST_F(AudioManagerTest, ADeviceChangeReappliesTheVolumesAndPlaysTheMusicAgain) {
    Start();
    Seconds(3.0f);
    Play(MusicId::Lobby, MusicChanelId::General);
    Seconds(3.0f);
    Fired();
    const auto writes = audio->AudioMixer()->Writes();
    Engine::AudioSettings::OnAudioConfigurationChanged().Invoke(false);
    // One write for each of the two volumes. With false the music is left alone; true below also
    // makes it stop and start again.
    EXPECT_EQ(audio->AudioMixer()->Writes(), writes + 2);
    EXPECT_TRUE(Fired().empty());
    Engine::AudioSettings::OnAudioConfigurationChanged().Invoke(true);
    Seconds(2.2f);
    EXPECT_EQ(Fired(), (std::vector<std::string>{"Music_Lobby_Stop", "Music_Lobby_Start"}));
}

TEST_F(AudioManagerTest, DestroyingTheManagerDropsAPendingStart) {
    Start();
    Seconds(3.0f);
    Play(MusicId::Lobby, MusicChanelId::General);
    Play(MusicId::Coven, MusicChanelId::Zone);
    // Discards the Lobby's start and stop. What remains is the Coven's start, due within 2.1 s,
    // which must not fire once the manager is gone.
    Fired();
    Engine::Object::Destroy(audio->GetGameObject());
    Seconds(3.0f);
    EXPECT_TRUE(Fired().empty());
}

}  // namespace
}  // namespace CoreTests

namespace CoreTests {
namespace {

// A floor of the default layer at y = 0, a foot on it and a table with one band of two materials.
class FootstepsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* floor = Engine::GameObject::Create("Floor");
        // The box is 1 high and centred on its position, so -0.5 puts its top at y = 0, where the
        // foot stands.
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        ground = floor->AddComponent<Engine::BoxCollider>();
        ground->SetSize({20, 1, 20});
        foot = Engine::GameObject::Create("Foot")->GetTransform();
        config = std::make_shared<Core::Media::FootstepsSoundConfig>();
        Core::Media::FootstepsMoveSpeedPair band;
        // Two materials are listed and the band keeps its default sound, so the tests can tell a
        // match, no material and an unlisted material apart.
        band.footsteps = {{stone, SoundId::Ghoul_Footstep}, {grass, SoundId::Generic_Footstep_Walk}};
        config->footstepsMoveSpeed = {band};
        provider.target = foot;
        provider.config = config;
        // The clock is static and captures this fixture, so TearDown has to take it back before
        // the fixture is destroyed.
        Core::Media::FootstepsSoundIdProvider::SetClock([this] { return now; });
        Frames(1);
    }
    void TearDown() override {
        Core::Media::FootstepsSoundIdProvider::SetClock(nullptr);
        EngineFixture::TearDown();
    }

    std::shared_ptr<const Engine::PhysicMaterial> stone = std::make_shared<Engine::PhysicMaterial>("stone");
    std::shared_ptr<const Engine::PhysicMaterial> grass = std::make_shared<Engine::PhysicMaterial>("grass");
    Engine::BoxCollider* ground = nullptr;
    Engine::Transform* foot = nullptr;
    std::shared_ptr<Core::Media::FootstepsSoundConfig> config;
    Core::Media::FootstepsSoundIdProvider provider;
    Core::Media::FootstepsSoundIdProvider::Clock::time_point now{std::chrono::seconds(100)};
};

TEST_F(FootstepsTest, StepsAreAtLeastTheThresholdApartAndOnlyOnTheGround) {
    ground->sharedMaterial = stone;
    EXPECT_EQ(provider.SoundId(), SoundId::Ghoul_Footstep);
    now += std::chrono::milliseconds(50);
    EXPECT_EQ(provider.SoundId(), SoundId::None) << "50 ms after the last one";
    // Now 110 ms after the last step that sounded and 60 ms after the refused one. Together with
    // the refusal at 50 ms this places the threshold above 50 and at most 110 ms.
    now += std::chrono::milliseconds(60);
    EXPECT_EQ(provider.SoundId(), SoundId::Ghoul_Footstep);
    // A full second rules out the time threshold as the cause of the next None, which leaves the
    // height.
    now += std::chrono::seconds(1);
    foot->SetPosition({0, 0.3f, 0});
    EXPECT_EQ(provider.SoundId(), SoundId::None) << "0.3 above the ground";
}

TEST_F(FootstepsTest, TheTableChoosesByMaterialAndSpeedBand) {
    EXPECT_EQ(config->GetSoundId(grass.get(), 0.5f), SoundId::Generic_Footstep_Walk);
    EXPECT_EQ(config->GetSoundId(nullptr, 0.5f), SoundId::Generic_Footstep) << "the band's default";
    Core::Media::FootstepsMoveSpeedPair slow;
    slow.moveSpeedFactor = 0.3f;
    slow.defaultSound = SoundId::Ghoul_Footstep_Walk;
    // Bands are tried in order, so the slow one has to stand in front. A speed of 0.2 fits its
    // 0.3, while 0.8 passes it and falls to the next band.
    config->footstepsMoveSpeed.insert(config->footstepsMoveSpeed.begin(), slow);
    EXPECT_EQ(config->GetSoundId(nullptr, 0.2f), SoundId::Ghoul_Footstep_Walk) << "the first band that fits";
    EXPECT_EQ(config->GetSoundId(nullptr, 0.8f), SoundId::Generic_Footstep);
    const auto mud = std::make_shared<Engine::PhysicMaterial>("mud");
    // An unlisted material gives None and an error, unlike a null material, which quietly gets the
    // band's default.
    EXPECT_EQ(config->GetSoundId(mud.get(), 0.5f), SoundId::None);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "There's no footstep sound on FootstepsSoundConfig. MoveSpeed 0.5"));
}

TEST_F(FootstepsTest, ValidationReportsWhatIsMissingButLetsABaseTemplateGoWithoutAnAnimator) {
    struct Case {
        const char* owner;
        bool animatorInChildren;
        bool animatorReported;
    };
    // Only an owner named as a base template may lack an animator without a report. In the third
    // case the animator sits on a child, where Validate finds it and stores it in the provider.
    for (const Case c :
         std::vector<Case>{{"Ghoul", false, true}, {"Ghoul_Base", false, false}, {"Ghoul", true, false}}) {
        SCOPED_TRACE(std::string(c.owner) + (c.animatorInChildren ? " with an animator" : ""));
        log->Clear();
        auto* owner = Engine::GameObject::Create(c.owner);
        if (c.animatorInChildren) {
            auto* body = Engine::GameObject::Create("Body");
            body->GetTransform()->SetParent(owner->GetTransform());
            body->AddComponent<Engine::Animator>();
        }
        Core::Media::FootstepsSoundIdProvider checked;
        checked.target = foot;
        checked.config = config;
        checked.Validate(owner);
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "FootstepsSoundIdProvider animator is null"),
                  c.animatorReported);
        EXPECT_EQ(checked.animator.Get() != nullptr, c.animatorInChildren) << "the child's animator is taken";
        EXPECT_FALSE(log->Contains(Engine::LogType::Error, "FootstepsSoundIdProvider target is null"));
    }

    log->Clear();
    Core::Media::FootstepsSoundIdProvider bare;
    // Added to the shared config only after the loop, so the cases above ran on a table without
    // null materials.
    config->footstepsMoveSpeed[0].footsteps.push_back({nullptr, SoundId::Generic_Footstep});
    bare.config = config;
    bare.Validate(Engine::GameObject::Create("Ghoul_Base"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "FootstepsSoundIdProvider target is null"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "FootstepSoundPair material is null"));
    bare.config = nullptr;
    // A null owner and a null config together must still end in a logged error and not a crash.
    bare.Validate(nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "FootstepsSoundIdProvider config is null"));
}

}  // namespace
}  // namespace CoreTests
