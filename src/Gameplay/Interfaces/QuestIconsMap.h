#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Addressables/Addressables.h"

namespace Gameplay::Progression {

struct QuestVisualData {
    std::string Key;
    std::shared_ptr<Engine::Addressables::Sprite> Icon;
};

// Quest icons by the quests' visual key.
class QuestIconsMap : public Engine::Addressables::Asset {
public:
    std::vector<QuestVisualData> questVisuals;

    // The icon of the first entry of that key (ordinal); none for an empty or unknown key.
    std::shared_ptr<Engine::Addressables::Sprite> GetIconByKey(const std::string& visualKey) const {
        if (visualKey.empty()) return nullptr;
        for (const auto& visual : questVisuals)
            if (visual.Key == visualKey) return visual.Icon;
        return nullptr;
    }
};

}  // namespace Gameplay::Progression
