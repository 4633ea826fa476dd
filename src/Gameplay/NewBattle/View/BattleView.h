#pragma once

// The scene component that plays one battle on screen and sets its pace (battle presentation): it takes the
// processor's next planned turn, shows the skill use in the scene (BattleVisuals), lets the processor resolve
// the turn when the attack lands, shows the states on the models, the HUD and as floating numbers, closes
// each round (cooldowns, modifier ticks), waits for what blocks the flow between turns, and at the end plays
// the win and lose animations and reports the end to its owner. One view per battle; made from the asset
// "BattleView" by the battle instances. Main thread; every wait observes the view's destruction token.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"
#include "Gameplay/NewBattle/Core/TurnData.h"
#include "Gameplay/NewBattle/Dev/UI/BattleVisualDebugData.h"
#include "Gameplay/NewBattle/View/BattleTimings.h"
#include "Gameplay/NewBattle/View/BattleVisuals.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class Transform;
}
namespace Gameplay::Battle {
class BattleModuleConfig;
class IMedicKitService;
class IChatActionPhrasesManager;
}  // namespace Gameplay::Battle
namespace Gameplay::Battle::Chat {
class ActionPhraseData;
class IBattleChatManager;
}  // namespace Gameplay::Battle::Chat
namespace Gameplay::Battle::UI {
class DamageUI;
class IBattleUIProvider;
}  // namespace Gameplay::Battle::UI
namespace Gameplay::Shop {
class IOffersService;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::NewBattle::Core {
class BattleEquipment;
class IBattleProcessor;
}  // namespace Gameplay::NewBattle::Core

namespace Gameplay::NewBattle::View {

namespace UI {
class NewBattleUI;
}
class EquipmentTargetSelector;
class IBattleSceneEnvironment;

enum class BattleViewState : std::int32_t {
    SelectSkill = 0,
    PlayerHiddenSkill = 1,
    PlayerAndEnemyHiddenSkill = 2,
    PlayerActiveSkill = 3,
    PlayerAndEnemyActiveSkill = 4,
    Battle = 5,
};

// What the view waits on between turns, besides the processor and the chat manager. Absent services are
// skipped. Test mode (no gameplay service locator: the standalone battle test scene) has no offers, no medic
// kits, no connection-error wait and no PvE chat update.
struct BattleViewServices {
    bool isTest = true;
    // The account manager's connection-error flag; empty: never shown.
    std::function<bool()> isInternetErrorShown;
    std::shared_ptr<Shop::IOffersService> offersService;
    std::shared_ptr<Battle::IMedicKitService> medicKitService;
    // Listed by the HUD's phrase button; none: the button stays hidden.
    std::shared_ptr<Battle::IChatActionPhrasesManager> chatActionPhrasesManager;
    // finishBattleDelay, maxAnimationTimeWinLose, maxAnimationTimeReady; none: the defaults.
    std::shared_ptr<const Battle::BattleModuleConfig> battleModuleConfig;
    // Its saved battle state records an equipment use; none: nothing is recorded.
    std::shared_ptr<Player::PlayerInfo> playerInfo;
    // What the battle scene reaches outside (visual configurations, models, tags, the gameplay camera);
    // none: headless models, no actor hidden, the camera untouched.
    std::shared_ptr<IBattleSceneEnvironment> scene;

    // The services of the running game: test mode when the gameplay service locator does not exist.
    static BattleViewServices FromRunningGame();
};

class BattleView : public Engine::Component {
public:
    static constexpr const char* AssetId = "BattleView";

    BattleView();
    ~BattleView() override;

    // Once, after the battle loop has been started.
    Engine::Event<> OnBattleStarted;
    // At the start of every shown turn, before anything else of it.
    Engine::Event<> OnViewTurnStarted;
    // After the end of a round has been shown (cooldowns and modifiers ticked): only for the round's last
    // turn result; in PvP, whose rounds the server ends, after every shown turn.
    Engine::Event<const Core::TurnResult&> OnViewFinishedTurn;
    // When the view starts to show the end of the battle.
    Engine::Event<const Core::BattleResult&> OnLastTurnPlayed;
    // When the end has been shown; the owner then shows the win or lose screen. Never raised by a view
    // destroyed before that.
    Engine::Event<const Core::BattleResult&> OnBattleFinished;

    // Scene asset data: no skill animation (turns resolve at once, no wait for the win and lose animations);
    // the 3D half of the view.
    bool skipAnimations = false;
    Engine::Ref<View::BattleVisuals> battleVisuals;

    // Binds the view to one battle and starts it, with the services of the running game. The processor and
    // the provider are kept for the view's life; the chat manager may be null.
    void Initialize(Core::BattleType battleType, Engine::Transform* battleTransform,
                    std::shared_ptr<Core::IBattleProcessor> battleProcessor,
                    std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                    std::shared_ptr<Battle::Chat::IBattleChatManager> chatManager, bool markNearActors);
    // The same with the given services (tests, tools).
    void Initialize(Core::BattleType battleType, Engine::Transform* battleTransform,
                    std::shared_ptr<Core::IBattleProcessor> battleProcessor,
                    std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                    std::shared_ptr<Battle::Chat::IBattleChatManager> chatManager, bool markNearActors,
                    BattleViewServices services);
    // Logs "BattleView Deinitialize", deinitializes and hides the HUD, tears the scene down and stops
    // listening to the processor. The battle manager then destroys the view's object.
    void Deinitialize();

    // The floating numbers of one fighter's change: health first (Heal when it did not fall, else Damage),
    // then total defence (ShieldRestore when it did not fall, else ShieldBreakDamage), each the new value
    // less the old.
    static void SpawnDamage(Battle::UI::DamageUI& damageUI, Engine::Vector3 position, bool isPlayer,
                            const Core::BattleCharacterStateSnapshot& before,
                            const Core::BattleCharacterStateSnapshot& after);

    // Does nothing (the tutorial calls it).
    void ShowBattleDeckButtonTooltip() {}

    // The HUD's equipment button: a ready piece starts its use (cancelling the previous use's target
    // choice); a second tap on the piece whose target is being chosen cancels the choice. A piece that is
    // cooling down is ignored. The piece must outlive the battle.
    void OnEquipmentButtonClicked(const std::shared_ptr<Core::BattleEquipment>& equipment);
    // The HUD's action phrase: used at once on the enemy team.
    void OnActionPhraseClicked(const Battle::Chat::ActionPhraseData& actionPhrase);
    // One equipment use: target (a tap for a single-target piece), resolve, show, restart the cooldown,
    // and rebuild the turn queue when the order changed. Nothing in PvP or after the end; a cancelled token
    // ends it without effect.
    Tasks::Task<void> UseEquipment(std::shared_ptr<Core::BattleEquipment> battleEquipment,
                                   Tasks::CancellationToken token);
    Tasks::Task<void> UseActionPhrase(Battle::Chat::ActionPhraseData actionPhrase);
    // The developer panel's camera tuning, and its reset to the values taken at Initialize.
    void OnBattleVisualDebugDataChanged(const Dev::UI::BattleVisualDebugData& data);
    void OnResetButtonClicked();
    // The camera values taken at Initialize, as fractions of their ranges.
    const Dev::UI::BattleVisualDebugData& InitialBattleVisualDebugData() const {
        return _initialBattleVisualDebugData;
    }

    // nullptr before Initialize.
    View::EquipmentTargetSelector* EquipmentTargetSelector() const { return _equipmentTargetSelector.get(); }
    // The piece whose target is being chosen or whose use is under way; nullptr when none.
    Core::BattleEquipment* CurrentSelectedEquipment() const { return _currentSelectedEquipment.get(); }
    // An equipment or phrase use is rebuilding the turn queue; the next turn waits.
    bool IsRecalculatingQueue() const { return _recalculatingQueue; }

    // The HUD (nullptr before Initialize or when the provider has none).
    UI::NewBattleUI* BattleUI() const;
    // Every turn result played in this battle, in play order; emptied by Initialize.
    const std::vector<Core::TurnResult>& TurnResults() const { return _turnResults; }
    // The 3D half (nullptr when the asset has none).
    View::BattleVisuals* BattleVisuals() const;
    BattleViewState GetBattleViewState() const { return _battleViewState; }
    void SetBattleViewState(BattleViewState state) { _battleViewState = state; }

protected:
    // Ends every pending step at its next cancellation check; OnBattleFinished is not raised.
    void OnDestroy() override;

private:
    Tasks::Task<void> StartBattle(Tasks::CancellationToken token);
    Tasks::Task<void> BattleUpdateLoop(Tasks::CancellationToken token);
    Tasks::Task<void> ShowTurn(Tasks::CancellationToken token);
    void LogTurnLine(const char* text, std::uint32_t counter);
    // True with the result in _turnResult; false: no result.
    Tasks::Task<bool> ShowSkillUse(Tasks::CancellationToken token);
    // show: the states go to the models, the HUD and the numbers at once (an animated turn's landing).
    const Core::TurnResult* ResolveTurn(bool show);
    Tasks::Task<void> TryFinishRound(Tasks::CancellationToken token);
    // Not in test mode, not in PvP, and only with medic kits.
    bool MedicKitStepApplies() const;
    Tasks::Task<void> WaitForMedicKit(Tasks::CancellationToken token);
    void UpdatePveChat();
    Tasks::Task<bool> TryShowBattleFinish(Tasks::CancellationToken token);
    void TryPlayDeadEnemiesAnimation();
    void PlayAnimation(Core::IBattleActor* actor, CharacterAnimationType type);
    bool IsShowingOffer() const;
    bool IsPvp() const { return _battleType == Core::BattleType::PvP; }
    bool BattleIsFinished() const;

    void ApplyStateToVisual(const Core::BattleCharactersStatesSnapshot& before,
                            const Core::BattleCharactersStatesSnapshot& after, std::uint32_t round,
                            bool updateViewModifiers, bool showDeathAnimation);
    void ApplyStateToActors(const Core::TeamStates& before, const Core::TeamStates& after,
                            std::uint32_t round, bool updateViewModifiers, bool showDeathAnimation);
    bool IsInPlayerTeam(const Core::IBattleActor* actor) const;
    // The turn-queue strip: faded out and in around the rebuild when animated. Nothing without the strip.
    Tasks::Task<void> UpdateTurnsQueue(bool animated, Tasks::CancellationToken token);
    // Sets _recalculatingQueue while the strip is rebuilt with animation.
    Tasks::Task<void> RecalculateQueue(Tasks::CancellationToken token);
    void SpawnSkillVfx(const IBattleSkillVisual& skillVisual, Core::IBattleActor* source,
                       Core::TeamView targets);
    void DrawUIModifiers();
    void DrawVFXModifiers();
    void ShowSkillUserRing(Core::IBattleActor* user);
    // The HUD's pieces; nullptr without them.
    UI::BattleTurnsQueueView* TurnsQueueView() const;
    UI::Drawers::EquipmentBattlePanel* EquipmentPanel() const;

    std::vector<Core::TurnResult> _turnResults;
    BattleViewState _battleViewState = BattleViewState::SelectSkill;
    Core::BattleType _battleType = Core::BattleType::PvE;
    BattleViewServices _services;
    BattleTimings _timings;
    std::shared_ptr<Core::IBattleProcessor> _battleProcessor;
    std::shared_ptr<Battle::UI::IBattleUIProvider> _battleUIProvider;
    std::shared_ptr<Battle::Chat::IBattleChatManager> _battleChatManager;
    Engine::Ref<UI::NewBattleUI> _battleUI;
    Engine::Ref<Battle::UI::DamageUI> _damageUI;
    std::optional<Core::BattleResult> _pendingBattleResult;
    Engine::Subscription _processorFinished;
    std::uint32_t _currentDisplayingSkillIndex = 0;
    bool _recalculatingQueue = false;
    std::unique_ptr<View::EquipmentTargetSelector> _equipmentTargetSelector;
    std::shared_ptr<Core::BattleEquipment> _currentSelectedEquipment;
    std::optional<Tasks::CancellationTokenSource> _selectEquipmentCancellationTokenSource;
    Dev::UI::BattleVisualDebugData _initialBattleVisualDebugData;
    // The turn being shown and its result (kept between turns so their storage is reused).
    Core::TurnData _currentTurn;
    Core::TurnResult _turnResult;
    bool _turnResolved = false;
    bool _turnHasResult = false;
    // Before and after the round-end ticks.
    Core::BattleCharactersStatesSnapshot _roundBefore;
    Core::BattleCharactersStatesSnapshot _roundAfter;
    std::string _logLine;
};

}  // namespace Gameplay::NewBattle::View
