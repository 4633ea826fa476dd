/*
 * Drives a ChatPanel against a scripted chat by raising the chat's events, calling the panel's
 * click handlers and letting frames pass. A spoken line fills a bubble until its time runs out or
 * it is skipped; then come the answers to choose from, the other side's reply, or the end of the
 * exchange, which shows in the chat's playing flag. Action phrase cards take a separate path:
 * UpdatePhrases asks the chat for an offer and a picked card reaches the callback given to Init.
 * The last test repeats both paths through the shipped rows, cards and buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/Chat/BattleDialog.h"
#include "Gameplay/Battle/Chat/ChatPanel.h"
#include "Gameplay/Battle/Chat/ChatPhrasesPopup.h"
#include "Gameplay/NewBattle/BattleFixtures.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"
#include "Support/BattleChatDouble.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace {

using namespace Gameplay::Battle::Chat;
using GameShared::Static::Core::ChatReplic;
using TestSupport::BattleChatDouble;

Replic Line(const std::string& text) {
    auto line = std::make_shared<ChatReplic>();
    line->Text = text;
    return line;
}

// Joins letter and text, as in "A me/a", so one comparison checks the order, the lettering and the
// content.
std::vector<std::string> Texts(const std::vector<ChatOption>& options) {
    std::vector<std::string> texts;
    for (const auto& option : options) texts.push_back(option.Letter + " " + option.Replic->Text);
    return texts;
}

// A panel with both bubbles and both buttons over a scripted chat that lines stay on for one second.
class ChatPanelTest : public CoreTests::EngineFixture {
protected:
    // Buttons, bubbles and the show duration are set before Init connects the panel to the chat.
    // The two collection drawers stay unset, so tests read the panel's ShownOptions and ShownCards
    // unless they add drawers themselves.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = Engine::GameObject::Create("ChatPanel");
        panel = root->AddComponent<ChatPanel>();
        auto* open = Engine::GameObject::Create("OpenChat", root->GetTransform());
        panel->openChatButton = open->AddComponent<Engine::Button>();
        auto* close = Engine::GameObject::Create("CloseSpeech", root->GetTransform());
        panel->closeSpeechButton = close->AddComponent<Engine::Button>();
        playerBubble = Engine::GameObject::Create("PlayerBubble", root->GetTransform())
                           ->AddComponent<BattleActorSpeechBubbleView>();
        enemyBubble = Engine::GameObject::Create("EnemyBubble", root->GetTransform())
                          ->AddComponent<BattleActorSpeechBubbleView>();
        panel->playerSpeechBubble = playerBubble;
        panel->enemySpeechBubble = enemyBubble;
        chat->showDuration = 1.0f;
        panel->Init(chat, [this](const ActionPhraseData& phrase) { used.push_back(phrase.StaticId()); });
    }
    // The close button is on screen only while a line can be skipped, which makes it a handy sign
    // that one is being said.
    bool CloseShown() const { return panel->closeSpeechButton.Get()->GetGameObject()->ActiveSelf(); }
    // Builds a phrase with a skill and no conditions. The context has two empty teams and round 1,
    // which is enough because there is no condition to evaluate.
    std::shared_ptr<const BattleDialogActionPhrase> Phrase(const std::string& id) {
        GameShared::Config::PhraseConfig config;
        config.StaticId = id;
        config.LocalizationKey = "chat/" + id;
        auto data = std::make_shared<const ActionPhraseData>(
            std::make_shared<GameShared::Static::Core::PhraseStatic>(config), BattleFixtures::MakeSkill(id));
        const BattleContext context({}, {}, 1);
        return std::make_shared<const BattleDialogActionPhrase>(data,
                                                                BattleDialogStepConditionFactory(context));
    }

    // Created with the fixture object, so it exists before SetUp sets its duration and passes it
    // to the panel.
    std::shared_ptr<BattleChatDouble> chat = std::make_shared<BattleChatDouble>();
    ChatPanel* panel = nullptr;
    BattleActorSpeechBubbleView* playerBubble = nullptr;
    BattleActorSpeechBubbleView* enemyBubble = nullptr;
    // Ids of the phrases the panel reported as used, in order; a pick that was ignored leaves no
    // entry.
    std::vector<std::string> used;
};

}  // namespace

TEST_F(ChatPanelTest, AnEnemyLineWithAnswersHoldsTheBattleUntilThePlayerPicksAndTheReplyEndsIt) {
    // With no answer scripted, the exchange has to end after the player's own line instead of
    // going on to an enemy reply.
    chat->answer = nullptr;
    chat->OnEnemySelectedPhrase.Invoke(Line("enemy/hello"), Replics{Line("me/a"), Line("me/b")});
    EXPECT_TRUE(chat->playing);
    EXPECT_EQ(enemyBubble->ShownTerm(), "enemy/hello");
    EXPECT_TRUE(CloseShown());
    EXPECT_TRUE(panel->ShownOptions().empty()) << "the answers wait for the line";
    // Long enough for the one-second line to run out, after which the waiting answers take its
    // place.
    Frames(60);
    EXPECT_FALSE(CloseShown());
    EXPECT_TRUE(panel->IsOpened());
    EXPECT_EQ(Texts(panel->ShownOptions()), (std::vector<std::string>{"A me/a", "B me/b"}));
    // Unlike a line, the open options have no time limit: far more frames than a line needs pass,
    // and the battle is still held.
    Frames(200);
    EXPECT_TRUE(chat->playing) << "no pick, no end";
    // Index 1 is the option lettered "B", so "me/b" must reach both the chat and the player's
    // bubble.
    panel->OnOptionClicked(panel->ShownOptions()[1]);
    ASSERT_EQ(chat->picked.size(), 1u);
    EXPECT_EQ(chat->picked[0]->Text, "me/b");
    EXPECT_FALSE(panel->IsOpened());
    EXPECT_EQ(playerBubble->ShownTerm(), "me/b");
    EXPECT_FALSE(panel->openChatButton.Get()->Interactable()) << "no second line while one is said";
    EXPECT_TRUE(chat->playing);
    Frames(60);
    EXPECT_FALSE(chat->playing) << "no reply: the exchange is over";
    EXPECT_TRUE(panel->openChatButton.Get()->Interactable());
}

TEST_F(ChatPanelTest, APlayerLineWithAnAnswerShowsTheEnemyReplyAndTheCloseButtonSkipsLines) {
    chat->options = {Line("me/taunt"), Line("me/bow"), Line("me/wave"), Line("me/grin")};
    // Raised after the options are filled, so the panel finds them when it decides whether to show
    // the open button.
    chat->OnPlayerPhrasesRefreshed.Invoke();
    EXPECT_TRUE(panel->openChatButton.Get()->GetGameObject()->ActiveSelf());
    chat->answer = Line("enemy/reply");
    panel->OnOpenChatClicked();
    EXPECT_EQ(Texts(panel->ShownOptions()),
              (std::vector<std::string>{"A me/taunt", "B me/bow", "C me/wave", "D me/grin"}));
    panel->OnOptionClicked(panel->ShownOptions()[0]);
    EXPECT_EQ(playerBubble->ShownTerm(), "me/taunt");
    // Skipping does not wait for the one-second duration: a single frame is enough to move from
    // the player's line to the scripted reply.
    panel->OnCloseSpeechClicked();
    Frames(1);
    EXPECT_EQ(enemyBubble->ShownTerm(), "enemy/reply") << "the skipped line goes on at once";
    EXPECT_TRUE(chat->playing);
    // The reply can be skipped in the same way. It is the last line of the exchange, so playing
    // drops to false.
    panel->OnCloseSpeechClicked();
    Frames(1);
    EXPECT_FALSE(chat->playing);
    EXPECT_TRUE(panel->ShownOptions().empty()) << "the reply offers nothing";
}

TEST_F(ChatPanelTest, NoLineOrNoOptionsEndsTheExchangeAndNoPlayerLineHidesTheOpenButton) {
    // Set by hand before each event, so that a false afterwards can come only from the panel
    // ending the exchange.
    chat->playing = true;
    chat->OnEnemySelectedPhrase.Invoke(nullptr, Replics{});
    EXPECT_FALSE(chat->playing);
    chat->playing = true;
    chat->OnRequestSelectPhrases.Invoke(Replics{});
    EXPECT_FALSE(chat->playing);
    // The reverse of the previous test's start: the same event with no options hides the open
    // button instead of showing it.
    chat->options.clear();
    chat->OnPlayerPhrasesRefreshed.Invoke();
    EXPECT_FALSE(panel->openChatButton.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(ChatPanelTest, OfferedCardsHoldTheDialogAndTheFirstPickOnlyUntilTheyTimeOut) {
    chat->phrases = {Phrase("p1"), Phrase("p2"), Phrase("p3")};
    // One call does two things: it updates the dialog for the round and asks for an offer. While
    // cards are on screen, the call for round 2 must reach neither, so both lists below still hold
    // just 1.
    panel->UpdatePhrases(1);
    ASSERT_EQ(panel->ShownCards().size(), 3u);
    EXPECT_EQ(panel->ShownCards()[2].option.Letter, "C");
    panel->UpdatePhrases(2);
    EXPECT_EQ(chat->updates, std::vector<std::uint32_t>{1}) << "cards on screen: no dialog update";
    EXPECT_EQ(chat->phraseRounds, std::vector<std::uint32_t>{1}) << "and no new offer";
    // The first pick is the middle card, so p2 is used and becomes Selected while its neighbours
    // turn Inactive. The pick leaves the cards on screen; they go when their time is up.
    panel->OnActionPhraseCardClicked(panel->ShownCards()[1].phrase);
    panel->OnActionPhraseCardClicked(panel->ShownCards()[0].phrase);
    EXPECT_EQ(used, std::vector<std::string>{"p2"}) << "a second card does nothing";
    std::vector<ActionPhraseState> states;
    for (const auto& card : panel->ShownCards()) states.push_back(card.state);
    EXPECT_EQ(states,
              (std::vector<ActionPhraseState>{ActionPhraseState::Inactive, ActionPhraseState::Selected,
                                              ActionPhraseState::Inactive}));
    Frames(60);
    EXPECT_TRUE(panel->ShownCards().empty());
    EXPECT_FALSE(panel->IsActionPhrasesOpened());
    // With the cards gone the panel works again. Round 2 stays missing from the updates: it was
    // dropped, not postponed.
    panel->UpdatePhrases(3);
    EXPECT_EQ(chat->updates, (std::vector<std::uint32_t>{1, 3}));
    panel->OnActionPhraseCardClicked(panel->ShownCards()[0].phrase);
    EXPECT_EQ(used, (std::vector<std::string>{"p2", "p1"})) << "a new offer takes a new pick";
}

// The same exchange through the shipped rows and cards: a row's button picks its line, a card's button
// uses its phrase, and the cards show the pick as selected and the others as inactive.
TEST_F(ChatPanelTest, TheShippedRowsAndCardsDrawTheOfferAndTheirButtonsPick) {
    using UI::uGUIManager::LayoutBuilders::List;
    // Both drawers are assigned after Init, so the panel has to look at these fields when it draws
    // rather than remember them from the start.
    panel->optionsCollectionDrawer = List(panel->GetTransform(), "Options", &ChatLayouts::OptionRow);
    panel->actionPhrasesCollectionDrawer =
        List(panel->GetTransform(), "Cards", &ChatLayouts::ActionPhraseCard);
    // This event opens the options directly, with no enemy line to wait for, so the rows can be
    // read without running a frame.
    chat->OnRequestSelectPhrases.Invoke(Replics{Line("me/a"), Line("me/b")});
    std::vector<std::string> rows;
    std::vector<ChatOptionDrawer*> drawers;
    for (auto* item : panel->optionsCollectionDrawer->Items()) {
        auto* row = dynamic_cast<ChatOptionDrawer*>(item);
        ASSERT_NE(row, nullptr);
        drawers.push_back(row);
        rows.push_back(row->optionLetterText->GetText() + " " + row->optionText->GetText());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"A me/a", "B me/b"}));
    drawers[1]->button->Press();
    ASSERT_EQ(chat->picked.size(), 1u);
    EXPECT_FALSE(panel->IsOpened()) << "the pick closes the options";
    EXPECT_EQ(chat->picked[0]->Text, "me/b");

    chat->phrases = {Phrase("p1"), Phrase("p2"), Phrase("p3")};
    panel->UpdatePhrases(1);
    std::vector<ActionPhraseDrawer*> cards;
    // The casts are checked for null further down, before any card is used.
    for (auto* item : panel->actionPhrasesCollectionDrawer->Items())
        cards.push_back(dynamic_cast<ActionPhraseDrawer*>(item));
    ASSERT_EQ(cards.size(), 3u);
    for (auto* card : cards) ASSERT_NE(card, nullptr);
    EXPECT_EQ(cards[2]->chatOptionDrawers[0]->optionLetterText->GetText(), "C");
    EXPECT_TRUE(cards[0]->TimerStarted());
    // The same rule as with direct calls, now through real buttons: card "C" is taken first, so
    // the press on card "A" must change neither the used list nor the states.
    cards[2]->chatOptionDrawers[0]->button->Press();
    cards[0]->chatOptionDrawers[0]->button->Press();
    EXPECT_EQ(used, std::vector<std::string>{"p3"});
    std::vector<ActionPhraseState> states;
    for (auto* card : cards) states.push_back(card->State());
    EXPECT_EQ(states,
              (std::vector<ActionPhraseState>{ActionPhraseState::Inactive, ActionPhraseState::Inactive,
                                              ActionPhraseState::Selected}));
    Frames(60);
    EXPECT_TRUE(panel->actionPhrasesCollectionDrawer->Items().empty()) << "the offer timed out";
}
