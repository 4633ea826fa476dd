#pragma once

// Gives another UI rectangle this element's size, with minimums: when enabled and whenever this element's
// rectangle changes size.

#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIBehaviour.h"

namespace Utils {

class TargetSizeFitter : public Engine::UIBehaviour {
public:
    void SetTarget(Engine::RectTransform* value) { target = value; }
    void SetHorizontalFit(bool value) { horizontalFit = value; }
    void SetMinWidth(float value) { minWidth = value; }
    void SetVerticalFit(bool value) { verticalFit = value; }
    void SetMinHeight(float value) { minHeight = value; }

    // Width: with horizontalFit the larger of this element's width and minWidth, else the target's current
    // width; height likewise. The target's size delta is set only when it differs. Nothing without a target
    // (or on an object without a RectTransform).
    void UpdateSize();

protected:
    void Awake() override;
    void OnEnable() override { UpdateSize(); }
    void OnRectTransformDimensionsChange() override { UpdateSize(); }

private:
    Engine::Ref<Engine::RectTransform> target;
    bool horizontalFit = true;
    float minWidth = 128.0f;
    bool verticalFit = true;
    float minHeight = 128.0f;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Utils
