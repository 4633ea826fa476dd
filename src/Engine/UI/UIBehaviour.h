#pragma once

// Base of the UI canvas components: a component that hears when its object's rectangle changes size.

#include "Engine/Component.h"

namespace Engine {

class RectTransform;

class UIBehaviour : public Component {
protected:
    // Called, while active and enabled, after the size of this object's rectangle changed (its own size
    // settings or its parent's rectangle).
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class RectTransform;
};

}  // namespace Engine
