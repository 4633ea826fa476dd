// The states that make, show and confirm a recovery phrase, entered as the account flow enters them,
// over the screen manager with the phrase screens, a saved account where one is needed, and drops
// through the scene's drag controller.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Flow/BaseFlow.h"
#include "Engine/AssetData.h"
#include "Engine/Random.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AuthenticateData.h"
#include "Meta/AccountManager/UIFlow/AccountFlowFixture.h"
#include "Meta/AccountManager/UIFlow/FlowDefinitionFile.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmWordsState.h"
#include "Meta/AccountManager/UIFlow/States/CreateWordsState.h"
#include "Meta/AccountManager/UIFlow/States/GenerateWordsState.h"
#include "Meta/AccountManager/UIFlow/States/ShowWordsState.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Plugins/ThingsInput/ThingsInput.h"
#include "Support/AccountSaveScope.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace AccountFlowTests {
namespace {

using namespace Meta::AccountManager::UIComponents;
using namespace Meta::AccountManager::UIFlow::States;
using Meta::AccountManager::AccountManager;
using Meta::AccountManager::AuthenticateData;

// Phrase below is these twelve words joined by single spaces, so the two must change together.
// "legal", "winner" and "thank" each occur twice, so a word alone does not tell its position.
const std::vector<std::string> Words = {"legal", "winner", "thank", "year",   "wave",  "sausage",
                                        "worth", "useful", "legal", "winner", "thank", "yellow"};
const std::string Phrase = "legal winner thank year wave sausage worth useful legal winner thank yellow";
const std::string Key = "0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";
// The wallet addresses the backup screen is expected to show for an account saved from Phrase and
// from Key. A new phrase or key needs its new address here.
const std::string PhraseAddress = "0x58A57ed9d8d624cBD12e2C467D34787555bB1b25";
const std::string KeyAddress = "0x2c7536E3605D9C16a7a3D7b1898e529396a65c23";
const std::string Pin = "4821";

// Gives each test a save scope and a way to enter and leave a state by hand. Enter records the
// transition keys the state asks for, so a test can check a state without a flow that would act on
// them.
class PhraseStatesTest : public AccountFlowFixture {
protected:
    void SetUp() override {
        AccountFlowFixture::SetUp();
        save = std::make_unique<TestSupport::AccountSaveScope>();
        // Set before any test saves an account, so the saves and the later reads in one test run
        // with the same count.
        account->SetPinCipherIterations(1000);
    }
    void TearDown() override {
        // Reverses SetUp: the save scope goes while the base fixture still stands.
        save.reset();
        AccountFlowFixture::TearDown();
    }

    template <class TState>
    std::shared_ptr<TState> Enter() {
        auto state = std::make_shared<TState>();
        // Subscribed before OnEnter, because a state may ask for a transition during its entry, as
        // ConfirmWordsState does when it has no usable phrase. Subscribing afterwards would miss
        // that key.
        requests =
            state->OnTransitionRequested.Subscribe([this](const std::string& key) { keys.push_back(key); });
        auto entry = state->OnEnter(source.Token());
        // Entry has to finish without a frame passing. A state that works over time, such as
        // GenerateWordsState, does so after its entry task is done. The result is taken from a
        // finished task alone, so a pending one fails the expectation here.
        EXPECT_TRUE(entry.IsCompleted());
        if (entry.IsCompleted()) std::move(entry).Result();
        return state;
    }
    void Exit(Core::Flow::FlowState& state) {
        auto exit = state.OnExit(source.Token());
        EXPECT_TRUE(exit.IsCompleted());
        if (exit.IsCompleted()) std::move(exit).Result();
    }
    // Saves the temporary phrase or key under the temporary PIN, as the account creation does.
    void SaveAccount(bool withPhrase) {
        // Drops what an earlier case left, so the account is built from either the words or the
        // key.
        account->ClearTempData(true);
        if (withPhrase) {
            account->SetTempWords(Words);
        } else {
            account->SetTempPrivateKey(Key);
        }
        account->SetTempPin(Pin);
        AuthenticateData::WalletAccount wallet;
        // Derives the wallet that is stored with the temporary data. A failed ASSERT returns from
        // this helper and not from the test, so the caller would go on with nothing stored.
        ASSERT_TRUE(withPhrase ? AuthenticateData::TryGetAccountFromWords(Phrase, wallet)
                               : AuthenticateData::TryGetAccountForPrivateKey(Key, wallet));
        account->StoreAccountTempDataInPrefs(wallet);
    }
    UI::UIElements::BaseUIButton* NextButton() {
        return ui->GetUiElement<UI::UIElements::BaseUIButton>("NextButton", false);
    }
    template <class T>
    T* Screen(const char* id) {
        return ui->GetUiElement<T>(id, false);
    }
    // Searches the captured log for the start of the phrase, the key's digits without their "0x"
    // and the PIN. These are substring searches, so a longer number that contains the PIN's digits
    // would fail too.
    void ExpectNoSecretLogged() {
        for (const auto& line : log->Lines()) {
            EXPECT_EQ(line.find("legal winner"), std::string::npos) << line;
            EXPECT_EQ(line.find(Key.substr(2)), std::string::npos) << line;
            EXPECT_EQ(line.find(Pin), std::string::npos) << line;
        }
    }

    std::unique_ptr<TestSupport::AccountSaveScope> save;
    // One source serves every entry in a test. Once cancelled it stays so, which is why a
    // cancelled case has to come last.
    Tasks::CancellationTokenSource source;
    Engine::Subscription requests;
    // Requested transition keys in the order they came. Tests clear it between cases, as Enter
    // does not.
    std::vector<std::string> keys;
};

TEST_F(PhraseStatesTest, GeneratingMakesAFreshValidPhraseAfterATenthOfASecondUnlessCancelled) {
    auto state = Enter<GenerateWordsState>();
    // Four frames of 0.02 s make 0.08 s, still short of the wait. The next two bring it to 0.12 s,
    // past the tenth of a second, and the phrase and its key appear.
    Frames(4, 0.02f);
    EXPECT_TRUE(account->TempWords().empty());
    EXPECT_TRUE(keys.empty());
    Frames(2, 0.02f);
    ASSERT_EQ(account->TempWords().size(), 12u);
    EXPECT_TRUE(AccountManager::IsValidChecksum(account->TempWords()));
    EXPECT_EQ(keys, (std::vector<std::string>{"OnCompleted"}));

    // A second entry makes another phrase; it replaces a temporary key.
    const auto first = account->TempWords();
    // Puts a key in place first, so that finding it empty afterwards shows the new phrase
    // displaced it.
    account->SetTempPrivateKey(Key);
    keys.clear();
    state = Enter<GenerateWordsState>();
    Frames(6, 0.02f);
    EXPECT_NE(account->TempWords(), first);
    EXPECT_TRUE(account->TempData().PrivateKey().empty());

    // Cancelled during the wait: nothing.
    account->ClearTempData(true);
    keys.clear();
    state = Enter<GenerateWordsState>();
    // Cancels after the entry has completed but before any frame has run. The ten frames that
    // follow make 0.2 s, twice the wait, so a phrase that was merely late would be caught.
    source.Cancel();
    Frames(10, 0.02f);
    EXPECT_TRUE(account->TempWords().empty());
    EXPECT_TRUE(keys.empty());
    ExpectNoSecretLogged();
}

TEST_F(PhraseStatesTest, TheNewPhraseIsShownReadOnlyAndNextAndBackRequestTheirKeys) {
    // The screen takes its words from the temporary data on entry, so they must be set before
    // Enter.
    account->SetTempWords(Words);
    auto state = Enter<CreateWordsState>();
    auto* screen = Screen<CreateWordsScreen>(CreateWordsScreen::ScreenId);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_TRUE(BackButton()->IsVisible());
    EXPECT_TRUE(NextButton()->IsVisible());
    EXPECT_TRUE(NextButton()->Interactable());
    EXPECT_EQ(screen->wordsPanel()->headerLocalize()->Term(), "account/secret_words_create");
    EXPECT_EQ(screen->wordsPanel()->GetWords(), Words);
    // Reaches each cell's input field as the second child of the cell's object, so this check
    // depends on the order of the children in the cell.
    for (const auto* cell : screen->wordsPanel()->keywords()) {
        auto* input = cell->GetGameObject()
                          ->GetTransform()
                          ->GetChild(1)
                          ->GetGameObject()
                          ->GetComponent<Engine::InputField>();
        EXPECT_FALSE(input->Interactable());
    }

    EXPECT_TRUE(NextButton()->Button()->Press());
    EXPECT_TRUE(BackButton()->Button()->Press());
    EXPECT_EQ(keys, (std::vector<std::string>{"OnCompleted", "OnReturned"}));

    Exit(*state);
    // The screen object outlives the exit: it is hidden and its word cells are removed, so the
    // pointer can still be used here.
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_TRUE(screen->wordsPanel()->keywords().empty());
    keys.clear();
    NextButton()->Button()->Press();
    BackButton()->Button()->Press();
    EXPECT_TRUE(keys.empty()) << "the buttons are unbound on exit";
}

TEST_F(PhraseStatesTest, TheBackupShowsWhatTheSavedAccountHasAndNextLeadsOnByIt) {
    struct Case {
        const char* name;
        bool withPhrase;
        std::string pin;
        bool phraseShown;
        std::string key;
        const char* next;
        std::string address;
    };
    // The phrase account's expected private key is derived from the phrase here instead of being
    // written out as a constant.
    AuthenticateData::WalletAccount fromPhrase;
    ASSERT_TRUE(AuthenticateData::TryGetAccountFromWords(Phrase, fromPhrase));
    // With the wrong PIN neither the phrase nor the key is shown, but the address still is. Next
    // then leads on as it does for an account without a phrase, even though this one was saved
    // with one.
    const std::vector<Case> cases = {
        {"phrase account", true, Pin, true, fromPhrase->PrivateKeyHex(), "OnShownWords", PhraseAddress},
        {"private-key account", false, Pin, false, Key, "OnShownPrivateKey", KeyAddress},
        {"wrong PIN", true, "0000", false, "", "OnShownPrivateKey", PhraseAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveAccount(c.withPhrase);
        // Must follow SaveAccount, which stores under Pin and leaves that as the temporary PIN.
        // Replacing it afterwards makes the state open the save with the case's PIN, "0000" in the
        // last case.
        account->SetTempPin(c.pin);
        keys.clear();
        auto state = Enter<ShowWordsState>();
        auto* screen = Screen<ShowWordsScreen>(ShowWordsScreen::ScreenId);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsVisible());
        EXPECT_EQ(screen->wordsPanel()->headerLocalize()->Term(), "account/secret_words_backup");
        EXPECT_EQ(screen->WordsExistGroup()->ActiveSelf(), c.phraseShown);
        EXPECT_EQ(screen->wordsPanel()->GetWords(), c.phraseShown ? Words : std::vector<std::string>{});
        EXPECT_EQ(screen->PrivateKeyInput()->GetText(), c.key);
        EXPECT_EQ(screen->WalletInput()->GetText(), c.address);
        EXPECT_TRUE(NextButton()->Interactable());
        EXPECT_TRUE(NextButton()->Button()->Press());
        EXPECT_TRUE(BackButton()->Button()->Press());
        EXPECT_EQ(keys, (std::vector<std::string>{c.next, "OnReturned"}));
        Exit(*state);
        EXPECT_FALSE(screen->IsVisible());
        // Leaving also empties the key field, so the hidden screen does not keep the private key.
        EXPECT_EQ(screen->PrivateKeyInput()->GetText(), "");
    }
    ExpectNoSecretLogged();
}

// Adds what the confirmation needs: a drag controller to carry words between the pool and the
// slots, and a seeded random generator.
class ConfirmWordsStateTest : public PhraseStatesTest {
protected:
    void SetUp() override {
        PhraseStatesTest::SetUp();
        things = Engine::GameObject::Create("ThingsInput")
                     ->AddComponent<Plugins::ThingsInput::ThingsInputController>();
        // A fixed seed makes the draw of asked words repeat from run to run. The tests still read
        // the drawn positions from the controller and do not assume them.
        Engine::Random::InitState(11);
    }
    // Plays one whole drag: pick up the source, hover over the target, let go. The drop lands on
    // the slot entered last, so the enter call must come between the other two.
    void Drop(Plugins::ThingsInput::IThingInfo* source, Plugins::ThingsInput::IThingInfo* target) {
        things->OnSlotBeginDrag(source);
        things->OnSlotEnter(target);
        things->OnSlotEndDrag(source);
    }
    // Finds a pool word by its position in the phrase, since repeated words cannot be told apart
    // by text. Gives null when no variant has that position.
    ConfirmWordVariant* Pool(ConfirmWordsScreen& screen, int position) {
        for (auto* variant : screen.Variants())
            if (variant->index() == position) return variant;
        return nullptr;
    }
    UI::UIElements::Popups::InfoPopupView* ErrorPopup() {
        return ui->GetUiElement<UI::UIElements::Popups::InfoPopupView>("InfoPopup", false);
    }

    Plugins::ThingsInput::ThingsInputController* things = nullptr;
};

TEST_F(ConfirmWordsStateTest, NextBecomesUsableAtTheDropThatMakesTheLastSlotRight) {
    struct Case {
        const char* name;
        bool saved;  // else the login's new phrase, before any PIN
    };
    for (const auto& c : {Case{"saved phrase", true}, Case{"new phrase", false}}) {
        SCOPED_TRACE(c.name);
        if (c.saved) {
            SaveAccount(true);
            // Three other words now stand in the temporary data. Finding twelve variants below
            // therefore shows that the saved phrase won over them.
            account->SetTempWords({"zoo", "zoo", "zoo"});  // the saved phrase is the one asked for
        } else {
            account->ClearTempData(true);
            account->SetTempWords(Words);
        }
        keys.clear();
        auto state = Enter<ConfirmWordsState>();
        auto* screen = Screen<ConfirmWordsScreen>(ConfirmWordsScreen::ScreenId);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsVisible());
        EXPECT_EQ(screen->HeaderLocalize()->Term(), "account/confirm_words_title");
        ASSERT_EQ(screen->Variants().size(), 12u);
        EXPECT_FALSE(NextButton()->Interactable());
        // A press on a button that is not interactable reports false, and the exact list of keys
        // checked later shows it asked for nothing.
        EXPECT_FALSE(NextButton()->Button()->Press());

        // Entry n is the phrase position whose word belongs in slot n. If asked began 7, 2, 5,
        // slot 0 would need the pool word with index 7.
        const auto asked = state->Controller()->RandomIndexes();
        Drop(Pool(*screen, asked[0]), screen->Slots()[0]);
        Drop(Pool(*screen, asked[1]), screen->Slots()[1]);
        EXPECT_FALSE(NextButton()->Interactable());
        Drop(Pool(*screen, asked[2]), screen->Slots()[2]);
        EXPECT_TRUE(NextButton()->Interactable());
        // Moving a right word away disallows it again.
        Drop(screen->Slots()[1], screen->Slots()[0]);
        EXPECT_FALSE(NextButton()->Interactable());
        // The reverse drag makes all three slots right again, so a drop between two filled slots
        // must exchange their words. Otherwise one slot would now be empty and Next would stay
        // unusable.
        Drop(screen->Slots()[0], screen->Slots()[1]);
        EXPECT_TRUE(NextButton()->Button()->Press());
        EXPECT_TRUE(BackButton()->Button()->Press());
        EXPECT_EQ(keys, (std::vector<std::string>{"OnCompleted", "OnReturned"}));

        Exit(*state);
        EXPECT_FALSE(screen->IsVisible());
        EXPECT_TRUE(screen->Variants().empty());
    }
    ExpectNoSecretLogged();
}

TEST_F(ConfirmWordsStateTest, WithoutAPhraseOfThreeWordsTheErrorIsShownAndTheStateGoesBack) {
    struct Case {
        const char* name;
        std::vector<std::string> tempWords;
        bool savedWithOtherPin;
    };
    // The order matters: the first case needs an empty save, and the account stored by the second
    // is still there during the third. The third has no temporary PIN, so its two new words are
    // what it has to go on.
    const std::vector<Case> cases = {
        {"nothing saved, no new phrase", {}, false},
        {"saved under another PIN, no new phrase", {}, true},
        {"two words", {"legal", "winner"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.savedWithOtherPin) SaveAccount(true);
        // Comes after SaveAccount, which leaves its own words and PIN in the temporary data.
        // Clearing them makes the state depend on the save and on what the case sets next.
        account->ClearTempData(true);
        if (c.savedWithOtherPin) account->SetTempPin("0000");
        if (!c.tempWords.empty()) account->SetTempWords(c.tempWords);
        keys.clear();
        auto state = Enter<ConfirmWordsState>();
        EXPECT_EQ(keys, (std::vector<std::string>{"OnReturned"}));
        ASSERT_NE(ErrorPopup(), nullptr);
        EXPECT_TRUE(ErrorPopup()->IsVisible());
        // The phrase is checked before the screen is opened, so the screen was never created.
        EXPECT_EQ(Screen<ConfirmWordsScreen>(ConfirmWordsScreen::ScreenId), nullptr);
        Exit(*state);
        // Hides the popup so that the next case sees it visible only if its own state shows it
        // again.
        ui->ViewHide(ErrorPopup());
    }
}

TEST_F(ConfirmWordsStateTest, TheLoginFlowReturnsFromAConfirmationWithoutAPhraseToTheCreateScreen) {
    Engine::AssetData::SetRoot({});
    auto definition = Meta::AccountManager::UIFlow::LoadFlowDefinition(
        Engine::AssetData::PathOf("config/flows") / "login_flow_definition.json");
    // Starts the real login definition at the create screen with no temporary words, so the
    // confirmation that follows has nothing to ask for.
    definition.EntryStateTypeName = "CreateWordsState";
    auto flow = std::make_shared<Core::Flow::BaseFlow>(definition, source.Token());
    flow->Run();
    ASSERT_NE(flow->CurrentState(), nullptr);
    // Two transitions happen inside this call: to the confirmation, and back again when its entry
    // asks for "OnReturned". No frame runs before the check, so the flow must cope with a request
    // made during an entry.
    flow->CurrentState()->RequestTransition("OnCompleted");
    EXPECT_EQ(flow->CurrentState()->FullName(), StateName("CreateWordsState"));
    ASSERT_NE(ErrorPopup(), nullptr);
    EXPECT_TRUE(ErrorPopup()->IsVisible());
    EXPECT_TRUE(Screen<CreateWordsScreen>(CreateWordsScreen::ScreenId)->IsVisible());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log->Lines(Engine::LogType::Error));
    flow->Dispose();
}

}  // namespace
}  // namespace AccountFlowTests
