// The look on character models: the creator spawning the clan entity's model and following the look, the
// look view's attachments, sect sign and VIP slot, the animator modes, the location animations facade and
// the preview pool with its viewer.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Light.h"
#include "Engine/Material.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Video.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CharacterModelPrefabs.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationDoubles.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Customization/PreviewControls.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/LocationWorld/CharacterModelFiles.h"
#include "Tasks/Task.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace {

using Gameplay::CharacterControl::LocationCharacterAnimationsView;
using Gameplay::Customization::AttachmentType;
using Gameplay::Customization::CharacterCreator;
using Gameplay::Customization::CharacterModelPrefabs;
using Gameplay::Customization::CharacterPreviewData;
using Gameplay::Customization::CharacterUIDrawer;
using Gameplay::Customization::CharacterUIViewer;
using Gameplay::Customization::CustomizableCharacterView;
using Gameplay::Customization::CustomizationInfo;
using Gameplay::Customization::PreviewManager;
using Gameplay::Customization::ZoomType;
using Kind = GameShared::User::Data::CharacterAnimationType;
using GameShared::User::Data::VipCategory;

// The numbers go in the order clan, entity, sect, level, so Look(3, 1, 2, 1) is clan 3, entity 1,
// sect 2, level 1. A new object is made on every call: two calls with the same numbers give
// different looks by pointer, so a case that changes a bound look, or binds the same one twice,
// has to keep the pointer.
std::shared_ptr<CustomizationInfo> Look(int clan, int entity, int sect, int level) {
    auto look = std::make_shared<CustomizationInfo>();
    look->SetCustomizationData("Mira", clan, entity, sect, level, std::nullopt, std::nullopt, {}, true);
    return look;
}

// False stands both for a child that is not there and for one that is switched off, so an
// expectation of false does not prove that the model has the child.
bool Shown(Engine::GameObject* model, const char* child) {
    auto* found = model->GetTransform()->Find(child);
    return found != nullptr && found->GetGameObject()->ActiveSelf();
}

// The model must have a SectSignBelt child with a mesh renderer, since neither lookup is tested
// for null. A renderer without a shared material gives an empty name instead of a crash.
std::string BeltMaterial(Engine::GameObject* model) {
    auto* belt =
        model->GetTransform()->Find("SectSignBelt")->GetGameObject()->GetComponent<Engine::MeshRenderer>();
    return belt->SharedMaterial() ? belt->SharedMaterial()->Name() : std::string();
}

class CharacterLookTest : public UITests::ShippedUIFixture {
protected:
    // The session's controller as a model's look view asks it: the unlock levels 3, 4 and 6 and the belt
    // "sect_belt_<id>" of each sect.
    static std::shared_ptr<Gameplay::Customization::CustomizationController> Controller() {
        auto config = CustomizationTests::SmallModuleConfig();
        // Naming the material after the sect's id makes the belt tell which sect was applied: sect
        // 2 has to end as "sect_belt_2", and a change to sect 3 as "sect_belt_3".
        for (const auto& sect : config->sectConfigs)
            sect->sectMaterial = "sect_belt_" + std::to_string(sect->id);
        Gameplay::Customization::CustomizationController::Dependencies d;
        d.moduleConfig = config;
        return std::make_shared<Gameplay::Customization::CustomizationController>(std::move(d));
    }

    // Gives a creator that is ready to bind but has no model yet. The container is a child of the
    // holder and becomes the parent of the models built later.
    CharacterCreator* MakeCreator() {
        holder = Engine::GameObject::Create("Holder");
        auto* container = Engine::GameObject::Create("Container", holder->GetTransform());
        // The offset tells a model placed in the container's own space from one that kept its
        // world place. The first has a local x of 0 as expected below; one left at world x 0 would
        // have a local x of -1.
        container->GetTransform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
        auto* creator = holder->AddComponent<CharacterCreator>(Core::App::AssetsManager());
        creator->_container = container->GetTransform();
        return creator;
    }

    Engine::GameObject* holder = nullptr;
};

TEST_F(CharacterLookTest, BindingBuildsTheEntitysModelUnderTheContainerAndFollowsTheLook) {
    auto* creator = MakeCreator();
    int created = 0;
    auto counted = creator->OnCreate.Subscribe([&] { ++created; });
    // The layer is set while there is no model, so the creator has to remember it and put it on
    // the model it builds, children included: the Belt child is checked for 7 as well as the root.
    creator->SetLayer(7);
    auto look = Look(3, 1, 2, 1);
    const auto controller = Controller();
    // Handing over the controller from OnCreate reaches the view of a later model too, such as the
    // one built for the entity change below. It relies on CustomizableView() already giving the
    // new model's view when OnCreate fires.
    auto withController = creator->OnCreate.Subscribe(
        [&] { creator->CustomizableView()->customizationController = [controller] { return controller; }; });
    creator->Bind(look);
    // Here the view is bound after its controller is in place, so the sect and level checks below
    // hold whether or not the creator bound the view before OnCreate fired.
    creator->CustomizableView()->Bind(look);

    auto* model = creator->CharacterView();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "vampire_female");
    EXPECT_EQ(model->GetTransform()->Parent(), creator->_container.Get());
    EXPECT_EQ(model->GetTransform()->LocalPosition().x, 0.0f);
    EXPECT_EQ(model->Layer(), 7);
    EXPECT_EQ(model->GetTransform()->Find("Belt")->GetGameObject()->Layer(), 7);
    EXPECT_EQ(created, 1);
    ASSERT_NE(creator->CustomizableView(), nullptr);
    EXPECT_EQ(creator->CustomizableView()->Target(), look);
    EXPECT_EQ(BeltMaterial(model), "sect_belt_2");
    // The entity's configuration and its model have separate names: clan 3 with entity 1 resolves
    // to the configuration "clan/lunacy_female", while the model built from it is called
    // "vampire_female".
    EXPECT_EQ(creator->EntityConfig()->name, "clan/lunacy_female");

    // A new level keeps the model and applies the look again: the attachments that level unlocks.
    struct Case {
        int level;
        bool glasses, belt, cloak;
    };
    // The levels go up and then down, so attachments have to be switched off as well as on. With
    // the unlocks at 3, 4 and 6, level 7 shows three of them, going back to 4 drops the cloak, and
    // 2 drops the glasses and the belt too.
    for (const Case& c :
         {Case{0, false, false, false}, Case{3, true, false, false}, Case{7, true, true, true},
          Case{4, true, true, false}, Case{2, false, false, false}}) {
        look->SetCustomizationLevel(c.level);
        EXPECT_EQ(creator->CharacterView(), model) << c.level;
        EXPECT_EQ(Shown(model, "Glasses"), c.glasses) << c.level;
        EXPECT_EQ(Shown(model, "Belt"), c.belt) << c.level;
        EXPECT_EQ(Shown(model, "Cloak"), c.cloak) << c.level;
    }
    // The sect is changed through its own observable, without a new binding, and the view has to
    // swap the belt's material on the model that is already there.
    look->SectIdObservable.SetValue(3);
    EXPECT_EQ(BeltMaterial(model), "sect_belt_3");

    // Another entity replaces the model.
    const Engine::Ref<Engine::GameObject> old = model;
    look->EntityIdObservable.SetValue(0);
    // The old model is looked for only after a frame, which leaves room for a destruction put off
    // to the frame's end. It is asked through the Ref, which reads null once its object is gone;
    // the raw pointer model must not be used from here on.
    Frames(1);
    EXPECT_EQ(old.Get(), nullptr);
    ASSERT_NE(creator->CharacterView(), nullptr);
    EXPECT_EQ(creator->CharacterView()->Name(), "vampire_male");
    EXPECT_EQ(creator->CharacterView()->GetTransform()->Parent(), creator->_container.Get());
    // The count stood at 1 after the first binding, so at least two more calls must have come from
    // the level, sect and entity changes since then. The exact number is left open.
    EXPECT_GE(created, 3);

    // Unbound, the creator keeps its model and builds no other; the model's look view still follows.
    auto* kept = creator->CharacterView();
    // Clear ends only the creator's own following of the look. Entity 1 would otherwise bring
    // "vampire_female" back, yet the male model stays, and its view still has the look as its
    // target.
    creator->Clear();
    look->EntityIdObservable.SetValue(1);
    look->SetCustomizationLevel(0);
    EXPECT_EQ(creator->CharacterView(), kept);
    EXPECT_EQ(kept->Name(), "vampire_male");
    EXPECT_FALSE(Shown(kept, "Glasses"));
    EXPECT_EQ(creator->CustomizableView()->Target(), look);
}

TEST_F(CharacterLookTest, ALookWithoutAnEntityBuildsNothingAndACreatorNeedsAnAssetsManager) {
    auto* creator = MakeCreator();
    int created = 0;
    auto counted = creator->OnCreate.Subscribe([&] { ++created; });
    // Clan 3 has no entity 7 in the configuration, so binding ends without a model. It does so
    // without throwing, and OnCreate must not fire, because its listeners may use the new model's
    // view straight away.
    creator->Bind(Look(3, 7, 0, 1));
    EXPECT_EQ(creator->CharacterView(), nullptr);

    EXPECT_EQ(created, 0);

    auto* bare = Engine::GameObject::Create("Bare");
    // A creator without an assets manager is refused when it is added, and the failed attempt must
    // not leave a component on the object: GetComponent finds none afterwards.
    EXPECT_THROW(bare->AddComponent<CharacterCreator>(nullptr), std::invalid_argument);
    EXPECT_EQ(bare->GetComponent<CharacterCreator>(), nullptr);
}

TEST_F(CharacterLookTest, TheAnimatorModeSetsTheViewFlagAndItsTriggers) {
    auto* creator = MakeCreator();
    struct Case {
        CharacterCreator::AnimatorMode mode;
        bool viewUi;
        std::vector<const char*> set;
    };
    const std::vector<const char*> triggers{"outUI", "inUI", "introUI", "profileUI"};
    // The UI modes build on one another: UI_Intro and UI_Profile set "inUI" together with their
    // own trigger. Base is the one mode that leaves viewUI false, and it sets "outUI".
    for (const Case& c : {Case{CharacterCreator::AnimatorMode::Base, false, {"outUI"}},
                          Case{CharacterCreator::AnimatorMode::UI, true, {"inUI"}},
                          Case{CharacterCreator::AnimatorMode::UI_Intro, true, {"inUI", "introUI"}},
                          Case{CharacterCreator::AnimatorMode::UI_Profile, true, {"inUI", "profileUI"}}}) {
        // Without the old model each case gets a new animator, so triggers left from the case
        // before cannot be mistaken for this one's. The mode is then set while there is no
        // animator, which means the creator has to keep it and apply it to the model that Bind
        // builds.
        creator->DestroyCharacterView();
        creator->SetAnimatorMode(c.mode);
        creator->Clear();
        creator->Bind(Look(1, 0, 0, 1));
        auto* animator = creator->CharacterAnimator();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->GetBool("viewUI"), c.viewUi) << static_cast<int>(c.mode);
        // The triggers are read like bools, and no frame runs between Bind and these reads, so the
        // animator has had no frame in which to use them up. Checking the whole list also catches
        // a trigger that the mode should not have set.
        for (const char* trigger : triggers) {
            // The names are compared by content, because the two lists hold separate pointers and
            // equal literals need not share an address.
            const bool expected = std::find_if(c.set.begin(), c.set.end(), [&](const char* s) {
                                      return std::string(s) == trigger;
                                  }) != c.set.end();
            EXPECT_EQ(animator->GetBool(trigger), expected) << static_cast<int>(c.mode) << " " << trigger;
        }
    }
    // The value 9 is outside the enumerators, and the creator refuses it with an exception instead
    // of falling back to some mode.
    EXPECT_THROW(creator->SetAnimatorMode(static_cast<CharacterCreator::AnimatorMode>(9)),
                 std::invalid_argument);
}

TEST_F(CharacterLookTest, TheVipLookPutsItsModelInTheSlotOnlyForAListedCategory) {
    auto* creator = MakeCreator();
    // The shipped configuration's VIP looks, gold and diamond of them.
    auto config = std::make_shared<Gameplay::Customization::CustomizationModuleConfig>();
    // An entry ties a category to a slot and to the model shown in it. Platinum is deliberately
    // absent from the list, which makes it the unlisted case below.
    config->vipLevelCustomizations = {{VipCategory::Gold, CharacterModelPrefabs::VipSlot, "vip_gold"},
                                      {VipCategory::Diamond, CharacterModelPrefabs::VipSlot, "vip_diamond"}};
    creator->configuration = [config] { return config; };
    creator->Bind(Look(1, 0, 0, 1));
    auto* model = creator->CharacterView();
    ASSERT_NE(model, nullptr);
    struct Case {
        std::optional<VipCategory> category;
        const char* shown;  // nullptr: none of the slot's models
    };
    // Platinum has to give the same result as no category at all: none of the slot's models is
    // shown. Diamond and Gold show their own model and keep the others hidden.
    const Case cases[] = {{std::nullopt, nullptr},
                          {VipCategory::Platinum, nullptr},
                          {VipCategory::Diamond, "vip_diamond"},
                          {VipCategory::Gold, "vip_gold"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown ? c.shown : "none");
        // Binding the view empties the slot before each case, so Gold does not start with the
        // diamond model of the case before it still on.
        creator->CustomizableView()->Bind(Look(1, 0, 0, 1));
        creator->ApplyVipCustomization(c.category);
        for (const char* vip : CharacterModelPrefabs::VipModels)
            EXPECT_EQ(Shown(model, vip), c.shown != nullptr && std::string(vip) == c.shown) << vip;
    }
    // Binding again resets the linked slot: the VIP model is the caller's to put on again.
    creator->CustomizableView()->Bind(Look(1, 0, 0, 1));
    // The last case left the gold model on, so it is the binding just above that has hidden it.
    EXPECT_FALSE(Shown(model, "vip_gold"));
    creator->configuration = [] { return nullptr; };
    creator->ApplyVipCustomization(VipCategory::Gold);
    EXPECT_FALSE(Shown(model, "vip_gold")) << "without a configuration there is no VIP look";
    // A slot name the view does not know is reported in the log and is not an exception. The
    // expected text has to match the logged message exactly as it is worded.
    creator->CustomizableView()->SetModelAssets("hat", "x", false);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Not found model slot by if hat"));
}

TEST_F(CharacterLookTest, AViewOnAnInactiveModelKeepsTheLookButAppliesNothing) {
    // This model comes straight from the model files, with no creator around it, so the view's own
    // behaviour is seen alone.
    auto* model = Gameplay::Location::World::CharacterModelFiles::MakeFiles()->InstantiatePrefab(
        "vampire_male", nullptr);
    auto* view = model->GetComponent<CustomizableCharacterView>();
    const auto controller = Controller();
    view->customizationController = [controller] { return controller; };
    model->SetActive(false);
    // Level 12 is above the cloak's unlock at 6, so a hidden cloak after the first Bind means that
    // the look was not applied, not that the level is too low.
    auto look = Look(1, 0, 2, 12);
    view->Bind(look);
    EXPECT_EQ(view->Target(), look);
    EXPECT_FALSE(view->IsSubscribed());
    EXPECT_FALSE(Shown(model, "Cloak"));
    EXPECT_EQ(BeltMaterial(model), "");

    // Active: applied and followed; cleaned: the applied look stays, changes no longer reach it.
    model->SetActive(true);
    // The look is bound a second time after activation. Whether activation alone would apply the
    // kept look is not checked here.
    view->Bind(look);
    EXPECT_TRUE(view->IsSubscribed());
    EXPECT_TRUE(Shown(model, "Cloak"));
    view->Clean();
    // Level 0 locks the cloak, so a view that still followed the look would hide it. After Clean
    // it stays shown, as does the material of sect 2.
    look->SetCustomizationLevel(0);
    EXPECT_TRUE(Shown(model, "Cloak"));
    EXPECT_EQ(BeltMaterial(model), "sect_belt_2");
}

// ---- the location animations facade ----

class Sounds final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage> {
public:
    // Keeps the ids in the order they arrive, so the size of the list is the number of sound
    // messages sent so far.
    void OnMessage(const Core::Media::PlaySoundMessage& message) override {
        played.push_back(message.SoundIdValue());
    }
    std::vector<Core::Media::SoundId> played;
};

class LocationAnimationsTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The bus is given the address of the fixture's own member, so the listener has to stay at
        // that address while messages can be sent.
        bus->Subscribe(&sounds);
        root = Engine::GameObject::Create("Character");
        animations = root->AddComponent<LocationCharacterAnimationsView>(bus);
        // The model has to hang under the character before InitializeAnimator is called. On an
        // object without a model the view ends with no animator, as the "Empty" object further
        // down shows.
        model = Gameplay::Location::World::CharacterModelFiles::MakeFiles()->InstantiatePrefab(
            "vampire_male", root->GetTransform());
        animations->InitializeAnimator();
        animator = animations->Animator();
    }

    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    Sounds sounds;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* model = nullptr;
    LocationCharacterAnimationsView* animations = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(LocationAnimationsTest, SpeedSetsTheMovingFlagAboveTheMinimum) {
    ASSERT_NE(animator, nullptr);
    struct Case {
        float factor;
        bool moving;
    };
    // The minimum lies above 0.07 and not above 0.08, as the first does not count as moving and
    // the second does. The factor itself is written to the animator in either case, so
    // MoveSpeedFactor can be above zero while "move" is false.
    for (const Case& c : {Case{0.0f, false}, Case{0.07f, false}, Case{0.08f, true}, Case{1.0f, true}}) {
        animations->SetSpeed(c.factor);
        EXPECT_EQ(animator->GetBool("move"), c.moving) << c.factor;
        EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeedFactor"), c.factor);
    }
    animations->ResetSpeed();
    EXPECT_FALSE(animator->GetBool("move"));
    EXPECT_EQ(animator->GetFloat("MoveSpeedFactor"), 0.0f);
}

// The Emote parameter takes the number of the emote, 3 for Emotion_3, and goes back to 0 when the
// animation ends. The returned task follows the playing, so it needs frames to complete.
TEST_F(LocationAnimationsTest, AnEmotePlaysOnceAndWalkingOffResetsIt) {
    auto task = animations->TriggerAnimation(Kind::Emotion_3);
    EXPECT_EQ(animator->GetInteger("Emote"), 3);
    EXPECT_EQ(animations->CurrentAnimation, Kind::Emotion_3);
    Frames(2);
    EXPECT_TRUE(animations->PlayingEmote());
    Frames(6);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(animator->GetInteger("Emote"), 0);
    EXPECT_EQ(animations->CurrentAnimation, Kind::None);

    auto second = animations->TriggerAnimation(Kind::Emotion_12);
    Frames(2);
    ASSERT_TRUE(animations->PlayingEmote());
    // A factor of 0.02 is below the moving minimum and leaves the emote alone. With 0.5 the
    // character walks, and the emote is reset inside the SetSpeed call, before any further frame.
    animations->SetSpeed(0.02f);
    EXPECT_EQ(animator->GetInteger("Emote"), 12);
    animations->SetSpeed(0.5f);
    EXPECT_EQ(animator->GetInteger("Emote"), 0);
    EXPECT_EQ(animations->CurrentAnimation, Kind::None);
    // The parameters are reset at once, but the task that was waiting on the emote is given a few
    // frames to notice it and complete.
    Frames(3);
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(LocationAnimationsTest, OnlyEmotesPlayAndAModelWithoutAnimatorLogs) {
    // An animation that is not an emote does not throw from the call: the error is kept in the
    // task and comes out when Result() is asked. A caller that drops the task will not see it.
    auto win = animations->TriggerAnimation(Kind::Win);
    ASSERT_TRUE(win.IsFaulted());
    try {
        win.Result();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "AnimationTrigger 'Win' not exist!");
    }
    // None is accepted, unlike Win: there is nothing to play, so the task is complete on return.
    auto none = animations->TriggerAnimation(Kind::None);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(animations->CurrentAnimation, Kind::None);

    auto* empty = Engine::GameObject::Create("Empty")->AddComponent<LocationCharacterAnimationsView>();
    empty->InitializeAnimator();
    auto missing = empty->TriggerAnimation(Kind::Emotion_1);
    // A missing animator is logged, and the task still completes, so a caller waiting on it is not
    // held up.
    EXPECT_TRUE(missing.IsCompleted());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Animator is null, on TriggerAnimation Emotion_1"));
}

TEST_F(LocationAnimationsTest, ALoopedEmoteRepeatsWithItsSoundUntilStopped) {
    // The loop keeps running after its task is let go, and from here on it is ended through
    // StopLoopAnimation. Nothing is heard on the call itself, because the loop first waits 100 ms;
    // ten frames of 0.02 s make 0.2 s, which is past it.
    animations->LoopAnimation(Kind::Emotion_2, Core::Media::SoundId::ButtonClicked).Forget();
    EXPECT_TRUE(sounds.played.empty());
    Frames(10, 0.02f);  // past the first 100 ms
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0], Core::Media::SoundId::ButtonClicked);
    Frames(50, 0.02f);  // one second: still waiting
    EXPECT_EQ(sounds.played.size(), 1u);
    // The count starts after the second that has already passed, so it measures only what is left
    // of the wait. The limits of 100 and 110 frames make a loop that never repeats fail the checks
    // instead of hanging the run.
    int frames = 0;
    while (sounds.played.size() < 2 && frames < 100) Frames(1), ++frames;
    EXPECT_GE(frames, 40) << "two seconds between the repeats";
    while (!animations->PlayingEmote() && frames < 110) Frames(1), ++frames;
    ASSERT_TRUE(animations->PlayingEmote());
    // Stopped on deactivation the emote's parameters stay; a plain stop resets them.
    animations->StopLoopAnimation(true);
    EXPECT_FALSE(animations->IsLooping());
    EXPECT_EQ(animator->GetInteger("Emote"), 2);
    // The stop on deactivation left Emote at 2, so it is cleared by hand before the next loop
    // begins.
    animations->ResetEmote();
    animations->LoopAnimation(Kind::Emotion_4, Core::Media::SoundId::None).Forget();
    for (int i = 0; i < 20 && !animations->PlayingEmote(); ++i) Frames(1);
    ASSERT_TRUE(animations->PlayingEmote());
    // Two messages had come from the first loop, so the third belongs to this one: a loop given
    // SoundId::None still sends its message.
    EXPECT_EQ(sounds.played.size(), 3u);
    animations->StopLoopAnimation(false);
    EXPECT_EQ(animator->GetInteger("Emote"), 0);
    EXPECT_EQ(animations->CurrentAnimation, Kind::None);
    // 200 frames of 0.02 s make 4 s, twice the pause between repeats, so a loop that had survived
    // the stop would have been heard.
    Frames(200, 0.02f);
    EXPECT_EQ(sounds.played.size(), 3u) << "no repeat after the stop";
}

TEST_F(LocationAnimationsTest, AStateWaitEndsOnTheStateOrTheTimeLimit) {
    const int idle = Engine::Animator::StringToHash("Idle");
    // No emote is started, so only the limit of 1 s can end this wait. After 20 frames of 0.02 s,
    // 0.4 s have passed and it is still open; 35 more bring it to 1.1 s, and it completes normally
    // without the state having come.
    auto entered = animations->WaitForState(LocationCharacterAnimationsView::EmoteAnimations, true, 1.0f, {});
    EXPECT_FALSE(entered.IsCompleted());
    Frames(20, 0.02f);
    EXPECT_FALSE(entered.IsCompleted());
    Frames(35, 0.02f);
    EXPECT_TRUE(entered.IsCompleted());
    EXPECT_NE(animations->CurrentStateHash(), Engine::Animator::StringToHash("Emote-01"));
    // A condition that holds already ends at once.
    auto notEmote = animations->WaitForState(Engine::Animator::StringToHash("Emote-01"), false, {});
    EXPECT_TRUE(notEmote.IsCompleted());
    // With true the wait is for Idle to be the current state. It is asked about only after the
    // Emote parameter has gone to 1 and back to 0.
    auto leftIdle = animations->WaitForState(idle, true, {});
    animator->SetInteger("Emote", 1);
    Frames(2);
    animator->SetInteger("Emote", 0);
    Frames(2);
    EXPECT_TRUE(leftIdle.IsCompleted());
}

// ---- previews ----

class CharacterPreviewTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because the assets manager of the App is asked for right
        // after it.
        ShippedUIFixture::SetUp();
        manager = std::make_shared<PreviewManager>(Core::App::AssetsManager(),
                                                   [] { return Core::App::RootTransform(); });
    }

    // Builds by hand a viewer with one drawer. The drawer and its image share an object, so hiding
    // that object hides the picture. Viewer() hands over the manager the fixture holds at that
    // moment, so a case with its own manager has to set it before calling.
    CharacterUIViewer* Viewer(bool fixedSize = true) {
        auto* object = Engine::GameObject::Create("Viewer");
        auto* viewer = object->AddComponent<CharacterUIViewer>(manager);
        viewer->_useFixedSize = fixedSize;
        auto* imageObject =
            Engine::GameObject::Create<Engine::RectTransform>("Image", object->GetTransform());
        // Axis 1 is the height, and only that is set. The width is left for the viewer, which is
        // later expected to have made the image square.
        static_cast<Engine::RectTransform*>(imageObject->GetTransform())->SetSizeWithCurrentAnchors(1, 80.0f);
        auto* drawer = imageObject->AddComponent<CharacterUIDrawer>();
        drawer->_characterImage = imageObject->AddComponent<Engine::RawImage>();
        viewer->_characterDrawers.push_back(drawer);
        return viewer;
    }

    std::shared_ptr<PreviewManager> manager;
};

TEST_F(CharacterPreviewTest, ThreeSlotsGoOutByLayerAndAReleasedOneIsNext) {
    auto* first = Viewer();
    auto* second = Viewer();
    auto* third = Viewer();
    auto* fourth = Viewer();
    // The number of temporary textures is shared by the whole engine, so the checks below compare
    // against this starting count and not against zero.
    const int pooled = Engine::RenderTexture::LiveTemporaryCount();
    first->Bind(Look(1, 0, 0, 1));
    second->Bind(Look(2, 1, 0, 1));
    third->Bind(Look(3, 0, 0, 1));
    ASSERT_NE(first->Preview(), nullptr);
    ASSERT_NE(second->Preview(), nullptr);
    ASSERT_NE(third->Preview(), nullptr);
    // Slots are handed out from layer 25 downwards. A preview's model and its camera's mask use
    // the same layer, here 24 and the single bit 1u << 24, which keeps one preview's model out of
    // another's picture.
    EXPECT_EQ(first->Preview()->Data()->DrawLayer, 25);
    EXPECT_EQ(second->Preview()->Data()->DrawLayer, 24);
    EXPECT_EQ(third->Preview()->Data()->DrawLayer, 23);
    EXPECT_EQ(second->Preview()->Creator()->CharacterView()->Layer(), 24);
    EXPECT_EQ(second->Preview()->_previewCamera->CullingMask(), 1u << 24);
    EXPECT_EQ(second->Preview()->Creator()->CharacterView()->Name(), "vampire_female");

    // With the three slots taken, binding fails softly: an error is logged and the viewer stays
    // without a preview. The same viewer can be bound again once a slot is free.
    fourth->Bind(Look(4, 0, 0, 1));
    EXPECT_EQ(fourth->Preview(), nullptr);
    EXPECT_FALSE(fourth->IsInitialized());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "PreviewManager not found free PreviewSlot"));

    // Each slot renders into a temporary texture of the engine's pool, given back with the slot.
    EXPECT_EQ(Engine::RenderTexture::LiveTemporaryCount(), pooled + 3);
    // The texture is kept in a local so that it can still be asked whether it was released after
    // Clean has taken the preview from the viewer.
    const auto texture = second->Preview()->RenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 100);
    second->Clean();
    EXPECT_EQ(manager->FreeSlotCount(), 1u);
    EXPECT_TRUE(texture->Released());
    EXPECT_EQ(Engine::RenderTexture::LiveTemporaryCount(), pooled + 2);
    // The only free slot is the one that was given back, so the fourth viewer gets layer 24.
    fourth->Bind(Look(4, 0, 0, 1));
    ASSERT_NE(fourth->Preview(), nullptr);
    EXPECT_EQ(fourth->Preview()->Data()->DrawLayer, 24);
}

TEST_F(CharacterPreviewTest, TheViewerShowsTheTextureAndKeepsItsSlotForTheSameLook) {
    auto* viewer = Viewer();
    auto look = Look(1, 0, 0, 1);
    viewer->Bind(look);
    auto* preview = viewer->Preview();
    ASSERT_NE(preview, nullptr);
    auto* model = preview->Creator()->CharacterView();
    auto* image = viewer->_characterDrawers[0]->_characterImage.Get();
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetTexture()->Width(), 100);
    EXPECT_EQ(image->GetTexture()->Height(), 100);
    EXPECT_FLOAT_EQ(image->GetRectTransform()->GetRect().width, image->GetRectTransform()->GetRect().height);
    EXPECT_TRUE(image->GetGameObject()->ActiveSelf());

    // Binding the very same look again must not take a second slot or build the model anew: both
    // pointers stay as they were.
    viewer->Bind(look);
    EXPECT_EQ(viewer->Preview(), preview);
    EXPECT_EQ(preview->Creator()->CharacterView(), model);

    // Clean has to take the texture off the image as well as give back the slot, since the texture
    // is released with the slot and the image would go on pointing at it.
    viewer->Clean();
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_FALSE(image->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager->FreeSlotCount(), 3u);
}

// A viewer and the previews it holds that go down together, as a scene's objects do at its end or at the
// client's exit: the viewer gives its slot back, and the model, going down with its holder, is left where it
// is instead of being taken out of a holder that is being destroyed.
TEST_F(CharacterPreviewTest, AViewerGoingDownWithItsPreviewsReleasesTheSlotQuietly) {
    struct Case {
        const char* name;
        bool immediate;
    };
    for (const Case& c : {Case{"at once", true}, Case{"at the frame's end", false}}) {
        SCOPED_TRACE(c.name);
        // The log is cleared for each case, so a line left by the first way of destroying cannot
        // fail the second.
        log->Clear();
        auto* holder = Engine::GameObject::Create("Scene objects");
        // The previews are made under the holder too.
        manager = std::make_shared<PreviewManager>(Core::App::AssetsManager(),
                                                   [holder] { return holder->GetTransform(); });
        const auto local = manager;
        auto* viewer = Viewer();
        // The viewer is moved under the holder as well, so one destruction takes down both it and
        // the preview it holds.
        viewer->GetTransform()->SetParent(holder->GetTransform(), false);
        viewer->Bind(Look(1, 0, 0, 1));
        ASSERT_NE(viewer->Preview(), nullptr);
        const Engine::Ref<Engine::GameObject> model = viewer->Preview()->Creator()->CharacterView();
        ASSERT_NE(model.Get(), nullptr);
        ASSERT_TRUE(model->GetTransform()->IsChildOf(holder->GetTransform()));
        EXPECT_EQ(local->FreeSlotCount(), 2u);

        // DestroyImmediate has finished when it returns, while Destroy waits for the end of the
        // frame, which is why only the second way runs one before the checks.
        if (c.immediate) {
            Engine::Object::DestroyImmediate(holder);
        } else {
            Engine::Object::Destroy(holder);
            Frames(1);
        }

        EXPECT_EQ(model.Get(), nullptr);
        // One of the three slots was in use before, so a count of 3 shows that the viewer gave its
        // slot back while it was going down.
        EXPECT_EQ(local->FreeSlotCount(), 3u);
        EXPECT_FALSE(log->Contains("is being destroyed")) << testing::PrintToString(log->Lines());
    }
}

TEST_F(CharacterPreviewTest, TheShadowAndTheCameraFollowZoomPresetAndValue) {
    auto* viewer = Viewer();
    viewer->Bind(Look(1, 0, 0, 1));
    auto* preview = viewer->Preview();
    ASSERT_NE(preview, nullptr);
    struct Case {
        ZoomType type;
        float value;
        float alpha;
    };
    // At torso the shadow depends on the zoom value: unseen at 1.2 and half visible at 1.45. The
    // cases at full and crypt show it fully opaque.
    for (const Case& c : {Case{ZoomType::torso, 1.2f, 0.0f}, Case{ZoomType::torso, 1.45f, 0.5f},
                          Case{ZoomType::full, 0.8f, 1.0f}, Case{ZoomType::crypt, 1.6f, 1.0f}}) {
        preview->SetZoomType(c.type);
        preview->SetZoomValue(c.value);
        EXPECT_NEAR(preview->_shadowRenderer->GetColor().a, c.alpha, 1e-4f)
            << static_cast<int>(c.type) << " " << c.value;
    }
    // The model has a target for every zoom the editors use.
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "not found")) << testing::PrintToString(log->Lines());

    // crypt at 1.5: half way between the crypt and the full targets.
    preview->SetZoomType(ZoomType::crypt);
    preview->SetZoomValue(1.5f);
    preview->PlaceCamera();
    const auto camera = preview->_previewCamera->GetTransform()->Position();
    auto* model = preview->Creator()->CharacterView();
    const auto crypt = model->GetTransform()->Find("ZoomCrypt")->Position();
    const auto full = model->GetTransform()->Find("ZoomFull")->Position();
    // Both the place and the distance are blended. The camera's height is the mean of the two
    // targets' heights; its z is the mean of their z less the mean of the distances 2.4 and 3.5,
    // that is 2.95.
    EXPECT_NEAR(camera.y, (crypt.y + full.y) / 2.0f, 1e-4f);
    EXPECT_NEAR(camera.z, (crypt.z + full.z) / 2.0f - (2.4f + 3.5f) / 2.0f, 1e-4f);
    // wallet holds the preset: the value goes back to 1.
    preview->SetZoomType(ZoomType::wallet);
    preview->SetZoomValue(1.8f);
    preview->PlaceCamera();
    EXPECT_EQ(preview->ZoomValue(), 1.0f);
}

TEST_F(CharacterPreviewTest, ThePreviewsLightSeesItsLayerAndItsBackgroundStartsFromTheDefaults) {
    auto* viewer = Viewer();
    viewer->Bind(Look(1, 0, 0, 1));
    auto* preview = viewer->Preview();
    ASSERT_NE(preview, nullptr);
    ASSERT_FALSE(preview->_lights.empty());
    auto* light = preview->_lights[0].Get();
    // The first preview gets layer 25, and its light is limited to that one bit, so it does not
    // light models on the layers of other previews.
    EXPECT_EQ(light->CullingMask(), 1u << 25);
    ASSERT_EQ(preview->BackgroundChangers().size(), 1u) << "the rig's own changer, with light customization";
    // The light is put out of its default state first, so the white colour and the intensity of 1
    // found after binding must come from the reset.
    light->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    light->SetIntensity(3.0f);
    preview->Bind(*preview->Data());
    EXPECT_EQ(light->GetColor(), Engine::Color::White()) << "reset to its default on binding";
    EXPECT_FLOAT_EQ(light->Intensity(), 1.0f);

    // A copy of the data is changed, so that the flag is the only difference from the binding
    // before. With it off, the preview has no background changers and its shadow is switched off
    // too.
    auto data = *preview->Data();
    data.UseLightCustomization = false;
    preview->Bind(data);
    EXPECT_TRUE(preview->BackgroundChangers().empty());
    EXPECT_FALSE(preview->_shadowRenderer->GetGameObject()->ActiveSelf());
}

}  // namespace
