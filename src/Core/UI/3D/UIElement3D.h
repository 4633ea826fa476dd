#pragma once

#include "Core/UI/UIElement.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace Core::UI {

// Scales a 3D object with the element's rectangle: at defaultRectSize the object has defaultElementSize.
class UIElement3D : public UIElement {
public:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Transform> elementTransform;
    Engine::Vector2 defaultRectSize{100.0f, 100.0f};
    Engine::Vector3 defaultElementSize{100.0f, 100.0f, 100.0f};
    bool scaleWithSize = true;

    UIElement3D();

    // Scale = (w * E.x / R.x, h * E.y / R.y, w * E.z / R.x): depth follows the width.
    void UpdateTransformSize();

protected:
    void Awake() override;
};

}  // namespace Core::UI
