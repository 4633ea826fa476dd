// The whole client against the loopback double through the account screens: the player's choices are made
// on the screens the login shows (their buttons, the keypad, the word pool, the clipboard, the gallery), and
// every run ends signed in, in the gameplay state. The analytics, log and image services are doubles, as in
// the guest run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Core/App.h"
#include "Core/AppFlow/AppFlow.h"
#include "Core/AppFlow/StartScene.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Application.h"
#include "Engine/Clipboard.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Permission.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/SystemBrowser.h"
#include "Engine/SystemInfo.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/AuthenticateData.h"
#include "Meta/AccountManager/UIComponents/ConfirmWords.h"
#include "Meta/AccountManager/UIComponents/ImportMethodsScreen.h"
#include "Meta/AccountManager/UIComponents/ImportPrivateKeyScreen.h"
#include "Meta/AccountManager/UIComponents/ImportWordsScreen.h"
#include "Meta/AccountManager/UIComponents/PinInputScreen.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Meta/AccountManager/UIComponents/WordsScreens.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmMigrationState.h"
#include "Meta/AccountManager/UIFlow/States/GuestLoginState.h"
#include "Meta/AccountManager/UIFlow/States/IntroState.h"
#include "Meta/AccountManager/UIFlow/States/ValidatePinState.h"
#include "Meta/Authentication/AuthenticationManager.h"
#include "Meta/NetworkManager/TlsSettings.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Plugins/ThingsInput/ThingsInput.h"
#include "Services/Wallets/WalletManager.h"
#include "Support/FakeGallery.h"
#include "Support/TempDir.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/Widgets.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/Doubles/FakeWebCam.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

namespace Account = Meta::AccountManager::UIComponents;
namespace States = Meta::AccountManager::UIFlow::States;
namespace Popups = UI::UIElements::Popups;
using Meta::AccountManager::AccountPrefsManager;

constexpr const char* Gameplay = "Core.AppFlow.GameplayState";
constexpr const char* Device = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e";
// Well-known test wallets: the phrase's first account and the key's account.
constexpr const char* Phrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
constexpr const char* PhraseAddress = "0x9858effd232b4033e47d90003d41ec34ecaeda94";
constexpr const char* Key = "0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";
constexpr const char* KeyAddress = "0x2c7536e3605d9c16a7a3d7b1898e529396a65c23";
constexpr const char* Pin = "2580";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

class AccountScreensRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        server.SetConfigRoot(TestServer::SignInConfigRoot());
        TestServer::AnswerSignInCalls(server);
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
    }

    void TearDown() override {
        AppRunFixture::TearDown();
        Engine::Clipboard::Reset();
    }

    // The client's start scene with the checked-in modules: the login flow and the screens it shows.
    void StartApp() { AppRunFixture::StartApp(3, true); }

    using AppRunFixture::RunUntil;
    bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
    bool Entered(const std::string& state) const {
        return log->Contains("FlowState Meta.AccountManager.UIFlow.States." + state + " OnEnter");
    }
    std::string Stuck() const {
        return "in " + CurrentState() + "\n" + testing::PrintToString(log->Lines(Engine::LogType::Error));
    }

    // The element of that id while it is shown (a popup also once it has its view-model), else nullptr.
    template <class T>
    T* Shown(const std::string& id) const {
        auto ui = Core::App::UIManager();
        if (!ui) return nullptr;
        auto* element = ui->GetUiElement<T>(id, false, nullptr, -1);
        return element != nullptr && element->IsVisible() ? element : nullptr;
    }
    template <class T>
    T* WaitShown(const std::string& id) {
        T* element = nullptr;
        RunUntil([&] { return (element = Shown<T>(id)) != nullptr; });
        return element;
    }
    template <class TDialog>
    TDialog* WaitDialog(const std::string& id) {
        TDialog* dialog = nullptr;
        RunUntil([&] { return (dialog = Shown<TDialog>(id)) != nullptr && dialog->Target() != nullptr; });
        return dialog;
    }

    // A press as the player makes it: on a shown button, once its screen listens to it.
    void Press(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(RunUntil(
            [&] {
                return button->GetGameObject()->ActiveInHierarchy() && button->OnClick().ListenerCount() > 0;
            },
            100))
            << button->GetGameObject()->Name() << " " << Stuck();
        ASSERT_TRUE(button->Press());
    }
    void PressNext() {
        auto* next = WaitShown<UI::UIElements::BaseUIButton>("NextButton");
        ASSERT_NE(next, nullptr) << Stuck();
        ASSERT_TRUE(RunUntil([&] { return next->Button()->Interactable(); }, 100));
        Press(next->Button());
    }

    Account::PinInputScreen* WaitKeypad(const std::string& title) {
        Account::PinInputScreen* keypad = nullptr;
        RunUntil([&] {
            keypad = Shown<Account::PinInputScreen>("PinInputScreen");
            return keypad != nullptr && keypad->TitleLocalize()->Term() == title &&
                   keypad->IsInteractable() && keypad->PinModel().Value().empty();
        });
        return keypad;
    }
    static void Type(Account::PinInputScreen& keypad, const std::string& pin) {
        for (const char digit : pin) keypad.AddDigit(digit - '0');
    }
    // The new account's PIN, made and repeated.
    void MakePin() {
        auto* create = WaitKeypad("account/pin_create_title_new_account");
        ASSERT_NE(create, nullptr) << Stuck();
        Type(*create, Pin);
        auto* confirm = WaitKeypad("account/pin_confirm_title_new_account");
        ASSERT_NE(confirm, nullptr) << Stuck();
        Type(*confirm, Pin);
    }

    // From the start panel of a device without an account to the screen of the player's own key.
    Account::ImportPrivateKeyScreen* OpenKeyImport() {
        auto* start = WaitDialog<Popups::DialogPopupView>(States::IntroState::StartPanelId);
        if (start == nullptr) return nullptr;
        Press(start->yesButton.Get());
        auto* methods = WaitShown<Account::ImportMethodsScreen>("ImportMethodsScreen");
        if (methods == nullptr) return nullptr;
        Press(methods->walletIdButton.Get());
        return WaitShown<Account::ImportPrivateKeyScreen>("ImportPrivateKeyScreen");
    }
    void ImportKeyFromClipboard(const std::string& key) {
        auto* screen = OpenKeyImport();
        ASSERT_NE(screen, nullptr) << Stuck();
        Engine::Clipboard::SetText(key);
        Press(screen->pasteKeyButton.Get());
        EXPECT_EQ(screen->inputKey(), key);
        PressNext();
        MakePin();
    }
    void ImportPhraseFromClipboard(const std::string& phrase) {
        auto* keyScreen = OpenKeyImport();
        ASSERT_NE(keyScreen, nullptr) << Stuck();
        Press(keyScreen->WordsButton());
        auto* screen = WaitShown<Account::ImportWordsScreen>("ImportWordsScreen");
        ASSERT_NE(screen, nullptr) << Stuck();
        Engine::Clipboard::SetText(phrase);
        Press(screen->_pasteWordsButton.Get());
        PressNext();
        MakePin();
    }

    void ExpectSignedInAs(const std::string& address) {
        ASSERT_TRUE(RunUntil([&] { return CurrentState() == Gameplay; })) << Stuck();
        EXPECT_EQ(Lower(AccountPrefsManager::WalletAddress().value_or("")), address);
        ASSERT_TRUE(server.LastRecoveredAddress().has_value());
        EXPECT_EQ(Lower(*server.LastRecoveredAddress()), address);
        EXPECT_TRUE(Entered("CreateAccountState"));
        EXPECT_TRUE(Entered("AccountInfoState"));
    }
    // The PIN, the phrase and the key are never written to the log.
    void ExpectNoSecretLogged() const {
        for (const auto& line : log->Lines()) {
            EXPECT_EQ(line.find("abandon"), std::string::npos) << line;
            EXPECT_EQ(line.find(std::string(Key).substr(2)), std::string::npos) << line;
        }
    }
};

// The guest question's other answer makes an account of the player's own: a new phrase shown to be
// written down, three of its words placed back, the PIN chosen twice.
TEST_F(AccountScreensRunTest, ANewPhraseIsShownConfirmedAndProtectedByAPinAndSignsIn) {
    StartApp();
    auto* start = WaitDialog<Popups::DialogPopupView>(States::IntroState::StartPanelId);
    ASSERT_NE(start, nullptr) << Stuck();
    // The start screen shows the privacy policy link; on a first run the server's "urls" have not arrived
    // yet, so it opens nothing, with a warning, and the screen stays.
    Engine::SystemBrowser::Reset();
    auto* privacy = WaitShown<UI::UIElements::BaseUIButton>(States::IntroState::PrivacyPolicyButtonId);
    ASSERT_NE(privacy, nullptr) << Stuck();
    Press(privacy->Button());
    EXPECT_TRUE(Engine::SystemBrowser::OpenedUrls().empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "LoginButtons no configuration \"urls\""));
    EXPECT_TRUE(start->IsVisible());
    Press(start->noButton.Get());
    auto* question = WaitDialog<Popups::DialogPopupView>(States::GuestLoginState::DialogId);
    ASSERT_NE(question, nullptr) << Stuck();
    ASSERT_EQ(question->Target()->title, States::GuestLoginState::TitleTerm);
    Press(question->yesButton.Get());

    auto* created = WaitShown<Account::CreateWordsScreen>("CreateWordsScreen");
    ASSERT_NE(created, nullptr) << Stuck();
    const auto words = created->wordsPanel()->GetWords();
    ASSERT_EQ(words.size(), 12u);
    // The grid laid its cells out in rows of three.
    const auto& cells = created->wordsPanel()->keywords();
    const auto at = [&](std::size_t i) {
        return static_cast<Engine::RectTransform*>(cells[i]->GetGameObject()->GetTransform())
            ->AnchoredPosition();
    };
    EXPECT_EQ(at(1).y, at(0).y);
    EXPECT_GT(at(1).x, at(0).x);
    EXPECT_EQ(at(3).x, at(0).x);
    EXPECT_LT(at(3).y, at(0).y);
    std::string phrase;
    for (const auto& word : words) phrase += (phrase.empty() ? "" : " ") + word;
    Meta::AccountManager::AuthenticateData::WalletAccount expected;
    ASSERT_TRUE(Meta::AccountManager::AuthenticateData::TryGetAccountFromWords(phrase, expected));
    PressNext();

    auto* confirm = WaitShown<Account::ConfirmWordsScreen>("ConfirmWordsScreen");
    ASSERT_NE(confirm, nullptr) << Stuck();
    auto* next = Shown<UI::UIElements::BaseUIButton>("NextButton");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->Button()->Interactable());
    auto* drags = Plugins::ThingsInput::ThingsInputController::Instance();
    ASSERT_NE(drags, nullptr);
    auto* ghosts = Plugins::ThingsInput::ThingDragGhostController::Instance();
    ASSERT_NE(ghosts, nullptr);
    ASSERT_EQ(confirm->Slots().size(), 3u);
    // Each asked word is dragged with the mouse from the pool onto its slot: the word leaves the pool and
    // a copy of it follows the pointer until it is dropped.
    const auto centre = [](Engine::Component* cell) {
        const auto corners =
            static_cast<Engine::RectTransform*>(cell->GetGameObject()->GetTransform())->GetWorldCorners();
        return Engine::Vector2{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    };
    const auto mouse = [&](void (*queue)(int, Engine::Vector2), Engine::Vector2 at) {
        queue(0, at);
        Frame();
    };
    const auto moveTo = [&](Engine::Vector2 at) {
        Engine::Input::QueueMouseMove(at);
        Frame();
    };
    for (auto* slot : confirm->Slots()) {
        Account::ConfirmWordVariant* asked = nullptr;
        for (auto* variant : confirm->Variants())
            if (variant->index() == slot->model->wordIndex) asked = variant;
        ASSERT_NE(asked, nullptr);
        const auto from = centre(asked);
        const auto to = centre(slot);
        ASSERT_NE(from.y, to.y) << "the pool lies apart from the slots";
        moveTo(from);
        mouse(&Engine::Input::QueueMouseButtonDown, from);
        moveTo({from.x + 40.0f, from.y + 40.0f});
        ASSERT_EQ(drags->DraggingThing(), asked);
        auto* ghost = ghosts->DragFxView();
        ASSERT_NE(ghost, nullptr) << "a dragged word leaves a ghost";
        EXPECT_FALSE(asked->wordText->GetGameObject()->ActiveSelf()) << "and leaves its cell";
        EXPECT_EQ(ghost->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
                  words[slot->model->wordIndex]);
        moveTo(to);
        EXPECT_EQ(ghost->AnchoredPosition().x, ghosts->PointerToCanvasPosition().x)
            << "it follows the pointer";
        EXPECT_EQ(ghost->AnchoredPosition().y, ghosts->PointerToCanvasPosition().y);
        EXPECT_EQ(drags->HoveredThing(), slot);
        mouse(&Engine::Input::QueueMouseButtonUp, to);
        Frame();
        EXPECT_EQ(ghosts->DragFxView(), nullptr);
        EXPECT_EQ(slot->wordText->GetText(), words[slot->model->wordIndex]);
    }
    PressNext();
    MakePin();

    ExpectSignedInAs(Lower(expected->Address()));
    // Kept only under the PIN.
    const auto encrypted = AccountPrefsManager::EncryptedWords().value_or("");
    EXPECT_FALSE(encrypted.empty());
    EXPECT_EQ(encrypted.find(words.front()), std::string::npos);
    for (const auto& line : log->Lines()) EXPECT_EQ(line.find(phrase), std::string::npos) << line;
}

// A pasted phrase or key, each on a device without an account.
struct PastedSecret {
    const char* name;
    bool phrase;
    const char* address;
};

class PastedSecretRunTest : public AccountScreensRunTest, public testing::WithParamInterface<PastedSecret> {};

TEST_P(PastedSecretRunTest, SignsInAsItsWallet) {
    StartApp();
    if (GetParam().phrase)
        ImportPhraseFromClipboard(Phrase);
    else
        ImportKeyFromClipboard(Key);
    ExpectSignedInAs(GetParam().address);
    ExpectNoSecretLogged();
}

INSTANTIATE_TEST_SUITE_P(PhraseAndKey, PastedSecretRunTest,
                         testing::Values(PastedSecret{"Phrase", true, PhraseAddress},
                                         PastedSecret{"PrivateKey", false, KeyAddress}),
                         [](const testing::TestParamInfo<PastedSecret>& info) { return info.param.name; });

// The key comes from a real code in a gallery picture, read while the camera sees none.
TEST_F(AccountScreensRunTest, AKeyReadFromAQrCodeInAGalleryPictureSignsIn) {
    UtilsTest::ScopedFakeWebCam camera;
    camera->devices = {{"back", false, {{640, 480, 30}}}};
    camera->AddFrame({2, 2, std::vector<Engine::Color32>(4, Engine::Color32{255, 255, 255, 255})});
    Engine::Permission::SetGranted(Engine::Permission::Camera, true);
    struct PermissionReset {
        ~PermissionReset() { Engine::Permission::Reset(); }
    } permissionReset;
    TestSupport::ScopedFakeGallery gallery;
    gallery->pictures["/pictures/key.png"] = TestSupport::QrPicture(Key);

    StartApp();
    auto* screen = OpenKeyImport();
    ASSERT_NE(screen, nullptr) << Stuck();
    Press(screen->scanQrButton.Get());
    auto* reader = WaitShown<Account::QRReaderScreen>("QRReaderScreen");
    ASSERT_NE(reader, nullptr) << Stuck();
    Press(reader->PickImageButton.Get());
    ASSERT_TRUE(gallery->IsPicking());
    gallery->Pick("/pictures/key.png");
    ASSERT_TRUE(RunUntil([&] { return screen->inputKey() == Key; }, 200)) << Stuck();
    EXPECT_TRUE(RunUntil([&] { return Shown<Account::QRReaderScreen>("QRReaderScreen") == nullptr; }, 50));
    EXPECT_EQ(gallery->loads, std::vector<std::string>{"/pictures/key.png"});
    PressNext();
    MakePin();
    ExpectSignedInAs(KeyAddress);
    ExpectNoSecretLogged();
}

class KeptAccountTest : public AccountScreensRunTest {
protected:
    // A first start that keeps a wallet on this device, then a second start, which asks for its move.
    void KeepAndRestart(const std::function<void()>& import, const char* address) {
        StartApp();
        import();
        ExpectSignedInAs(address);
        keptWords = AccountPrefsManager::EncryptedWords().value_or("");
        keptKey = AccountPrefsManager::EncryptedPrivateKey().value_or("");
        StopApp();
        StartApp();
        auto* popup = WaitDialog<Popups::InfoPopupView>("InfoPopup");
        ASSERT_NE(popup, nullptr) << Stuck();
        ASSERT_FALSE(popup->closeButtons.empty());
        Press(popup->closeButtons.front().Get());
    }
    // The backup shown after the PIN, then the move confirmed: the login starts again without an account.
    void ConfirmMigration() {
        PressNext();
        auto* dialog = WaitDialog<Popups::DialogPopupView>(States::ConfirmMigrationState::DialogId);
        ASSERT_NE(dialog, nullptr) << Stuck();
        Press(dialog->yesButton.Get());
        ASSERT_NE(WaitDialog<Popups::DialogPopupView>(States::IntroState::StartPanelId), nullptr) << Stuck();
        EXPECT_EQ(AccountPrefsManager::WalletAddress().value_or(""), "");
        EXPECT_EQ(AccountPrefsManager::EncryptedMigratedWords(), keptWords);
        EXPECT_EQ(AccountPrefsManager::EncryptedMigratedPrivateKey(), keptKey);
        // The player reads the start screen a while: the signed-out session's connection winds down.
        for (int i = 0; i < 200; ++i) Frame();
    }

    std::string keptWords;
    std::string keptKey;
};

// Five wrong PINs in a row block the keypad for a minute; the right one afterwards opens the backup of the
// kept phrase, the move is confirmed, and the player starts again as a guest.
TEST_F(KeptAccountTest, FiveWrongPinsBlockTheKeypadForAMinuteAndTheRightOneThenLeadsOn) {
    KeepAndRestart([this] { ImportPhraseFromClipboard(Phrase); }, PhraseAddress);
    const std::vector<std::string> wrong{"0000", "1111", "2222", "3333", "4444"};
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        SCOPED_TRACE(wrong[i]);
        auto* keypad = WaitKeypad("account/pin_enter_title");
        ASSERT_NE(keypad, nullptr) << Stuck();
        Type(*keypad, wrong[i]);
        // The keypad answers once the PIN has been stretched, which the frames do not wait for.
        ASSERT_TRUE(RunUntil([&] {
            return AccountPrefsManager::PinInputsCount() == static_cast<int>(i + 1);
        })) << Stuck();
        Frame();
        EXPECT_EQ(keypad->ErrorMessageLocalize()->Term(),
                  i + 1 < wrong.size() ? "account/pin_enter_error" : "account/pin_enter_blocked");
    }
    auto* keypad = Shown<Account::PinInputScreen>("PinInputScreen");
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(AccountPrefsManager::PinInputsCount(), 5);
    // Blocked: the keys do nothing, also the right PIN, until the minute has passed.
    for (int second = 0; second < 59; ++second) Frame(1.0);
    EXPECT_FALSE(keypad->IsInteractable());
    Type(*keypad, Pin);
    EXPECT_TRUE(keypad->PinModel().Value().empty());
    ASSERT_NE(WaitKeypad("account/pin_enter_title"), nullptr) << Stuck();
    EXPECT_EQ(keypad->ErrorMessageLocalize()->GetGameObject()->ActiveSelf(), false);
    Type(*keypad, Pin);

    auto* backup = WaitShown<Account::ShowWordsScreen>("ShowWordsScreen");
    ASSERT_NE(backup, nullptr) << Stuck();
    EXPECT_TRUE(backup->WordsExistGroup()->ActiveSelf());
    std::string shown;
    for (const auto& word : backup->wordsPanel()->GetWords()) shown += (shown.empty() ? "" : " ") + word;
    EXPECT_EQ(shown, Phrase);
    EXPECT_EQ(Lower(backup->WalletInput()->GetText()), PhraseAddress);
    ConfirmMigration();

    auto* start = Shown<Popups::DialogPopupView>(States::IntroState::StartPanelId);
    Press(start->noButton.Get());
    auto* question = WaitDialog<Popups::DialogPopupView>(States::GuestLoginState::DialogId);
    ASSERT_NE(question, nullptr) << Stuck();
    Press(question->noButton.Get());
    ASSERT_TRUE(RunUntil([&] { return CurrentState() == Gameplay; })) << Stuck();
    const auto device = server.DeviceAccount(Device);
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(AccountPrefsManager::WalletAddress().value_or(""), *device);
    ExpectNoSecretLogged();
}

// The right PIN is typed and, while it is still being stretched, the player goes back: the check is dropped,
// its late end opens no account and does not lead on to the backup.
TEST_F(KeptAccountTest, GoingBackDuringAPinCheckLeavesTheAccountClosed) {
    KeepAndRestart([this] { ImportPhraseFromClipboard(Phrase); }, PhraseAddress);
    auto* keypad = WaitKeypad("account/pin_enter_title");
    ASSERT_NE(keypad, nullptr) << Stuck();
    auto* back = WaitShown<UI::UIElements::BaseUIButton>("BackButton");
    ASSERT_NE(back, nullptr) << Stuck();
    const auto opened = [&] {
        std::size_t count = 0;
        for (const auto& line : log->Lines(Engine::LogType::Log))
            if (line.find("AccountManager SetAccount 0x") != std::string::npos) ++count;
        return count;
    };
    const std::size_t openedBefore = opened();
    Type(*keypad, Pin);
    // The keypad is still while its PIN is stretched: the player leaves during the check.
    ASSERT_FALSE(keypad->IsInteractable());
    ASSERT_TRUE(back->Button()->Press());
    // Well past the stretching's end, which runs on the clock of the phone, not of the frames.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    RunUntil([&] { return std::chrono::steady_clock::now() > until; }, 100000);
    EXPECT_EQ(opened(), openedBefore);
    EXPECT_EQ(Shown<Account::ShowWordsScreen>("ShowWordsScreen"), nullptr) << Stuck();
    ExpectNoSecretLogged();
}

// A key account moves: its backup shows the key without a phrase, and after the move the same key signs in
// again as the same wallet.
TEST_F(KeptAccountTest, AMigratedKeyAccountKeepsItsSecretsAndTheSameKeySignsInAgain) {
    KeepAndRestart([this] { ImportKeyFromClipboard(Key); }, KeyAddress);
    EXPECT_EQ(keptWords, "");
    ASSERT_FALSE(keptKey.empty());
    auto* keypad = WaitKeypad("account/pin_enter_title");
    ASSERT_NE(keypad, nullptr) << Stuck();
    Type(*keypad, Pin);
    auto* backup = WaitShown<Account::ShowWordsScreen>("ShowWordsScreen");
    ASSERT_NE(backup, nullptr) << Stuck();
    EXPECT_FALSE(backup->WordsExistGroup()->ActiveSelf());
    EXPECT_EQ(backup->PrivateKeyInput()->GetText(), Key);
    ConfirmMigration();

    ImportKeyFromClipboard(Key);
    ExpectSignedInAs(KeyAddress);
    ExpectNoSecretLogged();
}

}  // namespace
}  // namespace IntegrationTests
