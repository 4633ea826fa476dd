// The player's look in the whole client against the loopback server: a guest whose progress holds an ashen
// skin and the strong body comes back, and the character of the story location shows both on its own
// material copies and its body shape; a guest who puts on the paid damask cloak once the clan stage's clan
// is chosen has it bought by the result step before the look that holds it is stored, and the finished stage
// uploads the new portrait and the NFT card that the character's transfer makes due.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CreationWalkSupport.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Network/GameShared/Nft/Data/TransferStatus.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/User/Rpc/BuyCustomizationRequest.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

constexpr const char* Device = "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e";

using Gameplay::GameplayFlow::GameplayServices;
using GameShared::User::Data::PlayerProgressDto;

class CustomizationLookRunTest : public AppRunFixture {
protected:
    // A new guest playing in location1, whose portraits the client's own image service takes and uploads;
    // the guest's account.
    std::optional<std::string> NewGuestInLocation1(const char* device) {
        UseTheClientsImageService();
        StartAsGuest(device, std::nullopt);
        PlayIn("location1");
        return server.DeviceAccount(device);
    }
};

TEST_F(CustomizationLookRunTest, TheStoredLookShowsOnTheLocationCharactersMaterialsAndBodyShape) {
    const auto address = NewGuestInLocation1(Device);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(address.has_value());

    // Before: the new guest's default look, the pale skin and the slim body.
    {
        auto* view = GameplayServices::Instance()->PlayerCharacter()->characterCreator->CustomizableView();
        ASSERT_NE(view, nullptr);
        bool composite = false;
        const auto skins = view->GetMaterialsByKey("skin", composite);
        ASSERT_FALSE(skins.empty());
        EXPECT_NEAR(skins.front()->GetColor("_BaseColor").r, 0.93f, 1e-4f);
        EXPECT_NEAR(view->Muscle(), 0.1f, 1e-4f);
    }

    auto record = [](const char* customization, const char* modifier) {
        GameShared::User::Data::CustomizationData data;
        data.CustomizationId = customization;
        data.ModifierId = modifier;
        return data;
    };
    ASSERT_TRUE(server.EditProgress(*address, [&](PlayerProgressDto& progress) {
        progress.Name = "Mira";
        progress.Clan = GameShared::User::Data::RivuruvClan::Integrin;
        progress.Gender = static_cast<GameShared::User::Data::RivuruvGender>(1);
        progress.Customization = GameShared::User::Data::RivuruvCustomization{};
        progress.Customization->Customizations = {record("skin_color", "ashen"),
                                                  record("body_shape", "strong")};
    }));

    StopApp();
    StartApp(3, true);
    Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    // The made character arrives in location1 again, where the daily check-in now waits over the controls.
    ASSERT_TRUE(FramesUntil([&] { return log->Contains(" => location1"); }))
        << testing::PrintToString(UnexpectedErrors());
    auto manager = GameplayServices::LocationManager();
    ASSERT_TRUE(FramesUntil([&] { return manager->UiFlow() && manager->UiFlow()->IsInMainLoop(); }, 200));

    auto look = GameplayServices::PlayerInfo()->TryCustomizationInfo();
    ASSERT_NE(look, nullptr);
    auto* character = GameplayServices::Instance()->PlayerCharacter();
    ASSERT_NE(character, nullptr);
    auto* creator = character->characterCreator.Get();
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(creator->Target(), look) << "the location's character shows the player's look";
    auto* view = creator->CustomizableView();
    ASSERT_NE(view, nullptr) << testing::PrintToString(UnexpectedErrors());

    bool composite = false;
    const auto skins = view->GetMaterialsByKey("skin", composite);
    ASSERT_FALSE(skins.empty());
    for (const auto& skin : skins) {
        const Engine::Color color = skin->GetColor("_BaseColor");
        EXPECT_NEAR(color.r, 0.62f, 1e-4f);
        EXPECT_NEAR(color.g, 0.6f, 1e-4f);
        EXPECT_NEAR(color.b, 0.63f, 1e-4f);
    }
    // The strong body: muscle 0.8, fat 0.2.
    EXPECT_NEAR(view->Muscle(), 0.8f, 1e-4f);
    EXPECT_NEAR(view->Fat(), 0.2f, 1e-4f);
    // Nothing failed but what the saves report when they load again in the same process.
    auto errors = UnexpectedErrors();
    for (const char* known : {"[AccountPrefsManager Initialize] but not Deinitialized",
                              "[SavingManager Initialize] but not Deinitialized"})
        std::erase(errors, known);
    EXPECT_EQ(errors, std::vector<std::string>{});
    // The model's weapon scabbard follows the weapon category's unlock from the session's progress.
    EXPECT_FALSE(log->Contains(Engine::LogType::Warning, "unlock not watched"))
        << testing::PrintToString(log->Lines(Engine::LogType::Warning));
}

TEST_F(CustomizationLookRunTest, AClanStageWithAPaidCloakBuysItStoresTheLookAndUploadsTheDueCards) {
    const auto address = NewGuestInLocation1("6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(address.has_value());

    // The character's NFT is on its way to the wallet: the finished stage owes it a new card.
    Meta::AccountManager::AccountPrefsManager::SetTempTransferStatus(
        GameShared::Nft::Data::TransferStatus::InProgress);
    const auto uploadsBefore = server.ImageUploads().size();
    // The clan is stored late, so that the cloak below is put on while the stage waits for it; at once, a
    // busy machine could finish the stage in the frame that chose the clan.
    server.SetBuiltInDelay("SetClanAndGenderCommand", std::chrono::milliseconds(200));

    // The stage as the lobby opens it, walked as --play walks it: a name, then the first free clan.
    WalkCreationStages();
    auto stage = GameplayServices::CustomizationController()->StartCreation(
        Gameplay::Customization::CustomizationStage::Clan);
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("Client chooses the clan"); }, 600))
        << testing::PrintToString(UnexpectedErrors());
    ASSERT_FALSE(log->Contains("UIManager ViewShow CharacterCreatedPopupView")) << "still on the clan step";

    // The clan's look is built; the player puts on the paid cloak while the clan is being stored.
    auto look = std::dynamic_pointer_cast<Gameplay::Customization::CustomizationInfo>(
        GameplayServices::PlayerInfo()->TryCustomizationInfo());
    ASSERT_NE(look, nullptr);
    auto* cloak = look->CustomizationByID("cloak_red");
    ASSERT_NE(cloak, nullptr) << "the first free clan's entity wears a cloak";
    const auto damask = cloak->Customization().ModifierById("cloak_damask");
    ASSERT_NE(damask, nullptr);
    ASSERT_TRUE(damask->IsPaid());
    cloak->Select(damask);

    ASSERT_TRUE(FramesUntil([&] { return stage.IsCompleted(); }))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_TRUE(stage.Result()) << "the stage finished";

    std::vector<std::string> order;
    std::vector<GameShared::User::Rpc::BuyCustomizationRequest> bought;
    for (const auto& call : server.Calls()) {
        if (call.CommandName == "BuyCustomizationCommand") {
            bought.push_back(TestServer::RequestOf<GameShared::User::Rpc::BuyCustomizationRequest>(call));
            order.push_back(call.CommandName);
        } else if (call.CommandName == "SetCustomizationCommand") {
            order.push_back(call.CommandName);
        }
    }
    ASSERT_EQ(bought.size(), 1u) << "only the paid cloak is bought";
    EXPECT_EQ(bought[0].CustomizationId.Str(), "cloak_red");
    EXPECT_FALSE(bought[0].IsRecustomization);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "BuyCustomizationCommand") << testing::PrintToString(order);

    // The stored look holds the bought cloak.
    const auto progress = server.ProgressOf(*address);
    ASSERT_TRUE(progress.has_value());
    ASSERT_TRUE(progress->Customization.has_value());
    const auto& records = progress->Customization->Customizations;
    const auto stored = std::find_if(records.begin(), records.end(), [](const auto& record) {
        return record.CustomizationId.Str() == "cloak_red";
    });
    ASSERT_NE(stored, records.end());
    EXPECT_EQ(stored->ModifierId.Str(), "cloak_damask");

    // The new portrait, then the due NFT card, both of the finished look.
    std::vector<std::string> routes;
    std::string portrait;
    const auto uploads = server.ImageUploads();
    for (auto i = uploadsBefore; i < uploads.size(); ++i) {
        routes.push_back(uploads[i].Route);
        if (uploads[i].Route == "uploadavatar") portrait = uploads[i].Hash;
    }
    EXPECT_EQ(routes, (std::vector<std::string>{"uploadavatar", "upload"}));
    EXPECT_EQ(server.ProgressAvatarId(*address), portrait) << "the progress names the new portrait";
}

}  // namespace
}  // namespace IntegrationTests
