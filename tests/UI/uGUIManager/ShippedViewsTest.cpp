// Every screen of the client opens through the screen manager with the client's own configuration: the
// checked-in catalogue, the id tables of the checked-in module configurations and the prefab factories
// built in code.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Settings/SettingsManager.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/Permission.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Transform.h"
#include "Gameplay/ArcadeGames/FlappyBat/States/FlappyBatFlow.h"
#include "Gameplay/ArcadeGames/FlappyBat/UI/FlappyBatPopups.h"
#include "Gameplay/Battle/Chat/ChatPhrasesPopup.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/Battle/UI/UseMedicKitPopup.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/Customization/CreationCallsDouble.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/CustomizationScreensDouble.h"
#include "Gameplay/Customization/UI/ClanSelectionComplete.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"
#include "Gameplay/Customization/UI/SectSelection.h"
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "Gameplay/Customization/Window/CustomizationUpgradedPopup.h"
#include "Gameplay/DailyCheckIn/IDailyCheckInService.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInPopup.h"
#include "Gameplay/Dungeons/DungeonDoubles.h"
#include "Gameplay/Dungeons/UI/DungeonPopup.h"
#include "Gameplay/Dungeons/UI/DungeonPopups.h"
#include "Gameplay/Dungeons/UI/DungeonScreensDouble.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"
#include "Gameplay/Equipment/UI/EquipmentUpgradePopup.h"
#include "Gameplay/Facilities/UI/BuildingButtonPanel.h"
#include "Gameplay/Facilities/UI/LairFixture.h"
#include "Gameplay/Facilities/UI/LairPopups.h"
#include "Gameplay/GameplayFlow/AppItemVisuals.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Interfaces/UI/BlackoutPopupView.h"
#include "Gameplay/Leaderboards/LeaderboardsDoubles.h"
#include "Gameplay/Leaderboards/LeaderboardsManager.h"
#include "Gameplay/Lobby/Emotes/UI/EmotePopup.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Gameplay/Lobby/Map/MapDestinationDouble.h"
#include "Gameplay/Lobby/Map/MapDestinationPopupEnvironmentDouble.h"
#include "Gameplay/Lobby/Map/UI/MapDestinationPopup.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Lobby/Map/UI/MapViewsFixture.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/PlayToEarn/NftCharacterPopup.h"
#include "Gameplay/Lobby/PlayToEarn/NftClaimDouble.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnDouble.h"
#include "Gameplay/Lobby/Power/UI/PowerPopup.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Gameplay/Lobby/Profile/Leaderboards/RivuruvLeaderboardPopup.h"
#include "Gameplay/Lobby/Profile/ProfileDoubles.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "Gameplay/Lobby/RateUs/RateUsPopup.h"
#include "Gameplay/Lobby/Referral/ReferralDoubles.h"
#include "Gameplay/Lobby/Settings/SettingsDoubles.h"
#include "Gameplay/Lobby/Settings/SettingsPopupWindow.h"
#include "Gameplay/Lobby/Skills/UI/PackPopups.h"
#include "Gameplay/Lobby/Skills/UI/SkillDrawers.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SelectStrategyPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/Location/Dialog/UI/DialogPopupFixture.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupView.h"
#include "Gameplay/Location/TemplateInteractions.h"
#include "Gameplay/Location/UI/AppLocationUiEnvironment.h"
#include "Gameplay/Location/UI/EncounterPanel.h"
#include "Gameplay/Location/UI/InteractPanel.h"
#include "Gameplay/Location/UI/LocationCompletePopups.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Location/UI/PlayerInfoPanel.h"
#include "Gameplay/Location/UI/RestoreHealthPopup.h"
#include "Gameplay/Location/UI/RivuruvSense/RivuruvSenseTutorialPopup.h"
#include "Gameplay/Location/UI/RivuruvSense/SenseButtonPanel.h"
#include "Gameplay/LocationWorld/ActorPrefabs.h"
#include "Gameplay/Lootboxes/AppLootboxScreensEnvironment.h"
#include "Gameplay/Lootboxes/LootboxScreens.h"
#include "Gameplay/Mail/MailFixture.h"
#include "Gameplay/Mail/MailMessage.h"
#include "Gameplay/Mail/MailModuleConfig.h"
#include "Gameplay/Mail/UI/MailMessagePopup.h"
#include "Gameplay/Mail/UI/MailPopup.h"
#include "Gameplay/NewBattle/View/UI/DungeonsNewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleStartPopupView.h"
#include "Gameplay/NewBattle/View/UI/Popups/PvpNewBattleUI.h"
#include "Gameplay/Online/Chat/ChatChanel.h"
#include "Gameplay/Online/Chat/UI/ChatButtonPanel.h"
#include "Gameplay/Online/Chat/UI/ChatPopupView.h"
#include "Gameplay/Online/UI/OnlinePopupsDoubles.h"
#include "Gameplay/Online/UI/PvPDestinationPopup.h"
#include "Gameplay/Online/UI/PvpHistoryPopup.h"
#include "Gameplay/Online/UI/SplashWinOnlinePopupView.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/PowerServiceDouble.h"
#include "Gameplay/Progression/UI/Hud/MissionsPanel.h"
#include "Gameplay/Progression/UI/Popup/QuestCompletedPopups.h"
#include "Gameplay/Progression/UI/Popup/QuestsPopup.h"
#include "Gameplay/Progression/UI/QuestStubs.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/Configs/ShopConfigs.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/ShopDoubles.h"
#include "Gameplay/Shop/SubscriptionsDouble.h"
#include "Gameplay/Shop/UI/AppPurchasePopupsEnvironment.h"
#include "Gameplay/Shop/UI/OfferPopups.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Gameplay/Shop/UI/PurchasePopups.h"
#include "Gameplay/Shop/UI/SubscriptionScreens.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Gameplay/Tutorial/UI/TutorialPopup.h"
#include "Gameplay/Unions/UI/UnionScreens.h"
#include "Gameplay/Unions/UnionsDoubles.h"
#include "Gameplay/Wallet/NftPhotoScreen.h"
#include "Gameplay/Wallet/ZylRewardScreensDouble.h"
#include "Meta/AccountManager/HostOverridePopupViewModel.h"
#include "Meta/AccountManager/Intro/LoadAccountScreen.h"
#include "Meta/AccountManager/Intro/StartLoadingPopupView.h"
#include "Meta/AccountManager/UIComponents/ConfirmWords.h"
#include "Meta/AccountManager/UIComponents/ImportMethodsScreen.h"
#include "Meta/AccountManager/UIComponents/ImportPrivateKeyScreen.h"
#include "Meta/AccountManager/UIComponents/ImportWordsScreen.h"
#include "Meta/AccountManager/UIComponents/InputWordPopup.h"
#include "Meta/AccountManager/UIComponents/NoSecretPopups.h"
#include "Meta/AccountManager/UIComponents/PinInputScreen.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Meta/AccountManager/UIComponents/QrPopupView.h"
#include "Meta/AccountManager/UIComponents/SelectLanguage/LanguageSelectPopup.h"
#include "Meta/AccountManager/UIComponents/SelectWordsCountPopup.h"
#include "Meta/AccountManager/UIComponents/UpdateAppPopup.h"
#include "Meta/AccountManager/UIComponents/WordsScreens.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Support/SkillsManagerDoubleBase.h"
#include "Support/TempDir.h"
#include "Support/UnionManagerDoubleBase.h"
#include "UI/Doubles/NoBattleSplashes.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/Popups/VideoPopup.h"
#include "UI/UIElements/Widgets.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/ViewPrefabs.h"
#include "Utils/Doubles/FakeWebCam.h"
#include "Utils/QRCodeUtils.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/Develop/DevLoadLevelPopup.h"
#include "Gameplay/Develop/DevOptionsPopup.h"
#include "Gameplay/Develop/DevPopupDoubles.h"
#include "Gameplay/Develop/DevShowProductsPopup.h"
#include "Gameplay/Develop/DevSkipProgressPopup.h"
#include "Gameplay/Develop/SkipProgressRecorder.h"
#include "Gameplay/Develop/TestTextPopup/TestTextPopup.h"
#include "Gameplay/Lobby/Skills/UI/SkillDebugDataPopup.h"
#include "Gameplay/NewBattle/View/UI/BattleScenarioPopups.h"
#include "Gameplay/TestBattle/BattleAppStarter.h"
#include "Gameplay/TestBattle/UI/TestBattlePopups.h"
#include "Gameplay/TestBattle/UI/TestBattleStrategyPopup.h"
#include "Support/ConfigRootJson.h"
#endif

namespace UITests {
namespace {

#if RV_DEVELOPER_COMMANDS
// Returns the whole text of a file kept in the repository, found by its path relative to the
// checkout. A file that does not open gives an empty text here rather than an exception, so a
// wrong path shows up later, in whatever parses the text. Present just in builds with the
// developer commands, where the test battle rows need two tables.
std::string ReadCheckedIn(const char* relative) {
    std::ifstream in(ConfigRootJson::FindInCheckout(relative));
    // The stream buffer iterators copy raw characters, so tabs and line ends survive. Formatted
    // reading would skip whitespace and run the columns of a tab-separated table together.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
#endif

using namespace UI::UIElements::Popups;
using Core::UI::UIElement;
using UI::uGUIManager::UIManager;
namespace QuestUI = Gameplay::Progression::UI;
namespace ProfileUI = Gameplay::Lobby::Profile;
namespace LeaderboardUI = Gameplay::Lobby::Profile::Leaderboards;
namespace ShopUI = Gameplay::Shop::UI;
namespace Lootboxes = Gameplay::Shop::Lootboxes;

// A screen that is not a view: made by the screen manager and shown.
template <class TScreen>
UIElement* OpensScreen(UIManager& ui, const std::string& id) {
    // Passing true makes the element when the manager has none under this id; passing false, as
    // later checks do, is a plain lookup that may give null. The returned pointer converts to
    // UIElement, so TScreen has to derive from it.
    auto* screen = ui.GetUiElement<TScreen>(id, true);
    screen->Show();
    return screen;
}

// Turns a recipe for a view model into the opener that a table row stores. Both types are written
// out at the call, because a lambda passed for the std::function parameter cannot be used to
// deduce TViewModel. The result hands the view back as a plain UIElement, which lets one loop
// treat all rows alike.
template <class TView, class TViewModel>
std::function<UIElement*(UIManager&, const std::string&)> Shows(
    std::function<std::shared_ptr<TViewModel>()> model) {
    // The recipe is copied into the opener, since the parameter ends with this call while the
    // opener lives on in the table. It runs when the row is opened, not when the table is built: a
    // recipe shared by two rows gives each its own view model, and one that reads shared objects
    // sees their state at that moment.
    return [model](UIManager& ui, const std::string& id) -> UIElement* {
        return ui.ViewShow<TView, TViewModel>(id, model());
    };
}

// One message model for the five rows that show MessagePopupView under different ids. The strings
// are translation keys, not texts: the message popup test further down uses the same two keys and
// checks the words they turn into. The null callback is part of the case, as these rows do not
// press the button.
std::shared_ptr<MessagePopupViewModel> Message() {
    return std::make_shared<MessagePopupViewModel>("popup/load_config_failed", nullptr,
                                                   "popup/login_failed_button");
}

// The plain dialog for rows whose id names a DialogPopupView and which add nothing to it, such as
// the logout and delete-account dialogs. Each call makes a new model, so no two dialogs on screen
// share one.
std::shared_ptr<DialogPopupViewModel> StartDialog() {
    return std::make_shared<DialogPopupViewModel>("", "", nullptr, nullptr, "", nullptr, "");
}

// A screen element without a view-model, shown as its state opens it.
template <class T>
UIElement* ShowsElement(UIManager& ui, const std::string& id) {
    // Works as OpensScreen does: make on demand, show, hand back as UIElement. Rows name it with
    // or without an ampersand, which is the same thing, as a function name turns into its address
    // when it is stored in the std::function.
    auto* element = ui.GetUiElement<T>(id, true);
    element->Show();
    return element;
}

// A player who has made no strategy under its tutorial.
class NoTutorials final : public Gameplay::Tutorial::ITutorialManager {
public:
    // Nothing is held, so nothing is released. The class overrides this one method, and the
    // strategy rows can pass an object of it where a tutorial manager is required instead of null.
    void Dispose() override {}
};

// No equipment and no emote: the popups open empty.
class NoEquipment final : public Gameplay::Equipment::IEquipmentManager {
public:
    // An empty list is the whole state of this manager: no call changes it, so the popups sharing
    // one object find the same empty inventory whatever the order of the rows.
    std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const override { return {}; }
    // The body awaits nothing and just ends, so a popup that waits for this check has no real work
    // to wait on. The other tasks of this class are built the same way.
    Tasks::Task<void> CheckActiveEquipment() override { co_return; }
    Tasks::Task<void> ChangeEquipmentStatus(std::shared_ptr<Gameplay::Equipment::EquipmentData>,
                                            bool) override {
        co_return;
    }
    // Null is the answer for an item that is not equipment. The shop window row passes this
    // manager along with its products, and with this answer no item is ever taken for a piece of
    // equipment.
    std::shared_ptr<Gameplay::Equipment::EquipmentData> TryGetEquipmentFromItem(const std::string&) override {
        return nullptr;
    }
    void GiveRewardEquipment(const std::shared_ptr<Gameplay::Equipment::EquipmentData>&) override {}
    Tasks::Task<void> UpdateEquipmentIds() override { co_return; }
    void Dispose() override {}
};

// An emote manager with an empty inventory and no active emote, for the emote popup and the shop
// window. The queries answer empty, null or false and the changing calls do nothing, so no state
// builds up between screens that use it.
class NoEmotes final : public Gameplay::Lobby::Emotes::IEmoteManager {
public:
    void Dispose() override {}
    std::vector<EmotePtr> EmotesInventory() const override { return {}; }
    EmotePtr ActiveEmote() const override { return nullptr; }
    bool HasEmote(const std::string&) const override { return false; }
    // Answers false and leaves the output reference untouched. A caller has to look at the result
    // before it reads the config, which keeps whatever value it had before the call.
    bool TryGetEmoteFromItem(
        const Gameplay::Items::InventoryItemPair&,
        std::shared_ptr<const Gameplay::Lobby::Emotes::EmoteVisualConfig>&) const override {
        return false;
    }
    bool TryGiveRewardEmote(
        const std::shared_ptr<const Gameplay::Lobby::Emotes::EmoteVisualConfig>&) override {
        return false;
    }
    // Accepts any emote and either flag and finishes without effect, so ActiveEmote keeps giving
    // null afterwards.
    Tasks::Task<void> ChangeEmoteStatus(EmotePtr, bool) override { co_return; }
    void ActivateEmote(const EmotePtr&) override {}
    void OpenEmotesPopupView() override {}
};

// A check-in service frozen in one state: two rewards, one of them ready to take, none taken yet.
// Taking a reward is answered with false and changes nothing, so the two daily popups that share
// one object see the same state in either order.
class NoCheckIn final : public Gameplay::DailyCheckIn::IDailyCheckInService {
public:
    NoCheckIn() {
        // The order of the counts is the order of the rewards: rewards[0] holds 20 of checkin_gold
        // and rewards[1] holds 2. The daily reward row takes index 0, so it shows the 20.
        for (std::uint32_t count : {20u, 2u})
            rewards.push_back(std::make_shared<Gameplay::DailyCheckIn::DailyCheckInReward>(
                Gameplay::Ads::RewardWithAd{}, "checkin_gold", count, false));
    }
    void Initialize() override {}
    // Gives a reference to the member, not a copy, so it is good for as long as the service lives.
    // The test keeps the service in a local shared pointer for its whole length.
    const std::vector<std::shared_ptr<Gameplay::DailyCheckIn::DailyCheckInReward>>& GetRewards()
        const override {
        return rewards;
    }
    // False says that no reward was given. Together with CanTakeReward answering true, the popup
    // is offered a reward that stays on offer, since no call moves the service on.
    Tasks::Task<bool> TryTakeReward(bool) override { co_return false; }
    bool TryShowDailyCheckIn() override { return false; }
    bool CanTakeReward() const override { return true; }
    bool IsDailyPeriodFailed() const override { return false; }
    bool IsVipFree() const override { return false; }
    // No value means that no reward has been activated yet. This differs from 0, which would name
    // the first reward.
    std::optional<std::uint32_t> LastActivatedRewardIndex() const override { return std::nullopt; }
    // A fixed day. The wait does not depend on the clock, so what the popup is told is the same at
    // any time the test runs.
    Wire::TimeSpan NextRewardPeriod() const override { return std::chrono::hours(24); }
    void Dispose() override {}

    // Public because the daily reward row reads an entry directly. It is filled once by the
    // constructor and not changed after that, so references handed out by GetRewards keep seeing
    // the same two entries.
    std::vector<std::shared_ptr<Gameplay::DailyCheckIn::DailyCheckInReward>> rewards;
};

// The shop window's outside: nothing happens.
class NoShopWindowEnvironment final : public Gameplay::ShopWindow::IShopWindowEnvironment {
public:
    // Events are dropped, as are the address and promo calls below. The row checks that the window
    // opens, and nothing it reports on the way reaches a real service.
    void FireEvent(Services::Analytics::AnalyticEventId,
                   const Services::Analytics::AnalyticParameters&) override {}
    std::string Url(const std::string&) override { return {}; }
    void OpenUrl(const std::string&) override {}
    void ShowPromoPopup(std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct>, const std::string&) override {}
    void ShowPromoExchangePopup(std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct>) override {}
};

// Adds nothing to the fixture and just gives these tests their suite name. The shipped
// configuration with its screen manager, the log and the frame stepping that the tests use are all
// inherited.
class ShippedViewsTest : public ShippedUIFixture {};

// Prepares the objects the screens need, lists one row per screen, compares the listed ids with
// those the client knows, then opens the rows one after another in a single screen manager. For
// each it checks visibility, name, group and parent. At the end it counts the asset instances and
// compares the full error log. A new screen therefore needs a row here as well as its factory and
// its place in the id tables.
TEST_F(ShippedViewsTest, EveryScreenOpensFromTheShippedCatalogueUnderItsGroupsArea) {
    using Group = UIElement::UiGroup;
    using Feedback = Gameplay::Lobby::Feedback::SendFeedbackPopupViewModel;
    using Thanks = Gameplay::Lobby::Feedback::ThanksForFeedbackPopupViewModel;
    using HostOverride = Meta::AccountManager::HostOverridePopupViewModel;
    namespace Account = Meta::AccountManager::UIComponents;
    using QrPopup = Account::QrPopupViewModel;
    // One row of the table. The rows are written as plain braces, so the order of the members
    // matters: id, opener, group. A row with two values falls back to the popup group, which is
    // why only the others name theirs.
    struct Case {
        const char* id;
        // Gets the id passed in instead of knowing it, which lets one opener serve several ids. It
        // must return the element it opened: null or an exception fails the test at that row.
        std::function<UIElement*(UIManager&, const std::string&)> open;
        // Decides two checks: the group the element itself reports and the canvas area it must
        // hang under. A wrong value here fails both or the second, even if the screen opens well.
        Group group = Group::Popup;
    };
    namespace Lair = Gameplay::Facilities::UI;
    namespace PowerUI = Gameplay::Player::Power::UI;
    namespace MapUI = Gameplay::Lobby::Map::UI;
    namespace SkillUI = Gameplay::Lobby::Skills::UI;
    namespace StrategyUI = Gameplay::Lobby::Skills::UI::Strategies;
    // Owned by the test body rather than by a row, as are the other objects prepared below. The
    // recipes capture such locals by reference and run later, in the loop, so these have to exist
    // until the loop is done.
    auto power = std::make_shared<GameplayTests::PowerServiceDouble>();
    namespace BattlePopups = Gameplay::NewBattle::View::UI::Popups;
    // Shared by the three splash rows whose view models take a splash service. Their recipes
    // capture by reference and pass the shared pointer on.
    auto splashes = std::make_shared<NoBattleSplashes>();
    // A lair with one zone, yard, and one facility in it, altar. All the lair popups are opened
    // over this one object, from the whole location down to the single facility.
    LairUITests::SmallLair lair({{"yard", {{"altar", 1}}}});
    LairUITests::FacilitiesManagerDouble facilities(lair);
    // A reference into the lair, not a copy. The facility popup, the two upgrade popups and the
    // zone popups reach their data through it, so the lair must be declared earlier and outlive
    // them.
    auto& facility = lair.Facility("altar");
    namespace EquipmentUI = Gameplay::Equipment::UI;
    namespace EmoteUI = Gameplay::Lobby::Emotes::UI;
    namespace MapUI = Gameplay::Lobby::Map::UI;
    // One empty manager for the equipment popups and the shop window. Sharing does no harm,
    // because its answers are constant.
    auto noEquipment = std::make_shared<NoEquipment>();
    namespace CreationUI = Gameplay::Customization::Window;
    // Records the names of the popups that the creation windows ask for and also carries the look
    // that the creation popups edit. Both uses go through this one object, so the record has to be
    // cleared before a window is checked.
    const auto creationCalls = std::make_shared<CustomizationTests::CreationCallsDouble>();
    // A stage's window, shown over the creation calls, opens its first panel's popup.
    const auto windowOpening = [&](const char* firstPopup) {
        // The name is captured by value and the rest by reference. The name is a parameter of the
        // outer lambda and ends when that returns, long before the row is opened; the call record
        // is a local of the test and is still there.
        return [&, firstPopup](UIManager& ui, const std::string& id) -> UIElement* {
            auto* window = ui.GetUiElement<CreationUI::CharacterCreationWindow>(id, true);
            // Five windows write to the same record. Without clearing it, the clan window would
            // find the sect window's SectSelectPopupView in front of its own NameEnterPopupView,
            // and the comparison below would fail.
            creationCalls->calls.clear();
            // The window gets the calls before it is shown, since showing it is what asks for the
            // first popup. That request must land in the record that was just cleared.
            window->Initialize(creationCalls);
            window->Show();
            // The record must hold exactly one name. For the clan window it is the list of
            // NameEnterPopupView alone: a second request, none at all, or another popup fails.
            // Being an EXPECT, it lets the window go on to the common checks.
            EXPECT_EQ(creationCalls->calls, std::vector<std::string>{firstPopup});
            return window;
        };
    };
    // A shop without products.
    const auto shopModule = std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>();
    // The player of the shop. The manager and the shop window both get this same object, so they
    // speak of one player.
    const auto shopPlayer = std::make_shared<Gameplay::Player::PlayerInfo>();
    const auto shop =
        std::make_shared<Gameplay::Shop::PurchasingManager>(Gameplay::Shop::PurchasingManager::Dependencies{
            shopModule, std::make_shared<ShopTests::FakeStore>(), shopPlayer,
            std::make_shared<ShopTests::PurchasingEnvironmentDouble>()});
    // The shop is brought up once, before the table, because the window's rows receive it ready
    // for use.
    shop->Initialize();
    namespace UnionsUI = Gameplay::Unions::UI;
    // The union screens take this manager as a raw pointer or by reference and so do not own it.
    // This shared pointer is what keeps it alive while they are open.
    auto noUnions = std::make_shared<UnionsTest::UnionManagerDoubleBase>();
    // An empty mailbox over the fake mail server, and a check-in of two rewards.
    auto mailServer = std::make_shared<MailTests::FakeMailEnvironment>();
    // Only the environment is filled in; the other parts keep their defaults. That is enough for
    // opening the mailbox and a single letter.
    Gameplay::Mail::MailService::Dependencies mailDependencies;
    mailDependencies.environment = mailServer;
    // The dependencies are moved in and must not be read afterwards. The mail server stays usable,
    // because its own shared pointer is also passed to the popups directly.
    const auto mail = std::make_shared<Gameplay::Mail::MailService>(std::move(mailDependencies));
    const auto mailConfig = std::make_shared<Gameplay::Mail::MailModuleConfig>();
    // Kept under its concrete type, not the interface, so that the daily reward row can reach the
    // rewards list.
    const auto checkIn = std::make_shared<NoCheckIn>();
    namespace FlappyUI = Gameplay::ArcadeGames::FlappyBat::UI;
    // The two game states are passed to their view models by reference, so they are owned here and
    // not made inside the recipes.
    const auto flappyPlay =
        std::make_shared<Gameplay::ArcadeGames::FlappyBat::States::FlappyBatGameplayState>();
    const auto flappyOver =
        std::make_shared<Gameplay::ArcadeGames::FlappyBat::States::FlappyBatGameOverState>();
    // The crypt of the dungeon doubles, resolved open at its start.
    auto dungeonServer = std::make_shared<DungeonTests::FakeDungeonEnvironment>();
    // The server gets its dungeon before the service is initialised below, since that is when the
    // service first turns to it.
    dungeonServer->dungeon = DungeonTests::Dungeon("crypt", {});
    Gameplay::Dungeons::DungeonService::Dependencies dungeonParts;
    dungeonParts.environment = dungeonServer;
    // The same recorder goes to the service here and to the popup context below, so both report
    // the screens they open to one place.
    dungeonParts.screens = std::make_shared<DungeonTests::RecordingScreens>();
    dungeonParts.statics = DungeonTests::MakeStatics();
    dungeonParts.moduleConfig = DungeonTests::MakeModuleConfig();
    dungeonParts.clientConfig = DungeonTests::MakeClientConfig();
    dungeonParts.playerInfo = std::make_shared<Gameplay::Player::PlayerInfo>();
    const Gameplay::Dungeons::UI::DungeonPopupViewModel::Context dungeonWindow{
        std::make_shared<Gameplay::Dungeons::DungeonService>(dungeonParts),
        std::make_shared<DungeonTests::FakeScreensEnvironment>(), dungeonParts.screens};
    // The task is let go without waiting for a result. A start that failed would come to light in
    // the rows: the destination popup asks for the station at index 1, and a dungeon that was not
    // resolved has none to give.
    dungeonWindow.service->Initialize().Forget();
    // Ends the service when the test ends, also when a failed ASSERT leaves the test early. It is
    // declared after the context, so it is destroyed first and disposes a service that still has
    // all its parts.
    struct DungeonDisposal {
        std::shared_ptr<Gameplay::Dungeons::DungeonService> service;
        ~DungeonDisposal() { service->Dispose(); }
    } dungeonDisposal{dungeonWindow.service};
    namespace DungeonUI = Gameplay::Dungeons::UI;
    // Another vampire met in the arena, with nothing but the doubles around him.
    const ProfileUI::RivuruvProfilePopupViewModel::Context profileContext{
        std::make_shared<ProfileTests::ProfileEnvironmentDouble>(),
        std::make_shared<ProfileTests::InteractionsEnvironmentDouble>(),
        std::make_shared<ProfileTests::UnionsDouble>(),
        std::make_shared<ProfileTests::PagesEnvironmentDouble>(),
        std::make_shared<TestSupport::RecordingScreenOperations>()};
    const auto otherVampire = std::make_shared<const ProfileUI::Data::RivuruvProfileData>(
        GameShared::User::Data::OtherRivuruvDto{}, nullptr);
    // The shipped rating's leaderboard over an in-memory server with no rows.
    const auto leaderboardsServer = std::make_shared<LeaderboardsTests::LeaderboardsEnvironmentDouble>();
    // The three sprites are known to the server before the leaderboard manager is made and
    // initialised over it.
    leaderboardsServer->sprites.insert({"weekly_hunt_1", "weekly_hunt_2", "weekly_hunt_3"});
    const auto leaderboards = std::make_shared<Gameplay::Leaderboards::LeaderboardsManager>(
        Gameplay::Leaderboards::LeaderboardsManager::Dependencies{
            {LeaderboardsTests::Rating("weekly_hunt", {}, std::chrono::hours(1), {}, true, 2)},
            leaderboardsServer});
    // The result is taken here, before going on, because the next line asks the manager for
    // weekly_hunt. That leaderboard is then handed to the rewards popup.
    leaderboards->Initialize().Result();
    const auto weeklyHunt = leaderboards->GetLeaderboard("weekly_hunt");
    const LeaderboardUI::LeaderboardScreensContext leaderboardScreens{
        leaderboards, std::make_shared<LeaderboardsTests::ScreensEnvironmentDouble>()};
    // The player's own profile screen and referral popup.
    const auto player = std::make_shared<Gameplay::Player::PlayerInfo>(
        std::make_shared<Gameplay::Customization::CustomizationInfo>());
    // Filled member by member: the shared profile context, the player, and three functions the
    // popup can call when it needs a value. Nothing behind those functions is made before they are
    // called.
    ProfileUI::ProfilePopupViewModel::Context ownProfile;
    ownProfile.profile = profileContext;
    ownProfile.playerInfo = player;
    // Gives a new default progress record on each call, so no screen can alter what the next
    // caller sees.
    ownProfile.progress = [] { return GameShared::User::Data::PlayerProgressDto{}; };
    ownProfile.isPlayToEarnAvailable = [] { return false; };
    // Makes a new provider on each call. The context is captured by value; its shared pointers
    // keep the leaderboards alive for as long as the function exists, wherever the popup stores
    // it.
    ownProfile.leaderboardTab = [leaderboardScreens] {
        return std::make_shared<LeaderboardUI::DefaultRivuruvLeaderboardPopupViewModelProvider>(
            leaderboardScreens);
    };
    const auto referrals = std::make_shared<ReferralTests::ReferralEnvironmentDouble>();
    const auto zylScreens = std::make_shared<GameplayTests::Wallet::ZylRewardScreensDouble>();
    const auto playToEarn = std::make_shared<PlayToEarnTests::PlayToEarnDouble>();
    // Player, wallet address and claim are set before EarnInfo is built on this object in the next
    // step. The play-to-earn popups then receive either this object or that EarnInfo, so all of
    // them describe one player.
    playToEarn->player = player;
    playToEarn->walletAddress = "0xfeed";
    playToEarn->claim = std::make_shared<PlayToEarnTests::NftClaimDouble>();
    const auto earnInfo = std::make_shared<Gameplay::Lobby::PlayToEarn::EarnInfo>(playToEarn);
    // Several rows take the first clan or the first sect of this catalogue. It must list at least
    // one of each, because front() on an empty list is undefined.
    const auto catalogue = profileContext.pages->Catalogue();
    // The customization editors over the player's look, and the sect screens.
    namespace CustomizationUI = Gameplay::Customization::UI;
    const auto customizationScreens = std::make_shared<CustomizationTests::CustomizationScreensDouble>();
    // One category serves the three customization editors: body, clothes and sect attachments.
    const auto bodyCategory = std::make_shared<Gameplay::Customization::CustomizationCategory>();
    bodyCategory->SetName("customization_category_body");
    // The settings popup's settings, in a store of this test's own.
    TestSupport::TempDir prefsDir;
    // The path is set before the settings manager is created, so the settings work on a file in
    // the temporary directory and not on preferences left by another run.
    Engine::PlayerPrefs::SetFilePath((prefsDir.Path() / "prefs.sqlite").string());
    // Closes the store and takes back its path at the end, on an early return too. The order of
    // declarations matters: locals end in reverse, so first the settings go, then this closes the
    // database, and last the directory that holds the file.
    struct PrefsReset {
        ~PrefsReset() {
            Engine::PlayerPrefs::Close();
            Engine::PlayerPrefs::SetFilePath("");
        }
    } prefsReset;
    auto settings = std::make_shared<Core::Settings::SettingsManager>();
    // Makes a new lootbox product on each call, one for the purchase popup and one for the reward
    // popup. The two prefab ids name the coffin models those popups put on their cards, and these
    // two models are the extra 2 in the instance count at the end.
    const auto Coffin = [] {
        auto coffin = std::make_shared<Gameplay::Shop::Configs::LootboxProductConfig>();
        coffin->_productId = "coffin_common_pack";
        coffin->_inventoryItemId = "coffin_common";
        coffin->_coffinPurchasePrefabId = "coffin_common_purchase";
        coffin->_coffinRewardPrefabId = "coffin_common_reward";
        // The conversion fixes the lambda's return type as a pointer to const. Left out, the type
        // would be the pointer to the mutable config.
        return std::shared_ptr<const Gameplay::Shop::Configs::LootboxProductConfig>(coffin);
    };
    // The purchase recipe for four ids that share one view class: in-app, offer, booster and
    // phrases book. Each opening gets its own environment, product and model.
    const auto InAppPurchase = [] {
        return std::make_shared<ShopUI::InAppPurchasePopupViewModel>(
            std::make_shared<ShopUI::AppPurchasePopupsEnvironment>(),
            std::make_shared<const Gameplay::Shop::Configs::InAppProductConfig>(), "button", "window",
            nullptr, nullptr);
    };
    // The subscription recipe for two ids, the offer popup and its variant for the shop. Both are
    // the same view class on different prefabs.
    const auto VipOffer = [] {
        return std::make_shared<ShopUI::SubscriptionPurchasePopupViewModel>(
            std::make_shared<ShopTests::TestSubscriptions>(),
            std::make_shared<const Gameplay::Shop::Configs::SubscriptionConfig>(), "button", "window",
            nullptr);
    };
    // The shop window, also the own profile's inventory tab.
    const auto ShopWindow =
        Shows<Gameplay::ShopWindow::InAppShopPopupView, Gameplay::ShopWindow::InAppShopPopupViewModel>([&] {
            // Built when the row opens, from the shared shop and the default config, with the
            // window asked to start at the blood category. Two rows copy this opener, and each
            // copy builds its own model, so the shop popup and the inventory tab do not share one.
            return std::make_shared<Gameplay::ShopWindow::InAppShopPopupViewModel>(
                Gameplay::ShopWindow::InAppShopPopupViewModel::Dependencies{
                    shopModule, shop, shopPlayer, noEquipment, std::make_shared<NoEmotes>(),
                    std::make_shared<NoShopWindowEnvironment>()},
                Gameplay::Shop::ShopWindowRequest::At(::Core::Purchases::InAppShopCategory::Blood, "b", "w"));
        });
    // The order of the rows is part of the test. They open from top to bottom and stay open, and
    // the expected errors are listed in the order the rows cause them. Moving a row that logs an
    // error means moving its line as well. Ids must not repeat: a second row with the same id
    // would get the existing element, and the instance count would come out one short.
    std::vector<Case> cases{
        {"GenericPopup", Shows<MessagePopupView, MessagePopupViewModel>(Message)},
        {"ControlsHelper", Shows<MessagePopupView, MessagePopupViewModel>(Message)},
        {"NoInternetErrorPopupView", Shows<MessagePopupView, MessagePopupViewModel>(Message)},
        {"ConnectionErrorPopup", Shows<MessagePopupView, MessagePopupViewModel>(Message)},
        {"LoginFailedPopup", Shows<MessagePopupView, MessagePopupViewModel>(Message)},
        {"InfoPopup", Shows<InfoPopupView, InfoPopupViewModel>([] {
             return std::make_shared<InfoPopupViewModel>("popup/title", "popup/text", nullptr, "popup/ok");
         })},
        {"GenericDialog", Shows<DialogPopupView, DialogPopupViewModel>([] {
             return std::make_shared<DialogPopupViewModel>(DialogPopupViewModel::NoCurrencyTexts, nullptr,
                                                           nullptr, nullptr);
         })},
        {"ToastPopup", Shows<ToastPopupView, ToastPopupViewModel>(
                           [] { return std::make_shared<ToastPopupViewModel>("Copied", 3.0f); })},
        {"ActionActivationConfirmPopupView",
         Shows<ActionActivationConfirmPopupView, ActionActivationConfirmPopupViewModel>([] {
             return std::make_shared<ActionActivationConfirmPopupViewModel>(
                 "t", "b", "r", "c", std::vector<Gameplay::Player::InventoryItemPair>{}, nullptr, nullptr);
         })},
        {"InfoTooltipPopupView", Shows<InfoTooltipPopupView, InfoTooltipPopupViewModel>([] {
             // The tooltip stands at the zero vector with a zero time span; its title is again a
             // translation key.
             return std::make_shared<InfoTooltipPopupViewModel>(Engine::Vector3{}, "tooltip/title",
                                                                Utils::TimeSpan::zero());
         })},
        {"NotEnoughtMemoryPopupView", Shows<NotEnoughtMemoryPopupView, NotEnoughtMemoryPopupViewModel>([] {
             // 1 << 30 is 1073741824. It still fits a signed 32-bit integer, while a shift by 31
             // would not.
             return std::make_shared<NotEnoughtMemoryPopupViewModel>(1 << 30, nullptr);
         })},
        {"VideoPopupView", Shows<VideoPopupView, VideoPopupViewModel>([] {
             // Opening this row is what writes the first two expected errors. The popup has to
             // stay visible all the same, and it is the one row under the video area.
             return std::make_shared<VideoPopupViewModel>("intro", true, false, nullptr);
         }),
         Group::Video},
        {"LoadingPopupView",
         [](UIManager& ui, const std::string& id) -> UIElement* {
             // This popup is opened through the loading manager, the way the client shows it, and
             // not by handing a view model to the screen manager.
             ui.LoadingManager().ShowLoading(
                 "loading", UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Black, nullptr);
             // Looked up with false so that it cannot be made here. If ShowLoading had not created
             // the popup under this id, the lookup would give null and the row would fail.
             return ui.GetUiElement<UI::uGUIManager::LoadingPopupView>(id, false);
         }},
        {"HostOverridePopupView", Shows<Meta::AccountManager::HostOverridePopupView, HostOverride>([] {
             return std::make_shared<HostOverride>(
                 GameShared::Global::Data::HostOverride{"https://qa.example", "qa"}, nullptr);
         })},
        {"SendFeedbackPopupView", Shows<Gameplay::Lobby::Feedback::SendFeedbackPopupView, Feedback>(
                                      [] { return std::make_shared<Feedback>(nullptr, nullptr); })},
        {"ThanksForFeedbackPopupView", Shows<Gameplay::Lobby::Feedback::ThanksForFeedbackPopupView, Thanks>(
                                           [] { return std::make_shared<Thanks>(nullptr); })},
        {"PlayerInfoPanel",
         [](UIManager& ui, const std::string& id) -> UIElement* {
             // Does the same as ShowsElement, written out in place. The sense panel below is
             // opened in the same way.
             auto* panel = ui.GetUiElement<Gameplay::Location::UI::PlayerInfoPanel>(id, true);
             panel->Show();
             return panel;
         },
         Group::Game},
        {"PortraitPhotoScreen", &ShowsElement<Gameplay::Wallet::NftPhotoScreen>, Group::Photo},
        {"NftPhotoScreen", &ShowsElement<Gameplay::Wallet::NftPhotoScreen>, Group::Photo},
        {"SensePanel",
         [](UIManager& ui, const std::string& id) -> UIElement* {
             auto* panel = ui.GetUiElement<Gameplay::Location::UI::SenseButtonPanel>(id, true);
             panel->Show();
             return panel;
         },
         Group::Game},
        {"ChatPanel", &ShowsElement<Gameplay::Online::Chat::UI::ChatButtonPanel>, Group::Game},
        {"ChatPopupView",
         Shows<Gameplay::Online::Chat::UI::ChatPopupView, Gameplay::Online::Chat::UI::ChatPopupViewModel>([] {
             // A fresh channel without messages, so the chat opens empty.
             return std::make_shared<Gameplay::Online::Chat::UI::ChatPopupViewModel>(
                 std::make_shared<Gameplay::Online::Chat::ChatChanel>(), "Nocturne", nullptr);
         })},
        {"InteractPanel", &ShowsElement<Gameplay::Location::UI::InteractTriggerPanel>, Group::Game},
        {"EncounterPanel", &ShowsElement<Gameplay::Location::UI::EncounterPanel>, Group::Game},
        {"MissionsPanel", &ShowsElement<QuestUI::Hud::MissionsPanel>, Group::Game},
        {"QuestsPopupView", Shows<QuestUI::Popup::QuestsPopupView, QuestUI::Popup::QuestsPopupViewModel>([] {
             auto quest = ProgressionUITests::MakeQuest("q");
             // The service stub and a list of one quest are all the popup gets; the nulls stand
             // for parts it can open without.
             return std::make_shared<QuestUI::Popup::QuestsPopupViewModel>(
                 QuestUI::Popup::QuestsPopupViewModel::Dependencies{
                     std::make_shared<ProgressionUITests::QuestServiceStub>(), {quest}, nullptr},
                 nullptr);
         })},
        {"QuestCompletedPopupView",
         Shows<QuestUI::Popup::QuestCompletedPopupView, QuestUI::Popup::QuestCompletedPopupViewModel>([] {
             return std::make_shared<QuestUI::Popup::QuestCompletedPopupViewModel>(
                 ProgressionUITests::MakeQuest("q"), nullptr);
         })},
        {"MissionCompletedPopupView",
         Shows<QuestUI::Popup::MissionCompletedPopupView, QuestUI::Popup::MissionCompletedPopupViewModel>([] {
             auto quest = ProgressionUITests::MakeQuest("q");
             // The quest gets one mission of its own, q.1, because this popup is about the
             // missions of a quest. The quest popup above is content with a bare quest.
             quest->missions = {ProgressionUITests::MakeQuest("q.1")};
             return std::make_shared<QuestUI::Popup::MissionCompletedPopupViewModel>(quest);
         })},
        {"QuestCompletedToastPopupView",
         Shows<QuestUI::Popup::QuestCompletedToastPopupView, QuestUI::Popup::QuestCompletedToastPopupViewModel>(
             [] {
                 return std::make_shared<QuestUI::Popup::QuestCompletedToastPopupViewModel>(
                     ProgressionUITests::MakeQuest("q"), std::vector<Gameplay::Items::InventoryItemPair>{});
             })},
        {"LevelCompletedPopupView",
         Shows<QuestUI::Popup::LevelCompletedPopupView, QuestUI::Popup::LevelCompletedPopupViewModel>(
             [] { return std::make_shared<QuestUI::Popup::LevelCompletedPopupViewModel>(); })},
        {"RivuruvSenseTutorialPopupView",
         Shows<Gameplay::Location::UI::RivuruvSenseTutorialPopupView,
               Gameplay::Location::UI::RivuruvSenseTutorialPopupViewModel>([] {
             return std::make_shared<Gameplay::Location::UI::RivuruvSenseTutorialPopupViewModel>(nullptr);
         })},
        {"TutorialPopupView",
         Shows<Gameplay::Tutorial::UI::TutorialPopupView, Gameplay::Tutorial::UI::TutorialPopupViewModel>(
             [] { return std::make_shared<Gameplay::Tutorial::UI::TutorialPopupViewModel>(); })},
        {"ThanksForPlayingPopup", Shows<DialogPopupView, DialogPopupViewModel>(StartDialog)},
        {"ImportWordsScreen", &OpensScreen<Account::ImportWordsScreen>},
        {"ImportPrivateKeyScreen", &OpensScreen<Account::ImportPrivateKeyScreen>},
        {"QRReaderScreen", &OpensScreen<Account::QRReaderScreen>},
        {"ImportMethodsScreen", &OpensScreen<Account::ImportMethodsScreen>},
        {"InputWordPopupView", Shows<Account::InputWordPopupView, Account::InputWordPopupViewModel>([] {
             return std::make_shared<Account::InputWordPopupViewModel>(0, "", nullptr, nullptr, nullptr);
         })},
        {"SelectWordsCountPopupView",
         Shows<Account::SelectWordsCountPopupView, Account::SelectWordsCountPopupViewModel>([] {
             // The vector type is spelled out because make_shared forwards its arguments and
             // cannot deduce a type from bare braces. The same holds for the many typed empty
             // vectors in this table.
             return std::make_shared<Account::SelectWordsCountPopupViewModel>(
                 std::vector<std::int32_t>{12, 24}, nullptr, nullptr);
         })},
        {"DontHaveSecretWordsPopup",
         Shows<Account::DontHaveSecretWordsPopupView, Account::DontHaveSecretWordsPopupViewModel>(
             [] { return std::make_shared<Account::DontHaveSecretWordsPopupViewModel>(nullptr, nullptr); })},
        {"DontHavePrivateKeyPopup",
         Shows<Account::DontHavePrivateKeyPopupView, Account::DontHavePrivateKeyPopupViewModel>(
             [] { return std::make_shared<Account::DontHavePrivateKeyPopupViewModel>(nullptr, nullptr); })},
        {"CreateWordsScreen", &OpensScreen<Account::CreateWordsScreen>, Group::Main},
        {"ShowWordsScreen", &OpensScreen<Account::ShowWordsScreen>, Group::Main},
        {"ConfirmWordsScreen", &OpensScreen<Account::ConfirmWordsScreen>, Group::Main},
        {"QRPopup", Shows<Account::QrPopupView, QrPopup>([] {
             // The popup takes a finished code, so the row encodes a short text first.
             return std::make_shared<QrPopup>(Utils::QRCodeUtils::CreateQRCode("0x0123456789abcdef"));
         })},
        {"PinInputScreen", &OpensScreen<Account::PinInputScreen>, Group::Main},
        {"PinForgotConfirmationDialogPopupView", Shows<DialogPopupView, DialogPopupViewModel>([] {
             return std::make_shared<DialogPopupViewModel>("", "", nullptr, nullptr, "", nullptr, "");
         })},
        {"UpdateAppPopup", Shows<Meta::AccountManager::UIComponents::UpdateAppPopupView,
                                 Meta::AccountManager::UIComponents::UpdateAppPopupViewModel>([] {
             return std::make_shared<Meta::AccountManager::UIComponents::UpdateAppPopupViewModel>();
         })},
        {"LanguageSelectPopup",
         Shows<Meta::AccountManager::UIComponents::SelectLanguage::LanguageSelectPopupView,
               Meta::AccountManager::UIComponents::SelectLanguage::LanguageSelectPopupViewModel>([] {
             return std::make_shared<
                 Meta::AccountManager::UIComponents::SelectLanguage::LanguageSelectPopupViewModel>();
         })},
        {"StartPanel", Shows<DialogPopupView, DialogPopupViewModel>(StartDialog)},
        {"StartLoadingPopupView",
         Shows<Meta::AccountManager::StartLoadingPopupView, Meta::AccountManager::StartLoadingPopupViewModel>(
             [] { return std::make_shared<Meta::AccountManager::StartLoadingPopupViewModel>(); })},
        {"ContinueButton", ShowsElement<UI::UIElements::BaseUIButton>},
        {"PrivacyPolicyButton", ShowsElement<UI::UIElements::BaseUIButton>},
        {"LanguageSelectButton", ShowsElement<UI::UIElements::BaseUIButton>},
        {"ConfirmMigrationDialogPopupView", Shows<DialogPopupView, DialogPopupViewModel>(StartDialog)},
        {"LoadAccountScreen", ShowsElement<Meta::AccountManager::LoadAccountScreen>},
        {"BlackoutPopupView", Shows<Gameplay::GameplayFlow::UI::BlackoutPopupView,
                                    Gameplay::GameplayFlow::UI::BlackoutPopupViewModel>([] {
             return std::make_shared<Gameplay::GameplayFlow::UI::BlackoutPopupViewModel>(0, 1.0f);
         })},
        {"NavigationPanel", &OpensScreen<Gameplay::Lobby::Navigation::NavigationPanel>, Group::Game},
        {"CharacterControllerPanel", &OpensScreen<Gameplay::CharacterControl::CharacterControllerPanel>,
         Group::Game},
        {"BackButton", ShowsElement<UI::UIElements::BaseUIButton>},
        {"NextButton", ShowsElement<UI::UIElements::BaseUIButton>},
        {"LocationGeneralCompletePopupView",
         Shows<Gameplay::Location::UI::LocationCompletePopupView,
               Gameplay::Location::UI::LocationCompletePopupViewModel>([] {
             // Opens with an empty quest list and null for the parts that are not needed to show
             // it. The incomplete variant below is built in the same way.
             return std::make_shared<Gameplay::Location::UI::LocationCompletePopupViewModel>(
                 "story", nullptr, nullptr, std::vector<Gameplay::Location::LocationQuestInfo>{}, nullptr,
                 nullptr);
         })},
        {"LocationGeneralIncompletePopupView",
         Shows<Gameplay::Location::UI::LocationIncompletePopupView,
               Gameplay::Location::UI::LocationIncompletePopupViewModel>([] {
             return std::make_shared<Gameplay::Location::UI::LocationIncompletePopupViewModel>(
                 "story", nullptr, nullptr, std::vector<Gameplay::Location::LocationQuestInfo>{}, nullptr, "",
                 "", "");
         })},
        {"RestoreHealthPopupView", Shows<Gameplay::Location::UI::RestoreHealthPopupView,
                                         Gameplay::Location::UI::RestoreHealthPopupViewModel>([] {
             return std::make_shared<Gameplay::Location::UI::RestoreHealthPopupViewModel>(
                 true, false, false, true, "game/restart_level_text");
         })},
        {"UseMedicKitPopupView",
         Shows<Gameplay::Battle::UseMedicKitPopupView, Gameplay::Battle::UseMedicKitPopupViewModel>([] {
             return std::make_shared<Gameplay::Battle::UseMedicKitPopupViewModel>(2, nullptr, nullptr);
         })},
        {"ChatPhrasesPopupView",
         Shows<Gameplay::Battle::Chat::ChatPhrasesPopupView, Gameplay::Battle::Chat::ChatPhrasesPopupViewModel>([] {
             return std::make_shared<Gameplay::Battle::Chat::ChatPhrasesPopupViewModel>(
                 std::vector<Gameplay::Battle::Chat::ChatPhrasesPopupViewModel::PhrasePtr>{}, nullptr);
         })},
        {"DamageUI", ShowsElement<Gameplay::Battle::UI::DamageUI>, Group::Game},
        {"NewBattleUI", ShowsElement<Gameplay::NewBattle::View::UI::NewBattleUI>, Group::Game},
        {"BattleStartPopupView",
         Shows<BattlePopups::BattleStartPopupView, BattlePopups::BattleStartPopupViewModel>([] {
             // Both sides of the fight are empty lists, so the popup has to cope with no
             // characters at all.
             return std::make_shared<BattlePopups::BattleStartPopupViewModel>(
                 std::vector<std::shared_ptr<Gameplay::Battle::IBattleCharacterStats>>{},
                 std::vector<std::shared_ptr<Gameplay::Battle::IBattleCharacterStats>>{});
         })},
        {"NewBattleFinishPopupView",
         Shows<BattlePopups::NewBattleFinishPopupView, BattlePopups::NewBattleFinishPopupViewModel>([] {
             return std::make_shared<BattlePopups::NewBattleFinishPopupViewModel>(
                 BattlePopups::BattleResultType::Win, nullptr);
         })},
        {"BattleSkillTutorialPopupView",
         Shows<BattlePopups::BattleSkillTutorialPopupView, BattlePopups::BattleSkillTutorialPopupViewModel>(
             [] { return std::make_shared<BattlePopups::BattleSkillTutorialPopupViewModel>(); })},
        {"SplashEndWin", Shows<BattlePopups::SplashWinPopupView, BattlePopups::SplashWinPopupViewModel>([] {
             return std::make_shared<BattlePopups::SplashWinPopupViewModel>(
                 nullptr, nullptr, std::vector<Gameplay::Items::InventoryItemPair>{}, false, nullptr);
         })},
        {"SplashEndLose",
         Shows<BattlePopups::SplashLosePopupView, BattlePopups::SplashLosePopupViewModel>([&] {
             // Captures by reference for the shared splash service; the win splash above needs
             // nothing from outside and captures nothing. The PvP lose row further down repeats
             // this model under its own id.
             return std::make_shared<BattlePopups::SplashLosePopupViewModel>(nullptr, nullptr, splashes,
                                                                             false, false);
         })},
        {"PvpNewBattleUI", ShowsElement<BattlePopups::PvpNewBattleUI>, Group::Game},
        {"DungeonWindow", Shows<DungeonUI::DungeonPopupView, DungeonUI::DungeonPopupViewModel>([&] {
             return std::make_shared<DungeonUI::DungeonPopupViewModel>(dungeonWindow);
         })},
        {"DungeonDestinationPopupView",
         Shows<DungeonUI::DungeonDestinationPopupView, DungeonUI::DungeonDestinationPopupViewModel>([&] {
             // Index 1 is the second station, read from the service at the moment of opening. at()
             // throws when there are fewer than two, and the loop reports that as a failure of
             // this row.
             return std::make_shared<DungeonUI::DungeonDestinationPopupViewModel>(
                 dungeonWindow.service->Stations().at(1), dungeonWindow.service, dungeonWindow.environment,
                 nullptr);
         })},
        {"DungeonCompletedPopupView",
         Shows<DungeonUI::DungeonCompletedPopupView, DungeonUI::DungeonCompletedPopupViewModel>([&] {
             // The scenario is read from the same service, so the popup tells of the dungeon the
             // window shows. The list of completed stations is one id long.
             return std::make_shared<DungeonUI::DungeonCompletedPopupViewModel>(
                 nullptr, std::vector<Gameplay::Items::InventoryItemPair>{}, false,
                 dungeonWindow.service->CurrentScenario(), std::vector<std::string>{"st_hall"},
                 dungeonWindow.environment);
         })},
        {"DungeonsNewBattleUI", ShowsElement<Gameplay::NewBattle::View::UI::DungeonsNewBattleUI>, Group::Game},
        {"DungeonSplashEndWin", Shows<BattlePopups::SplashWinPopupView, BattlePopups::SplashWinPopupViewModel>([] {
             return std::make_shared<BattlePopups::SplashWinPopupViewModel>(
                 nullptr, nullptr, std::vector<Gameplay::Items::InventoryItemPair>{}, false, nullptr);
         })},
        {"DungeonSplashEndLose",
         Shows<DungeonUI::DungeonSplashLosePopupView, DungeonUI::DungeonSplashLosePopupViewModel>(
             [] { return std::make_shared<DungeonUI::DungeonSplashLosePopupViewModel>(nullptr, nullptr, false); })},
        {"PvPSplashEndWin", Shows<Gameplay::Online::UI::SplashWinOnlinePopupView,
                                  Gameplay::Online::UI::SplashWinOnlinePopupViewModel>([&] {
             return std::make_shared<Gameplay::Online::UI::SplashWinOnlinePopupViewModel>(
                 nullptr, nullptr, std::vector<Gameplay::Items::InventoryItemPair>{}, false, nullptr,
                 splashes);
         })},
        {"PvPSplashEndLose",
         Shows<BattlePopups::SplashLosePopupView, BattlePopups::SplashLosePopupViewModel>([&] {
             return std::make_shared<BattlePopups::SplashLosePopupViewModel>(nullptr, nullptr, splashes,
                                                                             false, false);
         })},
        {"BuildingPanel", ShowsElement<Lair::BuildingButtonPanel>, Group::Game},
        {"LairPopupView", Shows<Lair::LairPopupView, Lair::LairPopupViewModel>([&] {
             return std::make_shared<Lair::LairPopupViewModel>(facilities, lair.location);
         })},
        {"LairZonePopupView", Shows<Lair::LairZonePopupView, Lair::LairZonePopupViewModel>([&] {
             return std::make_shared<Lair::LairZonePopupViewModel>(facilities, facility.Zone());
         })},
        {"LairFacilityPopupView", Shows<Lair::LairFacilityPopupView, Lair::LairFacilityPopupViewModel>([&] {
             return std::make_shared<Lair::LairFacilityPopupViewModel>(facilities, facility);
         })},
        {"LairFacilityUpgradedPopupView",
         Shows<Lair::LairFacilityUpgradedPopupView, Lair::LairFacilityUpgradedPopupViewModel>([&] {
             // Takes the first entry of the facility's levels and dereferences it, so the altar
             // must have at least one level.
             return std::make_shared<Lair::LairFacilityUpgradedPopupViewModel>(
                 facility, *facility.Levels()[0], nullptr);
         })},
        {"LairZoneUpgradedPopupView",
         Shows<Lair::LairZoneUpgradedPopupView, Lair::LairZoneUpgradedPopupViewModel>([&] {
             return std::make_shared<Lair::LairZoneUpgradedPopupViewModel>(facility.Zone(), nullptr);
         })},
        {"LairUpgradedPopupView", Shows<Lair::LairUpgradedPopupView, Lair::LairUpgradedPopupViewModel>([&] {
             return std::make_shared<Lair::LairUpgradedPopupViewModel>(lair.location, nullptr);
         })},
        {"MapDestinationWindow",
         Shows<MapUI::MapDestinationPopupView, MapUI::MapDestinationPopupViewModel>([] {
             // The destination and its environment are local to this row: no other row uses them,
             // and the model receives both as shared pointers.
             auto destination = std::make_shared<GameplayTests::MapDestinationDouble>("location1");
             destination->icon.clear();
             destination->drawSects = true;
             // Full information is switched off while its purchase is possible, so the window
             // opens in the state where it has an offer to make and not in the one where all
             // details are shown.
             destination->fullInfoAvailable = false;
             destination->purchaseFullInfoAvailable = true;
             auto env = std::make_shared<GameplayTests::MapDestinationPopupEnvironmentDouble>();
             using Kind = Gameplay::Configuration::Actors::ActorConfigType;
             using Gameplay::Lobby::Map::MapItem;
             // Two enemies, the hunter with false and the boss with true, so both kinds of map
             // item are drawn in one opening.
             env->actors[Kind::Enemy] = {
                 std::make_shared<MapItem>(GameplayTests::ItemConfig("hunter"), false),
                 std::make_shared<MapItem>(GameplayTests::ItemConfig("boss"), true)};
             Gameplay::Location::LocationQuestInfo quest;
             quest.ID = "quest1";
             // The chain sets all three flags to true from right to left. The environment gets a
             // copy of the quest in the next step, so the flags have to be set before it.
             quest.IsVisible = quest.IsQuest = quest.IsMain = true;
             env->quests = {quest};
             return std::make_shared<MapUI::MapDestinationPopupViewModel>(destination, env);
         })},
        {"PowerPopupView", Shows<PowerUI::PowerPopupView, PowerUI::PowerPopupViewModel>([&] {
             return std::make_shared<PowerUI::PowerPopupViewModel>(
                 power, std::make_shared<Gameplay::Player::PlayerInfo>(), nullptr, nullptr);
         })},
        {"SkillRequiredPopupView",
         Shows<SkillUI::SkillRequiredPopupView, SkillUI::SkillRequiredPopupViewModel>([] {
             return std::make_shared<SkillUI::SkillRequiredPopupViewModel>(nullptr, false, nullptr, nullptr);
         })},
        {"SkillRewardPopupView", Shows<SkillUI::SkillRewardPopupView, SkillUI::SkillRewardPopupViewModel>([] {
             return std::make_shared<SkillUI::SkillRewardPopupViewModel>(nullptr, nullptr);
         })},
        {"SkillsFAQPopupView", Shows<SkillUI::SkillsFAQPopupView, SkillUI::SkillsFAQPopupViewModel>(
                                   [] { return std::make_shared<SkillUI::SkillsFAQPopupViewModel>(); })},
        {"SkillInfoPopupView", Shows<SkillUI::SkillInfoPopupView, SkillUI::SkillInfoPopupViewModel>([] {
             // A skill made from a bare config with an id and a level. No static data stands
             // behind it, so drawing it logs that the look of fang:1 is missing, which the test
             // expects.
             GameShared::Config::SkillConfig config;
             config.StaticId = "fang";
             config.Level = 1;
             auto entry = std::make_shared<Gameplay::Battle::Skills::SkillCountPair>(
                 std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
                     std::make_shared<GameShared::Static::Core::SkillStatic>(config)),
                 1);
             return std::make_shared<SkillUI::SkillInfoPopupViewModel>(
                 entry, true, std::make_shared<SkillsTest::SkillsManagerDoubleBase>(),
                 std::make_shared<Gameplay::Player::PlayerInfo>());
         })},
        {"SkillsDatabasePopupView",
         Shows<SkillUI::SkillsDatabasePopupView, SkillUI::SkillsDatabasePopupViewModel>([] {
             GameShared::Static::Statics statics;
             // Initialised from a default configuration root, so the database has no skills to
             // list.
             statics.Initialize(GameShared::Config::SharedConfigRoot{});
             return std::make_shared<SkillUI::SkillsDatabasePopupViewModel>(statics);
         })},
        {"SkillsMergePopupView", Shows<SkillUI::SkillsMergePopupView, SkillUI::SkillsMergePopupViewModel>([] {
             // Makes the same skill at a given level. The merge popup gets level 1 and level 2 of
             // fang, so the look of fang:2 turns up in the expected errors beside that of fang:1.
             const auto skill = [](std::int32_t level) {
                 GameShared::Config::SkillConfig config;
                 config.StaticId = "fang";
                 config.Level = level;
                 return std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
                     std::make_shared<GameShared::Static::Core::SkillStatic>(config));
             };
             return std::make_shared<SkillUI::SkillsMergePopupViewModel>(
                 skill(1), skill(2), std::make_shared<SkillsTest::SkillsManagerDoubleBase>(),
                 std::make_shared<Gameplay::Player::PlayerInfo>());
         })},
        {"SelectStrategyPopupView",
         Shows<StrategyUI::SelectStrategyPopupView, StrategyUI::SelectStrategyPopupViewModel>([] {
             return std::make_shared<StrategyUI::SelectStrategyPopupViewModel>(
                 GameShared::Config::DeckType::Pve, nullptr,
                 std::make_shared<SkillsTest::SkillsManagerDoubleBase>());
         })},
        {"SkillsPopupView", Shows<StrategyUI::SkillsPopupView, StrategyUI::SkillsPopupViewModel>([] {
             auto config = std::make_shared<Gameplay::Battle::Skills::SkillsModuleConfig>();
             // One deck type with default values. The strategies row below needs two, because it
             // tells PvE and PvP apart.
             config->skillsDeckTypes.push_back({});
             return std::make_shared<StrategyUI::SkillsPopupViewModel>(
                 GameShared::Config::DeckType::Pve, std::make_shared<SkillsTest::SkillsManagerDoubleBase>(),
                 std::make_shared<NoTutorials>(), config);
         })},
        {"StrategiesPopupView",
         Shows<StrategyUI::StrategiesPopupView, StrategyUI::StrategiesPopupViewModel>([] {
             auto config = std::make_shared<Gameplay::Battle::Skills::SkillsModuleConfig>();
             // resize gives two default entries and the next step makes the second one PvP. The
             // first keeps the default deck type.
             config->skillsDeckTypes.resize(2);
             config->skillsDeckTypes[1].DeckType = GameShared::Config::DeckType::Pvp;
             return std::make_shared<StrategyUI::StrategiesPopupViewModel>(
                 StrategyUI::StrategyType::PvE, std::make_shared<SkillsTest::SkillsManagerDoubleBase>(),
                 std::make_shared<NoTutorials>(), config);
         })},
        // The info page first: the profile popup then shows that same screen as its tab.
        {"RivuruvInfoPopupView",
         Shows<ProfileUI::RivuruvInfoPopupView, ProfileUI::RivuruvInfoPopupViewModel>([&] {
             // Takes its three parts from the profile context that the profile popup uses too, so
             // both screens work against the same doubles.
             return std::make_shared<ProfileUI::RivuruvInfoPopupViewModel>(
                 otherVampire, Gameplay::Lobby::Profile::RivuruvInteractionsActionType::StartPvp, nullptr, "",
                 ProfileUI::RivuruvInfoPopupViewModel::Parts{profileContext.interactions,
                                                             profileContext.pages, profileContext.unions});
         })},
        {"RivuruvProfilePopupView",
         Shows<ProfileUI::RivuruvProfilePopupView, ProfileUI::RivuruvProfilePopupViewModel>([&] {
             return std::make_shared<ProfileUI::RivuruvProfilePopupViewModel>(
                 profileContext, otherVampire,
                 Gameplay::Lobby::Profile::RivuruvInteractionsActionType::StartPvp, "", nullptr,
                 Gameplay::Lobby::Profile::OnlineStatus::Online);
         })},
        {"ProfilePopupView", Shows<ProfileUI::ProfilePopupView, ProfileUI::ProfilePopupViewModel>([&] {
             return std::make_shared<ProfileUI::ProfilePopupViewModel>(ownProfile, nullptr);
         })},
        {"RivuruvStatisticsPopupView",
         Shows<ProfileUI::RivuruvStatisticsPopupView, ProfileUI::RivuruvStatisticsPopupViewModel>([&] {
             return std::make_shared<ProfileUI::RivuruvStatisticsPopupViewModel>(otherVampire,
                                                                                 profileContext.pages);
         })},
        {"RivuruvEquipmentPopupView",
         Shows<ProfileUI::RivuruvEquipmentPopupView, ProfileUI::RivuruvEquipmentPopupViewModel>([&] {
             return std::make_shared<ProfileUI::RivuruvEquipmentPopupViewModel>(player, profileContext.pages,
                                                                                nullptr);
         })},
        {"PlayerProgressFAQPopupView",
         Shows<ProfileUI::PlayerProgressFAQPopupView, ProfileUI::PlayerProgressFAQPopupViewModel>(
             [] { return std::make_shared<ProfileUI::PlayerProgressFAQPopupViewModel>(); })},
        {"BloodlineClanExplorationPopupView",
         Shows<ProfileUI::Exploration::BloodlineClanExplorationPopupView,
               ProfileUI::Exploration::BloodlineClanExplorationPopupViewModel>([&] {
             // The first clan of the list is the selected one. The callback ignores its argument,
             // and as a generic lambda it accepts whatever type the popup passes.
             return std::make_shared<ProfileUI::Exploration::BloodlineClanExplorationPopupViewModel>(
                 catalogue->AvailableClans(), catalogue->AvailableClans().front(), [](auto) {});
         })},
        {"BloodlineSectExplorationPopupView",
         Shows<ProfileUI::Exploration::BloodlineSectExplorationPopupView,
               ProfileUI::Exploration::BloodlineSectExplorationPopupViewModel>([&] {
             return std::make_shared<ProfileUI::Exploration::BloodlineSectExplorationPopupViewModel>(
                 catalogue->AvailableSects(), catalogue->AvailableSects().front());
         })},
        {"ClanInfoPopupView", Shows<Gameplay::Customization::UI::ClanInfoPopupView,
                                    Gameplay::Customization::UI::ClanInfoPopupViewModel>([&] {
             return std::make_shared<Gameplay::Customization::UI::ClanInfoPopupViewModel>(
                 catalogue->AvailableClans().front(), nullptr);
         })},
        {"BodyCustomizationPopupView", Shows<CustomizationUI::BodyCustomizationPopupView,
                                             CustomizationUI::CustomizationPopupViewModel>([&] {
             // The three editors get the same arguments, the look of the shared player and the one
             // category. What differs is the id, and for the first also the view class: clothes
             // and sect attachments are both ClothesCustomizationPopupView.
             return std::make_shared<CustomizationUI::CustomizationPopupViewModel>(
                 player->TryCustomizationInfo(), bodyCategory, true, nullptr, nullptr, nullptr, false,
                 customizationScreens);
         })},
        {"ClothesCustomizationPopupView", Shows<CustomizationUI::ClothesCustomizationPopupView,
                                                CustomizationUI::CustomizationPopupViewModel>([&] {
             return std::make_shared<CustomizationUI::CustomizationPopupViewModel>(
                 player->TryCustomizationInfo(), bodyCategory, true, nullptr, nullptr, nullptr, false,
                 customizationScreens);
         })},
        {"SectAttachmentsCustomizationPopupView", Shows<CustomizationUI::ClothesCustomizationPopupView,
                                                        CustomizationUI::CustomizationPopupViewModel>([&] {
             return std::make_shared<CustomizationUI::CustomizationPopupViewModel>(
                 player->TryCustomizationInfo(), bodyCategory, true, nullptr, nullptr, nullptr, false,
                 customizationScreens);
         })},
        {"SectSelectPopupView",
         Shows<CustomizationUI::SectSelectPopupView, CustomizationUI::SectSelectPopupViewModel>([&] {
             return std::make_shared<CustomizationUI::SectSelectPopupViewModel>(player->TryCustomizationInfo(),
                                                                               nullptr, nullptr, customizationScreens);
         })},
        {"SectInfoPopupView", Shows<CustomizationUI::SectInfoPopupView, CustomizationUI::SectInfoPopupViewModel>([&] {
             // A default sect config is enough to open the page; none of its fields is filled in.
             return std::make_shared<CustomizationUI::SectInfoPopupViewModel>(
                 std::make_shared<Gameplay::Customization::SectConfig>());
         })},
        {"SectSelectionCompletePopupView", Shows<CustomizationUI::SectSelectionCompletePopupView,
                                                 CustomizationUI::SectSelectionCompletePopupViewModel>([&] {
             return std::make_shared<CustomizationUI::SectSelectionCompletePopupViewModel>(
                 std::make_shared<Gameplay::Customization::SectConfig>(), player->TryCustomizationInfo(), nullptr,
                 nullptr, customizationScreens);
         })},
        {"ClanSelectionCompletePopupView", Shows<CustomizationUI::ClanSelectionCompletePopupView,
                                                 CustomizationUI::ClanSelectionCompletePopupViewModel>([&] {
             return std::make_shared<CustomizationUI::ClanSelectionCompletePopupViewModel>(
                 player->TryCustomizationInfo(), nullptr, customizationScreens);
         })},
        // The sect stage's window opens the sect screen.
        {"CharacterCreationSectWindow", windowOpening("SectSelectPopupView")},
        // The clan stage's window opens its first panel's popup, the name entry.
        {"CharacterCreationClanWindow", windowOpening("NameEnterPopupView")},
        {"ClanSelectPopupView", Shows<CreationUI::ClanSelectPopupView, CreationUI::ClanSelectPopupViewModel>([&] {
             // The look comes from the call recorder, so the popup and the recorder speak of the
             // same character. The name entry and the created popup take it from there too.
             return std::make_shared<CreationUI::ClanSelectPopupViewModel>(creationCalls->look, nullptr,
                                                                           creationCalls, nullptr, nullptr);
         })},
        {"NameEnterPopupView", Shows<CreationUI::NameEnterPopupView, CreationUI::NameEnterPopupViewModel>([&] {
             return std::make_shared<CreationUI::NameEnterPopupViewModel>(creationCalls->look, creationCalls,
                                                                          nullptr, nullptr);
         })},
        {"CharacterCreatedPopupView",
         Shows<CreationUI::CharacterCreatedPopupView, CreationUI::CharacterCreatedPopupViewModel>([&] {
             return std::make_shared<CreationUI::CharacterCreatedPopupViewModel>(
                 creationCalls->look, Gameplay::Customization::CustomizationStage::Clan, creationCalls, nullptr,
                 nullptr);
         })},
        // The weapon and body stages open the reveal; re-customization opens the body editor.
        {"CharacterCreationWeaponWindow", windowOpening("CustomizationUpgradedPopupView")},
        {"CharacterCreationBodyWindow", windowOpening("CustomizationUpgradedPopupView")},
        {"CharacterRecustomizationWindow", windowOpening("BodyCustomizationPopupView")},
        {"CustomizationUpgradedPopupView",
         Shows<CreationUI::CustomizationUpgradedPopupView, CreationUI::CustomizationUpgradedPopupViewModel>([&] {
             // The changed item is given as a list with one pair, slot weapon and item weapon_b.
             // The vector type is named for the same reason as in the word count row.
             return std::make_shared<CreationUI::CustomizationUpgradedPopupViewModel>(
                 creationCalls->look, Gameplay::Customization::CustomizationStage::Weapon,
                 std::vector<Gameplay::Customization::CustomizationData>{{"weapon", "weapon_b"}}, "weapon",
                 creationCalls, nullptr, nullptr);
         })},
        {"ReferralProgramPopup", Shows<Gameplay::Lobby::Referral::ReferralProgramPopupView,
                                       Gameplay::Lobby::Referral::ReferralProgramPopupViewModel>([&] {
             return std::make_shared<Gameplay::Lobby::Referral::ReferralProgramPopupViewModel>(
                 player, referrals, std::make_shared<TestSupport::RecordingScreenOperations>());
         })},
        {"ReferralProgramFAQPopup", Shows<Gameplay::Lobby::Referral::ReferralProgramFAQPopupView,
                                          Gameplay::Lobby::Referral::ReferralProgramFAQPopupViewModel>([] {
             return std::make_shared<Gameplay::Lobby::Referral::ReferralProgramFAQPopupViewModel>(50,
                                                                                                  nullptr);
         })},
        {"ZylRewardWalletPopupView",
         Shows<Gameplay::Wallet::UI::ZylRewardWalletPopupView, Gameplay::Wallet::UI::ZylRewardWalletPopupViewModel>(
             [&] {
                 return std::make_shared<Gameplay::Wallet::UI::ZylRewardWalletPopupViewModel>(
                     zylScreens, GameShared::Nft::Data::ZylReward::FirstLevel, std::nullopt, std::nullopt, 10.0f,
                     50, std::nullopt);
             })},
        {"ZylRewardMexcPopupView",
         Shows<Gameplay::Wallet::UI::ZylRewardMexcPopupView, Gameplay::Wallet::UI::ZylRewardMexcPopupViewModel>(
             [&] { return std::make_shared<Gameplay::Wallet::UI::ZylRewardMexcPopupViewModel>(zylScreens); })},
        {"ZylRewardMexcIdInputPopup", Shows<Gameplay::Wallet::UI::ZylRewardMexcIdInputPopupView,
                                            Gameplay::Wallet::UI::ZylRewardMexcIdInputPopupViewModel>([] {
             return std::make_shared<Gameplay::Wallet::UI::ZylRewardMexcIdInputPopupViewModel>("42", nullptr);
         })},
        {"ZylRewardMexcTutorialPopupView", Shows<Gameplay::Wallet::UI::ZylRewardMexcTutorialPopupView,
                                                 Gameplay::Wallet::UI::ZylRewardMexcTutorialPopupViewModel>([] {
             return std::make_shared<Gameplay::Wallet::UI::ZylRewardMexcTutorialPopupViewModel>();
         })},
        {"TokensVIPFAQPopupView",
         Shows<Gameplay::Wallet::UI::TokensVIPFAQPopupView, Gameplay::Wallet::UI::TokensVIPFAQPopupViewModel>(
             [] { return std::make_shared<Gameplay::Wallet::UI::TokensVIPFAQPopupViewModel>(100.0f, 250.0f); })},
        {"RivuruvPlayToEarnPopupView", Shows<Gameplay::Lobby::PlayToEarn::RivuruvPlayToEarnPopupView, Gameplay::Lobby::PlayToEarn::RivuruvPlayToEarnPopupViewModel>([&] {
             return std::make_shared<Gameplay::Lobby::PlayToEarn::RivuruvPlayToEarnPopupViewModel>(playToEarn, zylScreens, nullptr);
         })},
        {"RivuruvWalletPopupView", Shows<Gameplay::Lobby::PlayToEarn::RivuruvWalletPopupView, Gameplay::Lobby::PlayToEarn::RivuruvWalletPopupViewModel>([&] {
             // Wallet, NFT and earn popups take EarnInfo, others take the play-to-earn object
             // itself. As the first was built on the second, both kinds show the same data.
             return std::make_shared<Gameplay::Lobby::PlayToEarn::RivuruvWalletPopupViewModel>(earnInfo, nullptr);
         })},
        {"RivuruvWalletFAQPopupView", Shows<Gameplay::Lobby::PlayToEarn::RivuruvWalletFAQPopupView, Gameplay::Lobby::PlayToEarn::RivuruvWalletFAQPopupViewModel>([] {
             return std::make_shared<Gameplay::Lobby::PlayToEarn::RivuruvWalletFAQPopupViewModel>(100.0f, 250.0f, nullptr);
         })},
        {"RivuruvWalletQRPopupView", Shows<Gameplay::Lobby::PlayToEarn::RivuruvWalletQRPopupView, Gameplay::Lobby::PlayToEarn::RivuruvWalletQRPopupViewModel>([&] {
             return std::make_shared<Gameplay::Lobby::PlayToEarn::RivuruvWalletQRPopupViewModel>(playToEarn, nullptr);
         })},
        {"RivuruvNftPopupView", Shows<Gameplay::Lobby::PlayToEarn::RivuruvNftPopupView, Gameplay::Lobby::PlayToEarn::RivuruvNftPopupViewModel>([&] {
             return std::make_shared<Gameplay::Lobby::PlayToEarn::RivuruvNftPopupViewModel>(earnInfo, nullptr);
         })},
        {"RivuruvNftEarnCreatedPopupView",
         Shows<Gameplay::Lobby::PlayToEarn::RivuruvNftEarnCreatedPopupView, Gameplay::Lobby::PlayToEarn::RivuruvNftEarnCreatedPopupViewModel>([&] {
             return std::make_shared<Gameplay::Lobby::PlayToEarn::RivuruvNftEarnCreatedPopupViewModel>(earnInfo, nullptr);
         })},
        {"RivuruvNftEarnGuestPopupView",
         Shows<Gameplay::Lobby::PlayToEarn::RivuruvNftEarnGuestPopupView, Gameplay::Lobby::PlayToEarn::RivuruvNftEarnGuestPopupViewModel>([&] {
             return std::make_shared<Gameplay::Lobby::PlayToEarn::RivuruvNftEarnGuestPopupViewModel>(earnInfo, nullptr);
         })},
        {"RivuruvRewardsPopupView", Shows<Gameplay::Lobby::PlayToEarn::RivuruvRewardsPopupView, Gameplay::Lobby::PlayToEarn::RivuruvRewardsPopupViewModel>([&] {
             return std::make_shared<Gameplay::Lobby::PlayToEarn::RivuruvRewardsPopupViewModel>(playToEarn, nullptr);
         })},
        {"RivuruvNftCharacterPopupView",
         Shows<Gameplay::Lobby::PlayToEarn::RivuruvNftCharacterPopupView,
               Gameplay::Lobby::PlayToEarn::RivuruvNftCharacterPopupViewModel>([&] {
             return std::make_shared<Gameplay::Lobby::PlayToEarn::RivuruvNftCharacterPopupViewModel>(earnInfo,
                                                                                                     nullptr);
         })},
        {"ClaimNftPopupView", Shows<DialogPopupView, DialogPopupViewModel>([] {
             // The arguments of StartDialog with the two flags at the end given explicitly, which
             // is why this row does not use that helper.
             return std::make_shared<DialogPopupViewModel>("", "", nullptr, nullptr, "", nullptr, "", true, false);
         })},
        {"RivuruvLeaderboardPopupView",
         Shows<LeaderboardUI::RivuruvLeaderboardPopupView, LeaderboardUI::RivuruvLeaderboardPopupViewModel>(
             [&] {
                 // The same context that the profile's leaderboard tab uses, so the popup and the
                 // tab read one leaderboards manager.
                 return std::make_shared<LeaderboardUI::RivuruvLeaderboardPopupViewModel>(leaderboardScreens);
             })},
        {"RivuruvLeaderboardRewardsPopupView",
         Shows<LeaderboardUI::RivuruvLeaderboardRewardsPopupView,
               LeaderboardUI::RivuruvLeaderboardRewardsPopupViewModel>([&] {
             return std::make_shared<LeaderboardUI::RivuruvLeaderboardRewardsPopupViewModel>(weeklyHunt,
                                                                                             nullptr);
         })},
        {"RivuruvLeaderboardFaqPopupView", Shows<LeaderboardUI::RivuruvLeaderboardFaqPopupView,
                                                 LeaderboardUI::RivuruvLeaderboardFaqPopupViewModel>([] {
             return std::make_shared<LeaderboardUI::RivuruvLeaderboardFaqPopupViewModel>(nullptr);
         })},
        {"BoosterOpeningPopupView",
         Shows<SkillUI::BoosterOpeningPopupView, SkillUI::BoosterOpeningPopupViewModel>([] {
             // An empty pack: the opening has no skill to reveal, and the popup must still stay
             // visible for the frames the loop waits.
             return std::make_shared<SkillUI::BoosterOpeningPopupViewModel>(std::vector<SkillUI::SkillPtr>{},
                                                                            nullptr);
         })},
        {"PhrasesBookOpeningPopupView",
         Shows<SkillUI::PhrasesBookOpeningPopupView, SkillUI::PhrasesBookOpeningPopupViewModel>([] {
             return std::make_shared<SkillUI::PhrasesBookOpeningPopupViewModel>(
                 std::vector<SkillUI::PhrasesBookOpeningPopupViewModel::PhrasePtr>{});
         })},
        {"BoosterFAQPopupView", Shows<SkillUI::BoosterFAQPopupView, SkillUI::BoosterFAQPopupViewModel>(
                                    [] { return std::make_shared<SkillUI::BoosterFAQPopupViewModel>(); })},
        {"PhrasesBookFAQPopupView",
         Shows<SkillUI::PhrasesBookFAQPopupView, SkillUI::PhrasesBookFAQPopupViewModel>(
             [] { return std::make_shared<SkillUI::PhrasesBookFAQPopupViewModel>(); })},
        {"LocationDialoguePopup", Shows<Gameplay::Location::Dialog::LocationDialogPopupView,
                                        Gameplay::Location::Dialog::LocationDialogPopupViewModel>([] {
             // A dialog of a single speech. Speech returns a reference to it, which First then
             // names as the start, and the model comes from the dialog itself when it is opened.
             DialogPopupTests::SmallDialog dialog;
             auto& hello = dialog.Speech("hello");
             dialog.First(hello);
             return dialog.Open();
         })},
        // The arena entry popup, the PvP history and its explanation popup.
        {"PvPDestinationPopupView", Shows<Gameplay::Online::UI::PvPDestinationPopupView,
                                          Gameplay::Online::UI::PvPDestinationPopupViewModel>([] {
             return std::make_shared<Gameplay::Online::UI::PvPDestinationPopupViewModel>(
                 nullptr, nullptr, [] { return false; }, 200, 5,
                 std::make_shared<OnlinePopupsTests::PopupsEnvironmentDouble>());
         })},
        {"PvpHistoryPopupView",
         Shows<Gameplay::Online::UI::PvpHistoryPopupView, Gameplay::Online::UI::PvpHistoryPopupViewModel>([] {
             // Three empty lists, so the history opens with no entry to draw.
             return std::make_shared<Gameplay::Online::UI::PvpHistoryPopupViewModel>(
                 std::vector<Gameplay::Online::PvpHistoryResult>{},
                 std::vector<Gameplay::Online::PvpHistoryResult>{},
                 std::vector<Gameplay::Online::PvpHistoryStateInfo>{},
                 std::make_shared<OnlinePopupsTests::PopupsEnvironmentDouble>());
         })},
        {"PvpHistoryFAQPopupView", Shows<Gameplay::Online::UI::PvpHistoryFAQPopupView,
                                         Gameplay::Online::UI::PvpHistoryFAQPopupViewModel>([] {
             return std::make_shared<Gameplay::Online::UI::PvpHistoryFAQPopupViewModel>();
         })},
        {"UnionPopupView", Shows<UnionsUI::UnionPopupView, UnionsUI::UnionPopupViewModel>([&] {
             // The context holds the union manager as a raw pointer; the shared pointer at the top
             // of the test stays the owner.
             return std::make_shared<UnionsUI::UnionPopupViewModel>(
                 UnionsUI::UnionScreensContext{noUnions.get(), std::make_shared<UnionsTests::UnionsEnvironmentDouble>(),
                                               std::make_shared<OnlinePopupsTests::PopupsEnvironmentDouble>()},
                 0);
         })},
        {"UnionFAQPopupView", Shows<UnionsUI::UnionFAQPopupView, UnionsUI::UnionFAQPopupViewModel>(
                                  [] { return std::make_shared<UnionsUI::UnionFAQPopupViewModel>(); })},
        {"ShareBloodDialogPopupView",
         Shows<UnionsUI::UnionsBloodDialogPopupView, UnionsUI::UnionsBloodDialogPopupViewModel>(
             [&] { return std::make_shared<UnionsUI::UnionsBloodDialogPopupViewModel>(*noUnions, 30); })},
        {"ReceiveBloodDialogPopupView",
         Shows<UnionsUI::UnionsBloodDialogPopupView, UnionsUI::UnionsBloodDialogPopupViewModel>(
             [&] { return std::make_shared<UnionsUI::UnionsBloodDialogPopupViewModel>(*noUnions, 12); })},
        {"PowerUpgradedPopupView",
         Shows<PowerUI::PowerUpgradedPopupView, PowerUI::PowerUpgradedPopupViewModel>([] {
             return std::make_shared<PowerUI::PowerUpgradedPopupViewModel>(nullptr, nullptr, nullptr);
         })},
        {"EquipmentPopupView",
         Shows<EquipmentUI::EquipmentPopupView, EquipmentUI::EquipmentPopupViewModel>(
             [&] { return std::make_shared<EquipmentUI::EquipmentPopupViewModel>("", noEquipment); })},
        {"EquipmentInfoPopupView",
         Shows<EquipmentUI::EquipmentInfoPopupView, EquipmentUI::EquipmentInfoPopupViewModel>([&] {
             // No equipment at all instead of an empty piece: the popup has to open on null. The
             // upgrade popup further down is opened in the same way.
             return std::make_shared<EquipmentUI::EquipmentInfoPopupViewModel>(nullptr, false, noEquipment);
         })},
        {"EquipmentDatabasePopupView",
         Shows<EquipmentUI::EquipmentDatabasePopupView, EquipmentUI::EquipmentDatabasePopupViewModel>([] {
             return std::make_shared<EquipmentUI::EquipmentDatabasePopupViewModel>(
                 std::vector<std::shared_ptr<Gameplay::Equipment::EquipmentData>>{});
         })},
        {"EquipmentUpgradePopupView",
         Shows<EquipmentUI::EquipmentUpgradePopupView, EquipmentUI::EquipmentUpgradePopupViewModel>([&] {
             return std::make_shared<EquipmentUI::EquipmentUpgradePopupViewModel>(
                 nullptr, noEquipment, std::make_shared<Gameplay::Player::PlayerInfo>(), nullptr, nullptr);
         })},
        {"EquipmentUpgradeFAQPopupView",
         Shows<EquipmentUI::EquipmentUpgradeFAQPopupView, EquipmentUI::EquipmentUpgradeFAQPopupViewModel>(
             [] { return std::make_shared<EquipmentUI::EquipmentUpgradeFAQPopupViewModel>(); })},
        {"EmotePopupView", Shows<EmoteUI::EmotePopupView, EmoteUI::EmotePopupViewModel>([] {
             return std::make_shared<EmoteUI::EmotePopupViewModel>(std::make_shared<NoEmotes>());
         })},
        {"MapWindow", Shows<MapUI::MapPopupView, MapUI::MapPopupViewModel>([] {
             return std::make_shared<MapUI::MapPopupViewModel>(
                 std::make_shared<MapUITests::ViewsEnvironmentDouble>());
         })},
        {"RateUsPopupView", Shows<Gameplay::Lobby::RateUs::RateUsPopupView, Gameplay::Lobby::RateUs::RateUsPopupViewModel>(
                                [] { return std::make_shared<Gameplay::Lobby::RateUs::RateUsPopupViewModel>(1, 5, nullptr, nullptr); })},
        {"SettingsWindow",
         [&](UIManager& ui, const std::string& id) -> UIElement* {
             // This window takes no view model. It is made by the screen manager, given its parts
             // and shown after that, in this order, so it never appears without its settings.
             auto* window = ui.GetUiElement<Gameplay::Lobby::Settings::SettingsPopupWindow>(id, true);
             window->Initialize({settings, std::make_shared<SettingsTests::SettingsEnvironmentDouble>(),
                                 std::make_shared<SettingsTests::AuthenticationDouble>()});
             window->Show();
             return window;
         }},
        {"LogoutDialogPopupView", Shows<DialogPopupView, DialogPopupViewModel>(StartDialog)},
        {"DeleteAccountDialogPopupView", Shows<DialogPopupView, DialogPopupViewModel>(StartDialog)},
        {"MailPopupView",
         Shows<Gameplay::Mail::UI::MailPopupView, Gameplay::Mail::UI::MailPopupViewModel>([&] {
             // The mail server is passed twice over: the service already works on it, and the
             // popup gets it as its own environment.
             return std::make_shared<Gameplay::Mail::UI::MailPopupViewModel>(mail, mailConfig,
                                                                             mailServer);
         })},
        {"MailMessagePopupView",
         Shows<Gameplay::Mail::UI::MailMessagePopupView, Gameplay::Mail::UI::MailMessagePopupViewModel>(
             [&] {
                 // Letter number 1 in the reward category, wrapped in a message of its own. It
                 // does not come from the mailbox, which stays empty.
                 return std::make_shared<Gameplay::Mail::UI::MailMessagePopupViewModel>(
                     std::make_shared<Gameplay::Mail::MailMessage>(
                         MailTests::Letter(1, GameShared::Mail::Data::MailCategory::Reward)),
                     mail, mailServer);
             })},
        {"DailyCheckInPopupView", Shows<Gameplay::DailyCheckIn::UI::DailyCheckInPopupView,
                                        Gameplay::DailyCheckIn::UI::DailyCheckInPopupViewModel>([&] {
             return std::make_shared<Gameplay::DailyCheckIn::UI::DailyCheckInPopupViewModel>(checkIn,
                                                                                             nullptr);
         })},
        {"DailyRewardPopupView", Shows<Gameplay::DailyCheckIn::UI::DailyRewardPopupView,
                                       Gameplay::DailyCheckIn::UI::DailyRewardPopupViewModel>([&] {
             // Shows the first reward, 20 of checkin_gold, and passes the service it belongs to.
             return std::make_shared<Gameplay::DailyCheckIn::UI::DailyRewardPopupViewModel>(
                 checkIn->rewards[0], checkIn, nullptr);
         })},
        // The flying mini-game's screens, of states bound to no game.
        {"FlappyBatStartPopupView",
         Shows<FlappyUI::FlappyBatStartPopupView, FlappyUI::FlappyBatStartPopupViewModel>(
             [] { return std::make_shared<FlappyUI::FlappyBatStartPopupViewModel>(nullptr); })},
        {"FlappyBatGamePlayPopupView",
         Shows<FlappyUI::FlappyBatGamePlayPopupView, FlappyUI::FlappyBatGamePlayPopupViewModel>(
             [&] { return std::make_shared<FlappyUI::FlappyBatGamePlayPopupViewModel>(nullptr, *flappyPlay); })},
        {"FlappyBatGameOverPopupView",
         Shows<FlappyUI::FlappyBatGameOverPopupView, FlappyUI::FlappyBatGameOverPopupViewModel>(
             [&] { return std::make_shared<FlappyUI::FlappyBatGameOverPopupViewModel>(nullptr, *flappyOver); })},
        {"FlappyBatLeaderboardPopupView",
         Shows<FlappyUI::FlappyBatLeaderboardPopupView, FlappyUI::FlappyBatLeaderboardPopupViewModel>(
             [] { return std::make_shared<FlappyUI::FlappyBatLeaderboardPopupViewModel>(nullptr); })},
        {"StarterPackPopupView",
         Shows<ShopUI::StarterPackPopupView, ShopUI::StarterPackPopupViewModel>([] {
             return std::make_shared<ShopUI::StarterPackPopupViewModel>(
                 std::make_shared<Gameplay::Shop::Configs::StarterPackConfig>(), nullptr, nullptr);
         })},
        {"StarterPackPurchasedPopupView",
         Shows<ShopUI::StarterPackPurchasedPopupView, ShopUI::StarterPackPurchasedPopupViewModel>([] {
             return std::make_shared<ShopUI::StarterPackPurchasedPopupViewModel>(
                 std::make_shared<const Gameplay::Shop::Configs::StarterPackConfig>(), nullptr);
         })},
        {"OfferGiftPopupView", Shows<ShopUI::GiftPopupView, ShopUI::GiftPopupViewModel>([] {
             return std::make_shared<ShopUI::GiftPopupViewModel>(
                 nullptr,
                 std::make_shared<const GameShared::Static::Core::ClientGiftStatic>(
                     GameShared::Config::ClientGiftConfig{}),
                 nullptr);
         })},
        {"SubscriptionPurchasePopupView",
         Shows<ShopUI::SubscriptionPurchasePopupView, ShopUI::SubscriptionPurchasePopupViewModel>(
             VipOffer)},
        {"SubscriptionPurchaseShopPopupView",
         Shows<ShopUI::SubscriptionPurchasePopupView, ShopUI::SubscriptionPurchasePopupViewModel>(
             VipOffer)},
        {"LootboxPurchasePopupView",
         Shows<Lootboxes::LootboxPurchasePopupView, Lootboxes::LootboxPurchasePopupViewModel>([&] {
             return std::make_shared<Lootboxes::LootboxPurchasePopupViewModel>(
                 std::make_shared<Lootboxes::AppLootboxScreensEnvironment>(), Coffin(), "button", "window",
                 nullptr, true, nullptr);
         })},
        {"LootboxRewardPopupView",
         Shows<Lootboxes::LootboxRewardPopupView, Lootboxes::LootboxRewardPopupViewModel>([&] {
             // The coffin comes with one item, 25 gold. The type of the item list is named so that
             // the braces can build it inside make_shared.
             return std::make_shared<Lootboxes::LootboxRewardPopupViewModel>(
                 std::make_shared<Lootboxes::AppLootboxScreensEnvironment>(), Coffin(),
                 Lootboxes::ILootboxScreensEnvironment::LootboxItems{
                     std::make_shared<Gameplay::Shop::Configs::LootboxItem>("gold", 25)});
         })},
        {"InAppPurchasePopupView",
         Shows<ShopUI::InAppPurchasePopupView, ShopUI::InAppPurchasePopupViewModel>(InAppPurchase)},
        {"OfferPurchasePopupView",
         Shows<ShopUI::InAppPurchasePopupView, ShopUI::InAppPurchasePopupViewModel>(InAppPurchase)},
        {"BoosterOpenPopupView",
         Shows<ShopUI::InAppPurchasePopupView, ShopUI::InAppPurchasePopupViewModel>(InAppPurchase)},
        {"PhrasesBookOpenPopupView",
         Shows<ShopUI::InAppPurchasePopupView, ShopUI::InAppPurchasePopupViewModel>(InAppPurchase)},
        {"InAppPromoPopupView", Shows<ShopUI::InAppPromoPopupView, ShopUI::InAppPromoPopupViewModel>([] {
             return std::make_shared<ShopUI::InAppPromoPopupViewModel>(
                 std::make_shared<ShopUI::AppPurchasePopupsEnvironment>(),
                 std::make_shared<Gameplay::Shop::Promo::PromoProduct>(
                     std::make_shared<const Gameplay::Shop::Configs::PromoConfig>()),
                 "purchases/shop_promo_join");
         })},
        {"InAppPromoExchangePopupView",
         Shows<ShopUI::InAppPromoExchangePopupView, ShopUI::InAppPromoExchangePopupViewModel>([] {
             // The default exchange config is what leads to two expected errors: no reward entry
             // for 0, and the exception about the unknown kind 0 that the card's drawer catches.
             // The popup itself must stay open.
             return std::make_shared<ShopUI::InAppPromoExchangePopupViewModel>(
                 std::make_shared<ShopUI::AppPurchasePopupsEnvironment>(),
                 std::make_shared<Gameplay::Shop::Promo::PromoExchangeProduct>(
                     std::make_shared<const Gameplay::Shop::Configs::PromoExchangeConfig>()));
         })},
        {"ProductCardVipPopupView",
         Shows<ShopUI::ProductCardVipPopupView, ShopUI::ProductCardVipPopupViewModel>([] {
             return std::make_shared<ShopUI::ProductCardVipPopupViewModel>(
                 std::make_shared<ShopUI::AppPurchasePopupsEnvironment>(),
                 std::make_shared<const Gameplay::Shop::Configs::InAppProductConfig>());
         })},
        {"UseAmuletPopupView", Shows<ShopUI::UseAmuletPopupView, ShopUI::UseAmuletPopupViewModel>([] {
             return std::make_shared<ShopUI::UseAmuletPopupViewModel>(
                 std::make_shared<ShopUI::AppPurchasePopupsEnvironment>(),
                 std::make_shared<const Gameplay::Shop::Configs::InAppProductConfig>(), nullptr, nullptr);
         })},
        {"InAppShopPopupView", ShopWindow},
        {"RivuruvInventoryPopupView", ShopWindow},
    };
#if RV_DEVELOPER_COMMANDS
    // The developer screens are added at the end, so the rows above keep their order in both kinds
    // of build. The comparison with the factories then covers these ids too.
    cases.push_back(
        {"TestSendMailPopupView",
         Shows<Gameplay::Mail::UI::TestSendMailPopupView, Gameplay::Mail::UI::TestSendMailPopupViewModel>(
             [&] { return std::make_shared<Gameplay::Mail::UI::TestSendMailPopupViewModel>(mail); })});
    auto testBattleStatics = std::make_shared<GameShared::Static::Statics>();
    // Reads the two checked-in tables, skills first and enemies second, and lets the test battle's
    // own starter turn them into the configuration. The screen is thus opened on the data the test
    // battle really uses.
    testBattleStatics->Initialize(Gameplay::TestBattle::BattleAppStarter::ApplyLocalConfigs(
        ReadCheckedIn("assets/test_battle/skills.tsv"), ReadCheckedIn("assets/test_battle/enemies.tsv")));
    cases.push_back(
        {"TestBattleStartPopupView", Shows<Gameplay::TestBattle::TestBattleStartPopupView,
                                           Gameplay::TestBattle::TestBattleStartPopupViewModel>([&] {
             return std::make_shared<Gameplay::TestBattle::TestBattleStartPopupViewModel>(testBattleStatics,
                                                                                          nullptr);
         })});
    cases.push_back(
        {"TestBattleStatisticsPopupView", Shows<Gameplay::TestBattle::TestBattleStatisticsPopupView,
                                                Gameplay::TestBattle::TestBattleStatisticsPopupViewModel>([] {
             return std::make_shared<Gameplay::TestBattle::TestBattleStatisticsPopupViewModel>(3, 2);
         })});
    namespace Develop = Gameplay::Develop;
    cases.push_back({"DevLoadLevelPopupView",
                     Shows<Develop::DevLoadLevelPopupView, Develop::DevLoadLevelPopupViewModel>([] {
                         return std::make_shared<Develop::DevLoadLevelPopupViewModel>(
                             std::make_shared<DevelopTests::LoadLevelEnvironmentDouble>());
                     })});
    cases.push_back({"DevShowProductsPopupView",
                     Shows<Develop::DevShowProductsPopupView, Develop::DevShowProductsPopupViewModel>([] {
                         return std::make_shared<Develop::DevShowProductsPopupViewModel>(
                             std::make_shared<DevelopTests::ShowProductsEnvironmentDouble>());
                     })});
    namespace ScenarioUI = Gameplay::NewBattle::View::UI;
    cases.push_back(
        {"BattlePreparationPopupView",
         Shows<ScenarioUI::BattlePreparationPopupView, ScenarioUI::BattlePreparationPopupViewModel>([] {
             // No scenarios to choose from; the list type is given so that the empty braces need
             // no guessing.
             return std::make_shared<ScenarioUI::BattlePreparationPopupViewModel>(
                 std::vector<ScenarioUI::ScenarioPtr>{}, nullptr);
         })});
    cases.push_back(
        {"ConfigureCharacterPopupView",
         Shows<ScenarioUI::ConfigureCharacterPopupView, ScenarioUI::ConfigureCharacterPopupViewModel>([] {
             return std::make_shared<ScenarioUI::ConfigureCharacterPopupViewModel>(
                 "Player",
                 std::make_shared<const Gameplay::NewBattle::Data::BattleCharacterData>("Player", 10, 10, 0,
                                                                                        100, 0, 0, 0, ""),
                 Gameplay::NewBattle::Data::SkillDataList{}, Gameplay::NewBattle::Data::SkillDataList{},
                 nullptr);
         })});
    cases.push_back(
        {"TestBattleStrategyPopupView", Shows<Gameplay::TestBattle::TestBattleStrategyPopupView,
                                              Gameplay::TestBattle::TestBattleStrategyPopupViewModel>([] {
             return std::make_shared<Gameplay::TestBattle::TestBattleStrategyPopupViewModel>(
                 std::vector<Gameplay::TestBattle::SkillPtr>{},
                 Gameplay::TestBattle::TestBattleStartPopupViewModel::CreateDefaultStrategies(), 100, 100, 5,
                 std::vector<std::uint32_t>{0, 1, 2, 3, 4}, std::vector<std::uint32_t>{0, 1, 2, 3, 4},
                 nullptr);
         })});
    // The same view class as NewBattleUI on another prefab, and like it in the game area.
    cases.push_back({"TestBattleUI", ShowsElement<Gameplay::NewBattle::View::UI::NewBattleUI>, Group::Game});
    cases.push_back(
        {"DevOptionsPopupView",
         Shows<Gameplay::Develop::DevOptionsPopupView, Gameplay::Develop::DevOptionsPopupViewModel>([] {
             // None of the openers is set. The popup has to show without them, and no button is
             // pressed here.
             return std::make_shared<Gameplay::Develop::DevOptionsPopupViewModel>(
                 Gameplay::Develop::DevOptionsPopupViewModel::Openers{});
         })});
    cases.push_back(
        {"DevSkipProgressPopupView",
         Shows<Gameplay::Develop::DevSkipProgressPopupView, Gameplay::Develop::DevSkipProgressPopupViewModel>(
             [] {
                 return std::make_shared<Gameplay::Develop::DevSkipProgressPopupViewModel>(
                     std::make_shared<DevelopTests::SkipProgressRecorder>());
             })});
    cases.push_back(
        {"TestTextPopupView",
         Shows<Gameplay::Develop::TestTextPopupView, Gameplay::Develop::TestTextPopupViewModel>(
             [] { return std::make_shared<Gameplay::Develop::TestTextPopupViewModel>("text", nullptr); })});
    cases.push_back({"SkillDebugDataPopupView",
                     Shows<SkillUI::SkillDebugDataPopupView, SkillUI::SkillDebugDataPopupViewModel>([] {
                         // The last row that logs a missing look. Since it is also the last row of
                         // the table, its error line is appended at the end of the expected list.
                         GameShared::Config::SkillConfig config;
                         config.StaticId = "fang";
                         config.Level = 1;
                         return std::make_shared<SkillUI::SkillDebugDataPopupViewModel>(
                             std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
                                 std::make_shared<GameShared::Static::Core::SkillStatic>(config)),
                             std::make_shared<SkillsTest::SkillsManagerDoubleBase>());
                     })});
#endif
    // The QR reader stays open while its camera shows no code.
    UtilsTest::ScopedFakeWebCam camera;
    // One device called back with a single mode of 640 by 480 at 30. The reader needs a camera to
    // open, or it would have nothing to look through.
    camera->devices = {{"back", false, {{640, 480, 30}}}};
    // A frame of 2 by 2 pixels needs 2 * 2 = 4 colours, all of them white here. There is no code
    // in it, so the reader finds nothing and has no reason to close.
    camera->AddFrame({2, 2, std::vector<Engine::Color32>(4, Engine::Color32{255, 255, 255, 255})});
    // Granted before the loop starts, so that the reader finds the permission there when its row
    // opens.
    Engine::Permission::SetGranted(Engine::Permission::Camera, true);
    // The permission is static state of the engine and would be seen by later tests. The
    // destructor puts it back, also when a failed ASSERT ends the test early.
    struct PermissionReset {
        ~PermissionReset() { Engine::Permission::Reset(); }
    } permissionReset;

    // The table, the factories built in code and the shipped id tables name the same screens.
    std::set<std::string> tableIds;
    // Gathered into a set because the comparisons below should not depend on order: the table has
    // the order of opening, the other sources have their own.
    for (const Case& c : cases) tableIds.insert(c.id);
    const auto factories = UI::uGUIManager::ViewPrefabs::Ids();
    // Set equality works both ways: a factory without a row fails as well as a row without a
    // factory. It is an EXPECT, so the screens are still opened and a missing id does not hide
    // other failures.
    EXPECT_EQ(std::set<std::string>(factories.begin(), factories.end()), tableIds);
    // The same comparison for the ids in the shipped configuration. With both checks passed, the
    // three sources agree with each other too.
    EXPECT_EQ(shipped->UiElementIds(), tableIds);

    auto& references = shipped->ui->UIReferences();
    // Taken right before the first screen opens, so instances that exist already do not count. The
    // check after the loop uses just the difference.
    const std::size_t instancesBefore = Engine::Addressables::AddressableAssets::TrackedInstanceCount();
    // The screens are not closed between rows. Each one opens over all those before it, so the
    // loop also shows that they can live side by side in one manager.
    for (const Case& c : cases) {
        // Adds the id to the message of any failure in this pass; without it the checks below
        // would not tell which screen failed.
        SCOPED_TRACE(c.id);
        UIElement* view = nullptr;
        // An exception from a row stops the whole test here, because the lines below need the
        // view. The variable is declared outside the macro, as one declared inside it would not be
        // visible after it.
        ASSERT_NO_THROW(view = c.open(*shipped->ui, c.id));
        ASSERT_NE(view, nullptr);
        // Two frames give the screen time to run its own updates. One that closed itself or failed
        // in its first frames would no longer pass the visibility checks.
        Frames(2);
        EXPECT_TRUE(view->IsVisible());
        // Stricter than the element's own visibility: the object and all its parents have to be
        // active, so a screen placed under a hidden area fails here.
        EXPECT_TRUE(view->GetGameObject()->ActiveInHierarchy());
        // The object must carry the id itself. The location flow test relies on this when it
        // identifies panels by the names of their objects.
        EXPECT_EQ(view->GetGameObject()->Name(), c.id);
        EXPECT_EQ(view->UIGroup(), c.group);
        // Picks the root that belongs to the group. Whatever is not video, photo, game or main
        // falls to the popup canvas, so a group added later would land there until it gets a
        // branch of its own.
        auto* area = c.group == Group::Video   ? references._videoAreaCanvasRoot.Get()
                     : c.group == Group::Photo ? references._photoAreaRoot.Get()
                     : c.group == Group::Game  ? references._gameAreaElementsRoot.Get()
                     : c.group == Group::Main  ? references._mainAreaElementsRoot.Get()
                                               : references._popupAreaCanvasRoot.Get();
        // The screen must hang directly under the area root; being somewhere deeper below it is
        // not enough.
        EXPECT_EQ(view->GetTransform()->Parent(), area);
        // The screen manager keeps it: asked again it gives the same element.
        EXPECT_EQ(shipped->ui->GetUiElement<UIElement>(c.id, false), view);
    }
    // The two lootbox popups' cards make their coffin models through the asset system too.
    EXPECT_EQ(Engine::Addressables::AddressableAssets::TrackedInstanceCount() - instancesBefore,
              cases.size() + 2)
        << "each screen is an instance made by the asset system";
    // Nothing failed on the way (a drawer logs what its Draw throws) but the clip, which the shipped
    // configuration does not have and the headless player could not decode, and the look of the skill
    // info popup's and the merge confirmation's skills, which this fixture's empty static data cannot give,
    // and the equipment popup's scroll to its category, of which a player without categories has none. The
    // shipped rarities draw the info popup's rarity tag. The skill debug popup's skill has no look either.
    // The promo-exchange popup's product is bound to no shop and the fixture's wallet offers no token
    // reward: its card finds no reward entry and no token amount.
    std::vector<std::string> expectedErrors{
        "MediaModuleConfig don't have video with ID: intro",
        "VideoPlayerDrawer OnErrorReceived source: VideoPopupView message: no video decoder",
        "skill look of fang:1: no static data",
        "skill look of fang:2: no static data",
        "skill look of fang:1: no static data",
        "Failed to find selected category",
        "Failed to find zyl reward 0",
        "Promo Draw catch exception PromoExchangeConfig ZylReward: unknown kind 0\n"};
#if RV_DEVELOPER_COMMANDS
    // Developer builds open one more screen with a skill that has no look, and it opens last, so
    // its line goes behind all others.
    expectedErrors.push_back("skill look of fang:1: no static data");
#endif
    // A drawer's line carries the stack it was caught on after the message: compare up to it.
    std::vector<std::string> errors = log->Lines(Engine::LogType::Error);
    // An example: in Promo Draw catch exception ..., the marker is found at position 5, and the
    // line is cut after the first line end behind it. The line end itself is kept, which is why
    // the expected text ends in one. A matching line without a line end would become empty, as
    // npos + 1 is 0, and fail the comparison.
    for (auto& line : errors)
        if (const auto end = line.find(" Draw catch exception "); end != std::string::npos)
            line = line.substr(0, line.find('\n', end) + 1);
    // Compares the complete lists in order. An extra error, a missing one or a changed order
    // fails, so a screen that begins to log errors is noticed even though it opens.
    EXPECT_EQ(errors, expectedErrors);
}

// The purchase popups carry the shop's cards in their card slots: shown with a product (or a promo product),
// the card draws that very product.
TEST_F(ShippedViewsTest, ThePurchasePopupsDrawTheirProductOnTheShopsCard) {
    // Made mutable so that the id can be set, then shown through a pointer to const.
    auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
    product->_productId = "card_product";
    // The same object under the interface type that the cards report. The checks below compare
    // pointers, so they pass only for this very object and not for an equal copy.
    const std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> shown = product;
    const auto environment = std::make_shared<ShopUI::AppPurchasePopupsEnvironment>();
    // Looks at what sits in a card slot and gives null when the slot is empty or holds another
    // kind of drawer. The parameter is generic because the popups need not use one slot type.
    const auto CardOf = [](auto& card) { return dynamic_cast<ShopUI::ProductConfigDrawer*>(card.Get()); };
    for (const char* id : {"InAppPurchasePopupView", "OfferPurchasePopupView", "BoosterOpenPopupView",
                           "PhrasesBookOpenPopupView"}) {
        SCOPED_TRACE(id);
        // No frame is run after showing: the card has to have its product by the time ViewShow
        // returns.
        auto* view =
            shipped->ui->ViewShow<ShopUI::InAppPurchasePopupView, ShopUI::InAppPurchasePopupViewModel>(
                id, std::make_shared<ShopUI::InAppPurchasePopupViewModel>(environment, shown, "", "", nullptr,
                                                                          nullptr));
        auto* card = CardOf(view->productCard);
        // Checked with ASSERT because the next lines read through the pointer. The two single
        // popups below repeat the pattern.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Target(), shown);
        // The card must also come with the part that draws the reward; a prefab that lost this
        // link would still hold the right product.
        ASSERT_NE(card->rewardVisualDataDrawer.Get(), nullptr);
    }
    auto* vip = shipped->ui->ViewShow<ShopUI::ProductCardVipPopupView, ShopUI::ProductCardVipPopupViewModel>(
        "ProductCardVipPopupView",
        std::make_shared<ShopUI::ProductCardVipPopupViewModel>(environment, shown));
    ASSERT_NE(CardOf(vip->productCard), nullptr);
    EXPECT_EQ(CardOf(vip->productCard)->Target(), shown);
    auto* use = shipped->ui->ViewShow<ShopUI::UseAmuletPopupView, ShopUI::UseAmuletPopupViewModel>(
        "UseAmuletPopupView",
        std::make_shared<ShopUI::UseAmuletPopupViewModel>(environment, shown, nullptr, nullptr));
    ASSERT_NE(CardOf(use->productCard), nullptr);
    EXPECT_EQ(CardOf(use->productCard)->Target(), shown);

    // Kept in a variable so that the card's target can be compared with it afterwards.
    const auto promo = std::make_shared<Gameplay::Shop::Promo::PromoProduct>(
        std::make_shared<const Gameplay::Shop::Configs::PromoConfig>());
    auto* promoView = shipped->ui->ViewShow<ShopUI::InAppPromoPopupView, ShopUI::InAppPromoPopupViewModel>(
        "InAppPromoPopupView",
        std::make_shared<ShopUI::InAppPromoPopupViewModel>(environment, promo, "purchases/shop_promo_join"));
    // Promo cards are another drawer class, so CardOf would give null for this slot and the cast
    // is written out.
    auto* promoCard = dynamic_cast<ShopUI::PromoProductDrawer*>(promoView->promoDrawer.Get());
    ASSERT_NE(promoCard, nullptr);
    EXPECT_EQ(promoCard->Target(), promo);
}

// The location HUD panels work with their shipped parts: the interact panel opens with its button area
// hidden behind the placeholder and the price badge off; the pursuer marker shows through its animator and
// goes to the edge its direction points at.
TEST_F(ShippedViewsTest, TheInteractAndEncounterPanelsComeWithTheirParts) {
    using Gameplay::Location::UI::EncounterPanel;
    using Gameplay::Location::UI::InteractTriggerPanel;
    // Takes the panel straight from the screen manager, without a view model, as the table row
    // does.
    auto* interact = shipped->ui->GetUiElement<InteractTriggerPanel>("InteractPanel", true);
    interact->Show();
    Frames(1);
    // All the parts are asserted before they are used. They are links set up with the panel, and a
    // missing one should give a readable failure and not a crash.
    ASSERT_NE(interact->_activeContainer.Get(), nullptr);
    ASSERT_NE(interact->_hiddenContainer.Get(), nullptr);
    ASSERT_NE(interact->_priceBadge.Get(), nullptr);
    ASSERT_NE(interact->_buttonRoot.Get(), nullptr);
    // ActiveSelf reads the object's own switch, not that of its parents. So this says that the
    // panel itself turned the container off, and the next check that it turned the other one on.
    EXPECT_FALSE(interact->_activeContainer->ActiveSelf());
    EXPECT_TRUE(interact->_hiddenContainer->ActiveSelf());
    EXPECT_FALSE(interact->_priceBadge->ActiveSelf());
    ASSERT_NE(interact->_priceText.Get(), nullptr);
    // The button hangs below the active container, so switching that container off is enough to
    // hide the button.
    EXPECT_TRUE(interact->_buttonRoot->IsChildOf(interact->_activeContainer->GetTransform()));
    ASSERT_NE(interact->_amuletsPanel.Get(), nullptr);
    EXPECT_TRUE(interact->_amuletsPanel->ActiveSelf());

    auto* encounter = shipped->ui->GetUiElement<EncounterPanel>("EncounterPanel", true);
    encounter->Show();
    Frames(1);
    ASSERT_NE(encounter->attackSectorAnimator.Get(), nullptr);
    ASSERT_NE(encounter->attackSectorRect.Get(), nullptr);
    // The marker is placed in relation to this rectangle, and it has to be the panel itself. The
    // size set below would otherwise not be that of the area the marker moves in.
    ASSERT_EQ(encounter->rootRectTransform.Get(), encounter->GetTransform());
    // Called directly with no pursuer, which is enough to switch the marker on. The finish below
    // is called in the same way.
    encounter->OnPursueStarted(nullptr);
    EXPECT_TRUE(encounter->attackSectorAnimator->GetBool("visible"));
    // Both sizes are set by hand, so the position checked below does not depend on the screen size
    // or on the prefab's own measures.
    encounter->rootRectTransform->SetSizeDelta({400.0f, 200.0f});
    encounter->attackSectorRect->SetSizeDelta({40.0f, 20.0f});
    // The direction points straight to the right. Half of the panel's width of 400 is 200, and the
    // marker stops 20 short of that edge, at 180, with no offset in height.
    encounter->UpdateAttackSectorRect(1.0f, 0.0f);
    EXPECT_EQ(encounter->attackSectorRect->AnchoredPosition(), Engine::Vector2(180.0f, 0.0f));
    // The marker is also turned by a quarter circle to match the direction. The angle is read back
    // from a rotation, so it is compared with a small tolerance.
    EXPECT_NEAR(encounter->attackSectorRect->LocalEulerAngles().z, 90.0f, 0.01f);
    encounter->OnPursueFinished(nullptr);
    EXPECT_FALSE(encounter->attackSectorAnimator->GetBool("visible"));
}

// The location's screen flow on the app's screens reaches its main loop and shows the shipped HUD panels;
// the panels of subsystems the game does not ship yet are left out with a line each, and a screen id no
// table holds still fails.
TEST_F(ShippedViewsTest, TheLocationFlowShowsTheShippedHudPanelsAndLeavesOutTheUnshippedOnes) {
    using Gameplay::Location::UI::AppLocationUiEnvironment;
    using Gameplay::Location::UI::MainLoopState;
    // The client's own environment and not a double: it looks up the panels in the shipped tables
    // and decides which ones to leave out.
    auto environment = std::make_shared<AppLocationUiEnvironment>();
    auto flow = std::make_shared<Gameplay::Location::UI::LocationUiFlow>(false, environment,
                                                                         Tasks::CancellationToken::None());
    // The flow goes on over several frames. It gets no means of cancelling, so it ends by the Stop
    // at the bottom of the test.
    flow->Run();
    Frames(3);
    // An ASSERT, because what follows reads the main loop's elements.
    ASSERT_TRUE(flow->IsInMainLoop());
    const auto& unshipped = AppLocationUiEnvironment::PanelsOfUnshippedSubsystems();
    std::vector<std::string> shown;
    // The elements also include empty places for the panels that were left out. They are skipped
    // here, so the list holds the panels that really exist.
    for (const auto& element : flow->MainLoop()->UiElements())
        if (auto* panel = element.Get()) {
            EXPECT_TRUE(panel->IsVisible()) << panel->GetGameObject()->Name();
            shown.push_back(panel->GetGameObject()->Name());
        }
    // Compared as a list, so the order of the panels counts as well. The extra parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(shown, (std::vector<std::string>{"InteractPanel", "SensePanel", "BuildingPanel", "ChatPanel",
                                               "PlayerInfoPanel", "MissionsPanel", "EncounterPanel"}));
    for (const auto& id : unshipped) {
        SCOPED_TRACE(id);
        // Every id listed as unshipped has to be one that the main loop asks for. An entry that is
        // no longer requested fails here and does not linger in the list.
        EXPECT_NE(std::find(MainLoopState::PanelIds().begin(), MainLoopState::PanelIds().end(), id),
                  MainLoopState::PanelIds().end());
        int lines = 0;
        // rfind with position 0 tests whether the line begins with the text, without searching
        // further. All kinds of log lines are looked at, not only errors.
        for (const auto& line : log->Lines())
            if (line.rfind("AppLocationUiEnvironment " + id + " is not shipped", 0) == 0) ++lines;
        // Exactly one: none would mean that a panel was dropped silently, more that the message
        // repeats.
        EXPECT_EQ(lines, 1);
    }
    // The counterpart to the panels left out with a message: an id that no table knows is an
    // exception, so a misspelt name cannot pass as an unshipped panel.
    EXPECT_THROW(environment->GetUiElement("NoSuchHudPanel"), std::invalid_argument);

    // Leaving the main loop hides the panels it showed.
    flow->SwitchToEmpty();
    // The change of state gets two frames to take effect before the panels are checked.
    Frames(2);
    // The main loop's elements can still be read after it was left, which makes it possible to
    // check that the same panels are now hidden.
    for (const auto& element : flow->MainLoop()->UiElements())
        if (auto* panel = element.Get()) {
            EXPECT_FALSE(panel->IsVisible()) << panel->GetGameObject()->Name();
        }
    flow->Stop();
    // One more frame after Stop, while the flow and its environment still exist.
    Frames(1);
}

// Follows one message popup from its keys to its closing: the keys become texts, the button
// reports one press, the callback runs and the view goes away.
TEST_F(ShippedViewsTest, TheMessagePopupShowsItsTranslatedTextsAndItsButtonClosesItWithTheCallback) {
    // Captured by reference in the callback, so it is declared before the model that holds the
    // callback.
    int closed = 0;
    auto model = std::make_shared<MessagePopupViewModel>(
        "popup/load_config_failed", [&closed] { ++closed; }, "popup/login_failed_button");
    auto* view = shipped->ui->ViewShow<MessagePopupView, MessagePopupViewModel>("LoginFailedPopup", model);
    Frames(1);
    // The text is compared word for word. Changing the shipped translation of this key, or that of
    // the button below, means changing the test too.
    EXPECT_EQ(view->popupText->GetText(), "Could not load the game configuration. Please try again.");
    EXPECT_EQ(view->actionText->GetText(), "Retry");
    // Exactly one close button, and checked with ASSERT because the next step takes element 0.
    ASSERT_EQ(view->closeButtons.size(), 1u);
    EXPECT_TRUE(view->closeButtons[0]->Press());
    // One press gives one call. Together with the hidden view below this shows that closing runs
    // the callback once, and no frame is needed in between.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(ShippedViewsTest, TheStartScreensLanguageButtonOpensTheLanguagePicker) {
    using Picker = Meta::AccountManager::UIComponents::SelectLanguage::LanguageSelectPopupView;
    // Opened by id like the start screen's other buttons. The press further down goes to the inner
    // button part, so that link is asserted first.
    auto* button = shipped->ui->GetUiElement<UI::UIElements::BaseUIButton>("LanguageSelectButton", true);
    button->Show();
    Frames(1);
    ASSERT_NE(button->button.Get(), nullptr);
    // The picker must not exist yet. Otherwise its presence after the press would prove nothing.
    EXPECT_EQ(shipped->ui->GetUiElement<Picker>("LanguageSelectPopup", false), nullptr);
    EXPECT_TRUE(button->button.Get()->Press());
    // The picker is given two frames to come up before it is looked for.
    Frames(2);
    // Looked up without creating: if the press did not open the picker, this gives null and the
    // test stops.
    auto* picker = shipped->ui->GetUiElement<Picker>("LanguageSelectPopup", false);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->IsVisible());
}

// Every kind of interact button that the world's interactables show: its template is in the shipped templates
// file, and its button asset opens from the shipped catalogue as a button that draws the icon and runs the
// panel's press.
TEST_F(ShippedViewsTest, EveryInteractButtonOfTheWorldOpensFromTheShippedTemplatesAndCatalogue) {
    // Registers the interactions before the storages are asked for their templates.
    Gameplay::Items::RegisterTemplateInteractions();
    const auto storages = shipped->config->ItemStorages();
    ASSERT_NE(storages, nullptr);
    const auto set = storages->TemplateInteractions();
    ASSERT_NE(set, nullptr) << "the item storages name the templates asset";
    using Buttons = Gameplay::Location::World::ActorPrefabs::Buttons;
    // A common parent for the buttons made in the loop; it belongs to no screen.
    auto* root = Engine::GameObject::Create("Buttons")->GetTransform();
    // The seven kinds are listed by hand, so a new button constant is not covered until it is
    // added here.
    for (const std::int32_t id : {Buttons::Use, Buttons::Talk, Buttons::Fight, Buttons::Take,
                                  Buttons::BloodPrice, Buttons::SkillPrice, Buttons::Build}) {
        SCOPED_TRACE(id);
        const auto* found = set->GetTemplate(id);
        ASSERT_NE(found, nullptr);
        EXPECT_NE(found->Icon(), nullptr);
        // Created from the asset that the template names, through the app's asset manager. This
        // ties the two together: a template whose button id is missing from the catalogue fails
        // here even though the template itself was found.
        auto* object = Core::App::AssetsManager()->CreateObject(found->ButtonPrefabId(), root);
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<Gameplay::Location::UI::InteractButtonCustomIcon>();
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->spriteDrawer.Get(), nullptr);
        // A new counter in each pass, so a press cannot be credited to another kind. The callback
        // refers to it, and the button is pressed within the same pass.
        int pressed = 0;
        // The action is set before the press, and the press goes to the inner button. So the count
        // of 1 shows that the link between the two parts works.
        button->Initialize([&pressed] { ++pressed; });
        ASSERT_NE(button->button.Get(), nullptr);
        button->button->Press();
        EXPECT_EQ(pressed, 1);
    }
}

#if RV_DEVELOPER_COMMANDS
// A tab of one text: the provider shows the text popup in the tab's container with its text, no close
// callback, and hides it there again.
TEST_F(ShippedViewsTest, TheTextTabProviderShowsItsTextInTheContainer) {
    Gameplay::Develop::TestTextPopupViewModelProvider provider("tab text");
    // The provider names its view by id, and that id must be the one under which the table opens
    // the popup.
    EXPECT_EQ(provider.View(), "TestTextPopupView");
    auto* container = Engine::GameObject::Create<Engine::RectTransform>("Tab")->GetTransform();
    // The object was created with a RectTransform, so this cast is valid; the provider takes its
    // tab as that type.
    auto* tab = static_cast<Engine::RectTransform*>(container);
    // Show gives back the model and the drawer as a pair. The drawer is a general type and is cast
    // to the popup below to reach its text.
    const auto [model, drawer] = provider.Show(tab);
    Frames(1);
    auto* view = dynamic_cast<Gameplay::Develop::TestTextPopupView*>(drawer);
    ASSERT_NE(view, nullptr);
    // Climbs from the view until it meets the tab or runs out of parents. The popup may sit deeper
    // inside the tab, so checking the direct parent would be too strict; outside the tab the climb
    // ends at null and the comparison fails.
    auto* above = view->GetTransform()->Parent();
    while (above && above != container) above = above->Parent();
    EXPECT_EQ(above, container) << "shown in the tab";
    EXPECT_EQ(view->_text->GetText(), "tab text");
    // Show must hand out the provider's own model and not a new one, so that whoever holds either
    // pointer changes the same tab.
    EXPECT_EQ(model, provider.ViewModel()) << "one view model for the tab";
    EXPECT_TRUE(view->IsVisible());
    // Hiding takes the same container as showing did. The view pointer is still used afterwards:
    // the popup is hidden, not destroyed.
    provider.Hide(tab);
    Frames(1);
    EXPECT_FALSE(view->IsVisible());
}
#endif

}  // namespace
}  // namespace UITests
