/*
 * Drives LinkWordsState through the widgets of its import screen and reads the results back from
 * the grid cells, the buttons and the toasts. Words come in by the word popup, the clipboard, the
 * camera or a gallery picture, and end up in the same cells. SetUp enters the state and looks up
 * the screen, so a test body starts with the screen already open. What leaves the screen is seen
 * in two places: the keys the state requests and the temporary words of the account. Popup, camera
 * and gallery steps take time, so a Wait stands between such a step and the checks on its effect.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Clipboard.h"
#include "Engine/Permission.h"
#include "Engine/UI/InputField.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIComponents/ImportWordsScreen.h"
#include "Meta/AccountManager/UIComponents/InputWordPopup.h"
#include "Meta/AccountManager/UIComponents/NoSecretPopups.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Meta/AccountManager/UIComponents/SelectWordsCountPopup.h"
#include "Meta/AccountManager/UIFlow/States/ImportFixture.h"
#include "Meta/AccountManager/UIFlow/States/LinkWordsState.h"
#include "Support/FakeGallery.h"
#include "Utils/Doubles/FakeWebCam.h"

namespace AccountFlowTests {
namespace {

using namespace std::chrono_literals;
namespace UIC = Meta::AccountManager::UIComponents;
using Meta::AccountManager::UIFlow::States::LinkWordsState;
using Words = std::vector<std::string>;

// The separator depends on the text being still empty, so {"a", "b"} gives "a b" with no space at
// either end, and an empty list gives an empty string.
std::string Join(const Words& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// A phrase of list words whose checksum fails: a valid phrase with its last word changed.
Words WithWrongChecksum(Words words) {
    // One candidate may happen to complete a valid phrase, so up to four are tried and the first
    // that fails the checksum is returned. The list must not be empty, because back() needs an
    // element. The parameter is a copy, so the caller keeps its valid phrase.
    for (const char* last : {"zoo", "wrong", "abandon", "ability"}) {
        words.back() = last;
        if (!Meta::AccountManager::AccountManager::IsValidChecksum(words)) return words;
    }
    // Reached when all four endings pass the checksum. Throwing stops the test instead of handing
    // it a valid phrase that it would treat as wrong.
    throw std::logic_error("no wrong checksum found");
}

class LinkWordsStateTest : public ImportFixture {
protected:
    // The base SetUp has to run first, since Enter and Element work on what it prepares. The
    // phrase is generated anew for each test, so expectations must be built from the phrase member
    // and not from fixed words.
    void SetUp() override {
        ImportFixture::SetUp();
        Engine::Clipboard::Reset();
        phrase = Meta::AccountManager::AccountManager::GenerateWords();
        Enter(state);
        screen = Element<UIC::ImportWordsScreen>("ImportWordsScreen");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies can use the
        // screen without checking it again.
        ASSERT_NE(screen, nullptr);
    }
    // The clipboard and the permissions are static and outlive the fixture. Without these resets
    // the camera permission granted in one test would still hold in the next.
    void TearDown() override {
        Engine::Permission::Reset();
        Engine::Clipboard::Reset();
        ImportFixture::TearDown();
    }

    UIC::WordsPanel& Grid() { return *screen->WordsPanel(); }
    Words Cells() { return Grid().GetWords(); }
    // Searches the children of the cell's object, so it serves the cells of the grid and the slot
    // inside the popup alike.
    static Engine::InputField* InputOf(UIC::AccountKeyword* cell) {
        return cell->GetGameObject()->GetComponentInChildren<Engine::InputField>();
    }
    UIC::InputWordPopupView* Popup() { return Element<UIC::InputWordPopupView>("InputWordPopupView"); }
    // The popup is looked up on each call and may not be found, in which case it counts as closed.
    bool PopupOpen() { return Popup() != nullptr && Popup()->IsVisible(); }
    bool NextEnabled() { return NextButton()->Interactable(); }
    bool SubmitEnabled() { return screen->SubmitButton()->Interactable(); }
    // The error object and the no-error object must be in opposite states. Each call checks this
    // as well, so a screen showing both or neither fails even where the caller wants just the
    // answer.
    bool ErrorShown() {
        EXPECT_NE(screen->ErrorMessageState()->ActiveSelf(), screen->NoErrorMessageState()->ActiveSelf());
        return screen->ErrorMessageState()->ActiveSelf();
    }
    // ASSERT_TRUE returns from this helper and not from the calling test, so after a failed press
    // the caller goes on to its own checks.
    void Paste(const std::string& text) {
        Engine::Clipboard::SetText(text);
        ASSERT_TRUE(screen->_pasteWordsButton->Press());
    }
    // A word is searched for with a space on both sides, "abandon" as " abandon ". Words of four
    // letters or fewer are skipped, so an ordinary message containing "able" does not fail a test
    // whose random phrase holds that word.
    void ExpectNoSecretLogged() {
        for (const auto& line : log->Lines())
            for (const auto& word : phrase)
                if (word.size() > 4) {
                    EXPECT_EQ(line.find(" " + word + " "), std::string::npos) << line;
                }
    }

    // Base class members are initialised before this one, so the inherited analytics is ready when
    // it is read here.
    LinkWordsState state{ImportDependencies{analytics, nullptr, nullptr}};
    // Stays usable after Exit, which hides the screen without destroying it.
    UIC::ImportWordsScreen* screen = nullptr;
    Words phrase;
};

TEST_F(LinkWordsStateTest, EntryShowsTwelveEmptyCellsWithNextAndSubmitDisabled) {
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_TRUE(BackButton()->IsVisible());
    EXPECT_TRUE(NextButton()->IsVisible());
    EXPECT_EQ(Cells(), Words(12, ""));
    EXPECT_FALSE(NextEnabled());
    EXPECT_FALSE(SubmitEnabled());
    EXPECT_FALSE(ErrorShown());
    const auto cells = Grid().keywords();
    // The index of a cell counts from zero: the first cell has 0 and the twelfth has 11.
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->wordIndex(), static_cast<int>(i));
}

TEST_F(LinkWordsStateTest, ThePopupsTakeTheWholePhraseInOneRunAndTheLastWordEndsIt) {
    ASSERT_TRUE(InputOf(Grid().keywords()[0])->GetGameObject() != nullptr);
    // The one tap of the whole run. From here on, each Submit brings up the popup of the following
    // word.
    Grid().keywords()[0]->ClickButton();
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        SCOPED_TRACE(i);
        // Later rounds have already spent 50 ms at the end of the previous one. 50 + 250 = 300 ms
        // after the submit covers the 150 ms until the popup opens and the 100 ms until its cell
        // has the focus.
        Wait(i == 0 ? 150ms : 250ms);  // shown, subscribed, and its cell takes the focus 100 ms later
        ASSERT_TRUE(PopupOpen());
        auto* slot = Popup()->wordSlot.Get();
        EXPECT_EQ(slot->wordIndex(), static_cast<int>(i));
        EXPECT_TRUE(InputOf(slot)->IsSelected());
        // Typed in capitals, kept in lower case.
        std::string typed = phrase[i];
        // This shift works for the letters a to z alone, which is what the words consist of: "zoo"
        // becomes "ZOO".
        for (auto& c : typed) c = static_cast<char>(c - 'a' + 'A');
        InputOf(slot)->SetText(typed);
        ASSERT_TRUE(InputOf(slot)->Submit());
        EXPECT_EQ(Cells()[i], phrase[i]);
        Wait(50ms);  // hidden a frame later; the next one opens 150 ms after the submit
        // No popup follows the last word, so the two checks apply to the gaps between words. In a
        // gap the popup is hidden while the screen still counts as processing, because the run is
        // not over.
        if (i + 1 < phrase.size()) {
            EXPECT_FALSE(PopupOpen());
            EXPECT_TRUE(screen->IsProcessingWord());
        }
    }
    // Far longer than the 150 ms between two popups, so a thirteenth one would have opened by now.
    Wait(500ms);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(screen->IsProcessingWord());
    EXPECT_EQ(Cells(), phrase);
    EXPECT_TRUE(NextEnabled());
    EXPECT_TRUE(SubmitEnabled());
    // Until this press the words are checked in the cells. The press is what puts them into the
    // temporary data and requests the key.
    ASSERT_TRUE(NextButton()->Button()->Press());
    EXPECT_EQ(account->TempWords(), phrase);
    EXPECT_EQ(keys, (std::vector<std::string>{"OnCompleted"}));
    ExpectNoSecretLogged();
}

TEST_F(LinkWordsStateTest, LeavingThePopupKeepsTheTypedTextAndTapsWaitForItToClose) {
    auto cells = Grid().keywords();
    cells[3]->ClickButton();
    Wait(100ms);
    ASSERT_TRUE(PopupOpen());
    // A second tap while the popup is open opens nothing else.
    cells[5]->ClickButton();
    EXPECT_EQ(Popup()->wordSlot->wordIndex(), 3);
    InputOf(Popup()->wordSlot.Get())->SetText("Zoo");
    // Losing the focus closes the popup without a Submit. The typed text is still stored, in lower
    // case, but the run does not go on to the next word, so cell 4 stays empty.
    events->SetSelectedGameObject(nullptr);  // the cell loses the focus
    Wait(100ms);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(screen->IsProcessingWord());
    EXPECT_EQ(Cells()[3], "zoo");
    EXPECT_EQ(Cells()[4], "");

    cells[5]->ClickButton();
    Wait(100ms);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(Popup()->wordSlot->wordIndex(), 5);
    // A word outside the list is stored like any other. It then turns the error message on and
    // keeps Next disabled.
    InputOf(Popup()->wordSlot.Get())->SetText("xyzzy");
    ASSERT_TRUE(Popup()->closeButtons[0]->Press());
    Wait(100ms);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Cells()[5], "xyzzy");
    EXPECT_TRUE(ErrorShown());
    EXPECT_FALSE(NextEnabled());
}

TEST_F(LinkWordsStateTest, PastedTextIsSplitCleanedAndFitsTheNearestLength) {
    struct Case {
        const char* name;
        std::string text;
        Words cells;
        bool allListed = false;  // every cell holds a word of the list
    };
    const Words thirty = [] {
        Words w;
        for (int i = 0; i < 30; ++i) w.push_back(i % 2 ? "zoo" : "abandon");
        return w;
    }();
    Words thirteen(thirty.begin(), thirty.begin() + 13);
    Words fifteen = thirteen;
    // Thirteen words do not fill a permitted length, so the grid grows to fifteen and the last two
    // cells are empty strings.
    fifteen.resize(15);
    // The text is split first and cleaned afterwards. A bare number is therefore a word that loses
    // its digits and leaves an empty cell: "1 abandon 2 zoo" gives "", "abandon", "", "zoo".
    // Repeated separators leave no empty cell. A tab does not split but is dropped, which joins
    // "aban" and "don". Thirty words are cut to 24, the largest length.
    const std::vector<Case> cases{
        {"thirteen words", Join(thirteen), fifteen},
        {"thirty words", Join(thirty), Words(thirty.begin(), thirty.begin() + 24), true},
        {"numbered list", "1 abandon 2 zoo", {"", "abandon", "", "zoo", "", "", "", "", "", "", "", ""}},
        {"separators and case",
         "Abandon,zoo.\nABILITY,,  able",
         {"abandon", "zoo", "ability", "able", "", "", "", "", "", "", "", ""}},
        {"a tab joins", "aban\tdon zoo", {"abandon", "zoo", "", "", "", "", "", "", "", "", "", ""}},
        {"digits inside words", "ab4ndon 2.", {"abndon", "", "", "", "", "", "", "", "", "", "", ""}},
        {"empty clipboard", "", Words(12, "")},
    };
    // All cases paste into the same screen, so each also shows that the previous content is gone:
    // after the 24 cells of the thirty words, the numbered list is back at twelve.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Paste(c.text);
        EXPECT_EQ(Cells(), c.cells);
        EXPECT_EQ(NextEnabled(), c.allListed);
        // Pasting does not change the picked length.
        EXPECT_EQ(screen->WordsCount(), 12);
    }
    Paste(Join(phrase));
    EXPECT_EQ(Cells(), phrase);
    EXPECT_TRUE(NextEnabled());
    EXPECT_FALSE(ErrorShown());
}

TEST_F(LinkWordsStateTest, TheCountPickerResizesTheGridKeepingTheFirstWords) {
    Paste(Join(phrase));
    ASSERT_TRUE(screen->_changeNumberButton->Press());
    auto* picker = Element<UIC::SelectWordsCountPopupView>("SelectWordsCountPopupView");
    ASSERT_NE(picker, nullptr);
    const auto entries = picker->words->Items();
    ASSERT_EQ(entries.size(), 5u);
    std::vector<std::string> shown;
    for (auto* entry : entries)
        shown.push_back(static_cast<UIC::WordsCountView*>(entry)->countParams[0]->ShownText());
    EXPECT_EQ(shown, (std::vector<std::string>{"12", "15", "18", "21", "24"}));

    // The second entry is the one labelled "15". Three empty cells are added behind the phrase,
    // and these are enough to disable Next.
    ASSERT_TRUE(static_cast<UIC::WordsCountView*>(entries[1])->selectButton->Press());
    EXPECT_FALSE(picker->IsVisible());
    Words grown = phrase;
    grown.resize(15);
    EXPECT_EQ(Cells(), grown);
    EXPECT_EQ(screen->WordsCount(), 15);
    EXPECT_FALSE(NextEnabled());

    // Going back to twelve drops the cells at the end, so the phrase is whole again and Next is
    // enabled without another paste.
    screen->SelectWordsCount(12);
    EXPECT_EQ(Cells(), phrase);
    EXPECT_TRUE(NextEnabled());
}

TEST_F(LinkWordsStateTest, AWrongChecksumShowsTheToastAndLeavesTheTemporaryDataAlone) {
    const Words wrong = WithWrongChecksum(phrase);
    Paste(Join(wrong));
    // Submit is enabled because every cell holds a word of the list. The checksum is judged on the
    // press, which then shows the toast and requests no key.
    ASSERT_TRUE(SubmitEnabled());
    ASSERT_TRUE(screen->SubmitButton()->Press());
    EXPECT_EQ(Toast(), "account/toast_incorrect_words");
    EXPECT_EQ(ToastTime(), 5s);
    EXPECT_TRUE(account->TempWords().empty());
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(screen->IsVisible());
}

TEST_F(LinkWordsStateTest, TheCameraFillsTheGridFromARealCodeAndAnErrorEmptiesIt) {
    {
        // The fake camera exists until the closing brace, so the scan after the block finds no
        // device.
        UtilsTest::ScopedFakeWebCam camera;
        camera->devices = {{"back", false, {{640, 480, 30}}}};
        camera->AddFrame(TestSupport::QrCameraFrame(Join(phrase)));
        // The permission stays granted beyond the block. The second scan thus fails for want of a
        // camera, although its toast is the one about the permission.
        Engine::Permission::SetGranted(Engine::Permission::Camera, true);
        ASSERT_TRUE(screen->_scanQrButton->Press());
        Wait(50ms);
        EXPECT_EQ(Cells(), phrase);
        EXPECT_FALSE(Element<UIC::QRReaderScreen>("QRReaderScreen")->IsVisible());
        // One stop means that the reader let go of the camera once it had read the code.
        EXPECT_EQ(camera->stops, 1);
        EXPECT_TRUE(NextEnabled());
    }
    // No camera now: the scan fails.
    ASSERT_TRUE(screen->_scanQrButton->Press());
    Wait(50ms);
    EXPECT_EQ(Cells(), Words(12, ""));
    EXPECT_EQ(Toast(), "account/toast_camera_permission");
    EXPECT_FALSE(NextEnabled());
    ExpectNoSecretLogged();
}

TEST_F(LinkWordsStateTest, AGalleryPictureOfThePhraseFillsTheGridAndOneWithoutACodeEmptiesIt) {
    TestSupport::ScopedFakeGallery gallery;
    gallery->pictures["/photos/phrase.png"] = TestSupport::QrPicture(Join(phrase));
    gallery->pictures["/photos/white.png"] = std::make_shared<Engine::Texture2D>(32, 32);
    // Called directly with a path, as if the player had picked that picture. The path must be one
    // of the entries put into the fake gallery above.
    screen->QRCodePicked("/photos/phrase.png");
    Wait(300ms);
    EXPECT_EQ(Cells(), phrase);
    EXPECT_EQ(Toast(), std::nullopt);

    // The grid still holds the phrase from the first picture, so the empty cells below prove that
    // a failed pick clears it.
    screen->QRCodePicked("/photos/white.png");
    Wait(300ms);
    EXPECT_EQ(Cells(), Words(12, ""));
    EXPECT_EQ(Toast(), "account/toast_invalid_qr");
    ExpectNoSecretLogged();
}

TEST_F(LinkWordsStateTest, WithoutAPhraseThePlayerPlaysAsAGuestAndBackReturnsToTheMethods) {
    ASSERT_TRUE(screen->NoWordsButton()->Press());
    auto* popup = Element<UIC::DontHaveSecretWordsPopupView>("DontHaveSecretWordsPopup");
    ASSERT_NE(popup, nullptr);
    Wait(100ms);
    ASSERT_TRUE(popup->createButton->Press());
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(analytics->events, GuestEvent());
    ASSERT_TRUE(BackButton()->Button()->Press());
    // Both keys come from one state that was entered once: requesting a key does not leave the
    // state, so the back button still answers after the guest choice.
    EXPECT_EQ(keys, (std::vector<std::string>{"OnGuestAccount", "OnImportMethodsSelected"}));
}

TEST_F(LinkWordsStateTest, ExitDestroysTheCellsAndDetachesTheState) {
    Paste(Join(phrase));
    Exit(state);
    EXPECT_FALSE(screen->IsVisible());
    // Leaving removes the cells themselves and not just their words, so there is nothing left to
    // tap until the state is entered again.
    EXPECT_TRUE(Grid().keywords().empty());
    EXPECT_FALSE(NextEnabled());
    EXPECT_FALSE(SubmitEnabled());
    // Entering again starts from twelve empty cells.
    Enter(state);
    EXPECT_EQ(Cells(), Words(12, ""));
    EXPECT_FALSE(NextEnabled());
    Exit(state);

    // Shown again by someone else, the elements no longer reach the state.
    screen->Show();
    NextButton()->Show();
    BackButton()->Show();
    Paste(Join(phrase));
    EXPECT_FALSE(NextEnabled());
    // Enabled by hand so that the press goes through. The empty key list then shows that the state
    // is detached, and not merely that the button was disabled.
    NextButton()->SetInteractable(true);
    EXPECT_TRUE(NextButton()->Button()->Press());
    EXPECT_TRUE(BackButton()->Button()->Press());
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(account->TempWords().empty());
}

}  // namespace
}  // namespace AccountFlowTests
