/*
 * Makes remote players from the shipped room templates and checks them from wiring to behaviour.
 * The first test looks at the components and interaction action for each room type, the second
 * initialises a player with a look and feeds it state, ticks and steps to watch its animator, and
 * the third follows the interaction visual to the button asset it names. The fixture's files and
 * message bus are shared by the players a test makes, and the assets manager is the app's own.
 * NetworkPlayer::Init has to come before the checks on the worn model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CharacterModelPrefabs.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/GameplayFlow/AppItemVisuals.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Location/UI/InteractPanel.h"
#include "Gameplay/LocationWorld/RemotePlayerPrefabs.h"
#include "Gameplay/Online/Actions/OnlineInteractionActions.h"
#include "Gameplay/Online/Interaction/UnionInteractableTemplateVisual.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomUpdater.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace {

using Gameplay::Online::RoomType;
using Gameplay::Online::RoomUpdater;
using Kind = GameShared::User::Data::CharacterAnimationType;
using GameShared::User::Data::VipCategory;

// With the shipped assets, where the template's creator finds the looks' models.
class RemotePlayerPrefabsTest : public UITests::ShippedUIFixture {
protected:
    // Builds the template for a room type without a parent. The player is not initialised yet: it
    // has its components, but a test that needs the look or movement must call Init itself.
    Engine::GameObject* Make(RoomType type) {
        return Gameplay::Online::RemotePlayerPrefabs::MakeRemotePlayer(*files, nullptr, type,
                                                                       Core::App::AssetsManager(), bus);
    }

    // The shipped world files.
    std::shared_ptr<Engine::World::WorldFiles> files = Gameplay::Online::RemotePlayerPrefabs::MakeFiles();
    // One bus serves both Make and the Register call in the last test, so players and registered
    // assets are given the same one.
    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
};

TEST_F(RemotePlayerPrefabsTest, EachRoomTypeHasAShippedTemplateWithARemotePlayer) {
    const auto global = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
    const auto module = global->GetConfigOfType<Gameplay::Location::Configuration::LocationModuleConfig>();
    ASSERT_NE(module, nullptr);
    for (const RoomType type : {RoomType::Arena, RoomType::Coven}) {
        // The static id links the room type to the location module, so a type whose id has no
        // actor visual there fails on the next check.
        const std::string staticId = RoomUpdater::RemotePlayerStaticId(type);
        SCOPED_TRACE(staticId);
        EXPECT_NE(module->ActorVisualById(staticId), nullptr);

        auto* object = Make(type);
        EXPECT_NE(object->GetComponent<Core::Gameplay::ActorSystem::Actor>(), nullptr);
        auto* player = object->GetComponent<Gameplay::Online::NetworkPlayer>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->characterCreator.Get(),
                  object->GetComponent<Gameplay::Customization::CharacterCreator>());
        // The comparison above would also hold for two nulls; this rules that out before the
        // creator is dereferenced.
        EXPECT_NE(player->characterCreator.Get(), nullptr);
        auto* animations =
            object->GetComponent<Gameplay::CharacterControl::LocationCharacterAnimationsView>();
        ASSERT_NE(animations, nullptr);
        EXPECT_EQ(player->characterCreator->_locationCharacterAnimationsView.Get(), animations);
        EXPECT_NE(player->characterAnimationsView, nullptr);

        // His interaction point: a tap opens his profile for a fight in the arena, for an alliance in the
        // coven.
        auto* point = object->GetComponent<Core::Gameplay::InteractionSystem::Interactable>();
        ASSERT_NE(point, nullptr);
        // The actor must expose the same interaction point that sits on its object, since the
        // actions are read from that component below.
        EXPECT_EQ(object->GetComponent<Core::Gameplay::ActorSystem::Actor>()->Interactable(), point);
        // Exactly one entry with exactly one action is required, so front() is valid and no second
        // action can hide behind the one examined.
        ASSERT_EQ(point->InteractionActions().size(), 1u);
        const auto& entry = *point->InteractionActions().front();
        EXPECT_EQ(entry._id, Core::Gameplay::InteractionSystem::InteractionNames::Interact);
        ASSERT_EQ(entry.Sequence()->_actions.size(), 1u);
        const auto& action = entry.Sequence()->_actions.front();
        // Each cast result is compared with the room type, which tests presence and absence
        // together. For the arena the fight cast must succeed and the union cast must give null;
        // for the coven it is the other way round.
        EXPECT_EQ(
            std::dynamic_pointer_cast<Gameplay::Online::Actions::StartPvpBattleAction>(action) != nullptr,
            type == RoomType::Arena);
        EXPECT_EQ(std::dynamic_pointer_cast<Gameplay::Online::Actions::SendUnionAction>(action) != nullptr,
                  type == RoomType::Coven);
    }
    // 2 is neither of the two room types in use. An unknown type must throw and not fall back to
    // some template's id.
    EXPECT_THROW(RoomUpdater::RemotePlayerStaticId(static_cast<RoomType>(2)), std::out_of_range);
}

// Made by the template, the remote player wears the entry's look, with the VIP model of its category, and
// the animator it drives is the new model's: the walk speed and the relayed emotes reach it.
TEST_F(RemotePlayerPrefabsTest, TheRemotePlayerWearsTheEntrysLookAndAnimatesItsModel) {
    // One row holds the clan and entity put into the look, the VIP category of the room entry, and
    // the model name and VIP visibility expected from them.
    struct Case {
        int clan, entity;
        std::optional<VipCategory> vip;
        const char* model;
        bool vipShown;
    };
    for (const Case& c : {Case{3, 1, VipCategory::Gold, "vampire_female", true},
                          Case{7, 0, std::nullopt, "vampire_male", false}}) {
        SCOPED_TRACE(c.clan);
        auto* object = Make(RoomType::Arena);
        auto* player = object->GetComponent<Gameplay::Online::NetworkPlayer>();
        auto* creator = player->characterCreator.Get();
        auto config = std::make_shared<Gameplay::Customization::CustomizationModuleConfig>();
        // The only record maps Gold to "vip_gold" in the VIP slot. The second row has no category,
        // so nothing may switch that model on.
        config->vipLevelCustomizations = {
            {VipCategory::Gold, Gameplay::Customization::CharacterModelPrefabs::VipSlot, "vip_gold"}};
        // Replaces the creator's configuration source before Init, after which the model is
        // expected to be in place. The lambda holds a shared pointer, so the configuration lives
        // as long as the creator can ask for it.
        creator->configuration = [config] { return config; };
        auto look = std::make_shared<Gameplay::Customization::CustomizationInfo>();
        look->SetCustomizationData("Mira", c.clan, c.entity, 1, 1, std::nullopt, std::nullopt, {}, true);
        auto entry = std::make_shared<Gameplay::Online::RoomPlayer>(
            false, 3, 9001, look, c.vip, Engine::Vector3(0.0f, 0.0f, 0.0f), 0.0f, false);
        // The 0.1f is the length of a tick in seconds, which the speed worked out below relies on.
        player->Init(entry, 0.1f, 10, 6);

        auto* model = creator->CharacterView();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Name(), c.model);
        EXPECT_EQ(creator->EntityConfig(), look->SelectedEntity());
        // The object must be found in both rows, because the model contains it whether or not it
        // is worn; only its active flag differs.
        auto* vip = model->GetTransform()->Find("vip_gold");
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->GetGameObject()->ActiveSelf(), c.vipShown);

        auto* animations =
            object->GetComponent<Gameplay::CharacterControl::LocationCharacterAnimationsView>();
        auto* animator = animations->Animator();
        ASSERT_NE(animator, nullptr);
        // The animator has to belong to the model just created. One left over from elsewhere would
        // accept the parameters below without moving the visible character.
        EXPECT_TRUE(animator->GetTransform()->IsChildOf(model->GetTransform()));

        // Half a unit in the two ticks to the next target, a tenth of a second of it seen: 2.5 units a
        // second, half the full speed.
        player->UpdateState(*entry, 10, 6);
        player->UpdateTicks(10, 6);
        player->Step(0.02f);
        // Changes the entry in place and hands it over again under a later tick. The first round
        // set the starting point at the origin, so this one gives the player a distance to cover.
        entry->Position = {0.5f, 0.0f, 0.0f};
        player->UpdateState(*entry, 12, 10);
        player->UpdateTicks(12, 10);
        // Movement shows up in the animator only after a step, so state and ticks are both updated
        // before time advances.
        player->Step(0.1f);
        EXPECT_TRUE(animator->GetBool("move"));
        // 0.5 units over 2 ticks of 0.1 s is 2.5 units a second. A factor of 0.5 therefore means a
        // full speed of 5. The tolerance leaves room for float rounding.
        EXPECT_NEAR(animator->GetFloat("MoveSpeedFactor"), 0.5f, 1e-3f);

        // A relayed emote stops the walk and plays.
        player->TriggerAnimation(Kind::Emotion_3);
        // No Step runs between the trigger and this check, so the emote itself must clear the walk
        // flag at once.
        EXPECT_FALSE(animator->GetBool("move"));
        // The animator gets the emote as a number: Emotion_3 arrives as 3.
        EXPECT_EQ(animator->GetInteger("Emote"), 3);
        EXPECT_EQ(animations->CurrentAnimation, Kind::Emotion_3);
    }
}

// The coven's remote player shows his alliance button through the shipped interaction templates: without a
// play session (no unions service) the request is not available, and the button asset of that template is
// registered and makes a button with its icon; the arena's players show the fight template's plain button.
TEST_F(RemotePlayerPrefabsTest, TheCovenPlayersButtonIsTheUnionTemplateNotAvailableWithoutTheUnions) {
    // Both registrations are done before the first player is made. Register uses the same assets
    // manager that is asked for the button at the end of the test.
    Gameplay::Items::RegisterTemplateInteractions();
    using Gameplay::Online::RemotePlayerPrefabs;
    RemotePlayerPrefabs::Register(Core::App::AssetsManager(), bus);
    auto* arena = Make(RoomType::Arena)->GetComponent<Core::Gameplay::InteractionSystem::Interactable>();
    ASSERT_NE(arena->Visual(), nullptr);
    // The arena visual is read without Init, since its template does not depend on who the player
    // is.
    EXPECT_EQ(arena->Visual()->Id(), 3);
    EXPECT_EQ(arena->Visual()->ButtonPrefabId(), "Interact_Button_Generic");
    ASSERT_NE(arena->Visual()->Icon(), nullptr);
    EXPECT_EQ(arena->Visual()->Icon()->Name(), "icon_interact_fight");

    auto* object = Make(RoomType::Coven);
    auto look = std::make_shared<Gameplay::Customization::CustomizationInfo>();
    look->SetCustomizationData("Mira", 3, 1, 1, 1, std::nullopt, std::nullopt, {}, true);
    // This player is initialised before its visual is read, because the union visual looks at the
    // player it belongs to.
    object->GetComponent<Gameplay::Online::NetworkPlayer>()->Init(
        std::make_shared<Gameplay::Online::RoomPlayer>(false, 3, 9001, look, std::nullopt,
                                                       Engine::Vector3(0.0f, 0.0f, 0.0f), 0.0f, false),
        0.1f, 10, 6);
    const auto* visual = object->GetComponent<Core::Gameplay::InteractionSystem::Interactable>()->Visual();
    ASSERT_NE(visual, nullptr);
    // The visual reports the unavailable template's own id and button, so the panel shows a button
    // even though no request can be made.
    EXPECT_EQ(visual->Id(), RemotePlayerPrefabs::UnionUnavailableTemplate);
    EXPECT_EQ(visual->ButtonPrefabId(), RemotePlayerPrefabs::UnionUnavailableButton);
    ASSERT_NE(visual->Icon(), nullptr);
    EXPECT_EQ(visual->Icon()->Name(), "icon_interact_union_unavailable");
    // The file's visual reads this player and offers the request's template when the unions allow it.
    const auto* unionVisual = dynamic_cast<const Gameplay::Online::UnionInteractableTemplateVisual*>(visual);
    // The cast proves that the visual is the one that decides by player, and not a plain template
    // that happens to have the same id.
    ASSERT_NE(unionVisual, nullptr);
    // Two remote players exist by now, so the address check also shows that the visual is bound to
    // its own one.
    EXPECT_EQ(unionVisual->Player(), object->GetComponent<Gameplay::Online::NetworkPlayer>());
    // The template to offer is known even while the unavailable one is shown.
    EXPECT_EQ(unionVisual->AvailableTemplate(), RemotePlayerPrefabs::UnionAvailableTemplate);

    // The button is created from the id the visual returns, not from the constant, so this follows
    // the same path from visual to asset as a caller would.
    auto* button = Core::App::AssetsManager()->CreateObject(visual->ButtonPrefabId(), nullptr);
    ASSERT_NE(button, nullptr);
    auto* custom = button->GetComponent<Gameplay::Location::UI::InteractButtonCustomIcon>();
    ASSERT_NE(custom, nullptr);
    // The component needs a drawer to put the icon into; without one the custom icon would have
    // nowhere to appear.
    EXPECT_NE(custom->spriteDrawer.Get(), nullptr);
}

}  // namespace
