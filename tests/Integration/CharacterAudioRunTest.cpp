// The story location's sound in the whole client against the loopback server: the location's music on the
// General channel, the music zone around the player's start on the Zone channel while the player stands in
// it and the location's music again once the player walks out, as the headless mixer logs them; and the
// HUD's emote button playing the active emote on the avatar.

#include <gtest/gtest.h>

#include <string>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/Audio.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Lobby/Emotes/EmoteData.h"
#include "Gameplay/Location/UI/LocationActionButtons.h"
#include "Integration/AppRunFixture.h"
#include "Meta/CameraManager/CameraManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Kind = GameShared::User::Data::CharacterAnimationType;

constexpr const char* Device = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";

class CharacterAudioRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::AudioEvents::ClearFired();
        // A zero position: the player starts where its static record puts it, in the start square's zone.
        StartAsGuest(Device, GameShared::Config::SharedVector3(0.f, 0.f, 0.f));
    }

    bool Fired(const std::string& event) const {
        return log->Contains("AudioEvents fire " + event + " at AudioManager");
    }
};

TEST_F(CharacterAudioRunTest, TheStoryLocationsMusicFollowsItsZone) {
    PlayIn("location1");
    ASSERT_TRUE(FramesUntil([&] { return Fired("Music_CityAmbient01_Start"); }, 400))
        << testing::PrintToString(log->Lines());
    EXPECT_EQ(Core::App::AudioManager()->MusicOnChanel(Core::Media::MusicChanelId::General),
              Core::Media::MusicId::Level_1);
    EXPECT_TRUE(log->Contains("AudioMixer AudioMixer music_volume = 0.00 dB"));

    // The location's own music, asked for after the zone's, restarts the zone's music 2.1 s later.
    for (int i = 0; i < 60; ++i) Frame();
    ASSERT_EQ(Core::App::AudioManager()->CurrentMusicId(), Core::Media::MusicId::CityAmbient01);
    EXPECT_TRUE(Fired("Music_CityAmbient01_Stop"));
    ASSERT_FALSE(Engine::AudioEvents::Fired().empty());
    EXPECT_EQ(Engine::AudioEvents::Fired().back().name, "Music_CityAmbient01_Start");

    // The player walks out of the zone on the stick: the Zone channel is cleared and the location's music
    // comes back on the General channel.
    auto* character = GameplayServices::Instance()->PlayerCharacter();
    ASSERT_NE(character, nullptr);
    auto* inputs = Engine::Object::FindObjectOfType<Gameplay::CharacterControl::CharacterInputs>();
    ASSERT_NE(inputs, nullptr);
    ASSERT_FALSE(inputs->IsInputBlocked());
    Engine::AudioEvents::ClearFired();
    inputs->move = {1.f, 0.f};
    ASSERT_TRUE(FramesUntil(
        [&] {
            return Core::App::AudioManager()->MusicOnChanel(Core::Media::MusicChanelId::Zone) ==
                   Core::Media::MusicId::None;
        },
        300))
        << "still in the zone at z " << character->GetTransform()->Position().z;
    inputs->move = {0.f, 0.f};
    EXPECT_TRUE(Fired("Music_CityAmbient01_Stop"));
    const float z = character->GetTransform()->Position().z;
    EXPECT_TRUE(z < -1.f || z > 3.f) << "left the zone's square: z " << z;
    ASSERT_TRUE(FramesUntil([&] { return Fired("Music_Level_1_Start"); }, 200));
    EXPECT_EQ(Core::App::AudioManager()->CurrentMusicId(), Core::Media::MusicId::Level_1);

    // The headless audio says what it does in info lines only.
    for (const auto& line : log->Lines(Engine::LogType::Warning))
        EXPECT_EQ(line.find("Audio"), std::string::npos) << line;
    for (const auto& line : log->Lines(Engine::LogType::Error))
        EXPECT_EQ(line.find("Audio"), std::string::npos) << line;
}

TEST_F(CharacterAudioRunTest, TheHudsEmoteButtonPlaysTheActiveEmoteOnTheAvatar) {
    PlayIn("location1");
    auto emotes = GameplayServices::EmoteManager();
    ASSERT_NE(emotes, nullptr);
    const auto owned = emotes->EmotesInventory();
    ASSERT_FALSE(owned.empty());
    auto choose = emotes->ChangeEmoteStatus(owned[0], true);
    Await(choose);

    auto* panel = GameplayServices::Instance()->CharacterControllerPanel();
    ASSERT_NE(panel, nullptr);
    auto* button =
        panel->GetGameObject()->GetComponentInChildren<Gameplay::Location::UI::LocationEmoteButton>(true);
    ASSERT_NE(button, nullptr) << "on the HUD";
    ASSERT_TRUE(FramesUntil(
        [&] { return button->_button.Get() && button->_button->GetGameObject()->ActiveInHierarchy(); }, 50))
        << "shown with an active emote";
    auto* character = GameplayServices::Instance()->PlayerCharacter();
    auto* animations = character->characterAnimationsView.Get();
    ASSERT_NE(animations, nullptr);
    ASSERT_TRUE(button->_button->Press());
    EXPECT_EQ(animations->CurrentAnimation, Kind::Emotion_1);
    EXPECT_EQ(animations->Animator()->GetInteger("Emote"), 1);
    EXPECT_TRUE(FramesUntil([&] { return animations->PlayingEmote(); }, 100));
    EXPECT_TRUE(FramesUntil([&] { return animations->CurrentAnimation == Kind::None; }, 200));

    // The avatar's model holds the gameplay audio listener.
    auto* cameras = Core::App::CameraManager();
    ASSERT_NE(cameras, nullptr);
    ASSERT_NE(cameras->AudioListenerTarget(), nullptr);
    EXPECT_TRUE(cameras->AudioListenerTarget()->IsChildOf(character->GetTransform()));
    EXPECT_FALSE(log->Contains("AudioListenerTarget not foun"));
}

}  // namespace
}  // namespace IntegrationTests
