#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Addressables/Addressables.h"
#include "Network/ClientEnums/SoundId.h"

namespace Gameplay::Location {

// The interaction button templates (location world); the item storages hold it and hand it out as is. An
// interactable's visual names a template by id, and the interact panel draws its button from it.
class TemplateInteractions : public Engine::Addressables::Asset {
public:
    class InteractionTemplate {
    public:
        InteractionTemplate() = default;
        InteractionTemplate(std::int32_t id, std::shared_ptr<Engine::Addressables::Sprite> icon,
                            std::string prefabId = "Interact_Button_Generic",
                            Core::Media::SoundId sound = Core::Media::SoundId::ButtonClicked)
            : _id(id), _icon(std::move(icon)), _prefabId(std::move(prefabId)), _sound(sound) {}

        std::int32_t Id() const { return _id; }
        const std::shared_ptr<Engine::Addressables::Sprite>& Icon() const { return _icon; }
        const std::string& ButtonPrefabId() const { return _prefabId; }
        Core::Media::SoundId Sound() const { return _sound; }

    private:
        std::int32_t _id = 0;
        std::shared_ptr<Engine::Addressables::Sprite> _icon;
        std::string _prefabId = "Interact_Button_Generic";
        Core::Media::SoundId _sound = Core::Media::SoundId::ButtonClicked;
    };

    // The first template with that id, or nullptr.
    const InteractionTemplate* GetTemplate(std::int32_t id) const {
        for (const auto& entry : templates)
            if (entry.Id() == id) return &entry;
        return nullptr;
    }

    std::vector<InteractionTemplate> templates;
};

}  // namespace Gameplay::Location
