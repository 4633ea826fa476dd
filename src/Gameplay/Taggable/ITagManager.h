#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Gameplay::Taggable {

// The flags on location actors and the range queries over them. A gameplay service made by the services
// factory; implemented by the gameplay runtime (`TagManager`).
class ITagManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
};

}  // namespace Gameplay::Taggable
