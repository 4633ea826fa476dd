#include <gtest/gtest.h>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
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
    for (const RoomType type : {RoomType::Arena, RoomType::Coven}) {
        const std::string staticId = RoomUpdater::RemotePlayerStaticId(type);
        SCOPED_TRACE(staticId);
        EXPECT_NE(module->ActorVisualById(staticId), nullptr);

        auto* object = Gameplay::Online::RemotePlayerPrefabs::MakeRemotePlayer(staticId, nullptr);
        EXPECT_NE(object->GetComponent<Core::Gameplay::ActorSystem::Actor>(), nullptr);
        auto* player = object->GetComponent<Gameplay::Online::NetworkPlayer>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->characterCreator.Get(),
                  object->GetComponent<Gameplay::Customization::CharacterCreator>());
        EXPECT_NE(player->characterCreator.Get(), nullptr);
    }
    EXPECT_THROW(RoomUpdater::RemotePlayerStaticId(static_cast<RoomType>(2)), std::out_of_range);
}

}  // namespace
