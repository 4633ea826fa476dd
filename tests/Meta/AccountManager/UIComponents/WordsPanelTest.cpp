// The recovery-phrase grid on the create screen's real layout: the nearest supported length, resizing
// and writing, validity, the joined phrase, and the copy with its toast and the clearing of a copied secret.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Clipboard.h"
#include "Engine/UI/Localize.h"
#include "Meta/AccountManager/UIComponents/CopyToBuffer.h"
#include "Meta/AccountManager/UIComponents/PhraseScreens.h"
#include "Meta/AccountManager/UIComponents/WordsPanel.h"
#include "Meta/AccountManager/UIComponents/WordsScreens.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace MetaTests {
namespace {

using namespace Meta::AccountManager::UIComponents;

// Three words occur twice, so the tests that use this phrase also cover repeated words.
const std::vector<std::string> Twelve = {"legal", "winner", "thank", "year",   "wave",  "sausage",
                                         "worth", "useful", "legal", "winner", "thank", "yellow"};

// The numbers of the cells in grid order, counted from 1 while wordIndex() counts from 0.
// Comparing them with Range(1, n) shows in one step that no cell is missing, doubled or out of
// order.
std::vector<std::string> Numbers(const WordsContainer& words) {
    std::vector<std::string> numbers;
    for (const auto* cell : words.Keywords()) numbers.push_back(std::to_string(cell->wordIndex() + 1));
    return numbers;
}

// Both ends are included: Range(1, 3) gives "1", "2", "3". A start beyond the end gives an empty
// list.
std::vector<std::string> Range(int from, int to) {
    std::vector<std::string> numbers;
    for (int i = from; i <= to; ++i) numbers.push_back(std::to_string(i));
    return numbers;
}

// Shows the create screen and borrows its panel and the panel's container. The tests write and
// read words through the panel, and resize or inspect the cells through the container.
class WordsPanelTest : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        AccountFlowTests::RegisterPhraseScreens(*assets);
        Engine::Clipboard::Reset();
        Engine::Localize::SetTranslator([](const std::string& term) -> std::optional<std::string> {
            if (term == "text_copied") return "Copied {0}";
            return std::nullopt;
        });
        auto* screen = ui->GetUiElement<CreateWordsScreen>(CreateWordsScreen::ScreenId, true);
        screen->Show();
        panel = screen->wordsPanel();
        words = panel->wordsContainer();
    }
    void TearDown() override {
        Engine::Localize::SetTranslator(nullptr);
        Engine::Clipboard::Reset();
        UIManagerFixture::TearDown();
    }

    std::string ToastText() {
        auto* toast = ui->GetUiElement<UI::UIElements::Popups::ToastPopupView>("ToastPopup", false);
        return toast != nullptr && toast->IsVisible() ? toast->toastText->GetText() : "(no toast)";
    }

    WordsPanel* panel = nullptr;
    WordsContainer* words = nullptr;
};

// The lengths are 12, 15, 18, 21 and 24. A count between two of them goes up, as 13 becomes 15,
// while a count outside is held to the ends, so 30 becomes 24 and -3 becomes 12.
TEST_F(WordsPanelTest, TheNearestSupportedLengthIsTheFirstThatHoldsTheWords) {
    const std::vector<std::pair<int, int>> cases = {{0, 12},  {12, 12}, {13, 15}, {16, 18}, {19, 21},
                                                    {22, 24}, {24, 24}, {30, 24}, {-3, 12}};
    for (const auto& [asked, nearest] : cases) {
        EXPECT_EQ(WordsContainer::NearestWordsCount(asked), nearest) << asked;
        // The same container serves every row, so the grid both grows and shrinks on the way: the
        // last row takes it from 24 cells back to 12.
        words->CreateWordsView(asked);
        EXPECT_EQ(words->Keywords().size(), static_cast<std::size_t>(nearest)) << asked;
    }
}

TEST_F(WordsPanelTest, ResizingKeepsTheWordsOfTheCellsThatStayAndTakesTheLayoutOfTheLength) {
    panel->SetWords(Twelve, true);
    words->CreateWordsView(15);
    EXPECT_EQ(Numbers(*words), Range(1, 15));
    std::vector<std::string> expected = Twelve;
    // Going from 12 to 15 adds three cells, and these start empty.
    expected.insert(expected.end(), 3, "");
    EXPECT_EQ(panel->GetWords(), expected);
    EXPECT_EQ(words->grid->constraintCount, 3);
    EXPECT_EQ(words->grid->cellSize.y, 80.0f);
    // Counting the children as well as the list shows that no object of an earlier size is left in
    // the container.
    EXPECT_EQ(words->container->ChildCount(), 15u);

    words->CreateWordsView(24);
    EXPECT_EQ(words->grid->constraintCount, 4);
    // Shrinking from 24 drops cells from the end, so the twelve words in front survive both
    // changes.
    words->CreateWordsView(12);
    EXPECT_EQ(panel->GetWords(), Twelve);
    EXPECT_EQ(Numbers(*words), Range(1, 12));
    EXPECT_EQ(words->container->ChildCount(), 12u);

    // A length without a setting keeps the layout it had.
    words->gridSettings.erase(words->gridSettings.begin() + 1);  // 15
    words->CreateWordsView(15);
    EXPECT_EQ(words->Keywords().size(), 15u);
    // 90 is the height of the 12-word layout set just before. The setting for 15 would have given
    // 80, as checked above.
    EXPECT_EQ(words->grid->cellSize.y, 90.0f);
}

TEST_F(WordsPanelTest, TheLayoutPassPlacesTheCellsInRowsOfTheLengthsColumns) {
    struct Case {
        int count;
        int columns;
        Engine::Vector2 cell;
    };
    // Both layouts fill the same width: 3 columns of 300 and 4 columns of 225 each make 900.
    const Case cases[] = {{12, 3, {300, 90}}, {24, 4, {225, 70}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<std::string> phrase(static_cast<std::size_t>(c.count), "legal");
        panel->SetWords(phrase, false);
        const auto& cells = words->Keywords();
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.count));
        // The top-left corner of each cell inside the grid, from the first cell's.
        auto corner = [](const AccountKeyword* cell) {
            auto* rect = static_cast<Engine::RectTransform*>(cell->GetGameObject()->GetTransform());
            const auto p = rect->AnchoredPosition();
            const auto size = rect->GetRect();
            return Engine::Vector2{p.x - size.width * rect->Pivot().x,
                                   p.y + size.height * (1 - rect->Pivot().y)};
        };
        const auto first = corner(cells[0]);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            auto* rect = static_cast<Engine::RectTransform*>(cells[i]->GetGameObject()->GetTransform());
            EXPECT_FLOAT_EQ(rect->GetRect().width, c.cell.x) << i;
            EXPECT_FLOAT_EQ(rect->GetRect().height, c.cell.y) << i;
            const auto at = corner(cells[i]);
            // Cells run along a row first: the remainder gives the column and the quotient the
            // row. With 3 columns, cell 7 is in column 1 and row 2, so it lies 300 to the right of
            // the first cell and 180 below it.
            EXPECT_FLOAT_EQ(at.x - first.x, c.cell.x * static_cast<float>(static_cast<int>(i) % c.columns))
                << i;
            // The y axis points up, so lower rows have smaller values and the difference is taken
            // the other way round than for x.
            EXPECT_FLOAT_EQ(first.y - at.y, c.cell.y * static_cast<float>(static_cast<int>(i) / c.columns))
                << i;
        }
    }
}

TEST_F(WordsPanelTest, WritingRebuildsTheGridDropsWordsBeyondTheLongestAndSetsTheCellsEditability) {
    // Distinct words show which ones are kept: the first 24, w0 to w23, while w24 to w29 are
    // dropped.
    std::vector<std::string> thirty;
    for (int i = 0; i < 30; ++i) thirty.push_back("w" + std::to_string(i));
    panel->SetWords(thirty, false);
    ASSERT_EQ(words->Keywords().size(), 24u);
    EXPECT_EQ(panel->GetWords(), std::vector<std::string>(thirty.begin(), thirty.begin() + 24));
    for (const auto* cell : words->Keywords()) {
        // The input field sits on the second child of a cell. Writing with false as the second
        // argument must leave it closed to the player.
        auto* input = cell->GetGameObject()
                          ->GetTransform()
                          ->GetChild(1)
                          ->GetGameObject()
                          ->GetComponent<Engine::InputField>();
        ASSERT_NE(input, nullptr);
        EXPECT_FALSE(input->Interactable());
    }

    // Fewer words than the length: the rest are empty; an empty entry leaves its cell empty.
    std::vector<std::string> thirteen = Twelve;
    thirteen[3] = "";
    thirteen.push_back("zoo");
    panel->SetWords(thirteen, true);
    std::vector<std::string> expected = thirteen;
    // Thirteen words need the 15-cell grid, which leaves two empty cells at the end besides the
    // empty fourth one.
    expected.insert(expected.end(), 2, "");
    EXPECT_EQ(panel->GetWords(), expected);
    EXPECT_EQ(Numbers(*words), Range(1, 15));

    // Clearing removes the cells themselves and not just their text.
    panel->ClearKeywords();
    EXPECT_TRUE(words->Keywords().empty());
    EXPECT_EQ(words->container->ChildCount(), 0u);
}

// Valid and error are not opposites. An unfinished phrase, with no cells or with an empty one, is
// neither, so the player sees no error while still typing.
TEST_F(WordsPanelTest, ValidityNeedsEveryCellInTheListAndOnlyAFilledWrongCellIsAnError) {
    struct Case {
        const char* name;
        std::vector<std::string> words;  // empty: no cells at all
        bool valid;
        bool error;
    };
    std::vector<std::string> oneEmpty = Twelve;
    oneEmpty[5] = "";
    std::vector<std::string> oneWrong = Twelve;
    oneWrong[5] = "notaword";
    std::vector<std::string> wrongAndEmpty = oneWrong;
    // The empty first cell comes before the wrong one, so a check that stopped at the first empty
    // cell would miss the error.
    wrongAndEmpty[0] = "";
    const std::vector<Case> cases = {
        {"no cells", {}, false, false},
        {"all listed", Twelve, true, false},
        {"one empty", oneEmpty, false, false},
        {"one not listed", oneWrong, false, true},
        {"one not listed and one empty", wrongAndEmpty, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without cells. For the first case this is the whole setup, since
        // SetWords with an empty list would still build a grid of 12.
        panel->ClearKeywords();
        if (!c.words.empty()) panel->SetWords(c.words, true);
        EXPECT_EQ(panel->isValidKeywords(), c.valid);
        EXPECT_EQ(panel->isErrorInKeywords(), c.error);
    }
}

TEST_F(WordsPanelTest, TheJoinedPhraseHasSingleSpacesAndTheEnabledPanelReportsEdits) {
    panel->SetWords(Twelve, true);
    const std::string phrase = "legal winner thank year wave sausage worth useful legal winner thank yellow";
    EXPECT_EQ(panel->GetFormattedWords(), phrase);
    EXPECT_EQ(panel->GetQRWords(), phrase);

    int changed = 0;
    auto subscription = panel->OnInputChanged.Subscribe([&] { ++changed; });
    // The field of the third cell, whose word is "thank", so writing "zoo" is a real change.
    auto* input = words->Keywords()[2]
                      ->GetGameObject()
                      ->GetTransform()
                      ->GetChild(1)
                      ->GetGameObject()
                      ->GetComponent<Engine::InputField>();
    input->SetText("zoo");
    EXPECT_EQ(changed, 1);
    panel->GetGameObject()->SetActive(false);
    input->SetText("year");
    EXPECT_EQ(changed, 1) << "a disabled panel does not listen";
}

TEST_F(WordsPanelTest, BothCopyButtonsCopyThePhraseAndTheToastNeverShowsIt) {
    panel->SetWords(Twelve, false);
    const std::string phrase = panel->GetFormattedWords();
    auto* holder = Engine::GameObject::Create<Engine::RectTransform>("Buttons");
    auto* copy = holder->AddComponent<CopyWordsButton>();
    auto* pdf = holder->AddComponent<PDFWordsButton>();
    copy->button = Engine::GameObject::Create<Engine::RectTransform>("Copy", holder->GetTransform())
                       ->AddComponent<Engine::Button>();
    pdf->button = Engine::GameObject::Create<Engine::RectTransform>("Pdf", holder->GetTransform())
                      ->AddComponent<Engine::Button>();
    // The buttons and the panel have to be in place before the frame below, because Start reads
    // them there.
    copy->wordsPanel = panel;
    pdf->wordsPanel = panel;
    Frames(1);  // Start binds the buttons

    for (auto* button : {copy->button.Get(), pdf->button.Get()}) {
        // Overwrites what the previous button copied, so the second one cannot pass on the first
        // one's result.
        Engine::Clipboard::SetText("something else");
        ASSERT_TRUE(button->Press());
        EXPECT_EQ(Engine::Clipboard::Text(), phrase);
        EXPECT_EQ(ToastText(), "Copied ");
    }
}

// The clearing must look at what the clipboard holds when the minute is over: it may remove only
// the secret it was started for, not a text copied since.
TEST_F(WordsPanelTest, ACopiedSecretLeavesTheClipboardAfterAMinuteUnlessSomethingElseWasCopied) {
    struct Case {
        const char* name;
        bool isSecret;
        const char* copiedMeanwhile;  // nullptr: nothing
        std::string expectedAfter;
    };
    const std::vector<Case> cases = {
        {"a secret", true, nullptr, ""},
        {"a secret, then the player's own text", true, "mine", "mine"},
        {"a public value", false, nullptr, "0xWallet"},
    };
    // Each case copies the same text, so the outcomes differ only through the secret flag and what
    // was copied in between.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyToBuffer("0xWallet", c.isSecret);
        EXPECT_EQ(ToastText(), c.isSecret ? "Copied " : "Copied 0xWallet");
        if (c.copiedMeanwhile != nullptr) Engine::Clipboard::SetText(c.copiedMeanwhile);
        // 59 s of frames: still there.
        for (int i = 0; i < 59; ++i) runtime->Step(1.0f);
        EXPECT_EQ(Engine::Clipboard::Text(), c.copiedMeanwhile ? c.copiedMeanwhile : "0xWallet");
        // 60 frames of 0.05 s add 3 s to the 59 s above, which makes 62 s and passes the minute.
        Frames(60, 0.05f);
        EXPECT_EQ(Engine::Clipboard::Text(), c.expectedAfter);
    }

    // A second copy of the same secret restarts the minute.
    CopyToBuffer("seed words", true);
    for (int i = 0; i < 30; ++i) runtime->Step(1.0f);
    CopyToBuffer("seed words", true);
    // Now 75 s have passed since the first copy but only 45 s since the second. A first countdown
    // still running would have emptied the clipboard at 60 s.
    for (int i = 0; i < 45; ++i) runtime->Step(1.0f);
    EXPECT_EQ(Engine::Clipboard::Text(), "seed words");
    // 20 more seconds make 65 s since the second copy, so its own minute is over.
    Frames(20, 1.0f);
    EXPECT_EQ(Engine::Clipboard::Text(), "");
}

}  // namespace
}  // namespace MetaTests
