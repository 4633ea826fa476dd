#pragma once

#include "Engine/Component.h"

namespace Core::UI {

// Marks an extra sub-mesh object that the text renderer creates under a text (one per additional font or
// sprite atlas). UIManager::ReleaseSubMeshUI frees them when the application quits.
class TextSubMeshUI : public Engine::Component {};

}  // namespace Core::UI
