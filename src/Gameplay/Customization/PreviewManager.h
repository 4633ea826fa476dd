#pragma once

namespace Gameplay::Customization {

// The pool of character-preview slots (App::PreviewManager()). The customization subsystem fills it;
// the start-up only makes it.
class PreviewManager {
public:
    virtual ~PreviewManager() = default;
};

}  // namespace Gameplay::Customization
