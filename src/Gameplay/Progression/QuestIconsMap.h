#pragma once

#include <memory>
#include <string>

#include "Engine/Addressables/Addressables.h"

namespace Gameplay::Progression {

// Quest icons by visual key (quests): none for an empty or unknown key.
class QuestIconsMap : public Engine::Addressables::Asset {
public:
    virtual std::shared_ptr<Engine::Addressables::Sprite> GetIconByKey(
        const std::string& visualKey) const = 0;
};

}  // namespace Gameplay::Progression
