/*
 * Turns changes of the player's health into what the panel shows. While enabled, the panel holds
 * the player model and listens to its health observables and to the message bus; a health change
 * runs through UpdateHpCounter, which redraws counter and bar, restarts or ends the icon pulse
 * and, on a rise, plays the healing effects. Changes of the maximum go straight to RefreshCounter,
 * so they redraw without those effects. OnDisable undoes what OnEnable set up, and the two may
 * alternate many times.
 */
#include "Gameplay/Location/UI/PlayerInfoPanel.h"

#include <chrono>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/HudServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Gameplay::Location::UI {

namespace {

// Plays a beat first and waits afterwards, so a restarted loop does not begin with a pause. The
// drawer is looked up again on each pass because it may be destroyed during the delay, which ends
// the loop.
Tasks::Task<void> PulseAsync(Engine::Ref<AmuletProtectionDrawer> indicator, Tasks::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        auto* live = indicator.Get();
        if (live == nullptr) co_return;
        live->PlayDamage(Core::Gameplay::ImpactType::Common);
        co_await Tasks::Delay(std::chrono::duration<float>(PlayerInfoPanel::RefreshDelaySeconds),
                              Tasks::DelayType::DeltaTime, token);
    }
}

}  // namespace

// Defined here because the header just forward-declares CancellationTokenSource, and destroying
// the unique_ptr needs the full type.
PlayerInfoPanel::~PlayerInfoPanel() = default;

// The critical test must come before the low one, or critical values would be reported as low.
// With lowHp 30 and cryticalHp 10, a health of 9 gives CriticalHp, 10 and 29 give LowHp, and 30
// gives Base.
HpProgressBar::State PlayerInfoPanel::BarStateFor(std::uint32_t hp, std::int32_t lowHp,
                                                  std::int32_t cryticalHp) {
    // Compared as signed 64-bit values: a negative threshold is never reached.
    const auto value = static_cast<std::int64_t>(hp);
    if (hp == 0) return HpProgressBar::State::Death;
    if (value < cryticalHp) return HpProgressBar::State::CryticalHp;
    if (value < lowHp) return HpProgressBar::State::LowHp;
    return HpProgressBar::State::Base;
}

void PlayerInfoPanel::Awake() {
    UIElement::Awake();
    // Held weakly: a view that outlives the panel starts nothing.
    const Engine::Ref<PlayerInfoPanel> self(this);
    const auto playCounter = [self](const BloodVisuals::CounterAnimationData& data) {
        auto* panel = self.Get();
        if (auto* counterAnimations = panel ? panel->BloodCounterAnimations() : nullptr)
            counterAnimations->PlayAnimation(data.From, data.To, data.AnimationDuration);
    };
    for (const auto& view : {bloodFlowAnimation, bloodFlowHealAnimation, bloodFlowRivuruvSenseAnimation})
        if (auto* live = view.Get()) live->SetBloodCounter(playCounter);
}

void PlayerInfoPanel::OnEnable() {
    UIElement::OnEnable();
    // Drops subscriptions left from an earlier enable, so a change is not handled twice.
    Unsubscribe();
    _model = TryGameplayService<Player::PlayerInfo>();
    // These zeros stay in force when the config is missing: a health of 5 is not below 0, so the
    // bar shows Base, and 0 still shows Death.
    _lowHp = 0;
    _cryticalHp = 0;
    if (auto global = Core::App::GlobalConfig()) {
        if (auto battle = global->GetConfigOfType<Battle::BattleModuleConfig>()) {
            _lowHp = battle->LowHp();
            _cryticalHp = battle->CryticalHp();
        }
    }
    if (auto bus = Core::App::MessageBus()) bus->Subscribe(this);
    if (!_model) return;
    _currentHealthChanged = _model->CurrentHealthObservable.OnValueChangedOldNew.Subscribe(
        [this](const std::uint32_t& hpOld, const std::uint32_t& hpNew) { UpdateHpCounter(hpOld, hpNew); });
    _maxHealthChanged = _model->MaxHealthObservable.OnValueChangedOldNew.Subscribe(
        [this](const std::uint32_t& maxOld, const std::uint32_t& maxNew) {
            UpdateMaxHpCounter(maxOld, maxNew);
        });
    // The observables report changes, so the starting value is drawn by hand. Equal old and new
    // values count as no rise: the pulse may start, but no healing effect plays.
    const auto current = CurrentHealth();
    UpdateHpCounter(current, current);
}

void PlayerInfoPanel::OnDisable() {
    UIElement::OnDisable();
    Unsubscribe();
    StopPulse();
    _model.reset();
}

void PlayerInfoPanel::Unsubscribe() {
    if (auto bus = Core::App::MessageBus()) bus->Unsubscribe(this);
    _currentHealthChanged.Unsubscribe();
    _maxHealthChanged.Unsubscribe();
}

std::uint32_t PlayerInfoPanel::CurrentHealth() const {
    return _model ? _model->CurrentHealth() : 0;
}

void PlayerInfoPanel::OnMessage(const RestoreFullHealthAnimationMessage& /*message*/) {
    auto locations = TryGameplayService<Location::LocationManager>();
    if (!locations) return;
    const auto locationId = locations->CurrentLocationId();
    // Outside a location there is no replay to count.
    if (locationId.empty() || locations->GetLocationReplay(locationId) == 0) return;
    // Starting from 0 makes the whole current health count as a rise: at 80 the text reads "+80"
    // in the default format. At 0 health, or without a model, it is a plain redraw.
    UpdateHpCounter(0, CurrentHealth());
}

void PlayerInfoPanel::UpdateHpCounter(std::uint32_t hpOld, std::uint32_t hpNew) {
    RefreshCounter(hpOld, hpNew);
    if (healthIndicator.Get() != nullptr) {
        // The running loop has to end before a new one starts, otherwise two loops would pulse the
        // same icon. Health at or above the limit leaves the pulse off.
        StopPulse();
        if (_model && hpNew < _model->HealthLimit()) StartPulse();
    }
    // Everything below is for a rise. The check also keeps the unsigned subtraction from wrapping:
    // 30 to 45 gives 15, while 45 to 30 returns here.
    if (hpOld >= hpNew) return;
    if (auto* text = restoreHealthText.Get())
        text->SetText(Engine::Format(restoreHealthFormat, hpNew - hpOld));
    if (auto* live = animator.Get()) {
        RefreshCounter(hpOld, hpNew);
        live->SetTrigger(HealingTrigger);
    }
    if (auto* bar = hpProgressBar.Get()) bar->AnimateHill();
}

// The old and new maximum are ignored, since RefreshCounter reads the maximum and the limit from
// the model itself.
void PlayerInfoPanel::UpdateMaxHpCounter(std::uint32_t /*maxHpOld*/, std::uint32_t /*maxHpNew*/) {
    const auto current = CurrentHealth();
    RefreshCounter(current, current);
}

void PlayerInfoPanel::OnUpdatePlayerHealthValue() {
    const auto current = CurrentHealth();
    RefreshCounter(current, current);
}

void PlayerInfoPanel::RefreshCounter(std::uint32_t hpOld, std::uint32_t hpNew) {
    const std::uint32_t maxHealth = _model ? _model->MaxHealth() : 0;
    const std::uint32_t limit = _model ? _model->HealthLimit() : 0;
    if (auto* live = counter.Get()) live->Draw(hpNew, maxHealth, limit);
    if (auto* bar = hpProgressBar.Get()) {
        bar->SetState(BarStateFor(hpNew, _lowHp, _cryticalHp));
        bar->Draw(hpOld, hpNew, maxHealth, limit);
    }
}

void PlayerInfoPanel::StopPulse() {
    if (!_pulse) return;
    // The source leaves the member before it is cancelled, so code that runs during Cancel already
    // sees IsPulsing as false. It is destroyed when this method returns.
    auto running = std::move(_pulse);
    running->Cancel();
}

// Expects StopPulse to have run, because the assignment replaces an old source without cancelling
// it. The linked token ends the loop on StopPulse or when the panel's own destroy token is
// cancelled, whichever comes first.
void PlayerInfoPanel::StartPulse() {
    _pulse = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    PulseAsync(healthIndicator, _pulse->Token()).Forget();
}

}  // namespace Gameplay::Location::UI
