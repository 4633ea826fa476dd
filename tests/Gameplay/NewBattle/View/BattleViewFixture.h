/*
 * Puts a real battle into a view for the tests and logs what happens on both sides of it. A test
 * adjusts setup, builds a processor with MakeProcessor, may wrap it in RecordingProcessor, and
 * hands it to Show, which creates the view and starts it; after that the test moves time on by
 * stepping frames. The wrapper's entries and the view's events land in one list, calls, so a test
 * can check their relative order as well as their number.
 */
#pragma once

// A shown battle for the view's tests: a PvE processor over the scenario fighters, the "BattleView" scene
// object as the shipped asset builds it (models driven by the scripted animator), a UI provider without
// screens, and blockers the test can raise.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../BattleScenarios.h"
#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Gameplay/Battle/Chat/IBattleChatManager.h"
#include "Gameplay/Battle/IMedicKitService.h"
#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/Dev/HeadlessBattleDriver.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/BattleViewLayouts.h"
#include "Gameplay/NewBattle/View/ScriptedBattleAnimator.h"
#include "Gameplay/Shop/OffersDouble.h"
#include "Support/BattleChatDouble.h"

namespace BattleViewTests {

using namespace BattleFixtures;
using Gameplay::NewBattle::View::BattleView;
using Gameplay::NewBattle::View::BattleViewServices;

// No HUD, no damage layer, no popups.
class ScreenlessUIProvider final : public Gameplay::Battle::UI::IBattleUIProvider {
public:
    void Initialize() override { ++initialized; }
    Gameplay::NewBattle::View::UI::NewBattleUI* GetBattleUI() override { return nullptr; }
    Gameplay::Battle::UI::DamageUI* GetDamageUI() override { return nullptr; }
    Tasks::Task<void> ShowPopupWin(std::vector<Gameplay::Items::InventoryItemPair>, std::int64_t) override {
        return {};
    }
    Tasks::Task<void> ShowPopupLose() override { return {}; }
    int initialized = 0;
};

using TestOffers = ShopTests::TestOffers;

class TestMedicKits final : public Gameplay::Battle::IMedicKitService {
public:
    void BattleStarted(const std::shared_ptr<Gameplay::NewBattle::IBattleInstance>&) override {}
    void ResetMedicKitUsedCount() override {}
    std::uint32_t UsedCount() const override { return 0; }
    void Dispose() override {}
    bool HealthKitPopupOpened() const override { return open; }
    Tasks::Task<void> TryShowMedicKit() override {
        ++offered;
        // openOnNextOffer is good for one offer: once armed, the first call sets open to true and
        // a second call sets it back to false.
        open = openOnNextOffer;
        openOnNextOffer = false;
        return {};
    }
    void Close() {
        // Cleared before the event, so a listener that asks HealthKitPopupOpened already sees the
        // popup closed.
        open = false;
        OnPopupClosed.Invoke();
    }
    bool open = false;
    bool openOnNextOffer = false;
    int offered = 0;
};

// An equipment piece whose skill cools down for the given rounds.
class TestEquipment final : public Gameplay::Equipment::EquipmentData {
public:
    explicit TestEquipment(std::uint32_t cooldown) : _skill(MakeSkill("charm")) {
        _skill->cooldown = cooldown;
    }
    // A piece carrying that skill.
    explicit TestEquipment(std::shared_ptr<SkillData> skill) : _skill(std::move(skill)) {}
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> EquipmentSkill() const override {
        return _skill;
    }
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return _config; }

private:
    std::shared_ptr<SkillData> _skill;
    Gameplay::Equipment::EquipmentConfig _config;
};

// A battle chat whose dialog the test starts and ends; Start is counted.
using TestChat = TestSupport::BattleChatDouble;

// Every call of the rules side, in order, around a real processor.
class RecordingProcessor final : public IBattleProcessor {
public:
    using Result = Gameplay::NewBattle::Core::BattleResult;
    // The list is kept by reference, so it has to outlive this object. The inner event is recorded
    // first and then passed on, so its entry stands before whatever the listeners add.
    explicit RecordingProcessor(std::shared_ptr<PveBattleProcessor> inner, std::vector<std::string>& calls)
        : _inner(std::move(inner)), _calls(calls) {
        _finished = _inner->OnBattleFinished.Subscribe([this](const Result& result) {
            _calls.push_back("OnBattleFinished");
            OnBattleFinished.Invoke(result);
        });
    }
    TeamView PlayerTeamActors() const override { return _inner->PlayerTeamActors(); }
    TeamView EnemyTeamActors() const override { return _inner->EnemyTeamActors(); }
    std::uint32_t CurrentRound() const override { return _inner->CurrentRound(); }
    std::uint32_t SkillIndex() const override { return _inner->SkillIndex(); }
    const std::vector<Strategies::BattleStrategyRoundTurnsData>& StrategyRoundTurnsData() const override {
        return _inner->StrategyRoundTurnsData();
    }
    bool BattleFinished() const override { return _inner->BattleFinished(); }
    const std::optional<Result>& BattleResult() const override { return _inner->BattleResult(); }
    Tasks::Task<void> WaitForBattleStart() override { return _inner->WaitForBattleStart(); }
    TurnResult PlayNextTurn() override {
        // Entries go in before the call is passed on, so a turn that ends the battle gives
        // PlayNextTurn first and then OnBattleFinished.
        _calls.push_back("PlayNextTurn");
        return _inner->PlayNextTurn();
    }
    BattleCharactersStatesSnapshot TickModifiers(TeamView user, TeamView target,
                                                 const BattleCharactersStatesSnapshot& before) override {
        _calls.push_back("TickModifiers");
        return _inner->TickModifiers(user, target, before);
    }
    Skill::SkillUseResult UseEquipment(const Gameplay::Equipment::EquipmentData& data,
                                       TeamView targets) override {
        _calls.push_back("UseEquipment" + Names(targets));
        return _inner->UseEquipment(data, targets);
    }
    Skill::SkillUseResult UseActionPhrase(const Gameplay::Battle::Chat::ActionPhraseData& phrase,
                                          TeamView targets) override {
        _calls.push_back("UseActionPhrase" + Names(targets));
        return _inner->UseActionPhrase(phrase, targets);
    }
    // Forwarded without an entry, like the getters and the queue check, so calls says nothing
    // about it.
    Skill::SkillUseResult UseSkill(std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> skill,
                                   TeamView targets) override {
        return _inner->UseSkill(std::move(skill), targets);
    }
    const TurnData& GetNextTurnData() override { return _inner->GetNextTurnData(); }
    bool IsNeedToRecalculateQueue(const BattleCharactersStatesSnapshot& before,
                                  const BattleCharactersStatesSnapshot& after) const override {
        return _inner->IsNeedToRecalculateQueue(before, after);
    }

private:
    // Each name gets a leading space, so the result can directly follow the method name: bat and
    // wolf give "UseEquipment bat wolf", and an empty team gives "UseEquipment" alone.
    static std::string Names(TeamView team) {
        std::string names;
        for (auto* actor : team) names += " " + actor->Name();
        return names;
    }

    std::shared_ptr<PveBattleProcessor> _inner;
    std::vector<std::string>& _calls;
    // Declared last and so destroyed first, while the inner processor and the reference its
    // handler uses are still there.
    Engine::Subscription _finished;
};

class BattleViewFixture : public CoreTests::EngineFixture {
protected:
    // Fixed seconds per step, 50 frames to a second, so frame counts in the tests translate
    // directly into times.
    static constexpr float Dt = 0.02f;

    void SetUp() override {
        EngineFixture::SetUp();
        // The models' hit sounds go on the bus.
        ::Core::App::SetMessageBus(std::make_shared<::Core::MessageSystem::MessageBus>());
        setup = OneOnOne(skills);
        calls.clear();
        finished.reset();
        frame = 0;
        lastTurnFrame = finishedFrame = -1;
    }

    void TearDown() override {
        // The view object goes first, and two frames pass while the subscriptions and the
        // processor still exist. The processor is then dropped by hand: calls is declared after it
        // and would otherwise be destroyed before it, while a RecordingProcessor still refers to
        // that list.
        if (auto* object = viewObject.Get()) Engine::Object::Destroy(object);
        Frames(2);
        subscriptions.clear();
        processor.reset();
        EngineFixture::TearDown();
    }

    // equipment: the player's own fighter carries these pieces.
    std::shared_ptr<PveBattleProcessor> MakeProcessor(int seed,
                                                      std::vector<BattleEquipmentPtr> equipment = {}) {
        // Replaces the generator that an earlier processor from this method points to, so be done
        // with that one before making another.
        random = std::make_unique<SeededRandom>(seed);
        auto playerTeam = Gameplay::NewBattle::Dev::HeadlessBattle::BuildTeam(setup.PlayerTeam, skills, true);
        // BuildTeam is given no pieces, so the first fighter is rebuilt with the same stats and
        // skills plus the equipment, and the others stay as built. setup.PlayerTeam must not be
        // empty here.
        if (!equipment.empty()) {
            const auto& f = setup.PlayerTeam.front();
            auto data = std::make_shared<Gameplay::NewBattle::Data::BattleCharacterData>(
                f.Name, f.Health, f.MaxHealth, f.Defence, f.MaxDefence, f.Speed, f.BaseDamage, 0u,
                std::string());
            playerTeam.front() = std::make_shared<PlayerBattleActor>(
                std::make_unique<BattleCharacter>(std::move(data)), playerTeam.front()->BattleSkills(),
                std::move(equipment), BattleActorVisualConfig{}, nullptr);
        }
        // The generator, the skill table and the log are handed over as raw pointers to what the
        // fixture owns, so the processor must not be used after the fixture is gone.
        PveBattleRules rules;
        rules.DamageProgressionStep = setup.DamageProgressionStep;
        rules.Random = random.get();
        rules.SkillStatics = &skills;
        rules.BattleLog = &battleLog;
        auto made = std::make_shared<PveBattleProcessor>(
            setup.Type, setup.BattleId, std::move(playerTeam),
            Gameplay::NewBattle::Dev::HeadlessBattle::BuildTeam(setup.EnemyTeam, skills, false), skillLog, 1u,
            0u, 0u, std::move(rules));
        made->Initialize();
        return made;
    }

    // The shipped scene object, bound to the battle and started; the view's events are recorded in calls.
    BattleView* Show(std::shared_ptr<IBattleProcessor> battle, BattleViewServices services, bool skip = false,
                     std::shared_ptr<Gameplay::Battle::Chat::IBattleChatManager> chat = nullptr) {
        processor = std::move(battle);
        auto* object = Gameplay::NewBattle::View::BattleViewLayouts::MakeBattleView("BattleView", nullptr);
        viewObject = object;
        auto* view = object->GetComponent<BattleView>();
        view->skipAnimations = skip;
        // The handlers are attached before Initialize, so events raised while it runs are caught
        // too.
        subscriptions.push_back(
            view->OnBattleStarted.Subscribe([this] { calls.push_back("OnBattleStarted"); }));
        subscriptions.push_back(
            view->OnViewTurnStarted.Subscribe([this] { calls.push_back("OnViewTurnStarted"); }));
        subscriptions.push_back(view->OnViewFinishedTurn.Subscribe([this](const TurnResult& result) {
            // The round is part of the entry: round 2 gives "OnViewFinishedTurn 2", and Count
            // needs that exact string.
            calls.push_back("OnViewFinishedTurn " + std::to_string(result.Round));
        }));
        subscriptions.push_back(view->OnLastTurnPlayed.Subscribe([this](const BattleResult&) {
            calls.push_back("OnLastTurnPlayed");
            lastTurnFrame = frame;
        }));
        subscriptions.push_back(view->OnBattleFinished.Subscribe([this](const BattleResult& result) {
            // Named apart from RecordingProcessor's OnBattleFinished entry, so calls shows both
            // when the rules ended the battle and when the view reported it.
            calls.push_back("OnViewBattleFinished");
            finished = result;
            finishedFrame = frame;
        }));
        view->Initialize(battleType, nullptr, processor, battleUIProvider ? battleUIProvider : provider,
                         std::move(chat), false, std::move(services));
        return view;
    }

    // Frames until the view reported the end (or the limit).
    void PlayUntilFinished(int limit = 20000) {
        while (!finished && frame < limit) Step();
    }
    void Step() {
        // The number goes up before the step runs, so an event raised in the first step is stamped
        // 1, and one raised during Show is stamped 0.
        ++frame;
        runtime->Step(Dt);
    }
    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // Adds 1 for each line equal to the given one as a whole; a line that merely contains it is
    // not counted, nor are lines of other log types.
    int LogCount(const std::string& line) const {
        int n = 0;
        for (const auto& l : log->Lines(Engine::LogType::Log)) n += l == line;
        return n;
    }

    // The outcome the engine's headless driver reaches with the same fighters and seed.
    Gameplay::NewBattle::Dev::HeadlessBattleOutcome Headless(int seed) {
        // A separate generator, so a headless run takes no numbers from the view's battle and may
        // come before or after it. The fighters come from setup alone: pieces given to
        // MakeProcessor are not part of this battle.
        SeededRandom driverRandom(seed);
        Logging::SilentBattleLog silent;
        Logging::SilentSkillActionLogger silentSkills;
        Gameplay::NewBattle::Dev::HeadlessBattle battle(setup, driverRandom, silent, silentSkills);
        return battle.PlayToEnd();
    }

    Skill::SkillStaticTable skills = ScenarioSkills();
    Gameplay::NewBattle::Dev::HeadlessBattleSetup setup;
    std::unique_ptr<SeededRandom> random;
    Logging::SilentBattleLog battleLog;
    Logging::SilentSkillActionLogger skillLog;
    std::shared_ptr<IBattleProcessor> processor;
    std::shared_ptr<ScreenlessUIProvider> provider = std::make_shared<ScreenlessUIProvider>();
    // The provider Show hands the view when set (else the screenless one), and the kind of battle.
    std::shared_ptr<Gameplay::Battle::UI::IBattleUIProvider> battleUIProvider;
    BattleType battleType = BattleType::PvE;
    Engine::Ref<Engine::GameObject> viewObject;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> calls;
    std::optional<BattleResult> finished;
    // Runs over the whole test, and PlayUntilFinished compares its limit with this total: after 55
    // steps the default 20000 leaves 19945 more, about 399 seconds of game time. A test must
    // therefore check finished afterwards, as the limit can end the loop first.
    int frame = 0;
    // -1 means the event has not come yet. Both are frame numbers, so 100 and 150 would put one
    // second between the last turn and the reported end.
    int lastTurnFrame = -1;
    int finishedFrame = -1;
};

}  // namespace BattleViewTests
