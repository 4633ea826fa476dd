#pragma once

// The animation facade of one battle character model (battle presentation): the only place that knows the
// battle animator's parameter and state names. The battle view and the scene ask it to play an attack, a
// hit, a block, a win or a death and await the tasks to pace a turn. Every wait has a time limit except the
// one for the hit moment. Main thread.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::NewBattle::View {

class BattleCharacterAnimationsView : public Engine::Component {
public:
    // The states in which a character can receive a blow: "Ready (Fight)" and "Stun-loop".
    static const std::array<int, 2> ReadyToTakeDamageAnimations;
    // "Action_1" to "Action_8".
    static const std::array<int, 8> AttackAnimations;

    Engine::Event<> OnTakeDamageFired;

    // Editor data (filled from the children when empty). The equipment holder may be absent; its
    // "weapon" slot is shrunk for the attacks played without a weapon and for a block.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Gameplay::Customization::CustomizableEquipmentView> customizableEquipmentView;
    Engine::Ref<::Core::Gameplay::EventActionSystem::EventActionsHandler> eventActionsHandler;
    // The render layer the whole model takes when the component wakes.
    int layer = 0;

    ::Core::Gameplay::EventActionSystem::EventActionsHandler* EventHandler() const {
        return eventActionsHandler.Get();
    }

    // nullptr before the first attack.
    const std::shared_ptr<const IBattleSkillVisual>& CurrentSkillVisual() const {
        return _currentSkillVisual;
    }
    void SetCurrentSkillVisual(std::shared_ptr<const IBattleSkillVisual> visual) {
        _currentSkillVisual = std::move(visual);
    }

    // The time limit of the waits inside an animation, the attacks played without a weapon; then the stance.
    void Initialize(float maxAnimationTimeAttack,
                    std::vector<CharacterAnimationType> withoutWeaponAnimations);
    // Sets the bool "ready".
    void SetReadyAnimation();
    float MaxAnimationTime() const { return _maxAnimationTime; }

    // Stores the visual, then plays its attack kind.
    Tasks::Task<void> PlaySkillAnimation(std::shared_ptr<const IBattleSkillVisual> battleSkillVisual,
                                         Tasks::CancellationToken cancellationToken);
    // Plays one animation kind. An attack ends once its states have been left and the hit moment signalled
    // (TakeDamageFired); a kind listed as played without a weapon shrinks the weapon first and grows it back
    // at the end. A block start ends once its trigger is set (after the weapon shrank); its exit waits for
    // the exit state to be entered and left, then grows a weapon the block hid. Missing animator: an error
    // log, done. Unsupported kind: std::invalid_argument "AnimationTrigger '{0}' not exist!" with the kind's
    // name. A token cancelled before the call plays nothing.
    Tasks::Task<void> TriggerAnimation(CharacterAnimationType animationType,
                                       Tasks::CancellationToken cancellationToken);
    // Until the current state is (inState) or is not one of states, at most maxWaitTime seconds of game
    // time; running out is not an error. A condition that already holds ends at once. The states are
    // copied; the token ends the wait with OperationCanceledException.
    Tasks::Task<void> WaitForState(std::span<const int> states, bool inState, float maxWaitTime,
                                   Tasks::CancellationToken token = {});
    // The next TakeDamageFired.
    Tasks::Task<void> WaitForTakeDamage();
    void TakeDamageFired() {
        ++_takeDamageFired;
        OnTakeDamageFired.Invoke();
    }
    void ResetBlockingAnimation();
    void ResetDamageAnimation();
    // Starts TriggerAnimation without a token and without waiting (an editor hook).
    void TriggerAnimationTest(CharacterAnimationType animationType);
    // The weapon was shrunk by the current block.
    bool IsWeaponHiddenForBlock() const { return _isWeaponHiddenForBlock; }

    // The state entered last is one of states.
    bool IsInState(std::span<const int> states) const;
    // The hash of the state entered last (0 before any).
    int CurrentStateHash() const { return _currentStateHash; }
    void OnAnimationStateEnter(int stateHash) { _currentStateHash = stateHash; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The weapon slot when it shows something; the token it scales with.
    Gameplay::Customization::EquipmentView* Weapon() const;
    Tasks::CancellationToken WeaponToken(const Tasks::CancellationToken& callToken) const;
    Tasks::Task<void> PlayAttack(CharacterAnimationType kind, Tasks::CancellationToken token);
    Tasks::Task<void> PlayBlock(Tasks::CancellationToken token);
    Tasks::Task<void> PlayBlockExit(int state, Tasks::CancellationToken token);

    std::shared_ptr<const IBattleSkillVisual> _currentSkillVisual;
    int _currentStateHash = 0;
    // TakeDamageFired calls so far: an attack waits for it to move on.
    unsigned _takeDamageFired = 0;
    float _maxAnimationTime = 5.0f;
    std::vector<CharacterAnimationType> _withoutWeaponAnimations;
    bool _isWeaponHiddenForBlock = false;
    Engine::Subscription _stateEnterSubscription;
};

}  // namespace Gameplay::NewBattle::View
