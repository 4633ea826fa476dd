#pragma once

#include <memory>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Image.h"

namespace Plugins::DebugTouches {

// Marks every touch slot of the touch screen with an image chosen by the touch's phase (testers' aid).
class DebugTouches : public Engine::Component {
public:
    // One marker per touch slot, in slot order.
    std::vector<Engine::Ref<Engine::Image>> touchIndicators;
    // By phase: none, began, moved, ended, cancelled, stationary; an empty entry hides the marker.
    std::vector<std::shared_ptr<Engine::Sprite>> touchSprites;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Plugins::DebugTouches
