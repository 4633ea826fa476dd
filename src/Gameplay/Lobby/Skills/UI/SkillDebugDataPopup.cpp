/*
 * Shows one skill's values as text and lets a developer change how many copies are held. Drawing
 * writes the labels, sets the amount field to 1 and refreshes the count and buttons. A click
 * parses the amount, passes it through the view model to the skills service and refreshes again.
 * All of it sits inside RV_DEVELOPER_COMMANDS, so code that uses these types needs the same
 * condition.
 */
#include "Gameplay/Lobby/Skills/UI/SkillDebugDataPopup.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Engine/Format.h"
#include "Gameplay/Battle/Skills/DeckTypeName.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/Interfaces/ISkillsManager.h"

namespace Gameplay::Lobby::Skills::UI {

namespace {

using Battle::Skills::SkillsUtils;

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    // A label with no live object is skipped, so one missing reference does not stop the other
    // values from being written.
    if (auto* live = label.Get()) live->SetText(text);
}

template <class T>
std::string Decimal(T value) {
    // std::to_string promotes small integer types to int, so a one-byte 7 becomes the text "7" and
    // not a control character.
    return std::to_string(value);
}

std::string ClanName(std::optional<GameShared::User::Data::RivuruvClan> clan) {
    static constexpr const char* Names[] = {"Ghoul",  "Integrin", "Aristo",     "Lunacy",  "Rabfeet",
                                            "Vipery", "Vizari",   "Nomadize",   "Ogremus", "Assabesque",
                                            "Gipsy",  "Guerilla", "Balgojiani", "Arrossa"};
    // No clan gives an empty text, so Init clears the label and does not leave the previous
    // skill's clan there.
    if (!clan) return {};
    const auto index = static_cast<std::size_t>(*clan);
    // The enum's value is the index, so the table must keep the enum's order. With 14 names, 1
    // gives "Integrin", 13 gives "Arrossa", and 14 is printed as "14".
    return index < std::size(Names) ? Names[index] : std::to_string(index);
}

std::string SectName(std::optional<GameShared::User::Data::RivuruvSect> sect) {
    static constexpr const char* Names[] = {"Pluto", "Lyssa", "Melinoe"};
    if (!sect) return {};
    const auto index = static_cast<std::size_t>(*sect);
    // Same rule with three names: 2 gives "Melinoe", 3 is printed as "3".
    return index < std::size(Names) ? Names[index] : std::to_string(index);
}

// The whole text as an unsigned 32-bit decimal.
std::optional<std::uint32_t> ParseAmount(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12a", where 12 has been read. "-1" and " 5" fail because it takes neither a sign nor
    // leading space for an unsigned value, 4294967296 is out of range, and "0" is accepted.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void SkillDataDebugDrawer::Init(const Battle::Skills::ISkillData& s) {
    Write(skillId, s.Id().ToString());
    Write(rarity, Decimal(s.Rarity()));
    Write(physicalDamage, Decimal(s.PhysicalDamage()));
    Write(priority, Decimal(s.Priority()));
    Write(manaCost, Decimal(s.ManaCost()));
    Write(cooldown, Decimal(s.Cooldown()));
    Write(deckType, Battle::Skills::DeckTypeName(s.Deck()));
    Write(tempDefenceChange, Decimal(s.TempDefenceChange()));
    Write(defenceChange, Decimal(s.DefenceChange()));
    Write(defenceIgnore, Decimal(s.DefenceIgnore()));
    Write(defenceDamage, Decimal(s.DefenceDamage()));
    Write(lifestealMultiplier, Engine::Format("{0}", s.LifeStealMultiplier()));
    Write(speedModifier, SkillsUtils::ModifierToString(s.SpeedModifier()));
    Write(defenceModifier, SkillsUtils::ModifierToString(s.DefenceModifier()));
    Write(damageModifier, SkillsUtils::ModifierToString(s.DamageModifier()));
    Write(stunModifier, SkillsUtils::ModifierToString(s.StunModifier()));
    Write(tickDamage, SkillsUtils::ModifierToString(s.TickDamage()));
    Write(lostControl, SkillsUtils::ModifierToString(s.LostControl()));
    Write(clan, ClanName(s.Clan()));
    Write(sect, SectName(s.Sect()));
}

SkillDebugDataPopupViewModel::SkillDebugDataPopupViewModel(
    std::shared_ptr<const Battle::Skills::ISkillData> skillData,
    std::shared_ptr<ISkillsManager> skillsManager)
    : BasePopupViewModel(nullptr, nullptr, -1),
      _skillData(std::move(skillData)),
      _skillsManager(std::move(skillsManager)) {
    // The parameters have been moved from by now, so the members are tested. The methods and the
    // view dereference both without a null check because of this throw.
    if (!_skillData || !_skillsManager)
        throw std::invalid_argument("SkillDebugDataPopupViewModel without the skill or the skills service");
}

void SkillDebugDataPopupViewModel::ProcessAddSkillClicked(std::uint32_t amount) {
    _skillsManager->CheatAddSkill(_skillData->Id(), amount);
}

void SkillDebugDataPopupViewModel::ProcessRemoveSkillClicked(std::uint32_t amount) {
    _skillsManager->CheatRemoveSkill(_skillData->Id(), amount);
}

void SkillDebugDataPopupView::Draw(const std::shared_ptr<SkillDebugDataPopupViewModel>& viewModel) {
    if (!viewModel) return;
    if (auto* drawer = skillDataDebugDrawer.Get()) drawer->Init(*viewModel->SkillData());
    // Each draw puts the amount back to 1, so a number typed for an earlier skill is not carried
    // over.
    if (auto* field = countToAdd.Get()) field->SetText("1");
    RefreshState();
}

void SkillDebugDataPopupView::RefreshState() {
    auto model = Target();
    if (!model) return;
    // The cheat operations and the count work on the level-1 entry, whatever level is shown.
    const GameShared::Config::SkillId key(model->SkillData()->Id().StaticId.Str(), 1);
    const auto entry = model->SkillsManager()->GetOrCreateSkillCountPairBySkillId(key);
    // A missing entry counts as 0, which disables the remove button; the add button stays enabled
    // either way.
    const std::uint32_t count = entry ? entry->CountObservable().Value() : 0;
    if (auto* button = addButton.Get()) button->SetInteractable(true);
    if (auto* button = removeButton.Get()) button->SetInteractable(entry && count > 0);
    if (auto* text = countText.Get()) text->SetText(std::to_string(count));
}

void SkillDebugDataPopupView::OnAddSkillButtonClicked() {
    auto model = Target();
    auto* field = countToAdd.Get();
    if (!model || !field) return;
    const auto amount = ParseAmount(field->GetText());
    // Tests whether a number was parsed, not whether it is zero: "0" still goes on to the service.
    if (!amount) return;
    model->ProcessAddSkillClicked(*amount);
    // Nothing here subscribes to the count, so the label and the remove button follow the change
    // only through this call.
    RefreshState();
}

void SkillDebugDataPopupView::OnRemoveSkillButtonClicked() {
    auto model = Target();
    auto* field = countToAdd.Get();
    if (!model || !field) return;
    const auto amount = ParseAmount(field->GetText());
    if (!amount) return;
    model->ProcessRemoveSkillClicked(*amount);
    RefreshState();
}

void SkillDebugDataPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The lambdas hold a bare this, so these subscriptions must end before the view is destroyed.
    SubscribeButton(addButton.Get(), [this] { OnAddSkillButtonClicked(); });
    SubscribeButton(removeButton.Get(), [this] { OnRemoveSkillButtonClicked(); });
}

}  // namespace Gameplay::Lobby::Skills::UI

#endif
