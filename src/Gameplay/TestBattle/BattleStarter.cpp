/*
 * Turns two teams of characters and strategies into actors and one PvE processor, then sends that
 * processor down one of two paths. The auto path plays it to its end before StartBattle returns,
 * while the shown path binds it to a view and waits for the view's finish event. Both paths share
 * the finish callback and the one event subscription, so the starter handles a single battle at a
 * time. The processor of the last battle stays readable until the next start replaces it.
 */
#include "Gameplay/TestBattle/BattleStarter.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Dev/HeadlessBattleDriver.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"

namespace Gameplay::TestBattle {

using namespace NewBattle::Core;

namespace {

// Teams may be larger than their list of looks: with two configs, slot 2 gets a
// default-constructed one instead of reading past the end.
BattleActorVisualConfig SlotConfig(const std::vector<BattleActorVisualConfig>& configs, std::size_t slot) {
    return slot < configs.size() ? configs[slot] : BattleActorVisualConfig{};
}

}  // namespace

// The required dependencies are checked once here, so StartBattle uses both pointers without
// testing them again.
BattleStarter::BattleStarter(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.skillStatics) throw std::invalid_argument("BattleStarter needs the skill records");
    if (!_dependencies.random) throw std::invalid_argument("BattleStarter needs a random source");
}

// The subscription goes first because its handler captures this; destroying the view object must
// not call back into a starter that is going away.
BattleStarter::~BattleStarter() {
    _finished = {};
    if (auto* object = _battleViewObject.Get(); object && _dependencies.destroyBattleView)
        _dependencies.destroyBattleView(object);
}

// StartBattle clears both holders before it fills one, so at most one is set. The result is
// nullptr until a battle has been started.
PveBattleProcessor* BattleStarter::BattleProcessor() const {
    return _autoBattle ? &_autoBattle->Processor() : _battleProcessor.get();
}

// The raw view pointer is only as good as the object that owns it, so it is handed out only while
// the object reference still resolves.
NewBattle::View::BattleView* BattleStarter::CurrentBattleView() const {
    return _battleViewObject.Get() ? _battleView : nullptr;
}

void BattleStarter::StartBattle(Characters playerTeamCharacters, const Strategies& playerTeamStrategies,
                                Characters enemyCharacters, const Strategies& enemyBattleStrategies,
                                FinishCallback onBattleFinish, bool autoBattle) {
    // Checked before anything is moved or replaced, so a rejected call leaves the previous
    // battle's state as it was. Spare strategies are allowed: 2 fighters with 3 strategies pass, 3
    // fighters with 2 throw.
    if (playerTeamCharacters.size() > playerTeamStrategies.size() ||
        enemyCharacters.size() > enemyBattleStrategies.size())
        throw std::invalid_argument(Engine::Format(
            "BattleStarter StartBattle: {0} player and {1} enemy fighters for {2} and {3} strategies",
            playerTeamCharacters.size(), enemyCharacters.size(), playerTeamStrategies.size(),
            enemyBattleStrategies.size()));
    if (CurrentBattleView()) throw std::logic_error("BattleStarter StartBattle: a battle is being shown");
    _onBattleFinish = std::move(onBattleFinish);
    _reachedTurnLimit = false;

    std::vector<std::shared_ptr<IBattleActor>> playerActors;
    for (std::size_t i = 0; i < playerTeamCharacters.size(); ++i)
        playerActors.push_back(std::make_shared<PlayerBattleActor>(
            std::move(playerTeamCharacters[i]), playerTeamStrategies[i].Skills,
            std::vector<BattleEquipmentPtr>{}, SlotConfig(_dependencies.playerTeamConfigs, i),
            std::make_shared<Customization::CustomizationInfo>()));
    // By index among the fighters: the i-th enemy that is there plays the i-th strategy.
    std::vector<std::shared_ptr<IBattleActor>> enemyActors;
    for (std::size_t i = 0; i < enemyCharacters.size(); ++i)
        enemyActors.push_back(std::make_shared<AIBattleActor>(std::move(enemyCharacters[i]),
                                                              enemyBattleStrategies[i].Skills,
                                                              SlotConfig(_dependencies.enemyTeamConfigs, i)));

    PveBattleRules rules;
    rules.DamageProgressionStep = _dependencies.damageProgressionStep;
    // The rules get a plain pointer; the shared pointer in the dependencies keeps the random
    // source alive as long as the starter.
    rules.Random = _dependencies.random.get();
    rules.SkillStatics = _dependencies.skillStatics;
    if (autoBattle) rules.BattleLog = &Logging::SilentBattleLog::Instance();
    // The old processors refer to the old logger, so they are released before the logger is
    // replaced below.
    _autoBattle.reset();
    _battleProcessor.reset();
    if (autoBattle)
        _skillActionLogger = std::make_unique<Logging::SilentSkillActionLogger>();
    else
        _skillActionLogger = std::make_unique<Logging::SkillActionLogger>();
    auto processor = std::make_unique<PveBattleProcessor>(BattleType::PvE, BattleId, std::move(playerActors),
                                                          std::move(enemyActors), *_skillActionLogger, 1u, 0u,
                                                          0u, std::move(rules));
    if (autoBattle) {
        PlayAutoBattle(std::move(processor));
    } else {
        _battleProcessor = std::move(processor);
        ShowBattle();
    }
    // For an auto battle this runs after the finish callback, for a shown one right after the view
    // is bound.
    if (_dependencies.changeGameplayCameraLayers) _dependencies.changeGameplayCameraLayers();
}

// Turns are played, and each round ended, as the battle view plays and ends them, so that a simulated
// battle and a shown one of the same seed agree. The finish callback runs after the battle is over.
void BattleStarter::PlayAutoBattle(std::unique_ptr<PveBattleProcessor> processor) {
    std::optional<BattleResult> result;
    // Subscribed before the processor is moved into the headless battle; moving the unique_ptr
    // leaves the processor itself, and so the subscription, in place. The handler writes to a
    // local, which is why the subscription is dropped before this method ends.
    _finished = processor->OnBattleFinished.Subscribe([&result](const BattleResult& r) { result = r; });
    _autoBattle =
        std::make_unique<NewBattle::Dev::HeadlessBattle>(std::move(processor), _dependencies.turnLimit);
    _autoBattle->PlayToEnd();
    if (!_autoBattle->Finished()) {
        _reachedTurnLimit = true;
        ++_turnLimitStops;
        Engine::Debug::LogWarning(Engine::Format(
            "BattleStarter turn limit {0} reached, the battle counts as lost", _dependencies.turnLimit));
        // Ending the battle by hand is meant to raise the same finish event, so a stopped battle
        // reaches the callback through result like a finished one.
        _autoBattle->Processor().FinishBattle(false);
    }
    _finished = {};
    if (result && _onBattleFinish) _onBattleFinish(*result);
}

void BattleStarter::ShowBattle() {
    // destroyBattleView is demanded up front as well, since OnViewFinished calls it without a
    // test.
    if (!_dependencies.createBattleView || !_dependencies.destroyBattleView || !_dependencies.initializeView)
        throw std::logic_error("BattleStarter: no battle view to show the battle in");
    _battleProcessor->Initialize();
    auto* object = _dependencies.createBattleView();
    auto* view = object ? object->GetComponent<NewBattle::View::BattleView>() : nullptr;
    if (!view) throw std::runtime_error("BattleStarter: the \"BattleView\" object has no battle view");
    // Recorded before the view is bound, so the destructor can still destroy the object if binding
    // throws. The subscription is also made first, so that an end raised during binding is not
    // missed.
    _battleViewObject = object;
    _battleView = view;
    _finished =
        view->OnBattleFinished.Subscribe([this](const BattleResult& result) { OnViewFinished(result); });
    auto provider = _dependencies.makeUIProvider ? _dependencies.makeUIProvider() : nullptr;
    _dependencies.initializeView(*view, _battleProcessor, std::move(provider));
}

void BattleStarter::OnViewFinished(const BattleResult& result) {
    // Copied because the reference may point into the view, which is destroyed before the callback
    // gets the result.
    const BattleResult finished = result;
    if (auto* ui = _battleView ? _battleView->BattleUI() : nullptr) {
        ui->Deinitialize();
        ui->Hide();
    }
    _finished = {};
    auto* object = _battleViewObject.Get();
    // Cleared before the destroy function and the callback run, so both already see
    // CurrentBattleView return nullptr.
    _battleViewObject = nullptr;
    _battleView = nullptr;
    if (object) _dependencies.destroyBattleView(object);
    if (_onBattleFinish) _onBattleFinish(finished);
}

}  // namespace Gameplay::TestBattle

#endif
