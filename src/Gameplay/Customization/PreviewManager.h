#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"

namespace Gameplay::Customization {

// The pool of character-preview slots (App::PreviewManager()). The customization subsystem fills it;
// the start-up only makes it.
class PreviewManager : public ::Core::Placeholder {
public:
    PreviewManager() : Placeholder(typeid(PreviewManager), "the customization is not built") {}
    virtual ~PreviewManager() = default;
};

}  // namespace Gameplay::Customization
