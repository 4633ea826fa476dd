// The lobby's profile screen in the whole client against the loopback server: the profile tab opens the
// own vampire profile on its info page, its statistics page leads to the referral program, whose link the
// client asks for again after the server refused it, and the QR code reads back as that link.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Profile/ProfilePages.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "Gameplay/Lobby/Referral/ReferralProgramPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/QRCodeUtils.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Navigation::LobbyScreenType;
namespace Profile = Gameplay::Lobby::Profile;
namespace Referral = Gameplay::Lobby::Referral;

// Each test begins with a newly started guest and reaches the page it checks through the profile
// tab, the way a player would, by taps on the tab buttons. The steps report failures in two ways:
// fatal ones inside a helper are asked for with HasFatalFailure, while WaitFor returns null after
// a non-fatal one, so its result is asserted before use.
class ProfileScreenRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        StartAsGuest("0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c", GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    }

    // The last lines of the log, to tell where a wait stopped.
    std::vector<std::string> Tail() const {
        auto lines = log->Lines();
        if (lines.size() > 25) lines.erase(lines.begin(), lines.end() - 25);
        return lines;
    }
    // The lambda stores what it finds in the captured variable, so the pointer returned is the one
    // that ended the wait. On a timeout the errors, the warnings and the end of the log are
    // printed with the id, and null is returned.
    template <class View>
    View* WaitFor(const char* id) {
        View* view = nullptr;
        EXPECT_TRUE(FramesUntil([&] { return (view = Shown<View>(id)) != nullptr; }, 400))
            << id << "\n"
            << testing::PrintToString(log->Lines(Engine::LogType::Error)) << "\n"
            << testing::PrintToString(log->Lines(Engine::LogType::Warning)) << "\n"
            << testing::PrintToString(Tail());
        return view;
    }
    // From the first location to the lobby, and its profile tab.
    void OpenTheProfileTab() {
        TravelFromTheFirstLocationToTheLobby();
        // An assertion that fails in the travel helper returns from that helper alone; without
        // this check the wait below would run with no lobby to wait for.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(FramesUntil(
            [] {
                auto* panel = GameplayServices::Instance()->NavigationPanel();
                return panel && panel->Initialized() && panel->ScreenType() == LobbyScreenType::Map;
            },
            400));

        // The profile tab: the screen, its character tab and the own info page.
        GameplayServices::Instance()->NavigationPanel()->SetNavigationScreen(LobbyScreenType::Profile);
        // Waits for the outer screen only. The profile and info pages inside it appear on their
        // own time, so a test waits for those itself.
        ASSERT_NE(WaitFor<Profile::ProfilePopupView>(Profile::ProfilePopupViewModel::ViewId), nullptr);
    }
};

TEST_F(ProfileScreenRunTest, TheProfileTabShowsTheOwnProfileWhoseStatisticsLeadToTheReferralLink) {
    OpenTheProfileTab();
    if (HasFatalFailure()) return;
    auto* profile = WaitFor<Profile::RivuruvProfilePopupView>(Profile::RivuruvProfilePopupViewModel::ViewId);
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->Target(), nullptr);
    EXPECT_FALSE(profile->Target()->IsBaseWindow());
    EXPECT_NE(profile->Target()->RivuruvId(), 0);
    auto* info = WaitFor<Profile::RivuruvInfoPopupView>(Profile::RivuruvInfoPopupViewModel::ViewId);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->Target(), nullptr);
    // Someone's own page must be recognised as the player's, and the block for interacting with
    // another vampire must be hidden on it.
    EXPECT_TRUE(info->Target()->IsPlayer());
    EXPECT_FALSE(info->interactionsView->GetGameObject()->ActiveInHierarchy());

    // The statistics tab, and from it the referral program, whose first request the server refuses.
    server.SetReferralLinkRefusals(1);
    // The tab buttons listen once the profile has finished showing.
    for (int i = 0; i < 10; ++i) Frame();
    Profile::RivuruvStatisticsPopupView* statistics = nullptr;
    // A tab that isn't found taps nothing and fails nothing here; the wait for the statistics page
    // then reports it.
    for (auto& tab : profile->_tabSelectors)
        if (tab->_id == Profile::RivuruvProfileScreenType::StatisticsTab)
            Tap(tab->_tabSelector->_button.Get());
    if (HasFatalFailure()) return;
    statistics =
        WaitFor<Profile::RivuruvStatisticsPopupView>(Profile::RivuruvStatisticsPopupViewModel::ViewId);
    ASSERT_NE(statistics, nullptr);
    // The statistics page gets the same time as the profile did, so that its referral button
    // listens before it is tapped.
    for (int i = 0; i < 10; ++i) Frame();
    Tap(statistics->referralButton.Get());
    if (HasFatalFailure()) return;
    auto* referral =
        WaitFor<Referral::ReferralProgramPopupView>(Referral::ReferralProgramPopupViewModel::ViewId);
    ASSERT_NE(referral, nullptr);
    ASSERT_TRUE(FramesUntil(
        [&] {
            return referral->linkStateLabel->Term() ==
                   Referral::ReferralProgramPopupViewModel::UnavailableTerm;
        },
        600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    // One refused request and one answered request make two; a third would mean that the client
    // keeps asking although it has its link.
    EXPECT_EQ(server.ReferralLinkRequests(), 2);
    const auto link = referral->linkField->GetText();
    // A search backwards from position 0 can match only at the very start, so this is a "starts
    // with" check: the result is 0 for a link with the prefix and npos for any other.
    EXPECT_EQ(link.rfind("https://rivuruv.test/r/", 0), 0u) << link;
    EXPECT_EQ(GameplayServices::PlayerInfo()->ReferralLink.Value(), link);
    ASSERT_TRUE(referral->qrImage->GetGameObject()->ActiveInHierarchy());
    // The pixels can be read from a Texture2D but not through the general texture type; the cast
    // yields null for another kind of texture, which the assertion catches.
    const auto* picture = dynamic_cast<const Engine::Texture2D*>(referral->qrImage->GetTexture().get());
    ASSERT_NE(picture, nullptr);
    // Reads the code back from the picture as shown, so a code made for an older or different link
    // fails even though the text field is right.
    EXPECT_EQ(Utils::QRCodeUtils::DecodeQRCodeFromTexture(picture->GetPixels32(), picture->Width(),
                                                          picture->Height()),
              link);
}

TEST_F(ProfileScreenRunTest, TheOwnInfoPageShowsTheGuestsCharacterInAPreviewItGivesBackWhenItHides) {
    OpenTheProfileTab();
    if (HasFatalFailure()) return;
    auto* info = WaitFor<Profile::RivuruvInfoPopupView>(Profile::RivuruvInfoPopupViewModel::ViewId);
    ASSERT_NE(info, nullptr);
    // The viewer is kept for the end of the test, where the hidden page is checked for having let
    // go of its preview.
    auto* viewer = info->characterViewer.Get();
    ASSERT_NE(viewer, nullptr);
    // The page can be visible before its viewer has received a preview, so the preview is awaited
    // separately.
    ASSERT_TRUE(FramesUntil([&] { return viewer->Preview() != nullptr; }, 100))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto* preview = viewer->Preview();
    const auto look = GameplayServices::PlayerInfo()->TryCustomizationInfo();
    EXPECT_EQ(preview->CustomizationInfo(), look) << "the guest's own look";
    const auto* entity =
        Gameplay::Customization::BloodlineCatalogue::ClanEntity(look->ClanId(), look->EntityId());
    ASSERT_NE(entity, nullptr);
    auto* model = preview->Creator()->CharacterView();
    ASSERT_NE(model, nullptr);
    // Compares just the beginning of the name, so a model whose name continues after the visual's
    // name passes too.
    EXPECT_EQ(model->Name().rfind(entity->characterVisual, 0), 0u) << model->Name();
    EXPECT_EQ(model->Layer(), preview->Data()->DrawLayer);
    EXPECT_EQ(preview->Creator()->CustomizableView()->Target(), look) << "the model follows the look";
    auto* image = viewer->_characterDrawers.front()->_characterImage.Get();
    EXPECT_TRUE(image->GetGameObject()->ActiveInHierarchy());
    // The image has to show the very texture this preview draws into; a picture of another preview
    // would show the wrong character.
    EXPECT_EQ(image->GetTexture(), preview->RenderTexture());
    // With the info page holding one preview, two slots are free. The same count is expected after
    // the change of page: one given back and one taken again leave two, while a preview that was
    // never returned would leave one.
    EXPECT_EQ(Core::App::PreviewManager()->FreeSlotCount(), 2u);

    // Another page hides the info page, which gives its preview back (the statistics page takes one of its
    // own).
    auto* profile = WaitFor<Profile::RivuruvProfilePopupView>(Profile::RivuruvProfilePopupViewModel::ViewId);
    ASSERT_NE(profile, nullptr);
    for (int i = 0; i < 10; ++i) Frame();
    for (auto& tab : profile->_tabSelectors)
        if (tab->_id == Profile::RivuruvProfileScreenType::StatisticsTab)
            Tap(tab->_tabSelector->_button.Get());
    if (HasFatalFailure()) return;
    auto* statistics =
        WaitFor<Profile::RivuruvStatisticsPopupView>(Profile::RivuruvStatisticsPopupViewModel::ViewId);
    ASSERT_NE(statistics, nullptr);
    // Giving back and taking are awaited one after the other because they needn't happen in the
    // same frame. The free slots are counted only after both, when the number has settled.
    ASSERT_TRUE(FramesUntil([&] { return viewer->Preview() == nullptr; }, 100));
    ASSERT_TRUE(FramesUntil([&] { return statistics->characterViewer->Preview() != nullptr; }, 100));
    EXPECT_EQ(Core::App::PreviewManager()->FreeSlotCount(), 2u);
    // The hidden page must drop the texture as well, or it would go on showing a preview that is
    // no longer its own.
    EXPECT_EQ(image->GetTexture(), nullptr);
}

// The statistics page and the equipment page show the guest's character each in a preview of its own.
TEST_F(ProfileScreenRunTest, TheStatisticsAndEquipmentPagesShowTheGuestsCharacter) {
    OpenTheProfileTab();
    if (HasFatalFailure()) return;
    // There are two levels of tabs: the statistics tab belongs to the inner profile, the equipment
    // tab to this outer screen. Both views are therefore kept.
    auto* screen = WaitFor<Profile::ProfilePopupView>(Profile::ProfilePopupViewModel::ViewId);
    auto* profile = WaitFor<Profile::RivuruvProfilePopupView>(Profile::RivuruvProfilePopupViewModel::ViewId);
    ASSERT_NE(profile, nullptr);
    const auto look = GameplayServices::PlayerInfo()->TryCustomizationInfo();
    // The assertions in this lambda return from the lambda alone, so each call is followed by a
    // HasFatalFailure check in the test. The viewer comes in as a parameter, so both pages meet
    // the same conditions: a preview, the guest's look and the image showing that preview.
    auto shows = [&](Gameplay::Customization::CharacterUIViewer* viewer) {
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return viewer->Preview() != nullptr; }, 100))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        EXPECT_EQ(viewer->Preview()->CustomizationInfo(), look);
        auto* image = viewer->_characterDrawers.front()->_characterImage.Get();
        EXPECT_TRUE(image->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(image->GetTexture(), viewer->Preview()->RenderTexture());
    };

    for (int i = 0; i < 10; ++i) Frame();
    for (auto& tab : profile->_tabSelectors)
        if (tab->_id == Profile::RivuruvProfileScreenType::StatisticsTab)
            Tap(tab->_tabSelector->_button.Get());
    if (HasFatalFailure()) return;
    auto* statistics =
        WaitFor<Profile::RivuruvStatisticsPopupView>(Profile::RivuruvStatisticsPopupViewModel::ViewId);
    ASSERT_NE(statistics, nullptr);
    shows(statistics->characterViewer.Get());
    if (HasFatalFailure()) return;

    // The profile screen's equipment tab: the statistics page gives its preview back, the equipment page
    // takes one.
    for (auto& tab : screen->_tabSelectors)
        if (tab->_id == Profile::ProfileScreenType::EquipmentTab) Tap(tab->_tabSelector->_button.Get());
    if (HasFatalFailure()) return;
    auto* equipment =
        WaitFor<Profile::RivuruvEquipmentPopupView>(Profile::RivuruvEquipmentPopupViewModel::ViewId);
    ASSERT_NE(equipment, nullptr);
    shows(equipment->characterViewer.Get());
    if (HasFatalFailure()) return;
    // Checked once the equipment page has its own preview. The statistics page must have let go of
    // its one by then, or the two pages would hold two slots at once.
    EXPECT_EQ(statistics->characterViewer->Preview(), nullptr);
}

// The own profile's inventory tab is the shop window on the inventory: it lists what the guest holds (a
// lootbox the server gave) on the items' inventory cards, and not what the guest lacks.
TEST_F(ProfileScreenRunTest, TheInventoryTabListsTheHeldItemsOnTheirInventoryCards) {
    OpenTheProfileTab();
    if (HasFatalFailure()) return;
    auto* profile = WaitFor<Profile::RivuruvProfilePopupView>(Profile::RivuruvProfilePopupViewModel::ViewId);
    ASSERT_NE(profile, nullptr);
    const auto address = Meta::AccountManager::AccountPrefsManager::WalletAddress().value_or("");
    // The gift is entered under the address the client is signed in with; under another one, the
    // refresh below wouldn't bring it to this guest.
    ASSERT_TRUE(server.GiveProgressLootbox(address, "coffin_common"));
    // The gift changes the server's progress only. Until the refresh is done the client works with
    // the progress it loaded before, and the count asserted below would be missing the lootbox.
    auto refresh = Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    Await(refresh);
    if (HasFatalFailure()) return;
    ASSERT_EQ(GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("coffin_common")->Count(), 1);
    const auto boosters =
        GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("shop_booster")->Count();

    for (int i = 0; i < 10; ++i) Frame();
    for (auto& tab : profile->_tabSelectors)
        if (tab->_id == Profile::RivuruvProfileScreenType::InventoryTab)
            Tap(tab->_tabSelector->_button.Get());
    if (HasFatalFailure()) return;
    // The view is the shop window's class shown under an id of its own, so it is looked up by the
    // inventory's id and not by the shop's.
    auto* inventory = WaitFor<Gameplay::ShopWindow::InAppShopPopupView>("RivuruvInventoryPopupView");
    ASSERT_NE(inventory, nullptr);
    const auto model = inventory->Target();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->ButtonId(), "Inventory");
    EXPECT_EQ(model->WindowId(), "Profile");
    ASSERT_NE(model->SelectedCategory(), nullptr);
    EXPECT_EQ(model->SelectedCategory()->Id(), Core::Purchases::InAppShopCategory::Inventory);
    // The two lists are filled together, so entries at the same position describe the same card:
    // its product and the template it was made from.
    std::vector<std::string> products, templates;
    for (auto* card : inventory->drawer->itemsDrawer->Items()) {
        products.push_back(card->Target().As<Gameplay::Shop::UI::ProductSelectorModel>()->target->Id());
        templates.push_back(card->GetGameObject()->Name());
    }
    // The held item "coffin_common" is listed through its product "coffin_common_pack". The whole
    // list is compared, so a card for something the guest lacks would fail as an extra entry.
    EXPECT_EQ(products, std::vector<std::string>{"coffin_common_pack"});
    EXPECT_EQ(templates, std::vector<std::string>{"ShopLootboxCard"});
}

}  // namespace
}  // namespace IntegrationTests
