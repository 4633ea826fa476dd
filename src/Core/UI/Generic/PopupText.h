#pragma once

#include <string>

namespace Engine {
class Text;
}

namespace Core::UI::Generic {

// Writes a popup text into a label: final text as it stands (its localizing behaviour switched off), a
// term through the label's localizing behaviour. With setActive, the label's object is shown exactly when
// the shown string is neither empty nor a single space, and nothing more is written when it is hidden.
// Nothing for a missing label.
void SetPopupText(Engine::Text* target, const std::string& text, bool setActive, bool isLocalized);

}  // namespace Core::UI::Generic
