// The scene fog's settings, the location's fog and its save, the fog zones, the camera's and the timeline's
// fog, and the music zones on the Zone channel.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Effects/EffectsController.h"
#include "Core/Effects/FogZones.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Media/MusicMessages.h"
#include "Core/Media/PlayerMusicZone.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Camera.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/RenderPipeline.h"
#include "Engine/RenderSettings.h"
#include "Gameplay/Saving/Data/LocationSaveData.h"

namespace CoreTests {
namespace {

using Core::Effects::FogSettings;
using Engine::Color;
using Engine::Vector3;

// Compares the live render settings, alpha included, since some tests differ only there. The
// tolerances absorb float rounding from blending.
void ExpectFog(Color color, float density) {
    const Color fog = Engine::RenderSettings::FogColor();
    EXPECT_NEAR(fog.r, color.r, 1e-4f);
    EXPECT_NEAR(fog.g, color.g, 1e-4f);
    EXPECT_NEAR(fog.b, color.b, 1e-4f);
    EXPECT_NEAR(fog.a, color.a, 1e-4f);
    EXPECT_NEAR(Engine::RenderSettings::FogDensity(), density, 1e-5f);
}

// Records the music requests of the bus.
struct MusicJournal : Core::MessageSystem::IMessageListener<Core::Media::PlayMusicMessage>,
                      Core::MessageSystem::IMessageListener<Core::Media::StopMusicMessage> {
    // Writes one line per request, such as "play Coven on Zone", so a test can compare the whole
    // sequence at once.
    void OnMessage(const Core::Media::PlayMusicMessage& m) override {
        lines.push_back("play " + Core::Media::MusicIdName(m.MusicIdValue()) + " on " +
                        Core::Media::MusicChanelIdName(m.Channel()));
    }
    void OnMessage(const Core::Media::StopMusicMessage& m) override {
        lines.push_back("stop " + Core::Media::MusicChanelIdName(m.Channel()));
    }
    std::vector<std::string> lines;
};

class FogAndMusicZonesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The base fog that the tests expect to see again when a zone, camera or timeline lets go.
        // It is set explicitly so that no test depends on the fog another one left.
        FogSettings::Apply(Color{0.5f, 0.5f, 0.5f, 1.0f}, 0.01f);
        bus = std::make_shared<Core::MessageSystem::MessageBus>();
        Core::App::SetMessageBus(bus);
        bus->Subscribe(&music);
        player = Engine::GameObject::Create("Player");
        player->SetTag("Player");
        player->AddComponent<ActorDoubles::FakeActor>("player");
        player->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        // Far outside the zones the tests create, so nothing is entered until a test moves the
        // player.
        player->GetTransform()->SetPosition({50, 0, 50});
        Frames(1);
    }
    void TearDown() override {
        // The bus holds a plain pointer to the journal. The journal is declared after the bus and
        // so destroyed before it; unsubscribing here keeps the bus from holding a dead listener.
        bus->Unsubscribe(&music);
        EngineFixture::TearDown();
    }

    // Builds a trigger box with a zone component on it. The object stays inactive until the
    // collider is complete, so the zone wakes with its volume in place. Tests fill the zone's
    // fields after this returns, which works because the player is still elsewhere.
    template <class TZone>
    TZone* Zone(Vector3 at) {
        auto* object = Engine::GameObject::Create("Zone");
        object->SetActive(false);
        object->GetTransform()->SetPosition(at);
        auto* volume = object->AddComponent<Engine::BoxCollider>();
        volume->SetSize({4, 2, 4});
        volume->SetIsTrigger(true);
        auto* zone = object->AddComponent<TZone>();
        object->SetActive(true);
        return zone;
    }
    void MoveTo(Vector3 at) {
        player->GetTransform()->SetPosition(at);
        // Setting the position alone reports no entry or exit; the engine has to step for the
        // triggers to notice the move.
        Frames(2);
    }

    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    MusicJournal music;
    Engine::GameObject* player = nullptr;
};

TEST(FogSettingsTest, LerpBlendsEveryChannelWithinItsEnds) {
    const FogSettings a{Color{0, 0, 0, 0}, 0.0f};
    const FogSettings b{Color{1, 0.5f, 0.2f, 1}, 0.1f};
    const FogSettings half = FogSettings::Lerp(a, b, 0.5f);
    EXPECT_FLOAT_EQ(half.fogColor.r, 0.5f);
    EXPECT_FLOAT_EQ(half.fogColor.g, 0.25f);
    EXPECT_FLOAT_EQ(half.fogColor.a, 0.5f);
    EXPECT_FLOAT_EQ(half.fogDensity, 0.05f);
    // The blend factor is clamped to 0..1: 2.0 gives the density of b, and -1.0 below gives the
    // red of a.
    EXPECT_FLOAT_EQ(FogSettings::Lerp(a, b, 2.0f).fogDensity, 0.1f);
    EXPECT_FLOAT_EQ(FogSettings::Lerp(a, b, -1.0f).fogColor.r, 0.0f);
    const FogSettings defaults;
    EXPECT_FLOAT_EQ(defaults.fogColor.r, 0.5f);
    EXPECT_FLOAT_EQ(defaults.fogDensity, 0.0f);
}

TEST_F(FogAndMusicZonesTest, TheLocationsFogComesBackFromItsSaveWithAlphaOne) {
    Core::Effects::EffectsController effects;
    effects._fogSettings = {Color{0.9f, 0.8f, 0.7f, 0.25f}, 0.03f};
    // Without a save the location's own fog is applied whole, including its alpha of 0.25.
    effects.Initialize(std::nullopt);
    ExpectFog({0.9f, 0.8f, 0.7f, 0.25f}, 0.03f);

    Gameplay::Saving::Data::EffectsSaveData saved;
    saved.fog.emplace();
    // The saved colour has three channels only, so alpha comes back as 1, not as the location's
    // 0.25.
    saved.fog->color = Gameplay::Saving::Data::SerializedColor{0.2f, 0.3f, 0.4f};
    saved.fog->density = 0.07f;
    effects.Initialize(saved);
    ExpectFog({0.2f, 0.3f, 0.4f, 1.0f}, 0.07f);

    // Changes the live fog behind the controller's back. FogSave must report these values, not the
    // location's settings or the save loaded above.
    FogSettings::Apply(Color{0.1f, 0.6f, 0.3f, 0.5f}, 0.2f);
    const auto save = effects.FogSave();
    ASSERT_TRUE(save.color.has_value());
    EXPECT_FLOAT_EQ(save.color->g, 0.6f);
    EXPECT_FLOAT_EQ(save.density, 0.2f);
}

TEST_F(FogAndMusicZonesTest, AnInstantFogZoneSwitchesOnEntryAndBackOnExit) {
    auto* zone = Zone<Core::Effects::CameraFogZone>({0, 1, 0});
    zone->_fogSettings = {Color{1, 0, 0, 1}, 0.5f};
    // With no transition time the full fog must be there within the two frames of MoveTo.
    zone->_transitionTime = 0.0f;
    zone->_abortOnExit = true;
    MoveTo({0, 0, 0});
    EXPECT_TRUE(zone->IsActivated());
    ExpectFog({1, 0, 0, 1}, 0.5f);
    MoveTo({50, 0, 50});
    EXPECT_FALSE(zone->IsActivated());
    ExpectFog({0.5f, 0.5f, 0.5f, 1}, 0.01f);
}

TEST_F(FogAndMusicZonesTest, ABlendedZoneWithoutAbortKeepsItsFogAndAnUntouchedOneChangesNothing) {
    auto* untouched = Zone<Core::Effects::CameraFogZone>({20, 1, 20});
    // Would restore a fog on exit, but the player never enters it. Disabling it at the end must
    // therefore not overwrite the fog the other zone left.
    untouched->_abortOnExit = true;
    auto* zone = Zone<Core::Effects::CameraFogZone>({0, 1, 0});
    zone->_fogSettings = {Color{0, 0, 1, 1}, 0.1f};
    MoveTo({0, 0, 0});
    Frames(25, 0.02f);  // half of the 1 s blend
    // Half way from 0.01 to 0.1 is 0.01 + 0.09 / 2 = 0.055. The tolerance covers the frames that
    // MoveTo already stepped, each worth about 0.0018.
    EXPECT_NEAR(Engine::RenderSettings::FogDensity(), 0.055f, 0.01f);
    Frames(40, 0.02f);
    ExpectFog({0, 0, 1, 1}, 0.1f);
    MoveTo({50, 0, 50});
    // 60 frames are 1.2 s, longer than the blend, so a fade back to the base fog would have shown
    // by now.
    Frames(60, 0.02f);
    ExpectFog({0, 0, 1, 1}, 0.1f);
    untouched->SetEnabled(false);
    ExpectFog({0, 0, 1, 1}, 0.1f);
}

TEST_F(FogAndMusicZonesTest, TheCameraAndTheTimelineShowTheirOwnFog) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    auto* effect = camera->GetGameObject()->AddComponent<Core::Effects::CameraFogEffect>();
    effect->_fogSettings = {Color{0, 1, 0, 1}, 0.3f};
    Frames(1);
    // Has no fog effect of its own, so the start of its rendering must leave the scene's fog
    // alone.
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::Camera>();
    Engine::RenderPipelineManager::BeginCameraRendering().Invoke(other);
    ExpectFog({0.5f, 0.5f, 0.5f, 1}, 0.01f);
    // The pipeline events are raised by hand to look at the fog between the start and the end of
    // one camera's rendering.
    Engine::RenderPipelineManager::BeginCameraRendering().Invoke(camera);
    ExpectFog({0, 1, 0, 1}, 0.3f);
    Engine::RenderPipelineManager::EndCameraRendering().Invoke(camera);
    ExpectFog({0.5f, 0.5f, 0.5f, 1}, 0.01f);

    auto* timeline = Engine::GameObject::Create("Timeline")->AddComponent<Core::Effects::FogTimeline>();
    timeline->_fogColor = {0.2f, 0.2f, 0.2f, 1};
    timeline->_fogDensity = 0.4f;
    Frames(1);
    ExpectFog({0.2f, 0.2f, 0.2f, 1}, 0.4f);
    // Disabling puts the base fog back at once, with no frame in between.
    timeline->SetEnabled(false);
    ExpectFog({0.5f, 0.5f, 0.5f, 1}, 0.01f);
}

TEST_F(FogAndMusicZonesTest, MusicZonesPlayOnTheZoneChanelAndLeavingOneClearsIt) {
    auto* first = Zone<Core::Media::PlayerMusicZone>({0, 1, 0});
    first->_musicId = Core::Media::MusicId::Coven;
    auto* second = Zone<Core::Media::PlayerMusicZone>({3, 1, 0});
    second->_musicId = Core::Media::MusicId::Arena;
    auto* never = Zone<Core::Media::PlayerMusicZone>({30, 1, 30});
    never->_musicId = Core::Media::MusicId::Pluto;

    MoveTo({0, 0, 0});
    // The boxes are 4 wide, so the first covers x from -2 to 2 and the second from 1 to 5. The
    // player, with radius 0.3, touches both at 1.5 and only the second at 4.
    MoveTo({1.5f, 0, 0});  // in both
    MoveTo({4, 0, 0});     // out of the first only
    never->SetEnabled(false);
    // Both zones share one channel. Leaving the first stops it although the player is still in the
    // second, and the second does not start its music again.
    EXPECT_EQ(music.lines,
              (std::vector<std::string>{"play Coven on Zone", "play Arena on Zone", "stop Zone"}));
    EXPECT_TRUE(second->IsActivated());

    music.lines.clear();
    // Has an actor and a collider like the player and stands inside the third zone, so the missing
    // tag is the only reason for the silence.
    auto* ignored = Engine::GameObject::Create("Untagged");
    ignored->AddComponent<ActorDoubles::FakeActor>("npc");
    ignored->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
    ignored->GetTransform()->SetPosition({30, 0, 30});
    never->SetEnabled(true);
    Frames(2);
    EXPECT_TRUE(music.lines.empty()) << "an actor without the tag is not the player";
}

}  // namespace
}  // namespace CoreTests
