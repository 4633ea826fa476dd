#pragma once

#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Utils/ValueChangers/ColorChanger.h"

namespace Utils::ValueChangers {

// Colours a text label. The text must be set (Engine::MissingReferenceException otherwise).
class TextColorChanger : public ColorChanger {
public:
    void SetText(Engine::Text* text) { _text = text; }
    Engine::Color Default() const { return _default; }

    // Editor set-up: without a text, the one on this object; its colour becomes the default.
    void OnValidate() {
        if (!_text) _text = GetComponent<Engine::Text>();
        if (_text) _default = _text->GetColor();
    }

    void SetColor(Engine::Color color) override { _text->SetColor(color); }
    void ToDefault() override { SetColor(_default); }

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Color _default;
};

}  // namespace Utils::ValueChangers
