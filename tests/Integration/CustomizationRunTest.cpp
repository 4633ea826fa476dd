// The customization controller in the whole client against the loopback server: a character created
// earlier whose story has moved past location3 at level 2 comes back; the catch-up at gameplay start raises
// the level to 4 with one SetCustomizationCommand, which the server keeps with the look, and uploads one
// new portrait.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/App.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace IntegrationTests {
namespace {

constexpr const char* Device = "7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c";

using GameShared::User::Data::PlayerProgressDto;

class CustomizationRunTest : public AppRunFixture {};

TEST_F(CustomizationRunTest, TheCatchUpAtGameplayStartRaisesTheLevelOnceAndTheServerKeepsTheLook) {
    StartAsGuest(Device, std::nullopt);
    PlayIn("location1");
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.SetCustomizationCalls(), 0) << "a new guest has nothing to catch up with";
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());

    GameShared::User::Data::CustomizationData skin;
    skin.CustomizationId = "skin_color";
    skin.ModifierId = "ashen";
    ASSERT_TRUE(server.EditProgress(*address, [&](PlayerProgressDto& progress) {
        progress.Level = 2;
        progress.Clan = GameShared::User::Data::RivuruvClan::Integrin;
        progress.Gender = static_cast<GameShared::User::Data::RivuruvGender>(1);
        progress.Name = "Mira";
        progress.Customization = GameShared::User::Data::RivuruvCustomization{};
        progress.Customization->Customizations.push_back(skin);
        progress.LocationsData.Locations.clear();
        for (const char* id : {"location1", "location3"}) {
            GameShared::User::Data::LocationDto location;
            location.StaticId = id;
            location.Completed = true;
            progress.LocationsData.Locations.push_back(location);
        }
    }));

    StopApp();
    StartApp(3, true);
    Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    ASSERT_TRUE(FramesUntil([&] {
        return log->Contains("CustomizationController ApplyUncompletedCustomization isActive True");
    })) << testing::PrintToString(UnexpectedErrors());
    ASSERT_TRUE(
        FramesUntil([&] { return log->Contains("CharacterCustomizationHandler SetAvatarAsync"); }, 600))
        << testing::PrintToString(UnexpectedErrors());

    EXPECT_EQ(server.SetCustomizationCalls(), 1) << "two level-ups, one command";
    const auto kept = server.ProgressOf(*address);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->Level, 4);
    ASSERT_TRUE(kept->Customization.has_value());
    // The look goes out whole: every customization of the clan's entity, the stored skin kept, the rest on
    // their defaults, preset modifiers without options (nil, not an empty array).
    std::vector<std::string> sent;
    for (const auto& record : kept->Customization->Customizations) {
        sent.push_back(record.CustomizationId.Str() + "=" + record.ModifierId.Str());
        EXPECT_TRUE(record.ModifierOptions.IsNil()) << record.CustomizationId.Str();
    }
    EXPECT_EQ(sent,
              (std::vector<std::string>{"body_shape=slim", "skin_color=ashen", "cloak_red=cloak_plain",
                                        "hair_long=hair_short", "weapon=weapon_a", "background=bg_crypt"}));
    EXPECT_EQ(kept->Name.Str(), "Mira");
    EXPECT_EQ(kept->Clan, GameShared::User::Data::RivuruvClan::Integrin);

    auto player = Gameplay::GameplayFlow::GameplayServices::PlayerInfo();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Level(), 4);
    EXPECT_TRUE(player->CharacterCreated()) << "the progress holds a look, a name and a clan";
    auto controller = Gameplay::GameplayFlow::GameplayServices::CustomizationController();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->IsOnCustomization());
    EXPECT_TRUE(controller->CanUpdateNftCard());
    ASSERT_NE(controller->ClanByID(1), nullptr) << "the shipped configuration names the clan";
    // The shipped configuration root's "content_states" decides which configured clans and sects are on.
    std::vector<int> clans;
    for (const auto& clan : controller->AvailableClanConfigs()) clans.push_back(clan->id);
    std::vector<int> sects;
    for (const auto& sect : controller->AvailableSectConfigs()) sects.push_back(sect->id);
    EXPECT_EQ(clans, (std::vector<int>{1, 2}));
    EXPECT_EQ(sects, (std::vector<int>{1}));
    EXPECT_EQ(
        Gameplay::GameplayFlow::GameplayServices::PlayerInfo()->TryCustomizationInfo()->SelectedEntity(),
        controller->ClanByID(1)->EntityByID(1))
        << "the player's look is the configured entity of its clan";
}

}  // namespace
}  // namespace IntegrationTests
