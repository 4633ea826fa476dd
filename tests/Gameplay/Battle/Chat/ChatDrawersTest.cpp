// The battle chat's drawers as the shipped layouts build them: a lettered line in its format, an action
// phrase card (letter, skill, reward card, states, countdown), the phrase list's card with its delete
// button, and the phrase list popup throwing a phrase away through the phrase manager.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/Chat/ChatDrawers.h"
#include "Gameplay/Battle/Chat/ChatPhrasesPopup.h"
#include "Gameplay/Battle/IChatActionPhrasesManager.h"
#include "Gameplay/NewBattle/BattleFixtures.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/uGUIManager/UIManager.h"

namespace ChatDrawersTests {
namespace {

using namespace Gameplay::Battle::Chat;
using Gameplay::NewBattle::View::UI::Drawers::SkillDataDrawer;
using GameShared::Static::Core::ChatReplic;
using PhrasePtr = std::shared_ptr<const ActionPhraseData>;

// The key is built from the id, and a line without a translation shows its key, so Phrase("x")
// reads "chat/x" on a card. Passing false for withSkill gives a phrase whose skill is null.
PhrasePtr Phrase(const std::string& id, bool withSkill = true) {
    GameShared::Config::PhraseConfig config;
    config.StaticId = id;
    config.LocalizationKey = "chat/" + id;
    return std::make_shared<const ActionPhraseData>(
        std::make_shared<GameShared::Static::Core::PhraseStatic>(config),
        withSkill ? BattleFixtures::MakeSkill(id) : nullptr);
}

// Records what the card binds to its reward card.
class RewardCardDouble : public RewardVisualDataDrawer {
public:
    // Kept in call order with nulls included, so a test can tell a card that bound nothing from
    // one that bound an empty reward.
    std::vector<std::shared_ptr<const Gameplay::Shop::Configs::RewardVisualData>> drawn;

protected:
    void Draw(const std::shared_ptr<const Gameplay::Shop::Configs::RewardVisualData>& data) override {
        drawn.push_back(data);
    }
};

// The phrases the player holds; each throw-away waits for the test's answer.
class PhrasesManagerDouble : public Gameplay::Battle::IChatActionPhrasesManager {
public:
    const std::vector<PhrasePtr>& Phrases() const override { return phrases; }
    void Initialize() override {}
    // Records the phrase, then suspends until the test settles the matching answer. Success goes
    // on to the erase; an exception comes out of the co_await and skips it, so a refused phrase
    // stays in the list. The phrase is taken by value because the coroutine still needs it after
    // the caller has gone on.
    Tasks::Task<void> RemovePhrase(PhrasePtr phrase) override {
        removed.push_back(phrase);
        answers.emplace_back();
        co_await answers.back().Task();
        std::erase(phrases, phrase);
    }
    void AddPhrase(const std::string&) override {}

    std::vector<PhrasePtr> phrases;
    std::vector<PhrasePtr> removed;
    // Runs parallel to removed: both grow in the same call, so answers[0] settles the request for
    // removed[0].
    std::vector<Tasks::TaskCompletionSource<void>> answers;
};

class ChatDrawersTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        root = Engine::GameObject::Create("Root");
    }
    // Builds the layout under root and looks for T on the object the layout returns, not on its
    // children. Callers check the result for null before they use it, so a layout without that
    // component fails the test instead of crashing it.
    template <class T>
    T* Built(Engine::GameObject* (*layout)(Engine::Transform*)) {
        auto* object = layout(root->GetTransform());
        return object->GetComponent<T>();
    }
    static std::string Text(const Engine::Ref<Engine::Text>& text) {
        return text ? text->GetText() : "<none>";
    }

    Engine::GameObject* root = nullptr;
};

}  // namespace

TEST_F(ChatDrawersTest, AnOptionShowsItsLetterAndItsLineInTheFormatAndClicksOnlyWhileBound) {
    // No translation here: the line shows its key, which is what the format wraps.
    struct Case {
        const char* name;
        std::string format;
        std::string key;
        std::string shown;
    };
    // The last case pins that the inserted line is not searched for placeholders again: putting
    // "chat/{0}{1}" into "[{0}]" gives "[chat/{0}{1}]", with the inner braces untouched.
    const std::vector<Case> cases = {
        {"the default format is the line itself", "{0}", "chat/hello", "chat/hello"},
        {"text around the placeholder surrounds the line", "<< {0}! >>", "chat/hello", "<< chat/hello! >>"},
        {"braces inside the line are shown as they are", "[{0}]", "chat/{0}{1}", "[chat/{0}{1}]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = Built<ChatOptionDrawer>(&ChatLayouts::OptionRow);
        ASSERT_NE(row, nullptr);
        // The format has to be in place before Bind, because the label is checked right after
        // binding with nothing to redraw it.
        row->optionTextFormat = c.format;
        std::vector<std::string> clicked;
        row->Init(
            [&](const ChatOption& option) { clicked.push_back(option.Letter + " " + option.Replic->Text); });
        auto line = std::make_shared<ChatReplic>();
        line->Text = c.key;
        row->Bind(std::make_shared<const ChatOption>("B", line));
        EXPECT_EQ(Text(row->optionLetterText), "B");
        EXPECT_EQ(Text(row->optionText), c.shown);
        row->button->Press();
        // The click hands over the option itself, not the label text. In the second case the label
        // reads "<< chat/hello! >>" while the click still reports "B chat/hello".
        EXPECT_EQ(clicked, std::vector<std::string>{"B " + c.key});
        row->Clear();
        row->button->Press();
        EXPECT_EQ(clicked.size(), 1u) << "an unbound row clicks nothing";
    }
}

TEST_F(ChatDrawersTest, APhraseCardShowsItsLetterSkillAndRewardAndReportsItsPhrase) {
    struct Case {
        const char* name;
        bool withSkill;
        std::size_t index;
        const char* letter;
    };
    // The index counts from zero and picks the letter: 0 gives "A" and 2 gives "C". The second
    // case also leaves the skill out, to show that a card copes with a null one.
    for (const auto& c : std::vector<Case>{{"first card with a skill", true, 0, "A"},
                                           {"third card without a skill", false, 2, "C"}}) {
        SCOPED_TRACE(c.name);
        auto* card = Built<ActionPhraseDrawer>(&ChatLayouts::ActionPhraseCard);
        ASSERT_NE(card, nullptr);
        // The double replaces the card's reward drawer before Bind, so that the single draw
        // expected below lands in it.
        auto* reward =
            Engine::GameObject::Create("Reward", card->GetTransform())->AddComponent<RewardCardDouble>();
        card->rewardVisualDataDrawer = reward;
        const auto phrase = Phrase("currency_chat_phrase_boo", c.withSkill);
        std::vector<PhrasePtr> clicked;
        card->Bind(phrase);
        card->SetIndex(c.index);
        // Show comes after Bind and SetIndex. It supplies the callback for a pick and starts the
        // countdown, here one second long, which Clear has to stop again.
        card->Show([&](const PhrasePtr& picked) { clicked.push_back(picked); }, 1.0f);

        ASSERT_EQ(reward->drawn.size(), 1u);
        ASSERT_NE(reward->drawn[0], nullptr);
        // Compares pointers, not contents: the phrase has to give the same reward object here as
        // it gave to the card.
        EXPECT_EQ(reward->drawn[0], phrase->RewardData());
        const auto& config = reward->drawn[0]->RewardWithCountConfig;
        EXPECT_EQ(config.VisualId(), "reward_chat_phrase");
        EXPECT_EQ(config.Count(), 1u);
        EXPECT_FALSE(reward->drawn[0]->CanBuy);
        EXPECT_TRUE(reward->drawn[0]->InventoryItemId.empty());

        ASSERT_EQ(card->chatOptionDrawers.size(), 1u);
        auto* option = card->chatOptionDrawers[0].Get();
        EXPECT_EQ(Text(option->optionLetterText), c.letter);
        EXPECT_EQ(Text(option->optionText), "chat/currency_chat_phrase_boo");
        // The field has a more general type, so the cast also checks that the layout put a
        // SkillDataDrawer there.
        auto* skill = dynamic_cast<SkillDataDrawer*>(card->skillDataDrawer.Get());
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->Target(), phrase->SkillData());
        // The comparison above would also pass if both sides were null. This one ties the result
        // to the case: a skill must be there in the first and missing in the second.
        EXPECT_EQ(skill->Target() != nullptr, c.withSkill);

        option->button->Press();
        EXPECT_EQ(clicked, std::vector<PhrasePtr>{phrase});
        // Clearing the card has to reach the reward, option and skill drawers and stop the timer.
        // The press that follows shows that the option's button has lost its callback too.
        card->Clear();
        EXPECT_EQ(reward->Target(), nullptr) << "unbinding the card unbinds its inner drawers";
        EXPECT_EQ(option->Target(), nullptr);
        EXPECT_EQ(skill->Target(), nullptr);
        EXPECT_FALSE(card->TimerStarted());
        option->button->Press();
        EXPECT_EQ(clicked.size(), 1u) << "an unbound card reports nothing";
    }
}

TEST_F(ChatDrawersTest, ACardsStatesSwitchItsThreeLooksAndItsCountdownRunsDown) {
    auto* card = Built<ActionPhraseDrawer>(&ChatLayouts::ActionPhraseCard);
    ASSERT_NE(card, nullptr);
    card->Bind(Phrase("currency_chat_phrase_hi"));
    struct Case {
        ActionPhraseState state;
        bool normal, selected, inactive;
    };
    // Each row checks all three looks, so a state that forgets to switch off the previous look
    // fails. Hidden shows none of them, and Default after it shows that a hidden card can come
    // back.
    for (const auto& c : std::vector<Case>{{ActionPhraseState::Selected, false, true, false},
                                           {ActionPhraseState::Inactive, false, false, true},
                                           {ActionPhraseState::Hidden, false, false, false},
                                           {ActionPhraseState::Default, true, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        card->SetState(c.state);
        EXPECT_EQ(card->defaultStateObjects[0]->ActiveSelf(), c.normal);
        EXPECT_EQ(card->selectedStateObjects[0]->ActiveSelf(), c.selected);
        EXPECT_EQ(card->inactiveStateObjects[0]->ActiveSelf(), c.inactive);
    }
    // The loop above ends in Default, so the card is moved to Inactive first; otherwise the reset
    // done by Show could not be seen.
    card->SetState(ActionPhraseState::Inactive);
    card->Show(nullptr, 1.0f);
    EXPECT_EQ(card->State(), ActionPhraseState::Default) << "an offered card starts in its default look";
    // 25 frames of 0.02 s make 0.5 s, half of the one-second countdown. The tolerance of 0.03
    // leaves room for one frame more or less.
    Frames(25, 0.02f);
    EXPECT_TRUE(card->TimerStarted());
    EXPECT_NEAR(card->progressBar->CurrentProgress(), 0.5f, 0.03f);
    EXPECT_NEAR(card->progressBar->images[0]->FillAmount(), 0.5f, 0.03f);
    // 30 more frames bring the total to 1.1 s, past the end of the countdown.
    Frames(30, 0.02f);
    EXPECT_FALSE(card->TimerStarted()) << "the countdown stops once it has run out";
    // Compared exactly further down: once the timer has stopped, further frames must not touch the
    // value at all, not even by a rounding step.
    const float stopped = card->TimeLeft();
    Frames(5, 0.02f);
    EXPECT_EQ(card->TimeLeft(), stopped);
}

TEST_F(ChatDrawersTest, TheListsCardShowsThePhraseAtTheFirstLetterAndItsDeleteButtonReportsIt) {
    // The popup is opened with no phrases and a null manager because this test needs nothing from
    // it but its card template.
    auto* list = shipped->ui->ViewShow<ChatPhrasesPopupView, ChatPhrasesPopupViewModel>(
        ChatPhrasesPopupViewModel::ViewId,
        std::make_shared<ChatPhrasesPopupViewModel>(std::vector<PhrasePtr>{}, nullptr));
    ASSERT_NE(list, nullptr);
    // The popup's own card template, used on its own.
    auto* drawer = dynamic_cast<ActionPhrasePopupDrawer*>(list->chatPhrasesDrawer->template_.Get());
    ASSERT_NE(drawer, nullptr);
    auto* object = Engine::Instantiate(*drawer->GetGameObject(), root->GetTransform());
    // Switched on explicitly, so the copy is active whatever state the template itself is kept in.
    object->SetActive(true);
    auto* card = object->GetComponent<ActionPhrasePopupDrawer>();
    std::vector<PhrasePtr> deleted;
    card->Initialize([&](const PhrasePtr& phrase) { deleted.push_back(phrase); });
    const auto phrase = Phrase("currency_chat_phrase_bye");
    card->Bind(phrase);
    auto* inner = card->actionPhraseDrawer.Get();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Target(), phrase);
    // The letter is "A" although nobody called SetIndex. Cards in this list are not numbered, as
    // the popup test also shows: its second entry has an "A" as well.
    EXPECT_EQ(Text(inner->chatOptionDrawers[0]->optionLetterText), "A");
    card->deleteButton->Press();
    EXPECT_EQ(deleted, std::vector<PhrasePtr>{phrase});
    // Clearing the outer card has to unbind the inner one too, and the delete button must then
    // stay silent.
    card->Clear();
    EXPECT_EQ(inner->Target(), nullptr);
    card->deleteButton->Press();
    EXPECT_EQ(deleted.size(), 1u) << "an unbound card deletes nothing";
}

// Both passes start alike and part at the manager's answer. The phrase leaves the list on the
// press, before any answer; acceptance keeps it off, while refusal puts it back and logs an error.
TEST_F(ChatDrawersTest, ThePopupListsThePhrasesAndThrowsOneAwayThroughTheManagerKeepingARefusedOne) {
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        auto manager = std::make_shared<PhrasesManagerDouble>();
        manager->phrases = {Phrase("currency_chat_phrase_hi"), Phrase("currency_chat_phrase_boo")};
        auto model = std::make_shared<ChatPhrasesPopupViewModel>(manager->phrases, manager);
        auto* view = shipped->ui->ViewShow<ChatPhrasesPopupView, ChatPhrasesPopupViewModel>(
            ChatPhrasesPopupViewModel::ViewId, model);
        ASSERT_NE(view, nullptr);
        Frames(2);
        // Reads the labels from the live drawers on each call, so the same lambda serves before
        // and after a change. A wrong drawer type returns a single marker entry, which makes the
        // comparison fail with a readable message.
        auto shown = [&] {
            std::vector<std::string> ids;
            for (auto* item : view->chatPhrasesDrawer->Items()) {
                auto* card = dynamic_cast<ActionPhrasePopupDrawer*>(item);
                if (!card) return std::vector<std::string>{"<not a phrase card>"};
                auto* inner = card->actionPhraseDrawer.Get();
                ids.push_back(Text(inner->chatOptionDrawers[0]->optionLetterText) + " " +
                              Text(inner->chatOptionDrawers[0]->optionText));
            }
            return ids;
        };
        EXPECT_EQ(shown(), (std::vector<std::string>{"A chat/currency_chat_phrase_hi",
                                                     "A chat/currency_chat_phrase_boo"}));
        auto* second = dynamic_cast<ActionPhrasePopupDrawer*>(view->chatPhrasesDrawer->Items()[1]);
        ASSERT_NE(second, nullptr);
        // The manager's task is still waiting when the list is checked, so the entry can be gone
        // only because the popup removed it ahead of the answer.
        second->deleteButton->Press();
        EXPECT_EQ(shown(), (std::vector<std::string>{"A chat/currency_chat_phrase_hi"}))
            << "off the list at once";
        ASSERT_EQ(manager->removed.size(), 1u);
        EXPECT_EQ(manager->removed[0]->StaticId(), "currency_chat_phrase_boo");
        if (accepted) {
            // Acceptance has nothing left to change on screen; this check guards against the entry
            // returning or a second one disappearing.
            manager->answers[0].TrySetResult();
            EXPECT_EQ(shown(), (std::vector<std::string>{"A chat/currency_chat_phrase_hi"}));
        } else {
            // No frame runs between the refusal and the checks, so the list must be restored while
            // the exception is being delivered. The entry returns behind "hi", where it stood, and
            // the exception's text ends the log message.
            manager->answers[0].TrySetException(std::make_exception_ptr(std::runtime_error("refused")));
            EXPECT_EQ(shown(), (std::vector<std::string>{"A chat/currency_chat_phrase_hi",
                                                         "A chat/currency_chat_phrase_boo"}))
                << "a refused phrase is still owned and listed";
            EXPECT_TRUE(log->Contains(
                Engine::LogType::Error,
                "ChatPhrasesPopupViewModel: currency_chat_phrase_boo was not thrown away: refused"));
        }
        // The first popup is closed and given two frames before the next pass shows the same view
        // id with a new model.
        shipped->ui->ViewHide(view);
        Frames(2);
    }
}

}  // namespace ChatDrawersTests
