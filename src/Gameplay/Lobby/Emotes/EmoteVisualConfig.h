#pragma once

#include <cstdint>
#include <vector>

#include "Gameplay/Items/InventoryItemVisualConfig.h"
#include "Network/ClientEnums/SoundId.h"
#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Gameplay::Lobby::Emotes {

// The item visual of an emote (its item part gives the id, name, description and icon), kept in the item
// storage registry by id.
class EmoteVisualConfig : public Items::InventoryItemVisualConfig {
public:
    std::int32_t animationIndex = 1;  // 1 for the first emote animation
    Utils::ValueChangers::ColorsPreset _colorsPreset;
    std::vector<::Core::Media::SoundId> _previewSounds;

    std::int32_t AnimationIndex() const { return animationIndex; }
    const Utils::ValueChangers::ColorsPreset& ColorsPreset() const { return _colorsPreset; }
    const std::vector<::Core::Media::SoundId>& PreviewSounds() const { return _previewSounds; }
    // Index 1 is Emotion_1 (200), index 12 Emotion_12 (211).
    GameShared::User::Data::CharacterAnimationType CharacterAnimationType() const {
        return static_cast<GameShared::User::Data::CharacterAnimationType>(animationIndex + 199);
    }
};

}  // namespace Gameplay::Lobby::Emotes
