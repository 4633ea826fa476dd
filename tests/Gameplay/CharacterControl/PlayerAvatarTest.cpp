// The player's avatar in a location: the model built from the player's look, its animations driven by the
// walk, and the emotes it plays.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Animator.h"
#include "Engine/CharacterController.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Tasks/Task.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace {

using Core::Gameplay::States::StateNames;
using Gameplay::CharacterControl::CharacterInputs;
using Gameplay::CharacterControl::LocationCharacterAnimationsView;
using Gameplay::CharacterControl::PlayerCharacterController;
using Gameplay::CharacterControl::PlayerCharacterSources;
using Gameplay::CharacterControl::ResetMovementInputMessage;
using Gameplay::CharacterControl::ThirdPersonController;
using Gameplay::Customization::CharacterCreator;
using Gameplay::Customization::CustomizationInfo;
using Kind = GameShared::User::Data::CharacterAnimationType;

// Serves both as the configured speed and as the divisor of the expected animator value, so a
// current speed of 2 means a factor of 0.5.
constexpr float WalkSpeed = 4.0f;

// Only clan and entity vary between looks. The entity picks the model the tests expect: 1 gives
// "vampire_female", 0 gives "vampire_male".
std::shared_ptr<CustomizationInfo> Look(int clan, int entity) {
    auto look = std::make_shared<CustomizationInfo>();
    look->SetCustomizationData("Mira", clan, entity, 2, 1, std::nullopt, std::nullopt, {}, true);
    return look;
}

// Counts the requests to let the joystick go, so a test can tell an emote that was accepted from
// one that was ignored.
class Releases final : public Core::MessageSystem::IMessageListener<ResetMovementInputMessage> {
public:
    void OnMessage(const ResetMovementInputMessage&) override { ++count; }
    int count = 0;
};

// The avatar on a floor, wired as the location's prefab wires it, reading the look `look` holds.
class PlayerAvatarTest : public UITests::ShippedUIFixture {
protected:
    // The floor's box is 1 high and centred at -0.5, which puts its top at y = 0, where the avatar
    // is created. The listener subscribes before an avatar exists, so it misses no message.
    void SetUp() override {
        ShippedUIFixture::SetUp();
        bus->Subscribe(&releases);
        auto* floor = Engine::GameObject::Create("Floor");
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
        properties->Speed().SetValue(WalkSpeed);
    }

    // Builds the avatar on an inactive object and activates it only when the references between
    // the components are set, so nothing that runs on activation meets a half-wired avatar. The
    // closing frame lets the components start. A test that wants another look has to assign it
    // before this call.
    void MakeAvatar() {
        root = Engine::GameObject::Create("PlayerCharacter");
        root->SetActive(false);
        auto* actor = root->AddComponent<CoreTests::ActorDoubles::FakeActor>("player");
        actor->states.SetState(StateNames::Main);
        root->AddComponent<Engine::CharacterController>();
        inputs = root->AddComponent<CharacterInputs>();
        movement = root->AddComponent<ThirdPersonController>();
        movement->_playerPropertiesController = properties;
        animations = root->AddComponent<LocationCharacterAnimationsView>(bus);
        creator = root->AddComponent<CharacterCreator>(Core::App::AssetsManager());
        creator->_container = Engine::GameObject::Create("Model", root->GetTransform())->GetTransform();
        PlayerCharacterSources sources;
        // Reads the fixture's field at each call instead of capturing the look itself, so a test
        // can swap or clear the look after the avatar is built. It holds the fixture's address and
        // must not be used after the fixture is gone.
        sources.customizationInfo = [this]() -> std::shared_ptr<Gameplay::Player::ICustomizationInfo> {
            return look;
        };
        sources.messageBus = bus;
        // Stands in for the online room: what the controller would send there is collected in
        // order.
        sources.sendLocalPlayerAnimation = [this](Kind kind) { sent.push_back(kind); };
        character = root->AddComponent<PlayerCharacterController>(std::move(sources));
        character->characterInputs = inputs;
        character->thirdPersonController = movement;
        character->locationCharacter = root;
        character->characterCreator = creator;
        character->characterAnimationsView = animations;
        root->SetActive(true);
        Frames(1);
    }

    // Looks the animator up afresh from the current model, inactive children included, so it can
    // be compared with the one the animations view holds. Null when no model was built.
    Engine::Animator* ModelAnimator() const {
        auto* model = creator->CharacterView();
        return model ? model->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    }

    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    std::shared_ptr<Core::Gameplay::Properties::PlayerPropertiesController> properties =
        std::make_shared<Core::Gameplay::Properties::PlayerPropertiesController>();
    std::shared_ptr<CustomizationInfo> look = Look(3, 1);
    Releases releases;
    std::vector<Kind> sent;
    Engine::GameObject* root = nullptr;
    CharacterInputs* inputs = nullptr;
    ThirdPersonController* movement = nullptr;
    LocationCharacterAnimationsView* animations = nullptr;
    CharacterCreator* creator = nullptr;
    PlayerCharacterController* character = nullptr;
};

// Covers three builds: the first, one caused by a changed entity, and one caused by showing the
// avatar again. After each, the view's animator must be the new model's; a pointer kept from the
// previous model would no longer belong to what is shown.
TEST_F(PlayerAvatarTest, TheAvatarWearsThePlayersLookAndItsAnimationsFollowEachBuild) {
    MakeAvatar();
    ASSERT_NE(creator->CharacterView(), nullptr);
    EXPECT_EQ(creator->CharacterView()->Name(), "vampire_female");
    EXPECT_EQ(creator->CharacterView()->GetTransform()->Parent(), creator->_container.Get());
    ASSERT_NE(animations->Animator(), nullptr);
    EXPECT_EQ(animations->Animator(), ModelAnimator());
    EXPECT_TRUE(movement->HasAnimator());

    // Another entity replaces the model: the animations point at the new one.
    look->EntityIdObservable.SetValue(0);
    Frames(1);
    ASSERT_NE(creator->CharacterView(), nullptr);
    EXPECT_EQ(creator->CharacterView()->Name(), "vampire_male");
    EXPECT_EQ(animations->Animator(), ModelAnimator());

    // Hidden for a battle, then shown with the look the player has now.
    character->SetlocationCharacterActive(false);
    EXPECT_FALSE(root->ActiveSelf());
    // A different object, not a change to the old one, so watching the old look's values could not
    // reveal it. The avatar has to ask its source again when it is shown.
    look = Look(3, 1);
    character->SetlocationCharacterActive(true);
    EXPECT_TRUE(root->ActiveSelf());
    // Compares the objects, not their contents: the creator must have moved on to the new look.
    EXPECT_EQ(creator->Target(), look);
    ASSERT_NE(creator->CharacterView(), nullptr);
    EXPECT_EQ(creator->CharacterView()->Name(), "vampire_female");
    EXPECT_EQ(animations->Animator(), ModelAnimator());
}

TEST_F(PlayerAvatarTest, WithoutALookTheAvatarHasNoModelAndItsMovementNoAnimator) {
    // Has to precede MakeAvatar, since the model is built during that call.
    look = nullptr;
    MakeAvatar();
    EXPECT_EQ(creator->CharacterView(), nullptr);
    EXPECT_EQ(animations->Animator(), nullptr);
    EXPECT_FALSE(movement->HasAnimator());
    inputs->move = {0, 1};
    Frames(10);
    // Movement must not depend on an animator being present; the missing model costs only the
    // animations.
    EXPECT_GT(movement->CurrentSpeed().Value(), 0.0f) << "it still walks";
}

TEST_F(PlayerAvatarTest, TheWalkDrivesTheAnimatorAsAFractionOfTheMoveSpeed) {
    MakeAvatar();
    auto* animator = animations->Animator();
    ASSERT_NE(animator, nullptr);
    inputs->move = {0, 0.3f};
    // Compared on each frame, including those in which the speed is still easing in, so the factor
    // has to follow the current speed and not the stick.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeedFactor"), movement->CurrentSpeed().Value() / WalkSpeed)
            << "frame " << i;
    }
    EXPECT_GT(animator->GetFloat("MoveSpeedFactor"), 0.07f);
    EXPECT_LT(animator->GetFloat("MoveSpeedFactor"), 1.0f) << "a part deflection walks slower";
    EXPECT_TRUE(animator->GetBool("move"));

    // Input taken away (an interaction): the walk stops on the animator at once.
    inputs->move = {0, 1};
    Frames(30);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeedFactor"), 1.0f);
    // Without an actor the controller treats input as unavailable. A full second's worth of
    // walking came before, so exact zeros after a single frame show that the factor is reset and
    // not eased down.
    character->thirdPersonController->_actor = nullptr;
    Frames(1);
    EXPECT_FALSE(animator->GetBool("move"));
    EXPECT_EQ(animator->GetFloat("MoveSpeedFactor"), 0.0f);
}

TEST_F(PlayerAvatarTest, AnEmoteStopsTheWalkLetsTheJoystickGoAndIgnoresANewOneUntilItEnds) {
    MakeAvatar();
    auto* animator = animations->Animator();
    ASSERT_NE(animator, nullptr);
    inputs->move = {0, 1};
    Frames(20);
    ASSERT_GT(movement->CurrentSpeed().Value(), 0.0f);
    ASSERT_TRUE(animator->GetBool("move"));

    // The checks that follow run without a frame in between, so stopping the walk, setting the
    // emote and releasing the joystick must all happen inside this call.
    character->TriggerAnimation(Kind::Emotion_3);
    EXPECT_EQ(movement->CurrentSpeed().Value(), 0.0f);
    EXPECT_FALSE(animator->GetBool("move"));
    EXPECT_EQ(animator->GetFloat("MoveSpeedFactor"), 0.0f);
    // The stick let go: no walking off the emote while it plays.
    inputs->move = {};
    // Stays disabled until the emote has ended, which keeps the walk out of the checks on the
    // emote alone.
    movement->SetEnabled(false);
    // The animator parameter carries the emote's number: Emotion_3 sets 3, and 0 means that none
    // is playing.
    EXPECT_EQ(animator->GetInteger("Emote"), 3);
    EXPECT_EQ(animations->CurrentAnimation, Kind::Emotion_3);
    EXPECT_EQ(releases.count, 1);
    EXPECT_TRUE(sent.empty()) << "not an online room's player";

    // Ignored as a whole: it neither replaces the running emote nor asks for the joystick a second
    // time.
    character->TriggerAnimation(Kind::Emotion_5);
    EXPECT_EQ(animator->GetInteger("Emote"), 3) << "one in progress";
    EXPECT_EQ(releases.count, 1);

    // Waits for the emote to finish by itself. The limit of 20 frames makes an emote that never
    // ends fail at the assertion below instead of hanging the test.
    for (int i = 0; i < 20 && animations->CurrentAnimation != Kind::None; ++i) Frames(1);
    ASSERT_EQ(animations->CurrentAnimation, Kind::None);
    EXPECT_EQ(animator->GetInteger("Emote"), 0);

    movement->SetEnabled(true);
    // In an online room the emote goes to the room too.
    character->isLocalNetworkActor = true;
    character->TriggerAnimation(Kind::Emotion_12);
    EXPECT_EQ(animator->GetInteger("Emote"), 12);
    // Holds the last emote alone: Emotion_3 was accepted before the avatar became the room's local
    // actor, so it was not sent.
    EXPECT_EQ(sent, std::vector<Kind>{Kind::Emotion_12});
    // One release for each accepted emote: Emotion_3 and Emotion_12 count, the ignored Emotion_5
    // does not.
    EXPECT_EQ(releases.count, 2);
}

}  // namespace

namespace {

// Since a running emote blocks new ones, the current animation has to return to None however an
// emote ends. The test goes through a cancelled one and one the animator has no trigger for; if
// either left its state behind, later emotes would be ignored.
TEST_F(PlayerAvatarTest, ACancelledOrRefusedEmoteNoLongerHoldsTheNextOneBack) {
    MakeAvatar();
    auto* animator = animations->Animator();
    ASSERT_NE(animator, nullptr);

    character->TriggerAnimation(Kind::Emotion_2);
    ASSERT_EQ(animations->CurrentAnimation, Kind::Emotion_2);
    animations->StopAnimation();
    Frames(1);
    // A frame after the stop the state is already cleared, before ResetEmote is called.
    EXPECT_EQ(animations->CurrentAnimation, Kind::None) << "cancelled";
    animations->ResetEmote();
    Frames(1);
    character->TriggerAnimation(Kind::Emotion_4);
    EXPECT_EQ(animator->GetInteger("Emote"), 4) << "the next one plays";
    for (int i = 0; i < 20 && animations->CurrentAnimation != Kind::None; ++i) Frames(1);
    ASSERT_EQ(animations->CurrentAnimation, Kind::None);

    bool refused = false;
    // View and flag are passed as parameters and not captured: a coroutine keeps its parameters in
    // its own frame, while the captures of this temporary lambda would be destroyed at the end of
    // the statement. The flag is a reference to a local, which outlives the task here.
    [](LocationCharacterAnimationsView* view, bool& failed) -> Tasks::Task<void> {
        try {
            co_await view->TriggerAnimation(Kind::Win);
        } catch (const std::invalid_argument& error) {
            // Compares the full text, so an invalid_argument thrown for some other reason does not
            // count as the refusal.
            failed = std::string(error.what()) == "AnimationTrigger 'Win' not exist!";
        }
    }(animations, refused)
                                                                   .Forget();
    // No frame has run since the call, so the refusal has to arrive synchronously.
    EXPECT_TRUE(refused);
    EXPECT_EQ(animations->CurrentAnimation, Kind::None) << "refused";
    character->TriggerAnimation(Kind::Emotion_1);
    EXPECT_EQ(animator->GetInteger("Emote"), 1);
}

// When a second emote cancels the first, the first one's cleanup still runs. It must clear the
// state only if that state is still its own, or the view would report None while Emotion_6 plays.
TEST_F(PlayerAvatarTest, ANewerEmoteKeepsItsOwnStateWhenItCancelsTheOlder) {
    MakeAvatar();
    auto* animator = animations->Animator();
    ASSERT_NE(animator, nullptr);
    // Calls the view directly, because the character controller ignores a new emote while one is
    // in progress and the second would never reach the view.
    animations->TriggerAnimation(Kind::Emotion_2).Forget();
    animations->TriggerAnimation(Kind::Emotion_6).Forget();
    Frames(1);
    EXPECT_EQ(animations->CurrentAnimation, Kind::Emotion_6) << "the cancelled one does not clear the newer";
    EXPECT_EQ(animator->GetInteger("Emote"), 6);
}

TEST_F(PlayerAvatarTest, EachBuiltModelTakesTheGameplayAudioListener) {
    MakeAvatar();
    auto* model = creator->CharacterView();
    ASSERT_NE(model, nullptr);
    // Inactive children are searched too, so the target is found even if its object is switched
    // off; whether it is active is checked separately.
    auto* target = model->GetComponentInChildren<Meta::CameraManager::AudioListenerTarget>(true);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->IsActive());
    EXPECT_FALSE(log->Contains("AudioListenerTarget not foun"));
}

}  // namespace
