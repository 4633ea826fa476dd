// The offers and VIP in the whole client against the loopback server: a starter-pack offer whose condition
// the run meets (the player is in the story location) opens once when the location is entered, is recorded
// as shown in the double's progress, goes to the shop list, and opens neither at the next entry nor after a
// restart; the VIP category the double keeps reaches the player's look after the restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/SystemInfo.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Shop/Offers/Offer.h"
#include "Gameplay/Shop/OffersService.h"
#include "Gameplay/Shop/UI/OfferPopups.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/ConfigRootJson.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Shop::UI::StarterPackPopupView;

constexpr const char* Device = "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f";
constexpr const char* Pack = "starter_pack_run";
// One starter pack, offered while the player is in the story location, listed in the shop only once shown.
constexpr const char* Offers =
    R"({"OfferConfigs":[{"OfferType":2,"PurchaseId":"starter_pack_run","GlobalVariable":"",)"
    R"("AddToShopAfterLevel":99,"GiftId":0,"Conditions":[{"ConditionType":3,"Parameters":["location1"]}],)"
    R"("IsEnabled":true}]})";

class OffersRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
        auto root = ConfigRootJson::CheckedInRoot();
        for (auto& config : root.ClientConfigs)
            if (config.StaticId.Str() == "offers") config.JsonData = Wire::Text(Offers);
        server.SetConfigRoot(ConfigRootFixtures::ConfigRootBuilder(root).Compressed());
        Start();
    }

    // The client with the checked-in modules and the offer's starter pack in the shop's configuration.
    void Start() {
        StartApp(3, true);
        auto module =
            Core::App::GlobalConfig()->GetConfigOfType<Gameplay::Shop::Configs::InAppModuleConfig>();
        ASSERT_NE(module, nullptr);
        auto pack = std::make_shared<Gameplay::Shop::Configs::StarterPackConfig>();
        pack->_productId = Pack;
        pack->_name = "shop/starter_pack_run";
        pack->_sale = 50.0f;
        pack->_purchasePopup = StarterPackPopupView::ScreenId;
        module->SetStarterPackConfigs({pack});
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    int PopupsShown() const {
        // "UIManager ViewShow {name} ({type})"
        const std::string line = std::string("UIManager ViewShow ") + StarterPackPopupView::ScreenId + " ";
        const auto lines = log->Lines();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& shown) { return shown.rfind(line, 0) == 0; }));
    }
    StarterPackPopupView* Popup() { return Shown<StarterPackPopupView>(StarterPackPopupView::ScreenId); }
    std::vector<std::string> ListedPacks() { return GameplayServices::OffersService()->StarterPacksToShow(); }
};

TEST_F(OffersRunTest, AnOfferTheRunMeetsOpensOnceAndNotAgainAfterARestart) {
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    // The entry's forced check, once the loading screen is hidden.
    ASSERT_TRUE(FramesUntil([&] { return Popup() != nullptr; }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto* popup = Popup();
    ASSERT_NE(popup->Target(), nullptr);
    ASSERT_NE(popup->Target()->StarterPackConfig(), nullptr);
    EXPECT_EQ(popup->Target()->StarterPackConfig()->Id(), Pack);
    ASSERT_NE(popup->starterPackDrawer.Get(), nullptr);
    EXPECT_EQ(popup->starterPackDrawer->saleText->GetText(), "-50%");
    EXPECT_TRUE(GameplayServices::OffersService()->IsShowingOffer());
    EXPECT_EQ(PopupsShown(), 1);

    // The double keeps the showing in the progress record; the pack is in the shop from now on.
    const auto address = Meta::AccountManager::AccountPrefsManager::WalletAddress().value_or("");
    ASSERT_FALSE(address.empty());
    ASSERT_TRUE(TestServer::LoopbackServer::WaitUntil([&] { return !server.OfferShowCalls().empty(); }));
    const auto offers = server.ProgressOffers(address);
    ASSERT_TRUE(offers.has_value());
    ASSERT_EQ(offers->OfferShows.size(), 1u);
    EXPECT_EQ(offers->OfferShows[0].RecipeId.Str(), Pack);
    EXPECT_EQ(ListedPacks(), std::vector<std::string>{Pack});

    popup->ProcessClickClose();
    ASSERT_TRUE(FramesUntil([&] { return Popup() == nullptr; }, 100));
    ASSERT_TRUE(FramesUntil([&] { return !GameplayServices::OffersService()->IsShowingOffer(); }, 100));

    // The next entry (the lobby) asks again: shown before, it stays closed.
    TripToTheLobby();
    if (HasFatalFailure()) return;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(PopupsShown(), 1);

    // The double gives the account VIP meanwhile.
    ASSERT_TRUE(server.SetProgressVip(address, GameShared::User::Data::VipCategory::Gold, 9, 0));

    // A restart reads the showing from the progress record: no popup, the pack listed.
    StopApp();
    Start();
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto manager = GameplayServices::LocationManager();
    ASSERT_TRUE(FramesUntil([&] { return manager->UiFlow() && manager->UiFlow()->IsInMainLoop(); }, 400));
    ASSERT_TRUE(FramesUntil([&] { return !Core::App::UIManager()->IsInputBlockedByUI(); }, 400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(PopupsShown(), 0);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(ListedPacks(), std::vector<std::string>{Pack});
    EXPECT_EQ(server.OfferShowCalls().size(), 1u);
    EXPECT_FALSE(GameplayServices::OffersService()->Offers().at(0)->IsEnabled());

    // The VIP check of the gameplay start wrote the double's category into the player's look.
    const auto subscriptions = GameplayServices::SubscriptionsManager();
    EXPECT_EQ(subscriptions->CurrentVipCategory(), GameShared::User::Data::VipCategory::Gold);
    EXPECT_EQ(GameplayServices::PlayerInfo()->VipDays(), 9u);
    EXPECT_EQ(subscriptions->GetVipCategory(Meta::AccountManager::AccountPrefsManager::RivuruvId()),
              GameShared::User::Data::VipCategory::Gold);
    // Nothing failed but what the saves report when they load again in the same process.
    for (const auto& line : UnexpectedErrors())
        EXPECT_TRUE(line == "[AccountPrefsManager Initialize] but not Deinitialized" ||
                    line == "[SavingManager Initialize] but not Deinitialized")
            << line;
}

}  // namespace
}  // namespace IntegrationTests
