// The story location's watcher, hazard and crypt as a player meets them, walking with the stick: the hunter
// sees the player coming and chases him, with the pursuit music and the HUD's encounter marker; the sun patch
// off the road burns him, and the HUD's player panel shows the health it cost; the crypt opens and lights up
// for him and mists over while he is inside; the hollow off the road mists over, whispers and nudges the
// HUD's sense button, and the village's fog comes back when he leaves it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Effects/FogSettings.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventHandleRepeater.h"
#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Core/Gameplay/States/StateNames.h"
#include "Core/Media/MusicMessages.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Light.h"
#include "Engine/Transform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/StatsDrawers/HealthDrawers.h"
#include "Gameplay/Location/Dev/StickInput.h"
#include "Gameplay/Location/UI/EncounterPanel.h"
#include "Gameplay/Location/UI/PlayerInfoPanel.h"
#include "Gameplay/Location/UI/RivuruvSense/SenseButtonPanel.h"
#include "Gameplay/LocationWorld/LocationWorld.h"
#include "Gameplay/LocationWorld/StoryEffects.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/StoryRunFixture.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/AnimatorHashes.h"
#include "server/LocationAnswers.h"

namespace IntegrationTests {
namespace {

using Core::Gameplay::States::StateNames;
using Gameplay::GameplayFlow::GameplayServices;

// StartStoryRun registers this as the device id that the guest account signs in with.
constexpr const char* Device = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";

// The music the client is asked to play (the audio manager starts it after its spacing).
class PursuitMusic final : public Core::MessageSystem::IMessageListener<Core::Media::PlayMusicMessage> {
public:
    void OnMessage(const Core::Media::PlayMusicMessage& message) override {
        // Any other music adds 0, so the count can be compared with zero whatever else is asked
        // for meanwhile.
        asked += message.MusicIdValue() == Core::Media::MusicId::Pursuit ? 1 : 0;
    }
    int asked = 0;
};

// The sounds played from one place.
class SoundsFrom final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage> {
public:
    void OnMessage(const Core::Media::PlaySoundMessage& message) override {
        // Senders are compared by address. While the source is null nothing is recorded, so it has
        // to be set before the sounds of interest are played.
        if (source && message.Sender() == source) heard.push_back(message.SoundIdValue());
    }
    Engine::Transform* source = nullptr;
    // Kept in order of arrival with repeats, so the size tells how many times the place was heard.
    std::vector<Core::Media::SoundId> heard;
};

// Listens for as long as it lives.
struct Listening {
    // The bus is handed the address of the listener, so the listener must be declared before this
    // object: locals are destroyed in reverse order, and the unsubscribing then comes first. It
    // also happens when a failed ASSERT leaves the test early.
    explicit Listening(PursuitMusic& music) : music(music) { Core::App::MessageBus()->Subscribe(&music); }
    ~Listening() { Core::App::MessageBus()->Unsubscribe(&music); }
    PursuitMusic& music;
};

// Each test starts from a signed-in guest, calls PlayIn to reach the location, then walks by
// calling StepTowards once a frame until something in the world changes or a frame limit runs out.
// The limits turn a missing reaction into a failed check instead of an endless loop.
class StoryWatchersRunTest : public StoryRunFixture {
protected:
    void SetUp() override {
        StoryRunFixture::SetUp();
        // The player's health is reported to the server after each hurt.
        server.OnCall("TempSetHealthCommand", [](const TestServer::CallInfo&) {
            return TestServer::Reply(GameShared::EmptyResponse{});
        });
        // Comes last, because it starts the client: the health answer above is in place before any
        // call can arrive.
        StartStoryRun(Device);
    }

    // Looked up anew at each call and null while there is no player character, so callers need not
    // hold a pointer across frames.
    Engine::GameObject* PlayerObject() const {
        auto* character = GameplayServices::Instance()->PlayerCharacter();
        return character ? character->GetGameObject() : nullptr;
    }
    // One frame of the stick held towards the point (released within a step of it).
    void StepTowards(Engine::Vector3 to) {
        // A failed ASSERT leaves just this helper, not the test that called it. That is why the
        // walking loops check HasFatalFailure after each step.
        auto* object = PlayerObject();
        ASSERT_NE(object, nullptr);
        auto* inputs = object->GetComponent<Gameplay::CharacterControl::CharacterInputs>();
        ASSERT_NE(inputs, nullptr);
        // Height is dropped, so it neither counts as distance nor tilts the direction: an offset
        // of (3, 5, 4) becomes (3, 0, 4), 5 long, and the stick is pointed along (0.6, 0, 0.8).
        Engine::Vector3 offset = to - object->GetTransform()->Position();
        offset.y = 0.0f;
        // The near case also keeps a zero offset, which has no direction, from being normalized.
        inputs->move = offset.Magnitude() < 0.3f ? Engine::Vector2{}
                                                 : Gameplay::Location::Dev::StickTowards(offset.Normalized());
        // The frame runs after the stick is set, so it sees the new value. Nothing here lets go of
        // the stick afterwards; a walk that stops short of its target has to end with
        // ReleaseStick.
        Frame();
    }
    // Runs no frame itself, so the release is acted on in the next one. A missing player or input
    // component is passed over quietly, which lets it be called after a failed walk.
    void ReleaseStick() {
        if (auto* object = PlayerObject())
            if (auto* inputs = object->GetComponent<Gameplay::CharacterControl::CharacterInputs>())
                inputs->move = {};
    }
    // The active object of the scene with that name, or nullptr.
    static Engine::GameObject* Named(const std::string& name) {
        // The first match is returned, so the name should be unique in the scene.
        for (auto* object : Engine::Object::FindObjectsOfType<Engine::Transform>())
            if (object->GetGameObject()->Name() == name) return object->GetGameObject();
        return nullptr;
    }
    template <class T>
    T* Screen(const char* id) const {
        // Null means either that there is no UI manager or that it has no such element; the tests
        // assert on the result before using it.
        auto ui = Core::App::UIManager();
        return ui ? ui->GetUiElement<T>(id, false) : nullptr;
    }
};

TEST_F(StoryWatchersRunTest,
       TheHunterSeesThePlayerComingAndChasesHimWithThePursuitMusicAndTheEncounterMarker) {
    PlayIn("location1");
    // PlayIn reports its failure through gtest and then returns normally, so the test has to stop
    // here by itself.
    if (HasFatalFailure()) return;
    auto* hunter = GameplayServices::ActorManager()->Get(TestServer::StoryEnemyId);
    ASSERT_NE(hunter, nullptr);
    ASSERT_TRUE(hunter->IsExistOnScene());
    auto* encounter = Screen<Gameplay::Location::UI::EncounterPanel>("EncounterPanel");
    ASSERT_NE(encounter, nullptr);
    ASSERT_NE(encounter->attackSectorAnimator.Get(), nullptr);
    // The marker starts hidden, so finding it visible later is owed to the chase.
    EXPECT_FALSE(encounter->attackSectorAnimator->GetBool("visible"));
    const auto state = [&] { return hunter->States().Current()->Id(); };
    EXPECT_EQ(state(), StateNames::Main) << "out of its sight the hunter strolls";

    PursuitMusic music;
    // Subscribed before the walk, so a request made in the very frame the chase begins is counted.
    const Listening listening(music);
    // Walking up to it: first it turns to face the player, nearer it gives chase.
    std::set<StateNames> seen;
    for (int i = 0; i < 400 && state() != StateNames::Pursuit; ++i) {
        // The hunter moves about, so its position is read again for each step.
        StepTowards(hunter->SceneObject()->GetTransform()->Position());
        if (HasFatalFailure()) return;
        // The alert state has passed by the time the loop ends, so the states are gathered frame
        // by frame.
        seen.insert(state());
    }
    ReleaseStick();
    ASSERT_EQ(state(), StateNames::Pursuit) << testing::PrintToString(UnexpectedErrors());
    EXPECT_TRUE(seen.contains(StateNames::Alert)) << "alert while the player was still far";
    ASSERT_TRUE(FramesUntil([&] { return music.asked > 0; }, 40));
    EXPECT_TRUE(encounter->attackSectorAnimator->GetBool("visible")) << "the HUD marks the pursuer";

    // The chase leads the hunter to the standing player.
    const auto gap = [&] {
        return (hunter->SceneObject()->GetTransform()->Position() -
                PlayerObject()->GetTransform()->Position())
            .Magnitude();
    };
    // The stick is already released, so the hunter has to close the distance by itself.
    ASSERT_TRUE(FramesUntil([&] { return gap() < 2.0f; }, 200)) << gap();
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

TEST_F(StoryWatchersRunTest, TheSunPatchBurnsThePlayerStandingInItAndThePlayerPanelShowsTheHealthLeft) {
    PlayIn("location1");
    if (HasFatalFailure()) return;
    auto player = GameplayServices::PlayerInfo();
    const std::uint32_t before = player->CurrentHealth();
    // The test needs the health to fall three separate times, so it must not start close to zero.
    ASSERT_GT(before, 10u);
    const Engine::Vector3 sun = Gameplay::Location::World::LocationWorld::SunPatchPosition;
    const Engine::Vector3 spawn = PlayerObject()->GetTransform()->Position();
    const auto burn = [&](std::uint32_t from) {
        // Any change of health ends the walk, a rise as well, so the caller checks afterwards that
        // it fell. A return in here leaves the lambda alone, hence the failure check after each
        // call.
        for (int i = 0; i < 600 && player->CurrentHealth() == from; ++i) {
            StepTowards(sun);
            if (HasFatalFailure()) return;
        }
        ReleaseStick();
    };
    burn(before);
    if (HasFatalFailure()) return;
    ASSERT_LT(player->CurrentHealth(), before) << testing::PrintToString(UnexpectedErrors());
    // Out of the sun the model is made again: the next burn's hit still reaches the (new) model's own
    // handler, through the character's relay that found the old one before.
    using namespace Core::Gameplay::EventActionSystem;
    // Both components sit on the player's object and not on the model, so these pointers stay good
    // while the model is replaced.
    auto* relay = PlayerObject()->GetComponent<EventHandleRepeater>();
    auto* creator = PlayerObject()->GetComponent<Gameplay::Customization::CharacterCreator>();
    ASSERT_NE(relay, nullptr);
    ASSERT_NE(creator, nullptr);
    ASSERT_NE(creator->CharacterView(), nullptr);
    // The limit of 0.5 is wider than the 0.3 at which StepTowards lets go of the stick. With a
    // smaller one the player could halt short of it and the loop would run through all its frames.
    for (int i = 0; i < 600 && (PlayerObject()->GetTransform()->Position() - spawn).Magnitude() > 0.5f; ++i) {
        StepTowards(spawn);
        if (HasFatalFailure()) return;
    }
    ReleaseStick();
    relay->logEvents = true;
    creator->DestroyCharacterView();
    Frame();
    creator->CreateCharacter();
    ASSERT_TRUE(FramesUntil([&] { return creator->CharacterView() != nullptr; }, 20));
    // Taken from the new view, since the handler of the old one belonged to the destroyed model.
    auto* model = creator->CharacterView()->GetComponentInChildren<EventActionsHandler>(true);
    ASSERT_NE(model, nullptr);
    // Declared before the subscription that writes into it, so it outlives that subscription.
    std::vector<int> fired;
    auto heard = model->OnFireEvent.Subscribe([&](EventActionsHandler::EventCategory category, int hash) {
        if (category == EventActionsHandler::EventCategory::Base) fired.push_back(hash);
    });
    // Read again here, because the way out of the sun may have cost more health than the first
    // burn.
    const std::uint32_t outOfTheSun = player->CurrentHealth();
    burn(outOfTheSun);
    if (HasFatalFailure()) return;
    ASSERT_LT(player->CurrentHealth(), outOfTheSun) << testing::PrintToString(UnexpectedErrors());
    // The two checks cover both ends: the new model's handler fired the blood event, and the relay
    // logged passing it on.
    EXPECT_NE(std::find(fired.begin(), fired.end(), EventNames::BloodHash), fired.end());
    EXPECT_TRUE(log->Contains("EventHandleRepeater FireEvent " + std::to_string(EventNames::BloodHash)));
    // Standing on, it keeps burning.
    const std::uint32_t first = player->CurrentHealth();
    ASSERT_TRUE(FramesUntil([&] { return player->CurrentHealth() < first; }, 200));

    auto* info = Screen<Gameplay::Location::UI::PlayerInfoPanel>("PlayerInfoPanel");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->IsVisible());
    auto* counter = info->counter.Get();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->hpDrawer.Get(), nullptr);
    ASSERT_NE(counter->hpDrawer->hpText.Get(), nullptr);
    // Health may go on falling while the text catches up, so both are read afresh each frame
    // instead of comparing with a stored number.
    ASSERT_TRUE(FramesUntil(
        [&] { return counter->hpDrawer->hpText->GetText() == std::to_string(player->CurrentHealth()); }, 20))
        << counter->hpDrawer->hpText->GetText();
    // The number of burns depends on the walk, so no exact count is expected.
    EXPECT_GE(CallsOf("TempSetHealthCommand"), 1u) << "the server hears of the hurt";
}

TEST_F(StoryWatchersRunTest, TheCryptOpensLightsAndMistsForThePlayerWalkingInAndItsMistLiftsBehindHim) {
    PlayIn("location1");
    if (HasFatalFailure()) return;
    using Gameplay::Location::World::StoryEffects;
    auto* crypt = Named(StoryEffects::CryptName);
    ASSERT_NE(crypt, nullptr);
    auto* open = crypt->GetTransform()->Find(StoryEffects::DoorOpenName);
    auto* closed = crypt->GetTransform()->Find(StoryEffects::DoorClosedName);
    auto* lamp = crypt->GetComponentInChildren<Engine::Light>(true);
    ASSERT_TRUE(open && closed && lamp);
    EXPECT_FALSE(open->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(lamp->Enabled());
    Core::Effects::FogSettings outside;
    // Read before the walk as the measure for both later checks, the thickening inside and the
    // return outside.
    Core::Effects::FogSettings::Read(outside);

    // The walk ends in the frame the door opens, so the lamp, mist and candles are checked from
    // that spot and not from the middle of the crypt.
    for (int i = 0; i < 600 && !open->GetGameObject()->ActiveSelf(); ++i) {
        StepTowards(StoryEffects::CryptAt);
        if (HasFatalFailure()) return;
    }
    ReleaseStick();
    ASSERT_TRUE(open->GetGameObject()->ActiveSelf()) << testing::PrintToString(UnexpectedErrors());
    EXPECT_FALSE(closed->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(lamp->Enabled());
    // Inside, the mist thickens and the candles burn.
    Core::Effects::FogSettings inside;
    ASSERT_TRUE(FramesUntil(
        [&] {
            Core::Effects::FogSettings::Read(inside);
            // With an outside density of 0.02, for example, the mist has to pass 0.05.
            return inside.fogDensity > outside.fogDensity + 0.03f;
        },
        100));
    std::vector<Engine::Animator*> candles;
    for (auto* animator : crypt->GetComponentsInChildren<Engine::Animator>(true)) candles.push_back(animator);
    ASSERT_FALSE(candles.empty());
    EXPECT_TRUE(FramesUntil([&] { return candles.back()->GetBool("play"); }, 100));

    // Walking away, the mist lifts back to the village's.
    const Engine::Vector3 away{StoryEffects::CryptAt.x + 8.0f, 0.0f, StoryEffects::CryptAt.z + 8.0f};
    // All 300 frames are run, with no early end. The target is 8 off on both axes, about 11.3 from
    // the crypt, and a player who arrives sooner just stands there with the stick at rest.
    for (int i = 0; i < 300; ++i) {
        StepTowards(away);
        if (HasFatalFailure()) return;
    }
    ReleaseStick();
    ASSERT_TRUE(FramesUntil(
        [&] {
            Core::Effects::FogSettings now;
            Core::Effects::FogSettings::Read(now);
            // The tolerance is far smaller than the 0.03 rise seen inside, so a mist that is still
            // lifting does not pass.
            return std::abs(now.fogDensity - outside.fogDensity) < 1e-3f;
        },
        100));
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

TEST_F(StoryWatchersRunTest, TheHollowMistsOverWhispersAndNudgesTheSenseButtonAndTheVillageFogComesBack) {
    PlayIn("location1");
    if (HasFatalFailure()) return;
    using Gameplay::Location::World::LocationWorld;
    auto* hollow = Named(LocationWorld::HollowName);
    ASSERT_NE(hollow, nullptr) << testing::PrintToString(UnexpectedErrors());
    auto* mist = hollow->GetTransform()->Find("Mist");
    ASSERT_NE(mist, nullptr);
    EXPECT_FALSE(mist->GetGameObject()->ActiveSelf());
    auto* sense =
        Screen<Gameplay::Location::UI::SenseButtonPanel>(Gameplay::Location::UI::SenseButtonPanel::Id);
    ASSERT_TRUE(sense && sense->animator.Get());
    ASSERT_TRUE(FramesUntil([&] { return sense->IsVisible(); }, 200));
    // Cleared once the panel is visible, so that a trigger found set later does not stem from the
    // panel's own appearing.
    sense->animator.Get()->ResetTrigger(Utils::AnimatorHashes::ShowTrigger);
    Core::Effects::FogSettings village;
    Core::Effects::FogSettings::Read(village);

    SoundsFrom whispers;
    whispers.source = mist;
    Core::App::MessageBus()->Subscribe(&whispers);
    const Engine::Vector3 at = hollow->GetTransform()->Position();
    for (int i = 0; i < 900 && !mist->GetGameObject()->ActiveSelf(); ++i) {
        StepTowards(at);
        // Leaves the loop but not the test: the listener is a local that the bus still points to,
        // and it must be unsubscribed first. For the same reason the checks from here to the
        // unsubscribing are EXPECT, which carries on after a failure.
        if (HasFatalFailure()) break;
    }
    ReleaseStick();
    EXPECT_TRUE(mist->GetGameObject()->ActiveSelf()) << testing::PrintToString(UnexpectedErrors());
    EXPECT_TRUE(sense->animator.Get()->GetBool(Utils::AnimatorHashes::ShowTrigger));
    // The mist thickens and whispers again every few seconds while the player stays.
    EXPECT_TRUE(FramesUntil(
        [&] {
            Core::Effects::FogSettings now;
            Core::Effects::FogSettings::Read(now);
            return now.fogDensity > village.fogDensity + 0.05f;
        },
        100));
    // One sound could come from the entry alone; the second shows that the whisper repeats.
    EXPECT_TRUE(FramesUntil([&] { return whispers.heard.size() >= 2; }, 200));
    Core::App::MessageBus()->Unsubscribe(&whispers);
    for (auto sound : whispers.heard) EXPECT_EQ(sound, Core::Media::SoundId::SenseAppear);

    // About 12.8 from the hollow, and the walk stops as soon as the mist object is switched off.
    const Engine::Vector3 away{at.x - 10.0f, 0.0f, at.z + 8.0f};
    for (int i = 0; i < 300 && mist->GetGameObject()->ActiveSelf(); ++i) {
        StepTowards(away);
        if (HasFatalFailure()) return;
    }
    ReleaseStick();
    EXPECT_FALSE(mist->GetGameObject()->ActiveSelf());
    Core::Effects::FogSettings back;
    // Read once without waiting, unlike at the crypt: the village's fog must be back by the time
    // the mist object is off.
    Core::Effects::FogSettings::Read(back);
    EXPECT_NEAR(back.fogDensity, village.fogDensity, 1e-3f);
    EXPECT_NEAR(back.fogColor.r, village.fogColor.r, 1e-3f);
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

}  // namespace
}  // namespace IntegrationTests
