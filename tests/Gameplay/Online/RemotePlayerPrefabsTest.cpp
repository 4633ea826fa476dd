/*
 * Loads the default global config and, for the arena and the coven, builds the remote player whose
 * template id RoomUpdater picks. That id must name an actor visual in the location module, and the
 * object built from it must carry an actor, a network player, a character creator and an
 * interaction point. The point is then followed down to its single action, whose class must fit
 * the room type.
 */
#include <gtest/gtest.h>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Online/Actions/OnlineInteractionActions.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/RemotePlayerPrefabs.h"
#include "Gameplay/Online/RoomUpdater.h"

namespace {

using Gameplay::Online::RoomType;
using Gameplay::Online::RoomUpdater;

class RemotePlayerPrefabsTest : public CoreTests::EngineFixture {};

TEST_F(RemotePlayerPrefabsTest, EachRoomTypeHasAShippedTemplateWithARemotePlayer) {
    const auto global = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
    const auto module = global->GetConfigOfType<Gameplay::Location::Configuration::LocationModuleConfig>();
    ASSERT_NE(module, nullptr);
    // The list is written by hand, so a new room type is not covered until it is added here.
    for (const RoomType type : {RoomType::Arena, RoomType::Coven}) {
        const std::string staticId = RoomUpdater::RemotePlayerStaticId(type);
        SCOPED_TRACE(staticId);
        EXPECT_NE(module->ActorVisualById(staticId), nullptr);

        auto* object = Gameplay::Online::RemotePlayerPrefabs::MakeRemotePlayer(staticId, nullptr, type);
        EXPECT_NE(object->GetComponent<Core::Gameplay::ActorSystem::Actor>(), nullptr);
        auto* player = object->GetComponent<Gameplay::Online::NetworkPlayer>();
        // An ASSERT is used where the pointer is dereferenced next; its failure ends the whole
        // test, so a broken arena player also skips the coven pass.
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->characterCreator.Get(),
                  object->GetComponent<Gameplay::Customization::CharacterCreator>());
        // The equality above would also hold if both sides were null; this rules that out.
        EXPECT_NE(player->characterCreator.Get(), nullptr);

        // His interaction point: a tap opens his profile for a fight in the arena, for an alliance in the
        // coven.
        auto* point = object->GetComponent<Core::Gameplay::InteractionSystem::Interactable>();
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(object->GetComponent<Core::Gameplay::ActorSystem::Actor>()->Interactable(), point);
        ASSERT_EQ(point->InteractionActions().size(), 1u);
        const auto& entry = *point->InteractionActions().front();
        EXPECT_EQ(entry._id, Core::Gameplay::InteractionSystem::InteractionNames::Interact);
        ASSERT_EQ(entry.Sequence()->_actions.size(), 1u);
        const auto& action = entry.Sequence()->_actions.front();
        // The cast gives null for another class, so each comparison works both ways: for Arena the
        // first must be true and the second false, for Coven the reverse.
        EXPECT_EQ(
            std::dynamic_pointer_cast<Gameplay::Online::Actions::StartPvpBattleAction>(action) != nullptr,
            type == RoomType::Arena);
        EXPECT_EQ(std::dynamic_pointer_cast<Gameplay::Online::Actions::SendUnionAction>(action) != nullptr,
                  type == RoomType::Coven);
    }
    // The value 2 is neither of the room types above, and the lookup must throw for it instead of
    // returning some id.
    EXPECT_THROW(RoomUpdater::RemotePlayerStaticId(static_cast<RoomType>(2)), std::out_of_range);
}

}  // namespace
