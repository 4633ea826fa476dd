// The whole client against the loopback server double with the checked-in configuration: what the account
// store and the item descriptions are joined to in the running app. A refreshed progress reaches the
// player model, a log-out removes the player's local save, referral links use the configured base
// address, rewards and item cards show the checked-in names and icons, and the update popup's store button
// opens the configured store page.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Ref.h"
#include "Engine/Sprite.h"
#include "Engine/SystemBrowser.h"
#include "Engine/SystemInfo.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/AccountManager/UIComponents/UpdateAppPopup.h"
#include "Meta/ImageManager/ImageManager.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Network/GameShared/User/Message/PurchaseRefundMessage.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Support/ConfigRootJson.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

namespace Commands = Network::RpcCommands;
using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Items::InventoryItemPair;
using Meta::AccountManager::AccountPrefsManager;

// Compared with CurrentState(), which gives the state's name as text. The constant shares its name
// with the Gameplay namespace; a name before :: is looked up among namespaces and types only, so
// Gameplay::Items and the like still resolve.
constexpr const char* Gameplay = "Core.AppFlow.GameplayState";
constexpr const char* Device = "0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a";

// Every item id of the checked-in configuration root's readable source: the currencies, the location
// items, the amulets' currencies and every item of a reward or a price (the [id, count] pairs whose id is
// not a skill, an equipment, a guard or an actor of the root), and the ids the client itself names.
std::set<std::string> CheckedInItemIds() {
    // A file that cannot be opened leaves a stream with nothing to read, on which parse throws, so
    // the calling test fails here instead of going on with a short set. The root is const, so
    // operator[] adds nothing and each key read below must exist in the file.
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.json"));
    const auto root = nlohmann::json::parse(in);
    // The walk further down recognises an item only by the shape [string, integer], which other
    // records share. These ids are gathered first so that it can leave them out.
    std::set<std::string> notItems;
    for (const char* table : {"5 Skills", "39 Equipment", "41 LairGuards"})
        for (const auto& record : root[table]) {
            // A StaticId is either a plain string or an array that starts with the id, so both
            // forms are reduced to the bare id.
            const auto& id = record["0 StaticId"];
            notItems.insert(id.is_array() ? id[0].get<std::string>() : id.get<std::string>());
        }
    // An equipment reward names its piece as "id:level": the equipment service's, not an inventory item.
    for (const auto& record : root["39 Equipment"])
        notItems.insert(record["0 StaticId"][0].get<std::string>() + ":" +
                        std::to_string(record["0 StaticId"][1].get<int>()));
    for (const auto& location : root["9 Locations"])
        for (const auto& actors : location["6 Data"])
            for (const auto& actor : actors) notItems.insert(actor["0 GameId"].get<std::string>());
    std::set<std::string> ids;
    for (const char* table : {"0 Currency", "3 LocationItems"})
        for (const auto& record : root[table]) ids.insert(record["0 StaticId"].get<std::string>());
    // An amulet names its currency as a bare string under CurrencyId, not as a pair, so the walk
    // below would not find it.
    for (const auto& config : root["18 ClientConfigs"])
        if (config["0 StaticId"] == "protection_amulets")
            for (const auto& amulet : config["1 JsonData"]["$json"]["Amulets"])
                ids.insert(amulet["CurrencyId"].get<std::string>());
    // Depth-first walk with its own stack of pointers into root. The pointers stay valid because
    // root is neither changed nor moved while the walk runs.
    std::vector<const nlohmann::json*> open{&root};
    while (!open.empty()) {
        const auto* node = open.back();
        open.pop_back();
        // ["gold", 40] matches. ["gold", 1.5] and ["gold", 40, 1] do not, though their children
        // are still visited.
        if (node->is_array() && node->size() == 2 && (*node)[0].is_string() &&
            (*node)[1].is_number_integer()) {
            const auto id = (*node)[0].get<std::string>();
            // An equipment's own [id, level] StaticId has the item shape too and is dropped here.
            // The filter covers only ids found by the walk, not those inserted directly.
            if (!notItems.contains(id)) ids.insert(id);
        }
        // Strings, numbers and other plain values end a branch. A matched pair is opened as well,
        // which adds nothing since both its children are plain values.
        if (node->is_structured())
            for (const auto& child : *node) open.push_back(&child);
    }
    using Gameplay::Items::ItemID;
    for (const char* id : {ItemID::CurrencyBlood,
                           ItemID::CurrencyBloodCain,
                           ItemID::CurrencyPaidClan,
                           ItemID::CurrencyAidKit,
                           ItemID::CurrencyGloryFragments,
                           ItemID::CurrencyPerkDraft,
                           ItemID::CurrencyTutorialDraft,
                           ItemID::CurrencyEquipmentFuse,
                           ItemID::CurrencyZyl,
                           ItemID::LootboxCommon,
                           ItemID::LootboxUncommon,
                           ItemID::LootboxRare,
                           ItemID::LootboxMythical,
                           ItemID::LootboxLegendary,
                           ItemID::CurrencySunProtection,
                           ItemID::CurrencyWaterProtection,
                           ItemID::CurrencyColdProtection,
                           ItemID::CurrencyUniversalProtection,
                           ItemID::UnionsNoDelay,
                           ItemID::UnionsIncreasedLimit,
                           ItemID::ScenarioPass,
                           ItemID::DungeonPass,
                           ItemID::Booster,
                           ItemID::BoosterForBlood,
                           ItemID::PhrasesBook,
                           ItemID::RewardChatPhrase,
                           ItemID::RewardSkill})
        ids.insert(id);
    return ids;
}

// Prepares the server's answers before a test starts the app. A test then drives the client frame
// by frame and reads the outcome from the player model, the account store, the log, the UI or the
// calls the server recorded.
class AccountAndItemsRunTest : public AppRunFixture {
protected:
    // The base set-up runs first; the configuration and the answers must be in place before
    // StartApp, since the client asks for them while it starts. A test that needs another answer
    // registers it on top of these.
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        // The opened addresses are static state that outlives a test. They are cleared here and
        // again in TearDown, because the store page test compares the whole list.
        Engine::SystemBrowser::Reset();
        server.SetConfigRoot(CheckedInConfigRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    }
    void TearDown() override {
        Engine::SystemBrowser::Reset();
        AppRunFixture::TearDown();
    }

    // The checked-in modules; the guest path signs in by itself.
    void StartAsGuest() {
        StartApp(3, true);
        guest = Engine::GameObject::Create("GuestPlayer");
        guest->AddComponent<Meta::AccountManager::GuestPlayer>();
    }
    // Waits in three steps: the state name, the gameplay services, then the first location. An
    // ASSERT that fails in here leaves only this helper and the calling test runs on, so the first
    // failure printed is the one to read.
    void PlayIntoTheGameplay() {
        StartAsGuest();
        ASSERT_TRUE(FramesUntil([&] { return CurrentState() == Gameplay; }))
            << "stopped in " << CurrentState() << "\n"
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        // The state name alone is not enough: the services object may still be absent or its
        // initializer unfinished, and the tests read PlayerInfo and RewardController right after
        // this helper.
        ASSERT_TRUE(FramesUntil([&] {
            auto services = GameplayServices::Instance();
            return services && services->InitializerCompleted();
        })) << testing::PrintToString(log->Lines(Engine::LogType::Error));
        // A new player arrives in the story location first; its loading is left to finish.
        ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        for (int i = 0; i < 10; ++i) Frame();
    }
    // Copies the recorded calls of one command in the order the server holds them; the result is
    // empty when there was none. Calls from earlier in the test count too.
    std::vector<TestServer::CallInfo> CallsOf(const std::string& name) const {
        std::vector<TestServer::CallInfo> calls;
        for (const auto& call : server.Calls())
            if (call.CommandName == name) calls.push_back(call);
        return calls;
    }

    // The screen of the id once it is shown (within a hundred frames), else nullptr.
    template <class View>
    View* ShownView(const std::string& id) {
        View* view = nullptr;
        // The result of the wait is ignored on purpose: after a timeout the view may exist and
        // still be hidden, so the return below tests both conditions again.
        FramesUntil(
            [&] {
                view = Core::App::UIManager()->GetUiElement<View>(id, false);
                return view && view->IsVisible();
            },
            100);
        return view && view->IsVisible() ? view : nullptr;
    }

    // Kept so that the log-out test can destroy the object that signs in. A second StartAsGuest in
    // the same test replaces it.
    Engine::Ref<Engine::GameObject> guest;
};

// The pushed refund carries no progress. It makes the client ask for the selected progress again,
// and the scripted answer to that call holds the new values.
TEST_F(AccountAndItemsRunTest, ARefundRefreshesHealthLevelAndInventoryOfThePlayerModelAndChecksTheNftCard) {
    PlayIntoTheGameplay();
    auto player = GameplayServices::PlayerInfo();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(AccountPrefsManager::PlayerProgressDto(), nullptr);
    // If the level were 4 already, the wait for the refresh would end at once and prove nothing.
    ASSERT_NE(player->Level(), 4);

    // The server's progress after the refund: another level, health and purse; no avatar yet.
    auto refunded = *AccountPrefsManager::PlayerProgressDto();
    // The record is a copy of the cached one, so the fields not set here keep the values the
    // client already accepted.
    refunded.Level = 4;
    refunded.MaxHealth = 90;
    refunded.Health = 35;
    refunded.AvatarId = "";
    // Emptied first so that the purse holds exactly the two entries below and the counts can be
    // compared outright instead of as differences.
    refunded.Inventory.Currency.SetEmpty();
    refunded.Inventory.Currency.push_back(GameShared::Config::ItemPair("gold", 250));
    refunded.Inventory.Currency.push_back(GameShared::Config::ItemPair("currency_blooddrop", 7));
    // Must be registered before the push. The lambda holds its own copy of the record and gives it
    // to each later request of this command.
    server.OnCall("GetSelectedProgressCommand", [refunded](const TestServer::CallInfo&) {
        GameShared::User::Rpc::GetSelectedProgressResponse response;
        response.Progress = refunded;
        return TestServer::Reply(response);
    });
    // The start may have logged an avatar line of its own; after clearing, the line awaited at the
    // end can only come from the refresh.
    log->Clear();
    GameShared::PurchaseRefundMessage refund;
    refund.Header = GameShared::MessageHeader(GameShared::MessageId::PurchaseRefund);
    ASSERT_EQ(server.Push(TestServer::PushFrame(refund)), 1);

    // The level is the signal that the refresh has arrived. Health and purse are then checked
    // without another wait, so they must have been applied by the same frame.
    ASSERT_TRUE(FramesUntil([&] { return player->Level() == 4; }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(player->MaxHealth(), 90u);
    EXPECT_EQ(player->CurrentHealth(), 35u);
    EXPECT_EQ(player->Inventory().GetItemOrCreate("gold")->Count(), 250);
    EXPECT_EQ(player->Inventory().GetItemOrCreate("currency_blooddrop")->Count(), 7);
    // The account store keeps its own record beside the player model, so both are checked.
    EXPECT_EQ(AccountPrefsManager::PlayerProgressDto()->Level, 4) << "the account's cache too";
    // The local progress bookkeeping saw the refreshed record: the missing avatar is made again.
    EXPECT_TRUE(
        FramesUntil([&] { return log->Contains("CharacterCustomizationHandler SetAvatarAsync"); }, 100));
}

// Runs the app twice: the first run only creates the account, the server then gives its progress a
// clan, gender and sect, and the second run has to notice the missing portrait and upload one.
TEST_F(AccountAndItemsRunTest, AVampireWithASectButNoPortraitHasItTakenAtTheStartAndPlaysOn) {
    // The text both sides sign the uploads with.
    const std::string secret(Meta::ImageManager::ImageUploadSettings::SigningSecretLength, 's');
    server.SetImageSigningSecret(secret);
    Meta::ImageManager::ImageUploadSettings::SetSigningSecret(secret);
    // The client's signing text is static and would reach later tests. The destructor puts it back
    // on each way out, including the early return of a failed ASSERT.
    struct SecretReset {
        ~SecretReset() { Meta::ImageManager::ImageUploadSettings::SetSigningSecret(""); }
    } secretReset;
    // The client's own image service, which captures on the shipped photo screens.
    Meta::ServicesFactory::SetConstructed<Meta::ImageManager::IImageManager,
                                          Meta::ImageManager::ImageManager>();

    PlayIntoTheGameplay();
    std::string account;
    // rfind with position 0 tests for a prefix. An entry "CreateNewProgressCommand 0xabc" gives
    // "0xabc"; if there are several such entries, the last one wins.
    for (const auto& call : server.ProgressCalls())
        if (call.rfind("CreateNewProgressCommand ", 0) == 0) account = call.substr(call.find(' ') + 1);
    ASSERT_FALSE(account.empty());
    // The look is changed between the runs, so the next start reads it as stored progress and not
    // as a change during play.
    StopApp();
    // The next start finds a vampire of a sect without a portrait.
    using namespace GameShared::User::Data;
    ASSERT_TRUE(server.SetProgressLook(account, RivuruvClan::Integrin, RivuruvGender::Female,
                                       RivuruvSect::Pluto, "Alpha"));
    PlayIntoTheGameplay();
    EXPECT_TRUE(log->Contains("Capture photo PortraitPhotoScreen 176"));
    // A copy of the list as it stands now; its size is the baseline for the last check of this
    // test.
    const auto uploads = server.ImageUploads();
    ASSERT_FALSE(uploads.empty()) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(uploads.back().Route, "uploadavatar");
    EXPECT_FALSE(log->Contains("has no screen"));
    EXPECT_EQ(CurrentState(), Gameplay) << "not sent back to the login";
    // The progress now names the portrait: a later refresh of it does not take and upload another.
    EXPECT_EQ(server.ProgressAvatarId(account), uploads.back().Hash);
    const auto reads = [&] {
        // The list is put in a local first because begin and end must belong to the same
        // container.
        const auto calls = server.ProgressCalls();
        return std::count(calls.begin(), calls.end(), "GetSelectedProgressCommand " + account);
    };
    // Taken before the push, so that a higher count proves a new read of the progress for this
    // account.
    const auto readsBefore = reads();
    log->Clear();
    GameShared::PurchaseRefundMessage refund;
    refund.Header = GameShared::MessageHeader(GameShared::MessageId::PurchaseRefund);
    ASSERT_EQ(server.Push(TestServer::PushFrame(refund)), 1);
    // Without this wait the two checks below could pass merely because the refresh had not
    // happened yet.
    ASSERT_TRUE(FramesUntil([&] { return reads() > readsBefore; }, 600));
    // As long as the first test gives the missing portrait to be taken again.
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_FALSE(log->Contains("CharacterCustomizationHandler SetAvatarAsync"));
    EXPECT_EQ(server.ImageUploads().size(), uploads.size());
}

// Shows that the save holds the player's address before the log-out and no longer holds it
// afterwards.
TEST_F(AccountAndItemsRunTest, ALogOutRemovesThePlayersLocalSave) {
    PlayIntoTheGameplay();
    // Read before the log-out, which clears it. It must not be empty, since find with an empty
    // string matches at position 0 and the checks on the save would mean nothing.
    const auto address = AccountPrefsManager::WalletAddress().value_or("");
    ASSERT_FALSE(address.empty());
    // Reads the preferences anew at each call, so the same lambda serves before and after the
    // log-out.
    const auto saved = [] {
        return Engine::PlayerPrefs::GetString(Gameplay::Saving::SavingManager::PrefsSaveKey);
    };
    ASSERT_TRUE(FramesUntil([&] { return saved().find(address) != std::string::npos; }, 200))
        << "the guest's record is written in play: " << saved();

    // Nobody signs in again after the log-out.
    if (auto* player = guest.Get()) Engine::Object::Destroy(player);
    auto logOut = Core::App::AccountManager()->ReturnToLogin(false);
    ASSERT_TRUE(FramesUntil([&] { return logOut.IsCompleted(); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    // Leaves time for a late save to write the old record back, which the check on the address
    // would then catch.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(log->Contains("AccountPrefsManager RemoveCurrent"));
    EXPECT_EQ(saved().find(address), std::string::npos) << saved();
    // Both an absent address and an empty one count as logged out.
    EXPECT_FALSE(AccountPrefsManager::WalletAddress().has_value() &&
                 !AccountPrefsManager::WalletAddress()->empty())
        << "a fresh account save";
}

TEST_F(AccountAndItemsRunTest,
       AReferralLinkOfTheConfiguredBaseAddressIsAppliedOnTheServerAndOthersAreIgnored) {
    // Registered before the app starts, so the command has an answer whenever the client sends it.
    server.OnCall("AssignReferrerCommand", [](const TestServer::CallInfo&) {
        return TestServer::Reply(Commands::AssignReferrerCommand::Response{});
    });
    PlayIntoTheGameplay();
    const auto account =
        Core::App::GlobalConfig()->GetConfigOfType<Meta::AccountManager::AccountModuleConfig>();
    ASSERT_NE(account, nullptr);
    const std::string base = account->ReferralLinkPrefix();
    ASSERT_FALSE(base.empty()) << "the checked-in account module names the referral base address";
    EXPECT_EQ(AccountPrefsManager::ReferralLinkPrefix(), base);

    // The cases share one run of the app and the server's list of calls keeps growing, so each
    // expectation lists the referrers of the earlier cases too.
    struct Case {
        std::string link;
        std::vector<std::string> referrers;  // every AssignReferrerCommand so far
    };
    const std::vector<Case> cases{
        {"https://elsewhere.example/ref/0xStranger", {}},
        {base + "0xFriend", {"0xFriend"}},
        {"0xFriend2", {"0xFriend"}},
    };
    // The foreign link sends nothing. The base address followed by "0xFriend" sends "0xFriend".
    // The bare "0xFriend2" lacks the base address, so the list still holds only "0xFriend".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        AccountPrefsManager::RegisterReferralLink(c.link);
        // A fixed number of frames instead of a wait for a call, because two of the three cases
        // expect that none is sent.
        for (int i = 0; i < 40; ++i) Frame();
        std::vector<std::string> referrers;
        for (const auto& call : CallsOf("AssignReferrerCommand"))
            referrers.push_back(std::string(
                TestServer::RequestOf<Commands::AssignReferrerCommand::Request>(call).ReferrerWallet));
        EXPECT_EQ(referrers, c.referrers);
    }
}

// Needs only the item storages and the loaded asset system, so it does not wait for the gameplay
// state.
TEST_F(AccountAndItemsRunTest, EveryCheckedInItemHasANameAndAnIconAndAnUnknownIdIsRefused) {
    StartAsGuest();
    ASSERT_TRUE(
        FramesUntil([&] { return CurrentState() != "none" && Core::App::ItemStorages() != nullptr; }));
    // The icons are looked up as assets by path, so the asset system has to be ready before the
    // loop.
    ASSERT_TRUE(FramesUntil([] { return Engine::Addressables::AddressableAssets::IsInitialized(); }));
    const auto ids = CheckedInItemIds();
    // The client names 27 ids itself, so more than 30 can be reached only if the configuration
    // added some. This keeps the loop from passing on a file that was read but yielded no items.
    ASSERT_GT(ids.size(), 30u);
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        // Declared outside the macro because ASSERT_NO_THROW runs its statement in a scope of its
        // own.
        std::shared_ptr<const Gameplay::Items::InventoryItemVisualConfig> visual;
        ASSERT_NO_THROW(visual = InventoryItemPair(id, 1).VisualConfig());
        ASSERT_NE(visual, nullptr);
        EXPECT_EQ(visual->Id(), id);
        const auto name =
            Engine::LocalizationManager::GetTranslation(visual->Name(), true, 0, std::string("English"));
        EXPECT_TRUE(name.has_value() && !name->empty()) << visual->Name();
        ASSERT_NE(visual->IconSprite(), nullptr);
        // The expected sprite name is built from the icon name: "icon_gold" gives
        // "Assets/Items/Icons/icon_gold.png".
        EXPECT_EQ(visual->IconSprite()->Name(), "Assets/Items/Icons/" + visual->_iconName + ".png");
        ASSERT_NE(visual->IconBigSprite(), nullptr);
    }
    EXPECT_THROW((void)InventoryItemPair("sword", 1).VisualConfig(), std::invalid_argument)
        << "an equipment is no inventory item";
}

TEST_F(AccountAndItemsRunTest, ARewardsToastNamesItsItemsAndAnItemCardShowsNameAndIcon) {
    PlayIntoTheGameplay();
    auto rewards = GameplayServices::RewardController();
    ASSERT_NE(rewards, nullptr);
    auto player = GameplayServices::PlayerInfo();
    // The starting amount of gold belongs to the new account's progress, so later counts are
    // checked relative to it.
    const int before = player->Inventory().GetItemOrCreate("gold")->Count();
    auto grant = rewards->GiveReward({{"currency_glory_fragments", 3}, {"gold", 40}}, true, false, false);
    ASSERT_TRUE(FramesUntil([&] { return grant.IsCompleted(); }));
    // Completion alone does not mean success: a grant that failed also completes and throws its
    // exception from Result().
    EXPECT_NO_THROW(grant.Result());
    EXPECT_EQ(player->Inventory().GetItemOrCreate("gold")->Count(), before + 40);

    auto* toast = ShownView<UI::UIElements::Popups::ToastPopupView>("ToastPopup");
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->toastText.Get(), nullptr);
    // One line for each item in the order of the grant, made of the translated name, " x", the
    // count and a line break, the last line included.
    EXPECT_EQ(toast->toastText->GetText(), "Glory fragments x3\nGold x40\n");

    // The item card of the tooltip: the item's name, its count and its icon.
    Gameplay::Items::View::ShowInfoTooltip(nullptr, InventoryItemPair("gold", 40));
    auto* tooltip = ShownView<UI::UIElements::Popups::InfoTooltipPopupView>("InfoTooltipPopupView");
    ASSERT_NE(tooltip, nullptr);
    ASSERT_NE(tooltip->title.Get(), nullptr);
    EXPECT_EQ(tooltip->title->GetText(), "Gold");
    ASSERT_NE(tooltip->itemIcon.Get(), nullptr);
    ASSERT_NE(tooltip->itemIcon->GetSprite(), nullptr);
    EXPECT_EQ(tooltip->itemIcon->GetSprite()->Name(), "Assets/Items/Icons/icon_gold.png");

    // An id the storages lack is refused and nothing of that grant after it is applied.
    auto refused = rewards->GiveReward({{"gold", 5}, {"no_such_item", 1}, {"gold", 5}}, false, false, false);
    ASSERT_TRUE(FramesUntil([&] { return refused.IsCompleted(); }));
    EXPECT_THROW(refused.Result(), std::invalid_argument);
    // 40 from the first grant and 5 from the gold before the unknown id make 45. The gold already
    // given is not taken back, and the 5 after the unknown id are not added.
    EXPECT_EQ(player->Inventory().GetItemOrCreate("gold")->Count(), before + 45);
}

TEST_F(AccountAndItemsRunTest, TheUpdatePopupsStoreButtonOpensTheConfiguredStorePage) {
    // Set before the start because the version check runs on the start screen.
    server.SetMinVersion("androidmin", "99.0.0");
    // Nobody signs in: the start screen's version check alone shows the popup.
    StartApp(3, true);
    using Popup = Meta::AccountManager::UIComponents::UpdateAppPopupView;
    Popup* popup = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        // The UI manager may not exist in the first frames, so it is tested before the popup is
        // looked up.
        auto ui = Core::App::UIManager();
        popup = ui ? ui->GetUiElement<Popup>("UpdateAppPopup", false) : nullptr;
        return popup && popup->IsVisible();
    })) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    const auto account =
        Core::App::GlobalConfig()->GetConfigOfType<Meta::AccountManager::AccountModuleConfig>();
    const std::string page = account->ThanksGooglePlay();
    ASSERT_FALSE(page.empty()) << "the checked-in account module names the store page";
    for (int i = 0; i < 20; ++i) Frame();

    ASSERT_NE(popup->playMarketButton.Get(), nullptr);
    EXPECT_TRUE(popup->playMarketButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(popup->playMarketButton->Press());
    // Compares the whole list: one press must open exactly one page, and nothing else may have
    // opened one since SetUp.
    EXPECT_EQ(Engine::SystemBrowser::OpenedUrls(), (std::vector<std::string>{page}));
    EXPECT_TRUE(popup->IsVisible()) << "the popup stays open";
    EXPECT_FALSE(
        log->Contains(Engine::LogType::Error, "NetworkManager OpenStoreURL: no store page is configured"));
}

}  // namespace
}  // namespace IntegrationTests
