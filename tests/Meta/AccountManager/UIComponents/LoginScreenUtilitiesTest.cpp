/*
 * Checks the small pieces around the login screens against the shipped prefabs: wallet shortening,
 * link and copy buttons, the update, host and language popups, and the keypad. A test builds a
 * button through the fixture's MakeButton, or opens a popup on the shipped UI, presses the real
 * Button component, and reads the result from the fake browser, the fake clipboard or the toast.
 * Browser, clipboard, translator and the App and GameplayServices entries are process-wide state,
 * so the fixture resets part of it around each test. Configuration has to be in place before a
 * button is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/UI/AppScreenOperations.h"
#include "Engine/Clipboard.h"
#include "Engine/GameObject.h"
#include "Engine/SystemBrowser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Meta/AccountManager/HostOverridePopupViewModel.h"
#include "Meta/AccountManager/UIComponents/Buttons/LoginButtons.h"
#include "Meta/AccountManager/UIComponents/PinInputScreen.h"
#include "Meta/AccountManager/UIComponents/SelectLanguage/LanguageSelectPopup.h"
#include "Meta/AccountManager/UIComponents/UpdateAppPopup.h"
#include "Meta/NetworkManager/Doubles/FakeSocket.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/Handlers/AppPlayerProgressEnvironment.h"
#include "Meta/NetworkManager/HttpFixture.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Services/Localization/ILocalizationService.h"
#include "Support/ConfigRootBuilder.h"
#include "UI/Doubles/ShippedUI.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace LoginScreenUtilitiesTests {
namespace {

using namespace Meta::AccountManager::UIComponents;
using namespace Meta::AccountManager::UIComponents::Buttons;
using Meta::AccountManager::UIComponents::SelectLanguage::LanguageSelectPopupView;
using Meta::AccountManager::UIComponents::SelectLanguage::LanguageView;
using Meta::AccountManager::UIComponents::SelectLanguage::ShowLanguageSelectPopup;
using UI::UIElements::Popups::ToastPopupView;

// The three addresses differ, so a button that read the wrong configuration key would show and
// copy a visibly wrong one.
const std::string NftContract = "0x1234567890abcdef1234567890abcdef12345678";
const std::string EarnContract = "0xaaaaaaa00000000000000000000000000bbbbbbb";
const std::string ZylContract = "0x00112233445566778899aabbccddeeff00112233";

// The client's shipped screens and localization, the "urls" client configuration with the links the
// buttons read, and translations of the terms these pieces format.
class LoginScreenUtilitiesTest : public CoreTests::EngineFixture {
protected:
    // The base SetUp has to run first, because ShippedUI is built on the runtime. Browser and
    // clipboard are static, so they are emptied here as well as in TearDown.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SystemBrowser::Reset();
        Engine::Clipboard::Reset();
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
        GameShared::Config::ClientConfig urls;
        urls.StaticId = "urls";
        // The JSON is spliced together from raw string pieces around the three contract constants,
        // so the values the tests expect and the configured ones cannot drift apart.
        urls.JsonData = R"({"PrivacyPolicy": "https://rivuruv.example/privacy",
                            "TermsOfUseGooglePlay": "https://rivuruv.example/terms-play",
                            "TermsOfUseAppStore": "https://rivuruv.example/terms-store",
                            "ContractNft": ")" +
                        NftContract + R"(", "ContractNftEarn": ")" + EarnContract + R"(", "ContractZyl": ")" +
                        ZylContract + R"("})";
        // The links reach the buttons through the config root, so this has to happen before a test
        // enables a button that reads one.
        shipped->config->InitializeStatics(
            ConfigRootFixtures::ConfigRootBuilder()
                .Add(&GameShared::Config::SharedConfigRoot::ClientConfigs, urls)
                .Root());
        // Only two terms get a text; for the others the translator returns nullopt. The {0} is
        // filled by the code under test, so copying progress-77 gives "Copied progress-77".
        Engine::Localize::SetTranslator([](const std::string& term) -> std::optional<std::string> {
            if (term == "text_copied") return "Copied {0}";
            if (term == "account/host_override_popup_text") return "This build is redirected by {0}";
            return std::nullopt;
        });
    }
    // The shipped UI goes before the base TearDown, since it was built on the runtime that the
    // base class looks after. GameplayServices is deinitialized after every test, including those
    // that did not initialize it.
    void TearDown() override {
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        Meta::AccountManager::AccountPrefsManager::SetPlayerProgressDto(nullptr);
        shipped.reset();
        Engine::SystemBrowser::Reset();
        Engine::Clipboard::Reset();
        EngineFixture::TearDown();
    }

    // A button object with the action of type T on it (enabled when the object is active).
    template <class T>
    T* MakeButton(std::function<void(T&)> setup = nullptr, bool active = true) {
        auto* object = Engine::GameObject::Create("Button");
        // The object stays inactive while its parts are added, so setup can fill the action's
        // fields before the action is enabled and reads them.
        object->SetActive(false);
        object->AddComponent<Engine::Button>();
        auto* action = object->AddComponent<T>();
        if (setup) setup(*action);
        // With active false the object is returned still switched off, for tests that call the
        // action's methods without enabling it.
        if (active) object->SetActive(true);
        return action;
    }
    // Presses the Button next to the action on the same object, so the test also covers the
    // action's hookup to the button and not just its handler.
    static void Press(Engine::Component* action) {
        action->GetGameObject()->GetComponent<Engine::Button>()->Press();
    }

    // The result can be null when there is no toast yet; ToastText covers that case, while other
    // callers check for the toast first.
    ToastPopupView* Toast() { return shipped->ui->GetUiElement<ToastPopupView>("ToastPopup", false); }
    // A missing toast and a hidden one both read as "no toast", so a test can assert that nothing
    // was shown with a plain string comparison.
    std::string ToastText() {
        auto* toast = Toast();
        return toast != nullptr && toast->IsVisible() ? toast->toastText.Get()->GetText()
                                                      : std::string("no toast");
    }

    // Owned by the fixture and released in TearDown, so element pointers taken from it are good
    // only within the test body.
    std::unique_ptr<UITests::ShippedUI> shipped;
};

// A long address becomes its first 7 characters, three dots and its last 7, 17 characters in all.
// The cases sit around that length: the 19-character address is cut, while the one of exactly 17
// comes back whole, since shortening would gain nothing. Short and empty input is returned
// unchanged.
TEST_F(LoginScreenUtilitiesTest, ShortWalletKeepsSevenCharactersAtEachEnd) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {NftContract, "0x12345...2345678"},
        {"0x12345678901234567", "0x12345...1234567"},
        {"0x123456789012345", "0x123456789012345"},
        {"0x12", "0x12"},
        {"", ""},
    };
    for (const auto& [address, shown] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(ShortWallet(address), shown);
    }
    EXPECT_EQ(ShortWallet(NftContract).size(), 17u);
}

// Two choices are covered. A non-empty linkGooglePlay wins over link, and useLocalLinks decides
// whether the chosen field is the address itself or a key into the "urls" configuration. For
// example, TermsOfUseGooglePlay with useLocalLinks false opens the terms-play address even though
// link names PrivacyPolicy.
TEST_F(LoginScreenUtilitiesTest, TheLinkButtonOpensTheAddressItsFieldsName) {
    struct Case {
        const char* name;
        bool useLocalLinks;
        std::string linkGooglePlay;
        std::string link;
        std::string opened;
    };
    const std::vector<Case> cases{
        {"the configured link", false, "", "PrivacyPolicy", "https://rivuruv.example/privacy"},
        {"the Play link first", false, "TermsOfUseGooglePlay", "PrivacyPolicy",
         "https://rivuruv.example/terms-play"},
        {"a local address", true, "", "https://local.example/help", "https://local.example/help"},
        {"a local Play address first", true, "https://local.example/play", "https://local.example/help",
         "https://local.example/play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = MakeButton<OpenUrlButton>([&](OpenUrlButton& b) {
            b.useLocalLinks = c.useLocalLinks;
            b.linkGooglePlay = c.linkGooglePlay;
            b.link = c.link;
            b.linkAppStore = "TermsOfUseAppStore";  // never read
        });
        EXPECT_EQ(button->GetUrl(), c.opened);
        Press(button);
        // The assertion stops the test before back() is called on an empty vector, which would be
        // undefined. The list grows over the loop, so the last entry is the one this press added.
        ASSERT_FALSE(Engine::SystemBrowser::OpenedUrls().empty());
        EXPECT_EQ(Engine::SystemBrowser::OpenedUrls().back(), c.opened);
    }
    // A key that is not in the configuration throws instead of yielding an empty address. GetUrl
    // is called directly so that the exception reaches the test.
    auto* unknown = MakeButton<OpenUrlButton>([](OpenUrlButton& b) { b.link = "NoSuchLink"; });
    EXPECT_THROW(unknown->GetUrl(), std::out_of_range);
}

// For each contract type the label shows the shortened address, but the clipboard and the toast
// get the full one.
TEST_F(LoginScreenUtilitiesTest, TheContractButtonShowsTheShortAddressAndCopiesTheWholeOneWithTheToast) {
    using Type = CopyContractAddress::ContractType;
    const std::vector<std::pair<Type, std::string>> cases{{Type::ContractNft, NftContract},
                                                          {Type::ContractNftEarn, EarnContract},
                                                          {Type::ContractZyl, ZylContract}};
    for (const auto& [type, address] : cases) {
        SCOPED_TRACE(address);
        // The init-capture is needed because C++17 does not let a lambda capture a structured
        // binding such as type directly.
        auto* button = MakeButton<CopyContractAddress>([&, type = type](CopyContractAddress& b) {
            b._contractType = type;
            auto* label = b.GetGameObject()->AddComponent<Engine::Text>();
            (void)label;
            b._contractAddressText = b.GetGameObject()->AddComponent<Engine::Localize>();
            // The button replaces the named placeholder with the short address, so the first case
            // reads "Contract 0x12345...2345678".
            b._contractAddressText.Get()->SetLiteral("Contract {[wallet]}");
        });
        // Nothing has been pressed yet: switching the object on is what filled the label.
        EXPECT_EQ(button->_contractAddressText.Get()->ShownText(), "Contract " + ShortWallet(address));
        Press(button);
        EXPECT_EQ(Engine::Clipboard::Text(), address);
        EXPECT_EQ(ToastText(), "Copied " + address);
        // The toast's model carries how long it stays up, which is checked here without letting
        // the time run.
        auto model = Toast()->Target();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Time, std::chrono::seconds(2));
    }
    // The value 7 lies outside the handled contract types. The object is left inactive so that
    // enabling it cannot run into the bad type before the try block does.
    auto* broken = MakeButton<CopyContractAddress>(
        [](CopyContractAddress& b) { b._contractType = static_cast<Type>(7); }, false);
    try {
        (void)broken->GetContractAdress();
        // Without this line the test would pass silently if no exception were thrown.
        ADD_FAILURE() << "no error for an unknown contract type";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Unknown contract type: 7");
    }
}

// CopyNFTID copies the ProgressId of the stored progress, and CopyNFTEarnID copies the first entry
// of the player's EarnNfts. With an empty list the second button leaves the clipboard alone and
// shows no toast.
TEST_F(LoginScreenUtilitiesTest, TheNftButtonsCopyThePlayersIdsAndTheEarnButtonNothingWithoutOne) {
    auto progress = std::make_shared<GameShared::User::Data::PlayerProgressDto>();
    progress->ProgressId = "progress-77";
    Meta::AccountManager::AccountPrefsManager::SetPlayerProgressDto(progress);
    Press(MakeButton<CopyNFTID>());
    EXPECT_EQ(Engine::Clipboard::Text(), "progress-77");
    EXPECT_EQ(ToastText(), "Copied progress-77");
    // The first toast has to be gone, or the "no toast" check below would read the text it left
    // behind.
    shipped->ui->ViewHide(Toast());
    Frames(2);

    // Initialize comes first because Instance() is used right after it to register the player.
    Gameplay::GameplayFlow::GameplayServices::Initialize({});
    auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
    Gameplay::GameplayFlow::GameplayServices::Instance()->Services().Register<Gameplay::Player::PlayerInfo>(
        player);
    auto* earn = MakeButton<CopyNFTEarnID>();
    Press(earn);
    // The clipboard still holds the id from the first button, which shows that the press wrote
    // nothing, not even an empty string.
    EXPECT_EQ(Engine::Clipboard::Text(), "progress-77");
    EXPECT_EQ(ToastText(), "no toast");
    // Two entries are added after the button was made. The same button then copies earn-1, so the
    // list is read at each press and its first entry is taken.
    player->EarnNfts.Add("earn-1");
    player->EarnNfts.Add("earn-2");
    Press(earn);
    EXPECT_EQ(Engine::Clipboard::Text(), "earn-1");
    EXPECT_EQ(ToastText(), "Copied earn-1");
}

// The popup is opened through the account environment, as the version check opens it, and then
// both store buttons are pressed.
TEST_F(LoginScreenUtilitiesTest, TheUpdatePopupOfTheVersionCheckShowsOnlyThePlayStoreButton) {
    Meta::AccountManager::AppAccountManagerEnvironment environment;
    environment.ShowUpdateAppPopup();
    Frames(2);
    auto* popup = shipped->ui->GetUiElement<UpdateAppPopupView>("UpdateAppPopup", false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(popup->playMarketButton.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->appStoreButton.Get()->GetGameObject()->ActiveSelf());

    // Either store button opens the configured store page and leaves the popup up.
    NetworkTests::FakeTransport transport;
    // What this test depends on is thanksGooglePlay, the address both buttons are expected to
    // open. The other dependencies are mostly doubles that let a real manager be constructed.
    Meta::NetworkManager::GameNetworkManager::Dependencies dependencies;
    dependencies.networkConfigs = {{"main.a", {}}};
    dependencies.accountManager = std::make_shared<NetworkTests::FakeAccountManager>();
    dependencies.webRequestSender = std::make_shared<HttpTest::InMemoryWebRequestSender>();
    dependencies.analytics = std::make_shared<HttpTest::AnalyticsRecorder>();
    dependencies.socketClientFactory = transport.Factory();
    dependencies.thanksGooglePlay = "https://play.example/store/rivuruv";
    dependencies.progressEnvironment = std::make_shared<Meta::NetworkManager::AppPlayerProgressEnvironment>();
    dependencies.screens = std::make_shared<Core::UI::AppScreenOperations>();
    Core::App::SetNetworkManager(
        std::make_shared<Meta::NetworkManager::GameNetworkManager>(std::move(dependencies)));
    popup->playMarketButton.Get()->Press();
    // The popup hides this button, so the test switches it on to reach its handler.
    popup->appStoreButton.Get()->GetGameObject()->SetActive(true);
    popup->appStoreButton.Get()->Press();
    // Comparing the whole list also proves that each press opened exactly one page.
    EXPECT_EQ(Engine::SystemBrowser::OpenedUrls(),
              (std::vector<std::string>{"https://play.example/store/rivuruv",
                                        "https://play.example/store/rivuruv"}));
    EXPECT_TRUE(popup->IsVisible());
    // The manager was given a socket factory made by the local transport, so App lets go of it
    // while the transport still exists.
    Core::App::SetNetworkManager(nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log->Lines(Engine::LogType::Error));
}

// The {0} of the translated text takes the second value of HostOverride, the name, and not the
// host. The host stays available through the model.
TEST_F(LoginScreenUtilitiesTest, TheHostNoticeNamesWhoRedirectedTheBuild) {
    auto model = std::make_shared<Meta::AccountManager::HostOverridePopupViewModel>(
        GameShared::Global::Data::HostOverride{"https://qa.example", "Mira"}, nullptr);
    auto* view = shipped->ui->ViewShow<Meta::AccountManager::HostOverridePopupView,
                                       Meta::AccountManager::HostOverridePopupViewModel>(
        "HostOverridePopupView", model);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_text.Get()->GetText(), "This build is redirected by Mira");
    EXPECT_EQ(model->Host(), "https://qa.example");
}

// One press on a language row has to do three things: set the language, move the mark to the
// chosen row and hide the popup.
TEST_F(LoginScreenUtilitiesTest, ChoosingALanguageSetsItRedrawsTheMarksAndCloses) {
    auto localization = Core::App::RequireLocalizationService();
    // The order matters here: the row indexes and the expected marks below take English as 0 and
    // Russian as 1.
    ASSERT_EQ(localization->SupportedLanguages(), (std::vector<std::string>{"English", "Russian"}));
    // A known start makes the first case a real change and the second a repeat of the current
    // language.
    localization->SetLanguage("English");
    struct Case {
        const char* chosen;
        std::vector<bool> marks;
    };
    // The current language again still sets it, redraws and closes.
    for (const Case& c :
         {Case{"Russian", {false, true}}, Case{"Russian", {false, true}}, Case{"English", {true, false}}}) {
        SCOPED_TRACE(c.chosen);
        auto* opener = MakeButton<ShowLanguageSelectButton>();
        Press(opener);
        Frames(2);
        auto* popup = shipped->ui->GetUiElement<LanguageSelectPopupView>("LanguageSelectPopup", false);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsVisible());
        auto items = popup->languages.Get()->Items();
        ASSERT_EQ(items.size(), 2u);
        std::vector<LanguageView*> views;
        for (auto* item : items) views.push_back(dynamic_cast<LanguageView*>(item));
        EXPECT_EQ(views[0]->language.Get()->Term(), "menu/language_english");
        EXPECT_EQ(views[1]->language.Get()->Term(), "menu/language_russian");
        const std::size_t chosen = std::string(c.chosen) == "English" ? 0 : 1;
        views[chosen]->selectButton.Get()->Press();
        // No frame runs between the press and these checks, so all three effects must happen
        // within the press itself.
        EXPECT_EQ(localization->Language(), c.chosen);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(views[i]->selected.Get()->GetGameObject()->ActiveSelf(), c.marks[i]) << i;
        EXPECT_FALSE(popup->IsVisible());
        // Lets the closing settle before the next pass opens the popup again.
        Frames(2);
    }
}

// Traced through the keys: 4, 40, 409, then the delete key gives 40, then 407 and 4071. The final
// Key2 would be a fifth digit and is ignored.
TEST_F(LoginScreenUtilitiesTest, TheShippedKeypadTypesWithItsKeysAndShowsFourDots) {
    auto* screen = shipped->ui->GetUiElement<PinInputScreen>("PinInputScreen", true);
    screen->Show();
    auto* keypad = screen->GetTransform()->Find("Keypad");
    ASSERT_NE(keypad, nullptr);
    // Keys are found by their object names and pressed through their buttons, so this checks the
    // wiring in the shipped prefab, which calling AddDigit directly would bypass.
    auto press = [&](const std::string& key) {
        keypad->Find(key)->GetGameObject()->GetComponent<Engine::Button>()->Press();
    };
    for (const char* key : {"Key4", "Key0", "Key9", "DeleteKey", "Key7", "Key1", "Key2"}) press(key);
    EXPECT_EQ(screen->PinModel().Value(), "4071");
    ASSERT_EQ(screen->PinPoints().size(), 4u);
    // Four digits are in, so every dot has to show the full sprite.
    for (const auto& point : screen->PinPoints())
        EXPECT_EQ(point.Get()->icon.Get()->GetSprite()->Name(), "PinPointFull");
    EXPECT_FALSE(screen->IsErrorMessageActive());
    EXPECT_EQ(screen->pinBackgroundStateSwitcher.Get()->icon.Get()->GetSprite()->Name(), "BackgroundNormal");
}

}  // namespace
}  // namespace LoginScreenUtilitiesTests
