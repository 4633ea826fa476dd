#pragma once

#include "Engine/Component.h"

namespace Utils {

// A marker component: it holds nothing and does nothing.
class ContentLinker : public Engine::Component {};

}  // namespace Utils
