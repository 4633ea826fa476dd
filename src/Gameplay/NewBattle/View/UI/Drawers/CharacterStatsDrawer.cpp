/*
 * Drives the plate over a fighter: health bar, defence number and a row of modifier badges.
 * CharacterStatsDrawer hands one actor to its parts, which draw the current state at once and then
 * follow the fighter's observables through subscriptions. The row rebuilds its badges on a
 * modifier update, and between rebuilds a badge follows its own modifier's turns and end. Parts
 * keep raw pointers to the fighter, so it must outlive the binding. Subscriptions capture the
 * drawer itself, which is why they are dropped when a binding ends, and health tweens carry the
 * drawer as tag so that they can be stopped together.
 */
#include "Gameplay/NewBattle/View/UI/Drawers/CharacterStatsDrawer.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/Tween.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/View/UI/Drawers/DrawerSprites.h"

namespace Gameplay::NewBattle::View::UI::Drawers {

namespace {
using Core::Modifiers::BattleActorModifierType;

// Share of max as a fill amount: 30 of 120 gives 0.25. A maximum of 0 gives an empty bar instead
// of a division by zero. The result is not clamped, so a value above max gives more than 1.
float Ratio(std::uint32_t value, std::uint32_t max) {
    return max == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(max);
}
}  // namespace

// ---- health ----

void HealthDrawer::Initialize(Core::IBattleActor& battleActor) {
    // The pointer is stored before subscribing because OnHealthChanged returns early without it.
    _battleCharacter = &battleActor.BattleCharacter();
    _health = _battleCharacter->HealthObservable.OnValueChanged.Subscribe(
        [this](const std::uint32_t& health) { OnHealthChanged(health); });
    // A change of the maximum alone does not move the bar.
    _maxHealth = _battleCharacter->MaxHealthObservable.OnValueChanged.Subscribe([](const std::uint32_t&) {});
    // Seeds the comparison in OnHealthChanged, so a notification that repeats the health already
    // drawn starts no movement.
    _lastHp = _battleCharacter->HealthObservable.Value();
    // The first fill is set directly, without a tween; only later changes are animated.
    if (auto* fill = fillBarImage.Get())
        fill->SetFillAmount(Ratio(_battleCharacter->Health, _battleCharacter->MaxHealth));
    if (auto* text = valueText.Get()) text->SetText(std::to_string(_battleCharacter->Health));
    // Stops a movement left from an earlier binding, which would otherwise go on writing its
    // amounts over the fill just set.
    Engine::Tweens::KillByTag(this);
}

// Takes the health from the observable, not from the argument, and the maximum from the fighter's
// plain field. A drop from 90 to 60 of 120 moves the fill from 0.75 to 0.5, while the number jumps
// to 60 at once.
void HealthDrawer::OnHealthChanged(std::uint32_t /*health*/) {
    if (_battleCharacter == nullptr) return;
    const std::uint32_t value = _battleCharacter->HealthObservable.Value();
    if (value == _lastHp) return;
    // One movement at a time: the old one is stopped first, and the new one starts from the fill
    // now on screen, so two quick hits do not make the bar jump.
    Engine::Tweens::KillByTag(this);
    if (auto* fill = fillBarImage.Get()) {
        // The setter holds a Ref to the image and checks it on each step, since the image may be
        // destroyed during the movement. The tag is what lets KillByTag find this tween.
        Engine::Tweens::To(fill->FillAmount(), Ratio(value, _battleCharacter->MaxHealth), FillDuration,
                           [bar = Engine::Ref<Engine::Image>(fill)](float amount) {
                               if (auto* live = bar.Get()) live->SetFillAmount(amount);
                           },
                           nullptr, {0.0f, false, "", this});
    }
    // Recorded even without a bar image, so the repeat check works for a plate that shows only the
    // number.
    _lastHp = value;
    if (auto* text = valueText.Get()) text->SetText(std::to_string(value));
}

void HealthDrawer::SetHealth(std::uint32_t value) {
    if (_battleCharacter == nullptr) return;
    // The plain field is written before the observable, so whoever is notified by the observable
    // already finds the two in agreement.
    _battleCharacter->Health = value;
    _battleCharacter->HealthObservable.SetValue(value);
}

void HealthDrawer::SetMaxHealth(std::uint32_t value) {
    if (_battleCharacter == nullptr) return;
    // The bar keeps its place here and uses the new maximum at the next health change. With 50 of
    // 100 shown and the maximum set to 200, it stays at 0.5; health 40 then moves it to 0.2.
    _battleCharacter->MaxHealth = value;
    _battleCharacter->MaxHealthObservable.SetValue(value);
}

void HealthDrawer::Deinitialize() {
    _health.Unsubscribe();
    _maxHealth.Unsubscribe();
    // With no fighter, the handler and both setters do nothing until the next Initialize.
    _battleCharacter = nullptr;
}

void HealthDrawer::OnDestroy() {
    Deinitialize();
    // Ending the binding does not stop a running fill movement, so destruction does it here.
    Engine::Tweens::KillByTag(this);
}

// ---- defence ----

void DefenceDrawer::Initialize(Core::BattleCharacter& battleCharacter) {
    _battleCharacter = &battleCharacter;
    _defence = battleCharacter.DefenceObservable.OnValueChanged.Subscribe(
        [this](const std::int32_t& defence) { OnDefenceChanged(defence); });
    // Draws the present value through the same path as a later change, so the number is right
    // before the first notification.
    OnDefenceChanged(battleCharacter.DefenceObservable.Value());
}

void DefenceDrawer::OnDefenceChanged(std::int32_t defence) {
    if (auto* text = defenceText.Get()) text->SetText(std::to_string(defence));
}

void DefenceDrawer::Deinitialize() {
    _defence.Unsubscribe();
    _battleCharacter = nullptr;
}

// ---- one badge ----

void BattleActorModifierDrawer::TakeConfig() {
    // Without a global config the module config is null, and GetModifierSprite then yields no
    // sprite.
    auto global = ::Core::App::GlobalConfig();
    _moduleConfig = global ? global->GetConfigOfType<Battle::BattleModuleConfig>() : nullptr;
}

void BattleActorModifierDrawer::Init(Core::Modifiers::ModifierPtr modifier) {
    // The old subscriptions go first, so a badge bound again no longer reacts to its former
    // modifier. A null modifier leaves the badge following nothing, with its icon untouched.
    _turnsLeft.Unsubscribe();
    _finished.Unsubscribe();
    _modifier = std::move(modifier);
    if (!_modifier) return;
    TakeConfig();
    if (auto* icon = modifierIconDrawer.Get())
        icon->Bind(GetModifierSprite(_modifier->ModifierType(), GetModifierValue(*_modifier)));
    // Comparing turns left with the full duration tells a fresh modifier from one already running
    // when its badge is made again.
    PlayShowAnimation(_modifier->ModifierType(), _modifier->TurnsLeftValue(), _modifier->TurnsDuration);
    _turnsLeft = _modifier->TurnsLeft().OnValueChanged.Subscribe(
        [this](const std::uint32_t& turns) { OnTurnsLeftChanged(turns); });
    _finished = _modifier->OnModifierFinished().Subscribe([this] { OnModifierFinished(); });
}

void BattleActorModifierDrawer::Init(BattleActorModifierType modifierType,
                                     std::optional<std::uint32_t> turnsLeft,
                                     std::optional<std::int32_t> value, const std::string& /*text*/) {
    TakeConfig();
    if (auto* icon = modifierIconDrawer.Get()) icon->Bind(GetModifierSprite(modifierType, value));
    // The turns are passed as both arguments, so they always match and a preview plays a start
    // animation, never Idle.
    PlayShowAnimation(modifierType, turnsLeft, turnsLeft);
}

std::shared_ptr<Engine::Sprite> BattleActorModifierDrawer::GetModifierSprite(
    BattleActorModifierType modifierType, std::optional<std::int32_t> value) const {
    const auto* visual = _moduleConfig ? _moduleConfig->GetModifierVisualByType(modifierType) : nullptr;
    if (visual == nullptr) return nullptr;
    // Zero counts as negative, and no value counts as positive: -3 and 0 take the negative sprite,
    // 5 and a stun the positive one. Tick damage arrives as its plain amount, so 4 takes the
    // positive sprite.
    const bool negative = value.has_value() && *value < 1;
    return ImageSprite(negative ? visual->NegativeModifierSprite().get()
                                : visual->PositiveModifierSprite().get());
}

void BattleActorModifierDrawer::PlayShowAnimation(BattleActorModifierType modifierType,
                                                  std::optional<std::uint32_t> turnsLeft,
                                                  std::optional<std::uint32_t> totalDuration) {
    auto* live = animator.Get();
    if (live == nullptr) return;
    // With 3 of 3 turns left the badge plays its entrance; with 2 of 3 it goes straight to Idle,
    // so a rebuilt row does not replay it. Two empty optionals are equal too and count as fresh.
    if (turnsLeft == totalDuration) {
        live->SetTrigger(modifierType == BattleActorModifierType::TempDefence ? StartBuff : StartDebuff);
    } else {
        live->SetTrigger(Idle);
    }
}

void BattleActorModifierDrawer::OnTurnsLeftChanged(std::uint32_t /*turns*/) {
    if (auto* live = animator.Get()) live->SetTrigger(Turn);
}

// Only starts the closing animation. The badge object stays until the row is next cleared.
void BattleActorModifierDrawer::OnModifierFinished() {
    if (auto* live = animator.Get()) live->SetTrigger(Finish);
}

std::optional<std::int32_t> BattleActorModifierDrawer::GetModifierValue(
    const Core::Modifiers::BattleActorModifier& modifier) {
    using namespace Core::Modifiers;
    // A dynamic_cast also matches derived classes, so the first matching test decides. A new
    // modifier class needs a branch here and in GetModifierValueString, or both throw for it.
    if (const auto* damage = dynamic_cast<const DamageModifier*>(&modifier)) return damage->DamageAmount;
    if (const auto* defence = dynamic_cast<const DefenceModifier*>(&modifier)) return defence->DefenceAmount;
    if (const auto* speed = dynamic_cast<const SpeedModifier*>(&modifier)) return speed->SpeedAmount;
    if (const auto* tick = dynamic_cast<const TickDamageModifier*>(&modifier))
        return static_cast<std::int32_t>(tick->DamageAmount);
    if (dynamic_cast<const LostControlModifier*>(&modifier) || dynamic_cast<const StunModifier*>(&modifier) ||
        dynamic_cast<const NegativeEffectIgnoreModifier*>(&modifier))
        return std::nullopt;
    throw std::invalid_argument(
        Engine::Format("Failed to found modifier value for modifier {0}", modifier.ToString()));
}

std::optional<std::string> BattleActorModifierDrawer::GetModifierValueString(
    const Core::Modifiers::BattleActorModifier& modifier) {
    using namespace Core::Modifiers;
    if (const auto* damage = dynamic_cast<const DamageModifier*>(&modifier))
        return GetSignedString(damage->DamageAmount);
    if (const auto* defence = dynamic_cast<const DefenceModifier*>(&modifier))
        return GetSignedString(defence->DefenceAmount);
    if (const auto* speed = dynamic_cast<const SpeedModifier*>(&modifier))
        return GetSignedString(speed->SpeedAmount);
    // The tick amount is unsigned and stands for a loss, so the minus is put in front by hand.
    if (const auto* tick = dynamic_cast<const TickDamageModifier*>(&modifier))
        return "-" + std::to_string(tick->DamageAmount);
    if (dynamic_cast<const LostControlModifier*>(&modifier) || dynamic_cast<const StunModifier*>(&modifier) ||
        dynamic_cast<const NegativeEffectIgnoreModifier*>(&modifier))
        return std::nullopt;
    throw std::invalid_argument(
        Engine::Format("Failed to found modifier value string for modifier {0}", modifier.ToString()));
}

std::string BattleActorModifierDrawer::GetSignedString(std::int32_t value) {
    // Widening to long long before abs matters for the lowest 32-bit value, whose magnitude does
    // not fit in 32 bits.
    return std::string(value > 0 ? "+" : "-") + std::to_string(std::abs(static_cast<long long>(value)));
}

void BattleActorModifierDrawer::OnDestroy() {
    _turnsLeft.Unsubscribe();
    _finished.Unsubscribe();
}

// ---- the row of badges ----

void BattleActorModifiersDrawer::Initialize(Core::IBattleActor& battleActor) {
    _battleActor = &battleActor;
    // Modifiers the fighter already has are drawn now; the subscription covers later updates only.
    DrawViewModifiers();
    _modifiersUpdated =
        battleActor.BattleCharacter().OnModifiersUpdated.Subscribe([this] { DrawViewModifiers(); });
}

void BattleActorModifiersDrawer::DrawViewModifiers() {
    // Clearing comes before the guard, so a row without a fighter or template ends up empty rather
    // than stale.
    ClearDrawers();
    auto* templ = modifierDrawerPrefab.Get();
    if (_battleActor == nullptr || templ == nullptr) return;
    for (const auto& modifier : _battleActor->BattleCharacter().ViewModifiers) {
        auto* object = Engine::Instantiate(*templ->GetGameObject(), container.Get());
        auto* badge = object ? object->GetComponent<BattleActorModifierDrawer>() : nullptr;
        if (badge == nullptr) continue;
        object->SetActive(true);
        // Recorded before Init, which can throw for an unknown modifier class; ClearDrawers can
        // then still remove this badge.
        _createdDrawers.emplace_back(badge);
        badge->Init(modifier);
    }
}

void BattleActorModifiersDrawer::ClearDrawers() {
    for (const auto& badge : _createdDrawers)
        if (auto* live = badge.Get()) Engine::Object::Destroy(live->GetGameObject());
    _createdDrawers.clear();
}

void BattleActorModifiersDrawer::ShowSkillModifiers(const Core::BattleSkill* /*userSkill*/,
                                                    const Core::BattleSkill* /*targetSkill*/,
                                                    std::uint32_t /*currentRound*/) {
    ClearDrawers();
}

void BattleActorModifiersDrawer::HideSkillModifiers() {
    // The row is made again from the fighter's present ViewModifiers, so changes made while it was
    // hidden are included.
    ClearDrawers();
    DrawViewModifiers();
}

void BattleActorModifiersDrawer::Deinitialize() {
    _modifiersUpdated.Unsubscribe();
}

std::vector<BattleActorModifierDrawer*> BattleActorModifiersDrawer::CreatedDrawers() const {
    std::vector<BattleActorModifierDrawer*> badges;
    // Skips badges destroyed elsewhere, so the result may be shorter than the row that was made.
    for (const auto& badge : _createdDrawers)
        if (auto* live = badge.Get()) badges.push_back(live);
    return badges;
}

// ---- the plate ----

void CharacterStatsDrawer::Initialize(Core::IBattleActor& battleActor) {
    if (auto* health = healthDrawer.Get()) health->Initialize(battleActor);
    if (auto* defence = defenceDrawer.Get()) defence->Initialize(battleActor.BattleCharacter());
    if (auto* modifiers = modifiersDrawer.Get()) modifiers->Initialize(battleActor);
    // Shown last, when the parts already hold this fighter's values. Each part is optional.
    if (auto* transition = monoTransition.Get()) transition->Show();
}

void CharacterStatsDrawer::SetVisible(bool isVisible) {
    auto* transition = monoTransition.Get();
    if (transition == nullptr) return;
    if (isVisible) {
        transition->Show();
    } else {
        transition->Hide();
    }
}

void CharacterStatsDrawer::Deinitialize() {
    // Unbinds the parts but leaves the plate's visibility alone; SetVisible controls that.
    if (auto* health = healthDrawer.Get()) health->Deinitialize();
    if (auto* defence = defenceDrawer.Get()) defence->Deinitialize();
    if (auto* modifiers = modifiersDrawer.Get()) modifiers->Deinitialize();
}

}  // namespace Gameplay::NewBattle::View::UI::Drawers
