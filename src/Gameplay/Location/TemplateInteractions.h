#pragma once

#include "Engine/Addressables/Addressables.h"

namespace Gameplay::Location {

// The interaction button templates (location world); the item storages hold it and hand it out as is.
class TemplateInteractions : public Engine::Addressables::Asset {};

}  // namespace Gameplay::Location
