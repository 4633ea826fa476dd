#pragma once

#include "Gameplay/Taggable/ITagManager.h"

namespace Gameplay::Taggable {

// Registered by the gameplay initializer; the gameplay runtime fills it.
class TagManager : public ITagManager {
public:
    void Dispose() override {}
};

}  // namespace Gameplay::Taggable
