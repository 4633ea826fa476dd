/*
 * Plays the meeting of two selected skill cards, puts the resulting modifier icons into each
 * side's slots, and keeps a speed counter up to date. PlayAnimation is a coroutine that moves the
 * cards through timed phases and ends by handing both skills and both after-action snapshots to
 * SkillsModifiersDrawer::Show. Show removes the old icons, derives entries from the skills, and
 * draws snapshot modifiers and then those entries for one side after the other. Both passes share
 * one slot counter, which DrawModifiers resets. Objects can disappear during a wait, so references
 * are resolved again after the two waits that come before the cards are used.
 */
#include "Gameplay/NewBattle/View/UI/SkillsAnimationsView.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Tasks/Waits.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::NewBattle::View::UI {

namespace {
using Core::Modifiers::BattleActorModifierType;
using Drawers::BattleActorModifierDrawer;
using Drawers::SkillVisibilityStatus;

Tasks::Task<void> Wait(int milliseconds) {
    co_await Tasks::Delay(std::chrono::milliseconds(milliseconds));
}
}  // namespace

// ---- modifier icons ----

std::string SkillsModifiersDrawer::GetModifierValueString(BattleActorModifierType modifierType,
                                                          std::int32_t value) {
    // Lifesteal 25 becomes "25%" and DefenceDamage 12 becomes "-12": the minus is put before the
    // number, so those kinds take their amount as a positive value. Stun and LostControl have no
    // number to show. NegativeEffectIgnore is not listed and would throw, but DrawModifiers passes
    // snapshot kinds to Place without coming through here.
    switch (modifierType) {
        case BattleActorModifierType::Defence:
        case BattleActorModifierType::Damage:
        case BattleActorModifierType::Speed:
        case BattleActorModifierType::TempDefence:
        case BattleActorModifierType::DefenceChange:
            return BattleActorModifierDrawer::GetSignedString(value);
        case BattleActorModifierType::Stun:
        case BattleActorModifierType::LostControl:
            return "";
        case BattleActorModifierType::PeriodicDamage:
        case BattleActorModifierType::IgnoreDefence:
        case BattleActorModifierType::DefenceDamage:
            return "-" + std::to_string(value);
        case BattleActorModifierType::Lifesteal:
            return std::to_string(value) + "%";
        default:
            throw std::out_of_range("modifierType");
    }
}

std::vector<SkillsModifiersDrawer::BattleModifierData> SkillsModifiersDrawer::GetSkillModifiers(
    const Core::BattleSkill* playerSkill, const Core::BattleSkill* enemySkill) {
    std::vector<BattleModifierData> entries;
    // Entries made from a skill carry no turn count; their text is formatted here, once, and used
    // as it is by DrawModifiers.
    const auto add = [&entries](BattleActorModifierType type, std::int32_t value) {
        entries.push_back({type, std::nullopt, value, GetModifierValueString(type, value)});
    };
    if (playerSkill && playerSkill->Data) {
        const auto& skill = *playerSkill->Data;
        if (skill.TempDefenceChange() != 0)
            add(BattleActorModifierType::TempDefence, skill.TempDefenceChange());
        if (skill.DefenceChange() != 0) add(BattleActorModifierType::DefenceChange, skill.DefenceChange());
        // The multiplier is a fraction and the icon shows percent: 0.25 gives 25 and the text
        // "25%". Zero or a negative multiplier adds no entry.
        if (skill.LifeStealMultiplier() > 0.0f)
            add(BattleActorModifierType::Lifesteal,
                Battle::Skills::SkillsUtils::RoundHalfToEven(skill.LifeStealMultiplier() * 100.0f));
    }
    // The opposing skill adds only what it does to this side's defence, so its own lifesteal and
    // defence changes appear on the other side.
    if (enemySkill && enemySkill->Data) {
        const auto& skill = *enemySkill->Data;
        if (skill.DefenceIgnore() != 0)
            add(BattleActorModifierType::IgnoreDefence, static_cast<std::int32_t>(skill.DefenceIgnore()));
        if (skill.DefenceDamage() != 0)
            add(BattleActorModifierType::DefenceDamage, static_cast<std::int32_t>(skill.DefenceDamage()));
    }
    return entries;
}

void SkillsModifiersDrawer::Place(const std::vector<Engine::Ref<Engine::Transform>>& points,
                                  BattleActorModifierType type, std::optional<std::uint32_t> turns,
                                  std::optional<std::int32_t> value, const std::string& text) {
    auto* templ = modifierDrawerPrefab.Get();
    // When the slots run out, further modifiers are dropped without an error: with 3 points and 5
    // modifiers, the first 3 are drawn.
    if (templ == nullptr || _pointsCounter >= static_cast<int>(points.size())) return;
    // The counter advances before the icon is made, so a slot is used up even if no icon comes out
    // of it.
    auto* point = points[static_cast<std::size_t>(_pointsCounter++)].Get();
    auto* object = Engine::Instantiate(*templ->GetGameObject(), point);
    auto* icon = object ? object->GetComponent<BattleActorModifierDrawer>() : nullptr;
    if (icon == nullptr) return;
    object->SetActive(true);
    _createdDrawers.emplace_back(icon);
    icon->Init(type, turns, value, text);
}

void SkillsModifiersDrawer::DrawModifiers(const Core::BattleCharacterStateSnapshot& afterActionSnapshot,
                                          std::uint32_t currentRound,
                                          const std::vector<BattleModifierData>& playerModifiers,
                                          bool showEquipmentModifiers,
                                          const std::vector<Engine::Ref<Engine::Transform>>& points) {
    // Each side has its own list of points, so the count starts again at the first slot for every
    // call.
    _pointsCounter = 0;
    // The order of this table is the order of the slots. When there are too few points, damage
    // modifiers win over the kinds listed after them.
    const std::pair<const std::vector<Core::BattleModifierSnapshotData>*, BattleActorModifierType> kinds[] = {
        {&afterActionSnapshot.DamageModifiers, BattleActorModifierType::Damage},
        {&afterActionSnapshot.DefenceModifiers, BattleActorModifierType::Defence},
        {&afterActionSnapshot.SpeedModifiers, BattleActorModifierType::Speed},
        {&afterActionSnapshot.StunModifiers, BattleActorModifierType::Stun},
        {&afterActionSnapshot.TickDamageModifiers, BattleActorModifierType::PeriodicDamage},
        {&afterActionSnapshot.LostControlModifiers, BattleActorModifierType::LostControl},
        {&afterActionSnapshot.NegativeEffectIgnoreModifiers, BattleActorModifierType::NegativeEffectIgnore},
    };
    // Only modifiers that began in this round are new to the player and get an icon. The turn
    // count is shown one higher than stored: a TurnsDuration of 2 is passed on as 3.
    for (const auto& [modifiers, type] : kinds)
        for (const auto& modifier : *modifiers)
            if (modifier.StartRound == currentRound && modifier.IsEquipment == showEquipmentModifiers)
                Place(points, type, modifier.TurnsDuration + 1, modifier.Amount, "");
    // Skill entries come last and take whatever slots the snapshot's modifiers have left.
    for (const auto& entry : playerModifiers)
        Place(points, entry.ModifierType, entry.TurnsDuration, entry.Value, entry.ValueText);
}

void SkillsModifiersDrawer::Show(const Core::BattleSkill* playerSkill, const Core::BattleSkill* enemySkill,
                                 const Core::BattleCharacterStateSnapshot& playerAfterActionSnapshot,
                                 const Core::BattleCharacterStateSnapshot& enemyAfterActionSnapshot,
                                 std::uint32_t currentRound, bool showEquipmentModifiers) {
    // Icons from the previous clash are destroyed before the list is cleared, since these
    // references are the only record of them kept here.
    for (const auto& icon : _createdDrawers)
        if (auto* live = icon.Get()) Engine::Object::Destroy(live->GetGameObject());
    _createdDrawers.clear();
    const auto playerEntries = GetSkillModifiers(playerSkill, enemySkill);
    // Swapping the arguments gives the enemy's view of the same clash: its own skill's gains, then
    // what the player's skill does to its defence.
    const auto enemyEntries = GetSkillModifiers(enemySkill, playerSkill);
    DrawModifiers(playerAfterActionSnapshot, currentRound, playerEntries, showEquipmentModifiers,
                  playerModifierPoints);
    DrawModifiers(enemyAfterActionSnapshot, currentRound, enemyEntries, showEquipmentModifiers,
                  enemyModifierPoints);
    // Triggered once both sides have their icons, so the animation starts with the slots already
    // filled.
    if (auto* live = animator.Get()) live->SetTrigger(::Utils::AnimatorHashes::ShowTrigger);
}

// Icons destroyed since the last Show are left out, so the result can be shorter than the stored
// list. The pointers are not owned by the caller.
std::vector<BattleActorModifierDrawer*> SkillsModifiersDrawer::CreatedDrawers() const {
    std::vector<BattleActorModifierDrawer*> icons;
    for (const auto& icon : _createdDrawers)
        if (auto* live = icon.Get()) icons.push_back(live);
    return icons;
}

// ---- the clash ----

void SkillsAnimationsView::SetCollapsedDeckState(bool isVisible) {
    if (auto* live = collapsedDeckAnimator.Get()) live->SetBool("isVisible", isVisible);
}

// Skills and snapshots are taken by value because the coroutine keeps using them after its waits,
// when the caller's own objects may be gone. With both skills present and no skipping, the waits
// are 1000, 1500, 1000 and 1000 ms, 4.5 seconds in all.
Tasks::Task<void> SkillsAnimationsView::PlayAnimation(std::shared_ptr<const Core::BattleSkill> playerSkill,
                                                      std::shared_ptr<const Core::BattleSkill> enemySkill,
                                                      Core::BattleCharacterStateSnapshot playerSnapshot,
                                                      Core::BattleCharacterStateSnapshot enemySnapshot,
                                                      std::uint32_t round) {
    // A reference to this component that can be tested after a wait; members must not be touched
    // once it turns empty.
    const Engine::Ref<SkillsAnimationsView> self(this);
    auto* player = selectedPlayerSkillDrawer.Get();
    auto* enemy = selectedEnemySkillDrawer.Get();

    // The state changes at the start of each phase, so GetBattleViewState tells other code which
    // cards are face up while the task is suspended.
    battleViewState = BattleViewState::PlayerActiveSkill;
    if (player) {
        if (playerSkill) player->Bind(playerSkill);
        if (auto* equipment = player->EquipmentCardDrawer()) equipment->GetGameObject()->SetActive(false);
        player->SetVisibilityStatus(
            playerSkill ? SkillVisibilityStatus::Active : SkillVisibilityStatus::Hidden, true);
    }
    if (enemy) {
        // The enemy card is hidden and sent to its side before its skill is bound, so the new
        // skill is not shown ahead of its phase.
        enemy->SetVisibilityStatus(SkillVisibilityStatus::Hidden, true);
        if (auto* animation = enemy->AnimationView()) {
            animation->ResetForceVisibles();
            animation->PlaySlideSide(false);
        }
        if (enemySkill) enemy->Bind(enemySkill);
        if (auto* equipment = enemy->EquipmentCardDrawer()) equipment->GetGameObject()->SetActive(false);
    }
    // The skip flag is read again at each step, so turning it on during a wait affects what
    // follows but does not shorten the wait already running.
    if (!_skipAnimations) co_await Wait(1000);
    if (!self) co_return;
    // The raw pointers fetched before the wait may point to destroyed drawers by now, so both are
    // looked up again.
    player = selectedPlayerSkillDrawer.Get();
    enemy = selectedEnemySkillDrawer.Get();

    battleViewState = BattleViewState::PlayerAndEnemyActiveSkill;
    if (enemy) {
        if (enemySkill) {
            enemy->SetVisibilityStatus(SkillVisibilityStatus::Active, false);
        } else {
            enemy->SetVisibilityStatus(SkillVisibilityStatus::Hidden, true);
        }
    }
    // Without an enemy skill there is no card to look at, so this pause is left out even when
    // animations are on.
    if (enemySkill && !_skipAnimations) co_await Wait(1500);
    if (!self) co_return;
    player = selectedPlayerSkillDrawer.Get();
    enemy = selectedEnemySkillDrawer.Get();

    // The flag in each tuple tells PlaySlap the side: true for the player, false for the enemy. A
    // side without a skill slides down and does not slap.
    for (auto [drawer, skill, isLeft] : {std::tuple{player, playerSkill != nullptr, true},
                                         std::tuple{enemy, enemySkill != nullptr, false}}) {
        auto* animation = drawer ? drawer->AnimationView() : nullptr;
        if (animation == nullptr) continue;
        animation->ResetForceVisibles();
        if (skill) {
            animation->PlaySlap(isLeft);
        } else {
            animation->PlaySlideDown();
        }
    }
    // This second is waited even when animations are skipped; skipping then ends the task before
    // any modifier icons are shown.
    co_await Wait(1000);
    if (!self || _skipAnimations) co_return;

    // The raw skill pointers stay valid during the call because the coroutine's own shared
    // pointers hold the skills. The final false selects modifiers that do not come from equipment.
    if (auto* modifiers = skillsModifiersDrawer.Get())
        modifiers->Show(playerSkill.get(), enemySkill.get(), playerSnapshot, enemySnapshot, round, false);
    co_await Wait(1000);
}

// ---- speed ----

void SpeedDrawer::Initialize(Core::BattleCharacter& battleCharacter) {
    _battleCharacter = &battleCharacter;
    _speed = battleCharacter.SpeedObservable.OnValueChanged.Subscribe(
        [this](const std::int32_t& speed) { OnSpeedChanged(speed); });
    // Draws the current value at once, so the text is right before the first change arrives.
    OnSpeedChanged(battleCharacter.SpeedObservable.Value());
}

void SpeedDrawer::OnSpeedChanged(std::int32_t speed) {
    if (auto* text = speedText.Get()) text->SetText(std::to_string(speed));
}

void SpeedDrawer::Deinitialize() {
    // Ends the updates before the character pointer is dropped.
    _speed.Unsubscribe();
    _battleCharacter = nullptr;
}

}  // namespace Gameplay::NewBattle::View::UI
