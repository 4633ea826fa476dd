#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// Builds the fighters' actors and the PvE processor of one test battle and plays it: simulated to its end
// inside the call (an auto battle), or shown in a battle view whose end arrives on a later frame.
// Developer builds only.

#if RV_DEVELOPER_COMMANDS

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/NewBattle/Core/BattleActorVisualConfig.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Logging/SkillActionLogger.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategy.h"

namespace Gameplay::Battle::UI {
class IBattleUIProvider;
}
namespace Gameplay::NewBattle::View {
class BattleView;
}
namespace Gameplay::NewBattle::Dev {
class HeadlessBattle;
}

namespace Gameplay::TestBattle {

// What the test scene's start asks of its battle starter.
class IBattleStarter {
public:
    using BattleResult = NewBattle::Core::BattleResult;
    using FinishCallback = std::function<void(const BattleResult&)>;
    using Characters = std::vector<std::unique_ptr<NewBattle::Core::BattleCharacter>>;
    using Strategies = std::vector<NewBattle::Core::Strategies::BattleStrategy>;

    virtual ~IBattleStarter() = default;
    // An auto battle calls onBattleFinish before it returns; a shown one on a later frame.
    virtual void StartBattle(Characters playerTeamCharacters, const Strategies& playerTeamStrategies,
                             Characters enemyCharacters, const Strategies& enemyBattleStrategies,
                             FinishCallback onBattleFinish, bool autoBattle) = 0;
};

class BattleStarter final : public IBattleStarter {
public:
    static constexpr const char* BattleId = "BattleStarter";
    // An auto battle in which neither side can beat the other would never end: after this many skill uses
    // it is stopped and reported as lost (ResultType Lose, the player's health as it stands), so a series
    // counts it as a battle and not as a win. The rules' own battles end far earlier (a few dozen uses).
    static constexpr std::uint32_t AutoBattleTurnLimit = 1000;

    struct Dependencies {
        // The skill records the rules consult (the static data in use).
        const NewBattle::Core::Skill::ISkillStaticSource* skillStatics = nullptr;  // required
        // The stun and ignore chances: a seeded source replays a series.
        std::shared_ptr<NewBattle::Core::IRandom> random;  // required
        float damageProgressionStep = 0.0f;
        // One per team slot (the battle module configuration); a slot past the end gets the default look.
        std::vector<NewBattle::Core::BattleActorVisualConfig> playerTeamConfigs;
        std::vector<NewBattle::Core::BattleActorVisualConfig> enemyTeamConfigs;
        std::uint32_t turnLimit = AutoBattleTurnLimit;
        // An on-screen battle: makes the "BattleView" object, destroys it, and the HUD provider.
        std::function<Engine::GameObject*()> createBattleView;
        std::function<void(Engine::GameObject*)> destroyBattleView;
        std::function<std::shared_ptr<Battle::UI::IBattleUIProvider>()> makeUIProvider;
        // Binds the view: type, transform, processor, provider (the services of the scene are the caller's).
        std::function<void(NewBattle::View::BattleView&, std::shared_ptr<NewBattle::Core::IBattleProcessor>,
                           std::shared_ptr<Battle::UI::IBattleUIProvider>)>
            initializeView;
        // Its battle layers added, then removed (empty: no gameplay camera).
        std::function<void()> changeGameplayCameraLayers;
    };

    explicit BattleStarter(Dependencies dependencies);
    ~BattleStarter();

    // The i-th enemy fighter plays enemy strategy i and player fighter i player strategy i; a team with more
    // fighters than strategies throws std::invalid_argument.
    void StartBattle(Characters playerTeamCharacters, const Strategies& playerTeamStrategies,
                     Characters enemyCharacters, const Strategies& enemyBattleStrategies,
                     FinishCallback onBattleFinish, bool autoBattle) override;

    // Whether the last auto battle was stopped by the turn limit.
    bool LastBattleReachedTurnLimit() const { return _reachedTurnLimit; }
    // The auto battles the turn limit stopped since this starter was made.
    int TurnLimitStops() const { return _turnLimitStops; }
    // The processor of the current (or last) battle.
    NewBattle::Core::PveBattleProcessor* BattleProcessor() const;
    // The view of the on-screen battle being shown (none between battles).
    NewBattle::View::BattleView* CurrentBattleView() const;

private:
    void PlayAutoBattle(std::unique_ptr<NewBattle::Core::PveBattleProcessor> processor);
    void ShowBattle();
    void OnViewFinished(const BattleResult& result);

    Dependencies _dependencies;
    // A shown battle logs its skill uses; a simulated series would flood the log, so it logs none. Made
    // before the processor that refers to it and outlives it.
    std::unique_ptr<NewBattle::Core::Logging::ISkillActionLogger> _skillActionLogger;
    std::shared_ptr<NewBattle::Core::PveBattleProcessor> _battleProcessor;  // a shown battle
    std::unique_ptr<NewBattle::Dev::HeadlessBattle> _autoBattle;            // a simulated one
    FinishCallback _onBattleFinish;
    Engine::Ref<Engine::GameObject> _battleViewObject;
    NewBattle::View::BattleView* _battleView = nullptr;
    Engine::Subscription _finished;
    bool _reachedTurnLimit = false;
    int _turnLimitStops = 0;
};

}  // namespace Gameplay::TestBattle

#endif
