#pragma once

// The noise stage of a virtual camera (a hand-held shake): how strong and how fast it shakes, as gains
// over its profile. Headless: the gains only.

#include "Engine/Component.h"

namespace Engine {

class CameraNoise : public Component {
public:
    float m_AmplitudeGain = 1.0f;
    float m_FrequencyGain = 1.0f;
};

}  // namespace Engine
