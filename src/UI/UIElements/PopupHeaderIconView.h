#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"

namespace UI::UIElements {

enum class PopupHeaderIconType : std::int32_t {
    Info = 0,
    Confirmation = 1,
    Blood = 2,
    Alliances = 3,
    PvP = 4,
    Star = 5,
    MedicKit = 6
};

// The header icon of a popup: one object per icon type.
class PopupHeaderIconView : public Engine::Component {
public:
    struct IconByTypePair {
        PopupHeaderIconType IconType = PopupHeaderIconType::Info;
        Engine::Ref<Engine::GameObject> Icon;
    };

    std::vector<IconByTypePair> icons;

    // Shows every icon of the type and hides all others.
    void SetActiveIcon(PopupHeaderIconType iconType) {
        for (const auto& entry : icons)
            if (auto* icon = entry.Icon.Get()) icon->SetActive(entry.IconType == iconType);
    }
};

}  // namespace UI::UIElements
