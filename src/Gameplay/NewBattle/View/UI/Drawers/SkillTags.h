#pragma once

// The rarity and deck type tags of skill cards and the skill info popup. Main thread.

#include <cstdint>
#include <memory>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Lobby::Skills::UI {

// The tag of a rarity: its colours and its name term, from the skills module configuration.
class SkillRarityTagView : public Engine::Component {
public:
    Engine::Ref<Utils::ValueChangers::ColorsPresetHandler> colorsPresetHandler;
    Engine::Ref<Engine::Localize> localize;

    // The configuration the tag reads; the global one when none is given before the first Init.
    void SetConfig(std::shared_ptr<const Battle::Skills::SkillsModuleConfig> config) {
        _skillsModuleConfig = std::move(config);
    }
    // std::out_of_range for a rarity the configuration has no record of.
    void Init(std::uint32_t rarity);

private:
    std::shared_ptr<const Battle::Skills::SkillsModuleConfig> _skillsModuleConfig;
};

// The tag of a deck type: the tag term of the first deck type record of that type.
class SkillTypeTagView : public Engine::Component {
public:
    Engine::Ref<Engine::Localize> localize;

    void SetConfig(std::shared_ptr<const Battle::Skills::SkillsModuleConfig> config) {
        _skillsModuleConfig = std::move(config);
    }
    void Init(Battle::Skills::DeckType deckType);

private:
    std::shared_ptr<const Battle::Skills::SkillsModuleConfig> _skillsModuleConfig;
};

}  // namespace Gameplay::Lobby::Skills::UI
