/*
 * Pushes preset colours to a stored list of changers, matched by id; FindColorChangers must have
 * filled that list before ApplyValues has any effect.
 */
#include "Utils/ValueChangers/ColorsPresetHandler.h"

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"

namespace Utils::ValueChangers {

void ColorsPresetHandler::ApplyValues(const ColorsPreset& config) {
    for (const auto& ref : _colorChangers) {
        // Resolved on each call, because a changer may have been destroyed since the list was
        // built.
        ColorChanger* changer = ref.Get();
        if (changer == nullptr) continue;
        const ColorPresetConfig* preset = config.GetConfig(changer->Id());
        if (preset == nullptr) {
            Engine::Debug::LogWarning(Engine::Format(
                "ColorsPresetHandler ApplyValues skipped changer '{0}' of {1}: the preset has no color "
                "for it",
                changer->Id(), changer->Name()));
            continue;
        }
        changer->SetColor(preset->GetValue());
    }
}

void ColorsPresetHandler::FindColorChangers() {
    // Cleared first, so repeating the set-up replaces the list instead of adding duplicates.
    _colorChangers.clear();
    for (ColorChanger* changer : GetGameObject()->GetComponentsInChildren<ColorChanger>(true)) {
        _colorChangers.emplace_back(changer);
    }
}

}  // namespace Utils::ValueChangers
