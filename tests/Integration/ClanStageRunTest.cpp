// The clan stage in the whole client against the loopback double, from a named character past location1
// without a clan. With an app store that takes the money, the player taps the paid clan in the carousel,
// which offers only the buy control, and taps it; the store completes the purchase, the double's account is
// granted the paid-clan product's goods and the server's verdict reaches the client, whose clan screen then
// offers the premium apply and applies the paid clan by itself: the double keeps the paid clan, and the stage
// ends with its result step. A toast that closes in the very call that hides the result step's popup does not
// hold the stage up.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/Drawers/ClanDrawers.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Shop/AppPurchasingEnvironment.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Integration/CompletingStore.h"
#include "Integration/CreationWalkSupport.h"
#include "Integration/SeededGuestRunFixture.h"
#include "Network/GameShared/Static/Core/ShopItemStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace IntegrationTests {
namespace {

using Gameplay::Customization::Window::ClanSelectPopupView;
using Gameplay::Customization::Window::ClanSelectPopupViewModel;
using Gameplay::GameplayFlow::GameplayServices;
using GameShared::User::Data::PlayerProgressDto;

constexpr const char* PaidClanProduct = "paid_clan";
constexpr int PaidClan = 2;

std::uint32_t Held(const PlayerProgressDto& progress, const std::string& id) {
    for (const auto& pair : progress.Inventory.Currency)
        if (pair.Id.Str() == id) return pair.Count;
    return 0;
}

// A toast shown with the result step's popup and closed in the very call that hides that popup, before the
// popup itself hides: by its own close (what its timer runs when its time is up) or by the screen manager.
class ToastBesideTheResult final : public Engine::ILogSink {
public:
    ToastBesideTheResult(bool queued, bool byTheScreenManager)
        : _queued(queued), _byTheScreenManager(byTheScreenManager) {}

    // The screen manager's lines come on the main thread.
    void Write(Engine::LogType, std::string_view message, std::string_view) override {
        const bool showing = message.starts_with("UIManager ViewShow CharacterCreatedPopupView");
        const bool hiding = message.starts_with("UIManager ViewHide CharacterCreatedPopupView");
        auto ui = showing || hiding ? Core::App::UIManager() : nullptr;
        if (!ui) return;
        using ::UI::UIElements::Popups::ToastPopupView;
        if (!shown && showing) {
            shown = true;
            ui->ViewToast(std::make_shared<::UI::UIElements::Popups::ToastPopupViewModel>("reward", 60.0f),
                          _queued);
        } else if (shown && !closed && hiding) {
            auto* toast = ui->GetUiElement<ToastPopupView>("ToastPopup", false, nullptr, -1);
            if (!toast || !toast->IsVisible()) return;
            closed = true;
            if (_byTheScreenManager)
                ui->ViewHide(toast);
            else
                toast->ProcessClickClose();
        }
    }

    bool shown = false;
    bool closed = false;

private:
    bool _queued;
    bool _byTheScreenManager;
};

class ClanStageRunTest : public SeededGuestRunFixture {
protected:
    void TearDown() override {
        Gameplay::Shop::AppPurchasingEnvironment::SetStoreMaker({});
        if (toasts) Engine::Debug::RemoveSink(toasts);
        SeededGuestRunFixture::TearDown();
    }

    // Every session's store sells the product: once paid, the double grants the product's goods to the
    // account, as the game server does when the store's receipt checks out, and its verdict reaches the
    // session's purchasing manager.
    void SellInTheStore(const std::string& productId) {
        Gameplay::Shop::AppPurchasingEnvironment::SetStoreMaker([this, productId] {
            auto made = std::make_shared<CompletingStore>(
                Gameplay::Shop::AppPurchasingEnvironment::MakeHeadlessStore(),
                std::set<std::string>{productId}, [this](const Engine::StoreProductPtr& product) {
                    GrantTheShopItem(product->definitionId);
                    GameplayServices::PurchasingManager()
                        ->ConsumeProduct(product, Gameplay::Shop::PurchaseVerdict::Success)
                        .Forget();
                });
            store = made;
            return made;
        });
    }

    // What the game server does with a store purchase whose receipt checked out: the shop item's reward
    // goes to the account's currencies in the double.
    void GrantTheShopItem(const std::string& shopItemId) {
        auto global = Core::App::GlobalConfig();
        const auto* statics = global ? global->StaticConfigs().get() : nullptr;
        ASSERT_NE(statics, nullptr);
        const auto item = statics->Get<GameShared::Static::Core::ShopItemStatic>(shopItemId);
        ASSERT_TRUE(server.EditProgress(address, [&](PlayerProgressDto& progress) {
            auto& currencies = progress.Inventory.Currency;
            for (const auto& pair : item->Reward.Items) {
                const auto held = std::find_if(currencies.begin(), currencies.end(),
                                               [&](const auto& entry) { return entry.Id == pair.Id; });
                if (held != currencies.end())
                    held->Count += pair.Count;
                else
                    currencies.push_back(pair);
            }
        }));
        granted.push_back(shopItemId);
    }

    // A named character past location1 with neither clan nor look: the next start opens the clan stage at
    // its clan step.
    void NamedCharacterBeforeTheClanStep(const char* device) {
        SeededGuest(device, [](PlayerProgressDto& progress) {
            progress.Name = "Mira";
            progress.Clan.reset();
            progress.Gender.reset();
            progress.Customization.reset();
            progress.LocationsData.Locations.clear();
            GameShared::User::Data::LocationDto location;
            location.StaticId = "location1";
            location.Completed = true;
            progress.LocationsData.Locations.push_back(location);
        });
    }

    static bool Active(const Engine::Ref<Engine::Button>& button) {
        return button.Get() && button->GetGameObject()->ActiveInHierarchy();
    }

    std::shared_ptr<ToastBesideTheResult> toasts;
    std::vector<std::string> granted;  // the shop items the double's account was granted, in order
    std::shared_ptr<CompletingStore> store;
};

TEST_F(ClanStageRunTest, ThePaidClanIsBoughtWithTheBuyButtonAndAppliedOnceTheServerGrantsIt) {
    SellInTheStore(PaidClanProduct);
    NamedCharacterBeforeTheClanStep("c1c1c1c1c1c1c1c1c1c1c1c1c1c1c1c1");
    if (HasFatalFailure()) return;

    ClanSelectPopupView* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return Core::App::UIManager() &&
                   (popup = Shown<ClanSelectPopupView>(ClanSelectPopupViewModel::ViewId)) != nullptr;
        },
        4000))
        << CurrentState() << " " << testing::PrintToString(Errors());

    // The paid clan's entry in the carousel.
    auto* carousel = popup->clanCarousel.Get();
    ASSERT_NE(carousel, nullptr);
    ASSERT_NE(carousel->collection.Get(), nullptr);
    Engine::Button* paidEntry = nullptr;
    for (auto* item : carousel->collection->Items())
        if (auto* entry = dynamic_cast<Gameplay::Customization::Drawers::ClanSelectorDrawer*>(item);
            entry && entry->Target() && entry->Target()->target->id == PaidClan && !entry->_buttons.empty())
            paidEntry = entry->_buttons.front().Get();
    ASSERT_NE(paidEntry, nullptr) << "the carousel offers the paid clan";
    Tap(paidEntry);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([&] { return Active(popup->buyButton); }, 100));
    EXPECT_FALSE(Active(popup->applySelectionButton));
    EXPECT_FALSE(Active(popup->applyPremiumButton)) << "the product's goods are not held yet";

    Tap(popup->buyButton.Get());
    if (HasFatalFailure()) return;
    EXPECT_EQ(store->paid, std::vector<std::string>{PaidClanProduct});
    EXPECT_EQ(granted, std::vector<std::string>{PaidClanProduct});
    // Once the goods are granted the screen offers the premium apply, and applies the paid clan by itself.
    bool premiumShown = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            premiumShown = premiumShown || (Active(popup->applyPremiumButton) && !Active(popup->buyButton));
            return !popup->IsVisible();
        },
        400))
        << testing::PrintToString(Errors());
    EXPECT_TRUE(premiumShown);

    // The rest of the stage as --play goes through it; the purchase's popup is closed.
    WalkCreationStages();
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (auto* info = Shown<::UI::UIElements::Popups::InfoPopupView>("InfoPopup"))
                for (const auto& button : info->closeButtons)
                    if (auto* live = button.Get(); live && live->GetGameObject()->ActiveInHierarchy() &&
                                                   live->OnClick().ListenerCount() > 0)
                        live->Press();
            return log->Contains("CustomizationController StartCreation Complete");
        },
        4000))
        << CurrentState() << " " << testing::PrintToString(Errors());

    const auto progress = server.ProgressOf(address);
    ASSERT_TRUE(progress.has_value());
    ASSERT_TRUE(progress->Clan.has_value());
    EXPECT_EQ(static_cast<int>(*progress->Clan), PaidClan);
    EXPECT_EQ(Held(*progress, "currency_paid_clan"), 1u) << "the product's goods";
    EXPECT_TRUE(progress->Customization.has_value()) << "the result step stored the look";
    EXPECT_EQ(progress->Level, 2);
    EXPECT_TRUE(log->Contains("PurchasingManager ConsumeProduct paid_clan Success"));
    EXPECT_FALSE(log->Contains("HeadlessStore")) << "no purchase failed";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// How the toast beside the result step's popup closes.
struct ToastCase {
    const char* name;
    bool queued;
    bool byTheScreenManager;
};

class ClanStageToastRunTest : public ClanStageRunTest, public testing::WithParamInterface<ToastCase> {};

TEST_P(ClanStageToastRunTest, AToastClosingInTheCallThatHidesTheResultPopupDoesNotHoldTheStageUp) {
    NamedCharacterBeforeTheClanStep("c2c2c2c2c2c2c2c2c2c2c2c2c2c2c2c2");
    if (HasFatalFailure()) return;
    toasts = std::make_shared<ToastBesideTheResult>(GetParam().queued, GetParam().byTheScreenManager);
    Engine::Debug::AddSink(toasts);
    WalkCreationStages();
    ASSERT_TRUE(
        FramesUntil([&] { return log->Contains("CustomizationController StartCreation Complete"); }, 4000))
        << CurrentState() << " toast shown " << toasts->shown << " closed " << toasts->closed << " "
        << testing::PrintToString(Errors());
    EXPECT_TRUE(toasts->closed) << "the toast closed in the popup's hide";
    // The stage moved on after that hide.
    const auto lines = log->Lines();
    const auto hidden = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("UIManager ViewHide CharacterCreatedPopupView");
    });
    ASSERT_NE(hidden, lines.end());
    EXPECT_NE(std::find_if(hidden, lines.end(),
                           [](const std::string& line) {
                               return line.find("OnNextButtonClicked") != std::string::npos;
                           }),
              lines.end());
    const auto progress = server.ProgressOf(address);
    ASSERT_TRUE(progress.has_value());
    EXPECT_TRUE(progress->Clan.has_value());
    EXPECT_EQ(progress->Level, 2);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Toasts, ClanStageToastRunTest,
                         testing::Values(ToastCase{"QueuedClosesByItself", true, false},
                                         ToastCase{"HiddenByTheScreenManager", false, true}),
                         [](const testing::TestParamInfo<ToastCase>& info) { return info.param.name; });

}  // namespace
}  // namespace IntegrationTests
