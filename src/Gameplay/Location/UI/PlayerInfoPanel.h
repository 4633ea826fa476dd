#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/MessageSystem/IMessageListener.h"
#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Gameplay/BloodVisuals/BloodFlowAnimationView.h"
#include "Gameplay/Lobby/StatsDrawers/AmuletProtectionDrawer.h"
#include "Gameplay/Lobby/StatsDrawers/CounterAnimations.h"
#include "Gameplay/Lobby/StatsDrawers/HealthDrawers.h"
#include "Gameplay/Location/UI/RestoreFullHealthAnimationMessage.h"

namespace Tasks {
class CancellationTokenSource;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Location::UI {

using Lobby::StatsDrawers::AmuletProtectionDrawer;
using Lobby::StatsDrawers::HpCounter;
using Lobby::StatsDrawers::HpProgressBar;

// The location HUD panel "PlayerInfoPanel" (gameplay flow and location world): the player's health as a
// counter and a bar with warning looks, a pulse of the health icon while health is below its limit, the
// "+N" text and animation of a rise, and the anchors of the blood-flow animations with the blood counter
// they count up. It never blocks the game's input. Main thread.
class PlayerInfoPanel : public Core::UI::UIElement,
                        public Core::UI::IUIBlocker,
                        public Core::MessageSystem::IMessageListener<RestoreFullHealthAnimationMessage> {
public:
    static constexpr const char* Id = "PlayerInfoPanel";
    static constexpr const char* HealingTrigger = "Healing";
    // Pause between two pulses of the health icon, seconds.
    static constexpr float RefreshDelaySeconds = 3.0f;

    // Screen data; every piece may be missing.
    Engine::Ref<HpCounter> counter;
    Engine::Ref<AmuletProtectionDrawer> healthIndicator;
    Engine::Ref<Engine::Text> restoreHealthText;
    std::string restoreHealthFormat = "+{0}";
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<HpProgressBar> hpProgressBar;
    Engine::Ref<Lobby::StatsDrawers::CounterAnimations> bloodCounterAnimations;
    Engine::Ref<BloodVisuals::BloodFlowAnimationView> bloodFlowAnimation;
    Engine::Ref<BloodVisuals::BloodFlowAnimationView> bloodFlowHealAnimation;
    Engine::Ref<BloodVisuals::BloodFlowAnimationView> bloodFlowRivuruvSenseAnimation;

    ~PlayerInfoPanel() override;

    bool IsBlock() const override { return false; }

    // The bar's look for a health value: Death at 0, then below the critical and the low threshold.
    static HpProgressBar::State BarStateFor(std::uint32_t hp, std::int32_t lowHp, std::int32_t cryticalHp);

    void OnMessage(const RestoreFullHealthAnimationMessage& message) override;
    void UpdateHpCounter(std::uint32_t hpOld, std::uint32_t hpNew);
    void UpdateMaxHpCounter(std::uint32_t maxHpOld, std::uint32_t maxHpNew);
    void RefreshCounter(std::uint32_t hpOld, std::uint32_t hpNew);
    void OnUpdatePlayerHealthValue();

    bool IsPulsing() const { return _pulse != nullptr; }

    Lobby::StatsDrawers::CounterAnimations* BloodCounterAnimations() const {
        return bloodCounterAnimations.Get();
    }
    BloodVisuals::BloodFlowAnimationView* BloodFlowAnimation() const { return bloodFlowAnimation.Get(); }
    BloodVisuals::BloodFlowAnimationView* BloodFlowHealAnimation() const {
        return bloodFlowHealAnimation.Get();
    }
    BloodVisuals::BloodFlowAnimationView* BloodFlowRivuruvSenseAnimation() const {
        return bloodFlowRivuruvSenseAnimation.Get();
    }

protected:
    // Gives the blood-flow views this panel's blood counter to start.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unsubscribe();
    void StopPulse();
    void StartPulse();
    std::uint32_t CurrentHealth() const;

    std::shared_ptr<Player::PlayerInfo> _model;
    std::int32_t _lowHp = 0;
    std::int32_t _cryticalHp = 0;
    Engine::Subscription _currentHealthChanged;
    Engine::Subscription _maxHealthChanged;
    std::unique_ptr<Tasks::CancellationTokenSource> _pulse;
};

}  // namespace Gameplay::Location::UI
