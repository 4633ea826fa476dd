#pragma once

#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Utils/ValueChangers/ColorChanger.h"

namespace Utils::ValueChangers {

// Colours a UI image. The image must be set (Engine::MissingReferenceException otherwise).
class ImageColorChanger : public ColorChanger {
public:
    void SetImage(Engine::Image* image) { _image = image; }
    Engine::Color Default() const { return _default; }

    // Editor set-up: without an image, the one on this object; its colour becomes the default.
    void OnValidate() {
        if (!_image) _image = GetComponent<Engine::Image>();
        if (_image) _default = _image->GetColor();
    }

    void SetColor(Engine::Color color) override { _image->SetColor(color); }
    void ToDefault() override { SetColor(_default); }

private:
    Engine::Ref<Engine::Image> _image;
    Engine::Color _default;
};

}  // namespace Utils::ValueChangers
