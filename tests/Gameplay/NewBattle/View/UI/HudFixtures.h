#pragma once

// Battle configurations for the HUD's tests: every modifier kind with its own icons and sentence key.

#include <memory>
#include <string>

#include "Engine/Addressables/Addressables.h"
#include "Gameplay/Battle/BattleModuleConfig.h"

namespace HudFixtures {

inline std::shared_ptr<Engine::Addressables::Sprite> NamedAsset(const std::string& name) {
    auto sprite = std::make_shared<Engine::Addressables::Sprite>();
    sprite->SetName(name);
    return sprite;
}

// Kind k gets the icons "<k>+" and "<k>-" and the sentence key "value/<k>".
inline std::shared_ptr<Gameplay::Battle::BattleModuleConfig> Visuals() {
    using Gameplay::NewBattle::Core::Modifiers::BattleActorModifierType;
    auto config = std::make_shared<Gameplay::Battle::BattleModuleConfig>();
    for (int kind = 0; kind <= 12; ++kind) {
        Gameplay::NewBattle::Core::Modifiers::BattleModifierVisual visual;
        visual.modifierType = static_cast<BattleActorModifierType>(kind);
        visual.positiveModifierSprite = NamedAsset(std::to_string(kind) + "+");
        visual.negativeModifierSprite = NamedAsset(std::to_string(kind) + "-");
        visual.valueTranslationKey = "value/" + std::to_string(kind);
        config->modifierVisuals.push_back(visual);
    }
    return config;
}

}  // namespace HudFixtures
