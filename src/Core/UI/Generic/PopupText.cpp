/*
 * Decides visibility first, on the string the player would see, then hands final text to the label
 * and a term to the Localize component beside it.
 */
#include "Core/UI/Generic/PopupText.h"

#include "Engine/GameObject.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"

namespace Core::UI::Generic {

void SetPopupText(Engine::Text* target, const std::string& text, bool setActive, bool isLocalized) {
    if (target == nullptr) return;
    auto* object = target->GetGameObject();
    if (setActive) {
        // A term without a translation counts as its own text, so it stays visible; one translated
        // to "" hides the label.
        const std::string shown = isLocalized ? text : Engine::Localize::Translate(text).value_or(text);
        const bool visible = !shown.empty() && shown != " ";
        object->SetActive(visible);
        if (!visible) return;
    }
    auto* localize = object->GetComponent<Engine::Localize>();
    if (isLocalized) {
        if (localize != nullptr) localize->SetEnabled(false);
        target->SetText(text);
        return;
    }
    if (localize == nullptr) {
        // A label without a localizing behaviour still shows the current translation.
        target->SetText(Engine::Localize::Translate(text).value_or(text));
        return;
    }
    // An earlier call with isLocalized true may have switched this off on the same label.
    localize->SetEnabled(true);
    localize->SetTerm(text);
}

}  // namespace Core::UI::Generic
