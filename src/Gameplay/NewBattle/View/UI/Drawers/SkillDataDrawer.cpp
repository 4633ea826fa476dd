/*
 * Draws skill cards and drives the battle widgets built around them. Binding a skill to
 * SkillDataDrawer first takes a snapshot of its sources; Subscribe then ties the card to the
 * inventory entry of that skill, and Draw fills in the texts, icons, colours and the one value
 * shown on the card. The battle drawers pass their own skill down through a chain of Bind calls
 * that ends at this card. SkillAnimationView turns calls into animator parameters, and the deck
 * and draggable cards add clicks, a delayed appearance and pointer tracking on top.
 */
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Ref.h"
#include "Engine/Screen.h"
#include "Engine/Tween.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/NewBattle/View/UI/Drawers/DrawerSprites.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::NewBattle::View::UI::Drawers {

namespace {

using Battle::Skills::ISkillData;
using Battle::Skills::SkillsUtils;
using Core::Modifiers::BattleActorModifierType;

// Returns a reference to one shared slot, so SetSourcesOverride assigns through it and OnBind
// reads the same object. As a function-local static it is constructed on first use and does not
// depend on the initialization order of other globals.
std::function<SkillDataDrawerSources()>& SourcesOverride() {
    static std::function<SkillDataDrawerSources()> sources;
    return sources;
}

SkillDataDrawerSources ApplicationSources() {
    SkillDataDrawerSources sources;
    if (auto global = ::Core::App::GlobalConfig()) {
        sources.battleModuleConfig = global->GetConfigOfType<Battle::BattleModuleConfig>();
        sources.skillsModuleConfig = global->GetConfigOfType<Battle::Skills::SkillsModuleConfig>();
    }
    sources.skillsManager = GameplayFlow::TryGameplayService<Lobby::Skills::ISkillsManager>();
    sources.customization = GameplayFlow::TryGameplayService<Customization::CustomizationController>();
    // A missing translation becomes an empty string, which UpdateValueText takes as its signal to
    // log an error and clear the full value texts.
    sources.translate = [](const std::string& key) { return Engine::Localize::Translate(key).value_or(""); };
    return sources;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) SetActive(object, active);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

void SetTexts(const std::vector<Engine::Ref<Engine::Text>>& texts, const std::string& value) {
    for (const auto& text : texts) SetText(text, value);
}

// Turns a fraction into whole percent: 0.25 gives 25, while 0.125 gives 12.5, which half-to-even
// rounding takes to 12.
std::int32_t Percent(float multiplier) {
    return SkillsUtils::RoundHalfToEven(multiplier * 100.0f);
}

// Zero counts as Minus. DrawSkillValue rules out zero before it passes TempDefenceChange, but not
// for the speed, defence and damage amounts.
SkillDataDrawer::ValueType SignForm(std::int32_t amount) {
    return amount > 0 ? SkillDataDrawer::ValueType::Plus : SkillDataDrawer::ValueType::Minus;
}

// 3, 2.5: the invariant culture's shortest form.
std::string CooldownText(float cooldown) {
    return Engine::Format("{0}", cooldown);
}

}  // namespace

// Affects later binds only: a card that is already bound keeps the sources it took. Passing an
// empty function brings back ApplicationSources.
void SkillDataDrawer::SetSourcesOverride(std::function<SkillDataDrawerSources()> sources) {
    SourcesOverride() = std::move(sources);
}

// The snapshot must be in place before Subscribe and Draw, since both read _sources. It holds
// shared pointers, so the configurations stay alive at least until the next bind replaces them.
void SkillDataDrawer::OnBind(const std::shared_ptr<const ISkillData>& /*target*/) {
    _sources = SourcesOverride() ? SourcesOverride()() : ApplicationSources();
}

void SkillDataDrawer::Subscribe(const std::shared_ptr<const ISkillData>& target) {
    // Without a skills manager there is no inventory entry, and DrawCard then leaves
    // readyToUpgradeObjects as the layout has them.
    if (!_sources.skillsManager || !target) return;
    _skillCountPair = _sources.skillsManager->GetOrCreateSkillCountPairBySkillId(target->Id());
    // The callback captures a plain this, so the subscription must not outlive the card;
    // Unsubscribe ends it.
    if (_skillCountPair)
        _countSubscription = _skillCountPair->CountObservable().OnValueChanged.Subscribe(
            [this](const std::uint32_t& count) { OnSkillCountChanged(count); });
}

// Ends the subscription before dropping the pair, so no count change can reach OnSkillCountChanged
// while the pair is null, a case it reports as an error.
void SkillDataDrawer::Unsubscribe(const std::shared_ptr<const ISkillData>& /*target*/) {
    _countSubscription.Unsubscribe();
    _skillCountPair = nullptr;
}

// The count itself is not used: a change is only the cue to ask the skills manager again whether
// the skill can be upgraded.
void SkillDataDrawer::OnSkillCountChanged(std::uint32_t /*skillCount*/) {
    if (!_skillCountPair) {
        Engine::Debug::LogError("Skill count pair is null");
        return;
    }
    const bool canUpgrade = _sources.skillsManager && _skillCountPair->SkillData() &&
                            _sources.skillsManager->CanUpgrade(*_skillCountPair->SkillData());
    SetActive(readyToUpgradeObjects, canUpgrade);
}

void SkillDataDrawer::SetDescription(const ISkillData& skillData) {
    SetText(skillDescription, SkillsUtils::GetSkillTranslatedFormattedDescription(skillData, false));
}

void SkillDataDrawer::Draw(const std::shared_ptr<const ISkillData>& skillData) {
    if (!skillData) return;
    // DrawCard and the methods it calls throw on an unknown location type, a missing rarity or a
    // missing modifier visual. The error is logged here, what was drawn before the throw stays on
    // the card, and the later steps are skipped. The order of steps in DrawCard therefore decides
    // what a badly configured skill still shows.
    try {
        DrawCard(*skillData);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("Skill draw error ") + error.what() + "\n" +
                                Engine::StackTrace());
    }
}

void SkillDataDrawer::DrawCard(const ISkillData& skillData) {
    // Sets the upgrade mark from the current count, so that it is right on the first draw without
    // waiting for a change.
    if (_skillCountPair) OnSkillCountChanged(_skillCountPair->CountObservable().Value());

    const auto& visual = skillData.Visual();
    if (auto* icon = skillIcon.Get()) icon->Bind(ImageSprite(visual.Icon()));

    // A mock visual gets the skill's static id as plain text in place of a localized name. The
    // localizer is switched both ways because one card can be bound to a mock skill and later to a
    // real one.
    const bool mockVisual = dynamic_cast<const MockBattleSkillVisual*>(&visual) != nullptr;
    if (auto* name = skillName.Get()) {
        name->SetEnabled(!mockVisual);
        if (!mockVisual) name->SetTerm(visual.NameLocalizationKey());
    }
    if (mockVisual) SetText(skillNameText, skillData.Id().StaticId);

    SetDescription(skillData);

    SetText(speedValue, std::to_string(skillData.Priority()));
    SetText(powerValue, "0");
    SetText(costValue, "0");

    float cooldown = 0.0f;
    // The location type decides which cooldown field counts: None reads Cooldown(), Active reads
    // CooldownSeconds(), and Passive has none. A result of 0 still writes the text but hides
    // cooldownGroup. Any other type throws, which also stops the rest of the card from being
    // drawn.
    switch (skillData.LocationSkillType()) {
        case Battle::Skills::LocationSkillType::None:
            cooldown = static_cast<float>(skillData.Cooldown());
            break;
        case Battle::Skills::LocationSkillType::Passive:
            cooldown = 0.0f;
            break;
        case Battle::Skills::LocationSkillType::Active:
            cooldown = skillData.CooldownSeconds();
            break;
        default:
            throw std::invalid_argument(Engine::Format("Unknown LocationSkillType {0}",
                                                       static_cast<int>(skillData.LocationSkillType())));
    }
    SetText(cooldownValue, CooldownText(cooldown));
    SetActive(cooldownGroup, cooldown > 0.0f);

    // Mana takes precedence over speed, so the two groups are never switched on together. With
    // mana cost 2 and priority 5 only mana shows; with cost 0 and priority 5 only speed shows;
    // with both at 0 neither does. The texts are written even when their group is hidden.
    SetActive(manaObjects, skillData.ManaCost() != 0);
    SetTexts(manaTexts, std::to_string(skillData.ManaCost()));
    SetActive(speedObjects, skillData.ManaCost() == 0 && skillData.Priority() != 0);
    SetTexts(speedTexts, std::to_string(skillData.Priority()));

    // The group object and the clan icon drawer must both be present for this block to run; the
    // sect's material drawer may be absent.
    if (showClanAndSectIcons && iconGroupObject.Get() && iconDrawer.Get()) {
        const bool hasClan = skillData.Clan().has_value();
        const bool hasSect = skillData.Sect().has_value();
        SetActive(iconGroupObject, hasClan || hasSect);
        iconDrawer->GetGameObject()->SetActive(hasClan);
        if (auto* material = materialDrawer.Get()) material->GetGameObject()->SetActive(hasSect);
        // The clan's icon is a sprite the asset system resolves by its id; the sect configuration's id is
        // the sect value plus one.
        if (hasClan) {
            // With no registry, or a clan it does not know, null is bound rather than the call
            // being skipped, so the drawer is not left bound to the previous skill's clan.
            const auto& registry = _sources.customization;
            const auto clan = registry ? registry->ClanByID(static_cast<int>(*skillData.Clan())) : nullptr;
            iconDrawer->Bind(clan ? Items::View::NamedSprite(clan->icon) : nullptr);
        } else if (hasSect)
            if (auto* material = materialDrawer.Get())
                material->Bind(
                    Customization::BloodlineCatalogue::SectMaterial(static_cast<int>(*skillData.Sect()) + 1));
    }

    if (_sources.skillsModuleConfig) {
        // The configuration as a whole may be absent, and colours and tags are then skipped. Once
        // it is present, a rarity it does not list is an error, and the throw comes before the
        // tags, the value and the last two texts are drawn.
        const auto* rarity = _sources.skillsModuleConfig->GetSkillRarity(skillData.Rarity());
        if (rarity == nullptr)
            throw std::out_of_range(Engine::Format("No skill rarity {0}", skillData.Rarity()));
        if (auto* colors = colorsPresetHandler.Get()) colors->ApplyValues(rarity->colorsPreset);
    }

    // The tags read the same skills configuration as the colours.
    if (_sources.skillsModuleConfig) {
        if (auto* rarityTag = _rarityTag.Get()) {
            rarityTag->SetConfig(_sources.skillsModuleConfig);
            rarityTag->Init(skillData.Rarity());
        }
        if (auto* typeTag = _typeTag.Get()) {
            typeTag->SetConfig(_sources.skillsModuleConfig);
            typeTag->Init(skillData.Deck());
        }
    }

    DrawSkillValue();

    if (auto* technical = _technicalInfoLocalization.Get()) {
        // A localizer on the same object is switched off first, so that the formatted description
        // set next is the text that stays.
        if (auto* localize = technical->GetGameObject()->GetComponent<Engine::Localize>())
            localize->SetEnabled(false);
        technical->SetText(SkillsUtils::GetSkillTranslatedFormattedDescription(skillData, true));
    }
    if (auto* narrative = _narrativeLocalizations.Get())
        narrative->SetTerm(visual.NarrativeDescriptionLocalizationKey());
}

// Works on the bound skill, so it can be called without arguments, and does nothing when none is
// bound. The order of the tests is the priority: a skill with physical damage 12 and a life steal
// multiplier of 0.2 shows only the 12. Called outside Draw, it passes the exceptions of
// UpdateValueText on to the caller.
void SkillDataDrawer::DrawSkillValue() {
    const auto skill = Target();
    if (!skill) return;
    const ISkillData& data = *skill;

    if (data.PhysicalDamage() != 0) {
        UpdateValueText(ValueType::Minus, BattleActorModifierType::PhysicalDamage,
                        static_cast<std::int32_t>(data.PhysicalDamage()));
    } else if (data.DefenceChange() > 0) {
        // Only a positive change is taken here; a negative one falls through to the tests below,
        // unlike the temporary change, which is shown with either sign.
        UpdateValueText(ValueType::Plus, BattleActorModifierType::DefenceChange, data.DefenceChange());
    } else if (data.TempDefenceChange() != 0) {
        UpdateValueText(SignForm(data.TempDefenceChange()), BattleActorModifierType::TempDefence,
                        data.TempDefenceChange());
    } else if (data.DefenceIgnore() != 0) {
        UpdateValueText(ValueType::Minus, BattleActorModifierType::IgnoreDefence,
                        static_cast<std::int32_t>(data.DefenceIgnore()));
    } else if (data.DefenceDamage() != 0) {
        UpdateValueText(ValueType::Minus, BattleActorModifierType::DefenceDamage,
                        static_cast<std::int32_t>(data.DefenceDamage()));
    } else if (data.LifeStealMultiplier() > 0.0f) {
        UpdateValueText(ValueType::Percent, BattleActorModifierType::Lifesteal,
                        Percent(data.LifeStealMultiplier()));
    } else if (const auto& speed = data.SpeedModifier()) {
        // One side is drawn, and Self wins when both are set. The defence and damage branches
        // below work the other way round.
        const auto& side = speed->Self ? speed->Self : speed->Other;
        if (side) UpdateValueText(SignForm(side->Amount), BattleActorModifierType::Speed, side->Amount);
    } else if (const auto& defence = data.DefenceModifier()) {
        // The target's side, when there is one, is the one left on the card.
        if (defence->Self)
            UpdateValueText(SignForm(defence->Self->Amount), BattleActorModifierType::Defence,
                            defence->Self->Amount);
        if (defence->Other)
            UpdateValueText(SignForm(defence->Other->Amount), BattleActorModifierType::Defence,
                            defence->Other->Amount);
    } else if (const auto& damage = data.DamageModifier()) {
        // Both sides are drawn into the same fields, so the second call overwrites the first: with
        // Self at 3 and Other at -5 the card ends up showing -5.
        if (damage->Self)
            UpdateValueText(SignForm(damage->Self->Amount), BattleActorModifierType::Damage,
                            damage->Self->Amount);
        if (damage->Other)
            UpdateValueText(SignForm(damage->Other->Amount), BattleActorModifierType::Damage,
                            damage->Other->Amount);
    } else if (data.StunModifier() && data.StunModifier()->Other) {
        // Stun and periodic damage count only when they have an Other side. One with just a Self
        // side fails the test, and the search goes on to the next branch.
        UpdateValueText(ValueType::Percent, BattleActorModifierType::Stun,
                        Percent(data.StunModifier()->Other->Multiplier));
    } else if (data.TickDamage() && data.TickDamage()->Other) {
        UpdateValueText(ValueType::Minus, BattleActorModifierType::PeriodicDamage,
                        data.TickDamage()->Other->Amount);
    } else if (const auto& ignore = data.NegativeEffectIgnore()) {
        if (ignore->Self)
            UpdateValueText(ValueType::Percent, BattleActorModifierType::NegativeEffectIgnore,
                            Percent(ignore->Self->Multiplier));
        if (ignore->Other)
            UpdateValueText(ValueType::Percent, BattleActorModifierType::NegativeEffectIgnore,
                            Percent(ignore->Other->Multiplier));
    }
}

// valueType picks the sign and value supplies the number. Minus with 12 writes "12" to valueTexts
// and puts "-12" into the translated template, so a template of "{0} damage" gives "-12 damage".
void SkillDataDrawer::UpdateValueText(ValueType valueType, BattleActorModifierType modiferType,
                                      std::int32_t value) {
    SetActive(plusObject, valueType == ValueType::Plus);
    SetActive(minusObject, valueType == ValueType::Minus);
    SetActive(percentObject, valueType == ValueType::Percent);

    const auto* visual = _sources.battleModuleConfig
                             ? _sources.battleModuleConfig->GetModifierVisualByType(modiferType)
                             : nullptr;
    // A missing battle configuration ends here too. The plus, minus and percent objects have been
    // switched by now, but the icons and texts still hold their earlier content.
    if (visual == nullptr)
        throw std::out_of_range(Engine::Format("No modifier visual for {0}", static_cast<int>(modiferType)));

    // The sprite follows the number, not valueType: physical damage of 12 arrives as a positive
    // value with Minus and takes the positive sprite. Zero takes the negative one.
    const auto icon = ImageSprite(value >= 1 ? visual->PositiveModifierSprite().get()
                                             : visual->NegativeModifierSprite().get());
    for (const auto& drawer : valueIcons)
        if (auto* live = drawer.Get()) live->Bind(icon);

    // Widened before abs, because the magnitude of the smallest 32-bit integer, 2147483648, does
    // not fit in 32 bits.
    const std::string magnitude = std::to_string(std::abs(static_cast<long long>(value)));
    SetTexts(valueTexts, magnitude);

    std::string sign;
    switch (valueType) {
        case ValueType::Minus:
            sign = "-";
            break;
        case ValueType::Plus:
            sign = "+";
            break;
        case ValueType::Percent:
            sign = "%";
            break;
        default:
            throw std::invalid_argument(
                Engine::Format("Unknown value type {0}", static_cast<int>(valueType)));
    }
    // A percentage keeps its own sign and puts the symbol last, so -25 reads "-25%" here while
    // valueTexts shows "25".
    const std::string shortForm =
        valueType == ValueType::Percent ? std::to_string(value) + "%" : sign + magnitude;

    const std::string format =
        _sources.translate ? _sources.translate(visual->ValueTranslationKey()) : std::string();
    // An unset translate function ends up here as well. The icons and valueTexts drawn above stay;
    // only the full texts are cleared, and nothing is thrown, so DrawCard carries on.
    if (format.empty()) {
        Engine::Debug::LogError(Engine::Format("Skill visual ${0} with empty value translation",
                                               static_cast<int>(visual->ModifierType())));
        SetTexts(fullValueTexts, "");
        return;
    }
    SetTexts(fullValueTexts, Engine::Format(format, shortForm));
}

// A null battle skill is passed on as a null bind, so the inner card does not stay bound to the
// previous skill.
void BattleSkillDrawer::Draw(const std::shared_ptr<const Core::BattleSkill>& battleSkill) {
    if (auto* card = skillDataDrawer.Get()) card->Bind(battleSkill ? battleSkill->Data : nullptr);
}

// The strings in this class are parameter names and must match those in the animator's controller
// exactly.
void SkillAnimationView::PlaySlideDown() {
    if (auto* live = animator.Get()) live->SetTrigger("slideDown");
}

void SkillAnimationView::PlayTap() {
    if (auto* live = animator.Get()) live->SetTrigger("tap");
}

void SkillAnimationView::PlaySlideSide(bool isLeft) {
    if (auto* live = animator.Get()) live->SetTrigger(isLeft ? "slideLeft" : "slideRight");
}

void SkillAnimationView::PlaySlap(bool isLeft) {
    if (auto* live = animator.Get()) live->SetTrigger(isLeft ? "slapLeft" : "slapRight");
}

// With both flags cleared, isVisible alone describes the state again.
void SkillAnimationView::ResetForceVisibles() {
    if (auto* live = animator.Get()) {
        live->SetBool("isForceVisible", false);
        live->SetBool("isForceHidden", false);
    }
}

// A forced call raises the flag for the wanted state; an unforced one first clears both flags, so
// that an earlier forced state no longer holds. isVisible is written either way and so still
// matches the last request once the flags are reset.
void SkillAnimationView::SetVisibleState(bool isVisible, bool force) {
    auto* live = animator.Get();
    if (live == nullptr) return;
    if (force) {
        live->SetBool(isVisible ? "isForceVisible" : "isForceHidden", true);
    } else {
        ResetForceVisibles();
    }
    live->SetBool("isVisible", isVisible);
}

// Disabled works on the canvas group alone and leaves the animator untouched. Hidden and Active
// both set alpha to 1, because there the animator does the showing and hiding, and a group at
// alpha 0 would make its animation invisible.
void SelectedBattleSkillDrawer::SetVisibilityStatus(SkillVisibilityStatus visibilityStatus, bool force) {
    auto* group = canvasGroup.Get();
    switch (visibilityStatus) {
        case SkillVisibilityStatus::Disabled:
            if (group) {
                group->SetAlpha(0.0f);
                group->SetInteractable(false);
                group->SetBlocksRaycasts(false);
            }
            return;
        case SkillVisibilityStatus::Hidden:
        case SkillVisibilityStatus::Active:
            if (group) group->SetAlpha(1.0f);
            if (auto* view = animationView.Get())
                view->SetVisibleState(visibilityStatus == SkillVisibilityStatus::Active, force);
            return;
    }
    // Reached only by a value outside the enum, such as one cast from an integer, since each case
    // above returns.
    throw std::out_of_range("visibilityStatus");
}

void BattleDeckSkillDrawer::Init(
    std::function<void(const std::shared_ptr<const Core::BattleSkill>&)> onSkillClicked,
    float animationDelay) {
    _onSkillClicked = std::move(onSkillClicked);
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    // The callback holds a Ref rather than a plain this and checks it, since the card may be gone
    // when the delay ends. The last setting tags the call with this card, which is the tag
    // OnDestroy kills by.
    Engine::Tweens::DelayedCall(animationDelay,
                                [card = Engine::Ref<BattleDeckSkillDrawer>(this)] {
                                    auto* live = card.Get();
                                    if (live == nullptr) return;
                                    if (auto* group = live->canvasGroup.Get()) group->SetAlpha(1.0f);
                                    if (auto* view = live->skillAnimationView.Get()) {
                                        view->PlaySlideSide(true);
                                        view->SetVisibleState(true, false);
                                    }
                                },
                                {0.0f, false, "", this});
}

void BattleDeckSkillDrawer::Draw(const std::shared_ptr<const Core::BattleSkill>& target) {
    if (auto* drawer = skillDataDrawer.Get()) drawer->Bind(target);
}

// Adds the member _click, so that Unsubscribe can remove the very same listener. The two must stay
// paired, because _click captures this.
void BattleDeckSkillDrawer::Subscribe(const std::shared_ptr<const Core::BattleSkill>& /*target*/) {
    if (auto* live = button.Get()) live->OnClick().AddListener(_click);
}

void BattleDeckSkillDrawer::Unsubscribe(const std::shared_ptr<const Core::BattleSkill>& /*target*/) {
    if (auto* live = button.Get()) live->OnClick().RemoveListener(_click);
}

void BattleDeckSkillDrawer::OnButtonClicked() {
    if (auto* view = skillAnimationView.Get()) view->PlayTap();
    // Passes the skill bound at the moment of the press, so a rebind after Init needs no new
    // callback.
    if (_onSkillClicked) _onSkillClicked(Target());
}

// Only starts the slide; the canvas group's alpha and the click listener stay as they are.
void BattleDeckSkillDrawer::PlayHideAnimation() {
    if (auto* view = skillAnimationView.Get()) view->PlaySlideDown();
}

// Cancels an appearance from Init that is still waiting, before the base class tears the drawer
// down.
void BattleDeckSkillDrawer::OnDestroy() {
    Engine::Tweens::KillByTag(this);
    UIDrawer::OnDestroy();
}

// The second callback is stored as the end-drag handler and is called from OnEndDrag. Either may
// be empty, and the card then only follows the pointer.
void BattleSkillCard::Init(SelectionCallback onPointerDown, SelectionCallback onPointerUp) {
    _onBeginDrag = std::move(onPointerDown);
    _onEndDrag = std::move(onPointerUp);
}

void BattleSkillCard::Draw(const std::shared_ptr<const Core::BattleSkill>& target) {
    if (auto* card = drawer.Get()) card->Bind(target);
}

// Moves the origin from the screen's corner to its centre: on a 1920 by 1080 screen the pointer at
// (1200, 300) becomes (240, -240). Multiplying by 0.5f keeps the half pixel of an odd size.
Engine::Vector2 BattleSkillCard::ToCanvasPosition(Engine::Vector2 pointerPosition) {
    return {pointerPosition.x - Engine::Screen::Width() * 0.5f,
            pointerPosition.y - Engine::Screen::Height() * 0.5f};
}

// The offset from the screen centre is used directly as a local position, so the card sits under
// the pointer only while its parent's origin is at the screen centre and the parent is not scaled
// or rotated. Depth is reset to 0 on each move.
void BattleSkillCard::MoveCard(Engine::Vector2 position) {
    const auto canvas = ToCanvasPosition(position);
    GetTransform()->SetLocalPosition({canvas.x, canvas.y, 0.0f});
}

// The callback runs before the card jumps to the pointer, so during it the transform still has the
// resting position; the pointer's position is in the arguments.
void BattleSkillCard::OnPointerDown(const Engine::PointerEventData& eventData) {
    if (_onBeginDrag) _onBeginDrag({ToCanvasPosition(eventData.position), this});
    MoveCard(eventData.position);
}

void BattleSkillCard::OnDrag(const Engine::PointerEventData& eventData) {
    MoveCard(eventData.position);
}

// Does not move the card: it stays where the last drag event put it unless the callback, which
// receives the card itself, places it elsewhere.
void BattleSkillCard::OnEndDrag(const Engine::PointerEventData& eventData) {
    if (_onEndDrag) _onEndDrag({ToCanvasPosition(eventData.position), this});
}

}  // namespace Gameplay::NewBattle::View::UI::Drawers
