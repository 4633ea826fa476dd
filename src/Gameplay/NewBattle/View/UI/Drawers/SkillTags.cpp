/*
 * Fills the rarity and deck type tags of a skill: Init finds the record for its argument and hands
 * its values to the widgets that exist. A configuration is looked up only while none is stored,
 * then kept, so later Init calls reuse it until SetConfig replaces it.
 */
#include "Gameplay/NewBattle/View/UI/Drawers/SkillTags.h"

#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"

namespace Gameplay::Lobby::Skills::UI {

namespace {

std::shared_ptr<const Battle::Skills::SkillsModuleConfig> GlobalSkillsConfig() {
    auto global = Core::App::GlobalConfig();
    auto config = global ? global->GetConfigOfType<Battle::Skills::SkillsModuleConfig>() : nullptr;
    // A default-constructed configuration replaces a missing one, so both Init methods can
    // dereference the result without a check.
    return config ? config : std::make_shared<const Battle::Skills::SkillsModuleConfig>();
}

}  // namespace

void SkillRarityTagView::Init(std::uint32_t rarity) {
    if (!_skillsModuleConfig) _skillsModuleConfig = GlobalSkillsConfig();
    const auto* record = _skillsModuleConfig->GetSkillRarity(rarity);
    if (record == nullptr)
        throw std::out_of_range("SkillRarityTagView: no rarity record " + std::to_string(rarity));
    if (auto* handler = colorsPresetHandler.Get()) handler->ApplyValues(record->colorsPreset);
    if (auto* text = localize.Get()) text->SetTerm(record->tagLocalization);
}

void SkillTypeTagView::Init(Battle::Skills::DeckType deckType) {
    if (!_skillsModuleConfig) _skillsModuleConfig = GlobalSkillsConfig();
    // Without a matching record the label keeps its previous term, whereas an unknown rarity
    // throws.
    for (const auto& record : _skillsModuleConfig->skillsDeckTypes) {
        if (record.DeckType != deckType) continue;
        if (auto* text = localize.Get()) text->SetTerm(record.TagLocalization);
        return;
    }
}

}  // namespace Gameplay::Lobby::Skills::UI
