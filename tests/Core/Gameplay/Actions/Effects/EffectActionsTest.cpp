/*
 * Runs sound, music, fog, particle, transition and pooled-effect actions and checks each one at
 * the place where its effect arrives. Audio actions publish messages, which a listener on the bus
 * records; the others are read from render settings, components, recording elements or the object
 * pool. The bus, and for pooled effects also the assets manager and the pool, are set on the App
 * before an action runs. Actions that must finish within the call go through one helper, while
 * waits and lifetimes are stepped by frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/CountingAssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/Effects/EffectActions.h"
#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"
#include "Core/Gameplay/Actions/Effects/VFXSpawnAction.h"
#include "Core/Media/MusicMessages.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Core/Pools/ObjectsPool.h"
#include "Engine/EventSounds.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/RenderSettings.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::Actions::Effects;
using Core::Media::MusicChanelId;
using Core::Media::MusicId;
using Core::Media::SoundId;

// Keeps the messages in order of arrival, one list per message type, so a test can compare whole
// lists and catch extra messages as well as missing ones. A sound without a sender is kept with a
// null transform.
class AudioListener final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage>,
                            public Core::MessageSystem::IMessageListener<Core::Media::PlayMusicMessage>,
                            public Core::MessageSystem::IMessageListener<Core::Media::StopMusicMessage> {
public:
    void OnMessage(const Core::Media::PlaySoundMessage& m) override {
        sounds.emplace_back(m.SoundIdValue(), m.Sender());
    }
    void OnMessage(const Core::Media::PlayMusicMessage& m) override {
        played.emplace_back(m.MusicIdValue(), m.Channel());
    }
    void OnMessage(const Core::Media::StopMusicMessage& m) override { stopped.push_back(m.Channel()); }
    std::vector<std::pair<SoundId, Engine::Transform*>> sounds;
    std::vector<std::pair<MusicId, MusicChanelId>> played;
    std::vector<MusicChanelId> stopped;
};

class FixedSound final : public Core::Media::ISoundIdProvider {
public:
    // The type is written with its full namespace because inside this class the plain name means
    // this method.
    Core::Media::SoundId SoundId() const override { return Core::Media::SoundId::PopupOpened; }
    void Validate(Engine::GameObject* validatedBy) override { validated = validatedBy; }
    Engine::GameObject* validated = nullptr;
};

class Recorder final : public Core::Transition::ITransitionElement {
public:
    void SetProgress(const Core::Transition::IProgress& transition) override {
        values.push_back(transition.Progress());
    }
    // The interface declares this method const, which is why the field it writes is mutable.
    void Validate(const Engine::GameObject* owner) const override { validatedOn = owner; }
    std::vector<float> values;
    mutable const Engine::GameObject* validatedOn = nullptr;
};

class EffectActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bus = std::make_shared<Core::MessageSystem::MessageBus>();
        // The bus gets the address of a fixture member, so TearDown has to unsubscribe it before
        // the fixture is destroyed.
        bus->Subscribe(&audio);
        Core::App::SetMessageBus(bus);
        scene = Engine::GameObject::Create("Crypt");
        point = Engine::GameObject::Create("Point", scene->GetTransform());
        // A position away from the origin, so an effect placed at the point can be told from one
        // left at zero.
        point->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
    }
    void TearDown() override {
        bus->Unsubscribe(&audio);
        EngineFixture::TearDown();
    }

    // For actions that must be done on return, with no frame stepped. It returns void because
    // ASSERT_TRUE needs that, and a failure there leaves only this helper, not the calling test.
    // Result rethrows an exception held by the task.
    static void RunNow(Core::Gameplay::Actions::IAction& action, Engine::GameObject* data) {
        auto task = action.Execute(data, {});
        ASSERT_TRUE(task.IsCompleted());
        std::move(task).Result();
    }

    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    AudioListener audio;
    Engine::GameObject* scene = nullptr;
    Engine::GameObject* point = nullptr;
};

TEST_F(EffectActionsTest, SoundsGoToTheAudioManagerWithTheirSenderOrNone) {
    SFXFireAction sound;
    sound.m_sound = SoundId::ButtonClicked;
    sound.m_source = point->GetTransform();
    RunNow(sound, scene);
    // The source is still set; unlocking alone makes the sender null.
    sound.lockedToTransform = false;
    RunNow(sound, scene);
    auto provider = std::make_shared<FixedSound>();
    // The provider takes precedence over m_sound, which still holds ButtonClicked.
    sound.soundIdProvider = provider;
    RunNow(sound, scene);
    EXPECT_EQ(audio.sounds, (std::vector<std::pair<SoundId, Engine::Transform*>>{
                                {SoundId::ButtonClicked, point->GetTransform()},
                                {SoundId::ButtonClicked, nullptr},
                                {SoundId::PopupOpened, nullptr}}));

    sound.Validate(scene);
    EXPECT_EQ(provider->validated, scene);
    EXPECT_FALSE(sound.isDrawEvent());
    // Left at its defaults: a new sound is locked but has no source, which validation reports.
    SFXFireAction locked;
    locked.Validate(scene);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[Crypt] SFXFireAction: Value is required"));
}

TEST_F(EffectActionsTest, ALockedSoundWithoutASourceTakesTheEventSoundEmitterOfItsObject) {
    struct Case {
        const char* name;
        const char* emitterOn;  // "scene", "child" or nullptr for none
        bool locked;
        bool authored;         // m_source set to the point beforehand
        const char* expected;  // name of the source after validation, or nullptr
    };
    // The emitter is a fallback: it is used only when the sound is locked and has no source yet.
    // In the third row the point is kept although it lies outside the owner and the child has an
    // emitter.
    const Case cases[] = {
        {"on the object", "scene", true, false, "Crypt"},
        {"under it", "child", true, false, "Voice"},
        {"authored source kept", "child", true, true, "Point"},
        {"not locked", "child", false, false, nullptr},
        {"no emitter", nullptr, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error from an earlier row would still be found by the check at the end
        // of the loop.
        log->Clear();
        // Each row builds its own tree, so an emitter added for one row cannot be found in the
        // next.
        auto* owner = Engine::GameObject::Create("Crypt");
        auto* child = Engine::GameObject::Create("Voice", owner->GetTransform());
        if (c.emitterOn)
            (std::string(c.emitterOn) == "scene" ? owner : child)->AddComponent<Engine::EventSounds>();
        SFXFireAction sound;
        sound.m_sound = SoundId::ButtonClicked;
        sound.lockedToTransform = c.locked;
        if (c.authored) sound.m_source = point->GetTransform();
        sound.Validate(owner);
        if (c.expected) {
            ASSERT_NE(sound.m_source.Get(), nullptr);
            EXPECT_EQ(sound.m_source->GetGameObject()->Name(), c.expected);
        } else {
            EXPECT_EQ(sound.m_source.Get(), nullptr);
        }
        // Only a locked sound that still has no source is reported.
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "SFXFireAction: Value is required"),
                  c.locked && !c.expected);
        Engine::Object::Destroy(owner);
    }
}

// The test never names a channel when it sets up the actions; General is their own choice.
TEST_F(EffectActionsTest, MusicIsPlayedAndStoppedOnTheGeneralChannel) {
    SFXPlayMusicAction play;
    play.m_musicId = MusicId::Battle_Default;
    RunNow(play, scene);
    SFXStopMusicAction stop;
    RunNow(stop, scene);
    EXPECT_EQ(
        audio.played,
        (std::vector<std::pair<MusicId, MusicChanelId>>{{MusicId::Battle_Default, MusicChanelId::General}}));
    EXPECT_EQ(audio.stopped, std::vector<MusicChanelId>{MusicChanelId::General});

    SFXPlayMusicAction none;
    none.Validate(scene);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[Crypt] SFXPlayMusicAction: Value must not be 0"));
}

TEST_F(EffectActionsTest, FogAndEmissionAreWrittenToTheEngine) {
    SetFogAction fog;
    // Without settings the action fails with an exception instead of leaving the fog as it was.
    // Both Execute and Result are inside the check, so either may raise it.
    EXPECT_THROW(std::move(fog.Execute(scene, {})).Result(), Engine::MissingReferenceException);
    fog.m_fogSettings = std::make_shared<Core::Effects::FogSettings>(
        Core::Effects::FogSettings{Engine::Color{0.1f, 0.2f, 0.3f, 1.0f}, 0.25f});
    RunNow(fog, scene);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogDensity(), 0.25f);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogColor().g, 0.2f);

    auto* particles = point->AddComponent<Engine::ParticleSystem>();
    SetParticlesEmissionAction emission;
    emission.m_particles = particles;
    // m_emission is not set yet, and its default switches the emission off; the same action then
    // switches it back on.
    RunNow(emission, scene);
    EXPECT_FALSE(particles->Emission().enabled);
    emission.m_emission = true;
    RunNow(emission, scene);
    EXPECT_TRUE(particles->Emission().enabled);
}

TEST_F(EffectActionsTest, TransitionTweensItsElementsFromZeroToOneAndWaitsOnlyWhenAsked) {
    auto first = std::make_shared<Recorder>();
    auto second = std::make_shared<Recorder>();
    TransitionAction transition;
    transition.m_transitions = {first, second};
    transition.m_time = 0.2f;
    auto task = transition.Execute(scene, {});
    EXPECT_TRUE(task.IsCompleted()) << "at once without awaiting";
    // The start value is handed over during Execute itself, before a frame has passed.
    EXPECT_EQ(first->values, std::vector<float>{0.0f});
    // 0.25 s, enough to run past the 0.2 s transition.
    Frames(5, 0.05f);
    EXPECT_FLOAT_EQ(transition.Progress(), 1.0f);
    // Four frames of 0.05 s fill the 0.2 s, and the start value comes on top, so at least four
    // leaves one to spare.
    ASSERT_GE(first->values.size(), 4u);
    EXPECT_FLOAT_EQ(first->values.back(), 1.0f);
    EXPECT_GT(first->values[1], 0.0f);
    EXPECT_LT(first->values[1], 1.0f);
    EXPECT_EQ(first->values, second->values);

    // The same action is run a second time, now waiting. 0.2 s in frames of 0.01 s takes 20 steps,
    // and one more is allowed for rounding.
    transition.m_awaitCompletion = true;
    Tasks::CancellationTokenSource source;
    source.Cancel();
    auto awaited = transition.Execute(scene, source.Token());
    int frames = 0;
    while (!awaited.IsCompleted() && frames < 100) {
        Frames(1, 0.01f);
        ++frames;
    }
    EXPECT_GE(frames, 20) << "waits its time under a cancelled token";
    EXPECT_LE(frames, 21);
    EXPECT_FLOAT_EQ(transition.Progress(), 1.0f);

    transition.Validate(scene);
    EXPECT_EQ(first->validatedOn, scene);
    TransitionAction empty;
    empty.Validate(scene);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[Crypt] TransitionAction: Value is required"));
}

TEST_F(EffectActionsTest, PooledEffectsArePlacedAtThePointAndGoBackAfterTheirLifetime) {
    auto assets = std::make_shared<CountingAssetsManager>();
    Core::App::SetAssetsManager(assets);
    auto pool = std::make_shared<Core::Pools::ObjectsPool>();
    Core::App::SetObjectsPool(pool);

    VFXSpawnAction action;
    action.m_vfxId = "vfx_blood";
    // The action has no point yet; it still completes without an exception and creates no object.
    RunNow(action, scene);
    EXPECT_TRUE(assets->created.empty()) << "no point: nothing";

    action.m_point = point->GetTransform();
    action.m_lifetime = 0.5f;
    // The task ends at once although the effect lives for 0.5 s: the return to the pool happens
    // later, as frames pass.
    RunNow(action, scene);
    ASSERT_EQ(assets->created.size(), 1u);
    const auto* placed = pool->TryGetPool("vfx_blood");
    ASSERT_NE(placed, nullptr);

    // An empty lifetime means the effect is never sent back. With true it becomes a child of the
    // point at local position zero; the loose one below takes the point's world position without
    // becoming its child.
    auto* joined = VFXSpawnAction::SpawnVfx("vfx_blood", point->GetTransform(), true, std::nullopt);
    EXPECT_EQ(joined->Id(), "vfx_blood");
    EXPECT_EQ(joined->GetTransform()->Parent(), point->GetTransform());
    EXPECT_EQ(joined->GetTransform()->LocalPosition(), Engine::Vector3::Zero());
    auto* loose = VFXSpawnAction::SpawnVfx("vfx_blood", point->GetTransform(), false, 0.25f);
    EXPECT_NE(loose->GetTransform()->Parent(), point->GetTransform());
    EXPECT_EQ(loose->GetTransform()->Position(), (Engine::Vector3{1.0f, 2.0f, 3.0f}));

    // At 0.3 s the loose effect (0.25 s) is back, while the action's own (0.5 s) is still out,
    // hence one inactive object.
    Frames(6, 0.05f);  // 0.3 s
    EXPECT_FALSE(loose->GetGameObject()->ActiveSelf()) << "back in its pool";
    EXPECT_EQ(pool->TryGetPool("vfx_blood")->CountInactive(), 1u);
    Frames(5, 0.05f);  // 0.55 s
    EXPECT_EQ(pool->TryGetPool("vfx_blood")->CountInactive(), 2u) << "the action's effect after 0.5 s";
    Frames(100, 0.05f);
    EXPECT_TRUE(joined->GetGameObject()->ActiveSelf()) << "an infinite effect stays out";

    auto* doomed = VFXSpawnAction::SpawnVfx("vfx_blood", point->GetTransform(), true, 0.1f);
    // Read after the spawn, so an object taken from the pool for it is already accounted for.
    const auto waiting = pool->TryGetPool("vfx_blood")->CountInactive();
    Engine::Object::Destroy(doomed->GetGameObject());
    // 0.25 s passes the 0.1 s lifetime, so the time for the release comes when the object no
    // longer exists. The count must not change, and no exception may be logged.
    Frames(5, 0.05f);
    EXPECT_EQ(pool->TryGetPool("vfx_blood")->CountInactive(), waiting)
        << "a destroyed effect is never released";
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace CoreTests
