#pragma once

#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/SpriteRenderer.h"
#include "Utils/ValueChangers/ColorChanger.h"

namespace Utils::ValueChangers {

// Colours a sprite renderer. The renderer must be set (Engine::MissingReferenceException otherwise).
class SpriteColorChanger : public ColorChanger {
public:
    void SetSpriteRenderer(Engine::SpriteRenderer* spriteRenderer) { _spriteRenderer = spriteRenderer; }
    Engine::Color Default() const { return _default; }

    // Editor set-up: without a renderer, the one on this object; its colour becomes the default.
    void OnValidate() {
        if (!_spriteRenderer) _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
        if (_spriteRenderer) _default = _spriteRenderer->GetColor();
    }

    void SetColor(Engine::Color color) override { _spriteRenderer->SetColor(color); }
    void ToDefault() override { SetColor(_default); }

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Color _default;
};

}  // namespace Utils::ValueChangers
