/*
 * Tests PveBattleChatManager on a small battle with one fighter on each side, where the dialog
 * steps, the owned phrases and the random draws are all set by the test. A test builds a
 * ChatBench, fills in steps or phrases, calls Start and then UpdateChat for later rounds; enemy
 * lines arrive through an event and collect in the bench. Action phrases are asked for separately,
 * by round. Steps have to be in place before Start, which already evaluates them, while health may
 * change between calls because conditions read it live.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Random.h"
#include "Gameplay/Battle/BattleInstanceDouble.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/Chat/PveBattleChatManager.h"
#include "Gameplay/Battle/IChatActionPhrasesManager.h"
#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/NewBattle/BattleFixtures.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"
#include "Gameplay/Player/Power/PowerServiceDouble.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/NewBattleManagerDoubleBase.h"

namespace {

using namespace Gameplay::Battle::Chat;
using BattleTests::BattleInstanceDouble;
using Gameplay::NewBattle::Core::BattleType;
using GameShared::Static::Core::BattleDialogStepConfig;
using GameShared::Static::Core::ChatReplic;
using GameShared::Static::Core::DialogOptionWithAnswer;

// Draws the values it was given for Value, in order (1 once they run out); ranges draw from a seeded source.
class ScriptedSource final : public Engine::RandomSource {
public:
    ScriptedSource() : RandomSource(11) {}
    float Value() override {
        // A draw of 1 still passes a chance of 1, so a bench with the default chance offers
        // phrases without scripting anything. Under a lower chance an unscripted draw fails.
        if (values.empty()) return 1.0f;
        const float v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<float> values;
};

// Replaces the current power level with a record in which only the phrase chance is set.
class PowerWithChance final : public GameplayTests::PowerServiceDouble {
public:
    explicit PowerWithChance(float chance) {
        GameShared::Config::PowerLevelConfig config;
        config.PhrasesChance = chance;
        _level = std::make_shared<GameShared::Static::Core::PowerLevelStatic>(config);
    }
    Record CurrentPowerLevelStatic() const override { return _level; }

private:
    Record _level;
};

// Holds phrases in the order they were added through Own. RemovePhrase and AddPhrase do nothing,
// so using a phrase does not change what is owned.
class OwnedPhrases final : public Gameplay::Battle::IChatActionPhrasesManager {
public:
    const std::vector<PhrasePtr>& Phrases() const override { return phrases; }
    void Initialize() override {}
    Tasks::Task<void> RemovePhrase(PhrasePtr) override { co_return; }
    void AddPhrase(const std::string&) override {}
    // A phrase of that id; with a skill unless told otherwise, with the conditions given.
    void Own(const std::string& id, bool withSkill = true,
             std::vector<PhraseConditionConfig> conditions = {}) {
        GameShared::Config::PhraseConfig config;
        config.StaticId = id;
        config.LocalizationKey = "chat/" + id;
        for (auto& condition : conditions) config.Conditions.push_back(condition);
        auto record = std::make_shared<GameShared::Static::Core::PhraseStatic>(config);
        phrases.push_back(std::make_shared<ActionPhraseData>(
            record, withSkill ? BattleFixtures::MakeSkill("shout_" + id, 3) : nullptr));
    }
    std::vector<PhrasePtr> phrases;
};

// Makes a new object on each call. This matters when a line is picked, because the chat tells
// lines apart by identity and not by text.
std::shared_ptr<ChatReplic> Line(const std::string& text) {
    auto line = std::make_shared<ChatReplic>();
    line->Text = text;
    return line;
}

// Without answers the option can still be picked, and the pick is then reported with a null
// answer.
DialogOptionWithAnswer Option(const std::string& text, std::vector<std::string> answers = {}) {
    DialogOptionWithAnswer option;
    option.Option = Line(text);
    for (const auto& answer : answers) option.Answers.push_back(Line(answer));
    return option;
}

// The argument is a general wire value, so the cases can pass an integer, a float, a double or a
// text and check that each is read correctly.
PhraseConditionConfig Condition(PhraseConditionType type, PhraseEqualityType equality, Wire::Value arg) {
    PhraseConditionConfig condition;
    condition.Condition = type;
    condition.EqualityType = equality;
    condition.Arg = std::move(arg);
    return condition;
}

// A step in which the enemy says enemyLine (and the player may say playerLine).
BattleDialogStepConfig Step(const std::string& enemyLine, bool repeat = false,
                            std::vector<PhraseConditionConfig> conditions = {},
                            const std::string& playerLine = "") {
    BattleDialogStepConfig step;
    step.Conditions = std::move(conditions);
    step.EnemyDialogOptions.push_back(Option(enemyLine));
    // An empty playerLine adds no option at all rather than an option with an empty text.
    if (!playerLine.empty()) step.PlayerDialogOptions.push_back(Option(playerLine));
    step.Repeat = repeat;
    return step;
}

struct ChatBench {
    // Both fighters have a full health of 100, so a health of 29 reads directly as 29 %. The bench
    // must stay where it was built: the chat holds the address of its manager, and the
    // subscription holds the bench itself.
    explicit ChatBench(float chance = 1.0f) {
        auto player = BattleFixtures::Actor("player", 100, 0, 1);
        auto enemy = BattleFixtures::Actor("enemy", 100, 0, 1);
        instance = std::make_shared<BattleInstanceDouble>(BattleType::PvE, BattleInstanceDouble::Team{player},
                                                          BattleInstanceDouble::Team{enemy});
        manager.instance = instance;
        auto config = std::make_shared<GameShared::Static::Core::PveChatConfig>();
        config->IsEnabled = true;
        config->MessageShowDuration = 2.5f;
        PveBattleChatManager::Dependencies d;
        d.battleManager = &manager;
        d.config = config;
        d.phrasesManager = phrases;
        d.powerService = std::make_shared<PowerWithChance>(chance);
        // Shared with the chat, so a test can script draws after construction, right before the
        // call that should use them.
        d.random = random;
        chat = std::make_shared<PveBattleChatManager>(std::move(d));
        // Subscribed before any test calls Start, because Start can already bring the first line.
        // A null line is recorded as "none" instead of being dereferenced.
        chat->OnEnemySelectedPhrase
            .Subscribe([this](const Replic& line, const Replics&) {
                enemyLines.push_back(line ? line->Text : "none");
            })
            .Release();
    }
    // Returns the live character of the first actor in the team, so setting its Health changes
    // what the next evaluation sees.
    Gameplay::NewBattle::Core::BattleCharacter& Fighter(bool player) {
        return (player ? instance->players : instance->enemies).front()->BattleCharacter();
    }
    // Asking has an effect: phrases handed out here are not offered again in the same round. The
    // ids go into a set because the order of a random choice means nothing to the tests.
    std::set<std::string> Offered(std::uint32_t round) {
        std::set<std::string> ids;
        for (const auto& phrase : chat->GetActionPhrases(round))
            ids.insert(phrase->ActionPhraseData->StaticId());
        return ids;
    }

    TestSupport::NewBattleManagerDoubleBase manager;
    std::shared_ptr<BattleInstanceDouble> instance;
    std::shared_ptr<OwnedPhrases> phrases = std::make_shared<OwnedPhrases>();
    std::shared_ptr<ScriptedSource> random = std::make_shared<ScriptedSource>();
    std::shared_ptr<PveBattleChatManager> chat;
    std::vector<std::string> enemyLines;
};

}  // namespace

TEST(PveBattleChatTest, AStepWithoutRepeatIsTakenOnceAndThenHoldsBackTheStepsAfterIt) {
    using T = PhraseConditionType;
    using E = PhraseEqualityType;
    ChatBench bench;
    bench.instance->steps = {
        Step("first", false, {Condition(T::TurnIndex, E::LessOrEquals, std::int32_t(2))}),
        Step("again", true, {Condition(T::TurnIndex, E::Equals, std::int32_t(3))}), Step("later")};
    bench.chat->Start(1);
    // Round 2 still meets the first step's condition, but that step was taken at Start, so it
    // stays silent and blocks the ones behind it. In round 3 its condition fails and "again"
    // speaks on both calls. In round 4 neither condition holds and "later" gets its turn.
    for (std::uint32_t round : {2u, 3u, 3u, 4u}) bench.chat->UpdateChat(round);
    EXPECT_EQ(bench.enemyLines, (std::vector<std::string>{"first", "again", "again", "later"}))
        << "rounds 1 and 2: the first step once; round 3 repeats; round 4 the last step";
}

TEST(PveBattleChatTest, ConditionsReadTheFightersAsTheyAreAtEachEvaluation) {
    using T = PhraseConditionType;
    using E = PhraseEqualityType;
    struct Case {
        const char* name;
        PhraseConditionConfig condition;
        std::uint32_t playerHealth;
        std::uint32_t enemyHealth;
        std::uint32_t round;
        bool holds;
    };
    // Health is compared as a share of the maximum: 29 of 100 is 0.29 and below 0.3, while 30 is
    // not. A fallen fighter drops out of its side, so "below 30 %" fails at zero health. The
    // argument types vary on purpose: double, float, text and integers of two widths.
    const Case cases[] = {
        {"player below 30 %", Condition(T::PlayerHealth, E::Less, 0.3), 29, 100, 1, true},
        {"player at 30 %", Condition(T::PlayerHealth, E::Less, 0.3), 30, 100, 1, false},
        {"a down player is not counted", Condition(T::PlayerHealth, E::Less, 0.3), 0, 100, 1, false},
        {"enemy at half, float equality", Condition(T::EnemyHealth, E::Equals, 0.5f), 100, 50, 1, true},
        {"enemy health from a text", Condition(T::EnemyHealth, E::GreaterOrEquals, "0.75"), 100, 80, 1, true},
        {"round greater", Condition(T::TurnIndex, E::Greater, std::int32_t(2)), 100, 100, 3, true},
        {"round not greater", Condition(T::TurnIndex, E::Greater, std::int32_t(2)), 100, 100, 2, false},
        {"one enemy alive", Condition(T::EnemyTeamCount, E::Equals, std::int32_t(1)), 100, 1, 1, true},
        {"no enemy alive", Condition(T::EnemyTeamCount, E::Equals, std::int32_t(0)), 100, 0, 1, false},
        {"player team count", Condition(T::PlayerTeamCount, E::LessOrEquals, std::uint8_t(1)), 100, 100, 1,
         true},
        {"an equality out of range never holds",
         Condition(T::TurnIndex, PhraseEqualityType(9), std::int32_t(1)), 100, 100, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChatBench bench;
        // The step repeats because Start may already take it at full health; without repeat, that
        // would keep it silent in the UpdateChat call being tested.
        bench.instance->steps = {Step("said", true, {c.condition})};
        bench.chat->Start(0);
        // Drops what Start may have said, so that only the evaluation with the changed health
        // counts.
        bench.enemyLines.clear();
        // Set after Start, which proves that conditions read current health and not a copy made
        // when the battle began.
        bench.Fighter(true).Health = c.playerHealth;
        bench.Fighter(false).Health = c.enemyHealth;
        bench.chat->UpdateChat(c.round);
        // With every enemy down nobody answers, whatever the step.
        const bool said = c.holds && c.enemyHealth > 0;
        EXPECT_EQ(bench.enemyLines, said ? std::vector<std::string>{"said"} : std::vector<std::string>{});
    }
}

TEST(PveBattleChatTest, TheExactActorConditionMatchesOnlyFightersMadeFromThatEnemyRecord) {
    GameShared::Config::EnemyConfig config;
    config.StaticId = "ghoul";
    config.MaxHealth = 100;
    // This enemy needs no skills: the test is about which record a fighter was made from.
    config.SkillsIds.SetEmpty();
    const GameShared::Static::Statics statics;
    const GameShared::Static::Location::EnemyStatic record(config, statics);
    // The fighter's stats come from the "ghoul" record in both passes; only the id the condition
    // asks for changes.
    auto stats = std::make_shared<Gameplay::Battle::StaticConfigCharacterStats>(
        record, false, [](const std::string&) { return std::optional<std::string>(); });
    for (const char* id : {"ghoul", "wolf"}) {
        SCOPED_TRACE(id);
        ChatBench bench;
        // Replaces the bench's usual enemy before Start, since the condition needs a fighter whose
        // data leads back to an enemy record. Asking for "ghoul" then gives one line, and asking
        // for "wolf" gives none.
        bench.instance->enemies = {std::make_shared<Gameplay::NewBattle::Core::AIBattleActor>(
            std::make_unique<Gameplay::NewBattle::Core::BattleCharacter>(
                std::make_shared<Gameplay::NewBattle::Data::StaticBattleCharacterData>(stats)),
            std::vector<Gameplay::NewBattle::Core::BattleSkillPtr>{},
            Gameplay::NewBattle::Core::BattleActorVisualConfig{})};
        bench.instance->steps = {
            Step("you again", false,
                 {Condition(PhraseConditionType::BattleActor, PhraseEqualityType::Equals, id)})};
        bench.chat->Start(1);
        EXPECT_EQ(bench.enemyLines.size(), std::string(id) == "ghoul" ? 1u : 0u);
    }
}

TEST(PveBattleChatTest, AnArgThatDoesNotParseMakesItsStepNeverTakenAndIsLoggedOnceAtTheStart) {
    // Declared before the bench, so it is already listening when Start reports the argument it
    // cannot parse.
    Engine::CapturingLogSink log;
    ChatBench bench;
    // A turn index of "soon" is not a number, so the first step can never be taken. Being untaken,
    // it does not hold back the fallback, which repeats and speaks at Start and again in round 2.
    bench.instance->steps = {
        Step("never", true, {Condition(PhraseConditionType::TurnIndex, PhraseEqualityType::Equals, "soon")}),
        Step("fallback", true)};
    bench.chat->Start(1);
    bench.chat->UpdateChat(2);
    EXPECT_EQ(bench.enemyLines, (std::vector<std::string>{"fallback", "fallback"}));
    // Two evaluations but a single error: the argument is parsed once at Start and not again for
    // each round.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed to parse condition. Exception: "));
}

TEST(PveBattleChatTest, ThePlayersLinesFollowTheStepAndAPickedLineGetsOneOfItsAnswers) {
    ChatBench bench;
    BattleDialogStepConfig step;
    // "hello" has exactly one answer, so the random choice among answers has a fixed result;
    // "silence" has none.
    step.PlayerDialogOptions = {Option("hello", {"go away"}), Option("silence")};
    step.Repeat = true;
    bench.instance->steps = {step};
    int refreshes = 0;
    bench.chat->OnPlayerPhrasesRefreshed.Subscribe([&] { ++refreshes; }).Release();
    std::vector<std::pair<std::string, std::string>> said;
    bench.chat->OnPlayerSelectedPhrase
        .Subscribe([&](const Replic& line, const Replic& answer) {
            said.emplace_back(line ? line->Text : "none", answer ? answer->Text : "none");
        })
        .Release();
    bench.chat->Start(1);
    ASSERT_EQ(bench.chat->PlayerChatOptions().size(), 2u);
    EXPECT_EQ(refreshes, 1);
    // A copy, so the two picks below do not depend on what a pick does to the chat's own list.
    const auto options = bench.chat->PlayerChatOptions();
    // The three picks in turn give "hello" with "go away", "silence" with no answer, and a foreign
    // "hello" with no answer, as answers are found through the offered entry.
    bench.chat->SetPlayerChatOption(options[0]);
    bench.chat->SetPlayerChatOption(options[1]);
    // The same text, another line: it is not one of the offered entries.
    bench.chat->SetPlayerChatOption(Line("hello"));
    EXPECT_EQ(said, (std::vector<std::pair<std::string, std::string>>{
                        {"hello", "go away"}, {"silence", "none"}, {"hello", "none"}}));
    // The step repeats and would offer its lines again in round 2, so an empty list can come only
    // from the player being down.
    bench.Fighter(true).Health = 0;
    bench.chat->UpdateChat(2);
    EXPECT_TRUE(bench.chat->PlayerChatOptions().empty()) << "a fallen player has nothing to say";
}

TEST(PveBattleChatTest, TheChanceOfThePowerLevelDecidesWhetherPhrasesAreOffered) {
    struct Case {
        float chance;
        float draw;
        bool offered;
    };
    // The boundary belongs to the offer: a chance of 0.4 accepts a draw of 0.4 and rejects 0.41.
    // For the same reason a chance of 0 still offers when exactly 0 is drawn, and a chance of 1
    // accepts the highest draw.
    for (const Case c : {Case{0.0f, 0.0f, true}, Case{0.0f, 0.01f, false}, Case{1.0f, 1.0f, true},
                         Case{0.4f, 0.41f, false}, Case{0.4f, 0.4f, true}}) {
        SCOPED_TRACE(testing::Message() << c.chance << " drawing " << c.draw);
        ChatBench bench(c.chance);
        bench.phrases->Own("currency_chat_phrase_a");
        bench.chat->Start(1);
        // Scripted after Start, so the value is still waiting when the phrases are asked for. One
        // usable phrase is owned, so the size of the result tells directly whether the chance
        // passed.
        bench.random->values = {c.draw};
        EXPECT_EQ(bench.Offered(1).size(), c.offered ? 1u : 0u);
    }
}

TEST(PveBattleChatTest, ARoundOffersAPhraseAtMostOnceAndANewRoundMakesEveryPhraseEligibleAgain) {
    ChatBench bench;
    // Five phrases can be offered. The two added below never can in this test: one has no skill
    // and the other waits for round 9.
    for (const char* id : {"p1", "p2", "p3", "p4", "p5"}) bench.phrases->Own(id);
    bench.phrases->Own("no_skill", false);
    bench.phrases->Own(
        "needs_round_9", true,
        {Condition(PhraseConditionType::TurnIndex, PhraseEqualityType::Equals, std::int32_t(9))});
    bench.chat->Start(1);
    // Zeros pass the chance, and so does the 1 drawn once they run out, so the chance cannot be
    // why an offer is short or empty here.
    bench.random->values = {0.0f, 0.0f, 0.0f, 0.0f};
    // An offer holds at most three phrases. The first call takes three of the five and the second
    // the two that are left, which leaves a third call in round 1 with nothing.
    const auto first = bench.Offered(1);
    const auto second = bench.Offered(1);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(second.size(), 2u);
    std::set<std::string> both = first;
    both.insert(second.begin(), second.end());
    EXPECT_EQ(both, (std::set<std::string>{"p1", "p2", "p3", "p4", "p5"}))
        << "never the phrase without a skill nor the one whose condition fails";
    EXPECT_TRUE(bench.Offered(1).empty());
    // A new round forgets what was handed out before, so a full offer of three is possible again.
    EXPECT_EQ(bench.Offered(2).size(), 3u);
}

TEST(PveBattleChatTest, AManagerWithoutABattleSaysNothingAndOffersNothing) {
    ChatBench bench;
    // Taken away after the chat was built but before Start, so the chat has to cope with a battle
    // manager that has no battle in it.
    bench.manager.instance = nullptr;
    bench.phrases->Own("p1");
    bench.chat->Start(1);
    bench.chat->UpdateChat(2);
    EXPECT_TRUE(bench.Offered(2).empty());
    EXPECT_TRUE(bench.enemyLines.empty());
    // These two answers come from the chat's configuration, so they hold even without a battle.
    EXPECT_TRUE(bench.chat->IsEnabled());
    EXPECT_FLOAT_EQ(bench.chat->DialogShowDuration(), 2.5f);
}
