#pragma once

#include <string>
#include <utility>

#include "Engine/Component.h"
#include "Utils/HitmapTool/ActorHeatPointSettings.h"

namespace Utils::HitmapTool {

// A level-design marker of how many players interacted with one location actor; only the editor draws it.
class ActorHeatPoint : public Engine::Component {
public:
    ActorHeatPoint() = default;
    ActorHeatPoint(std::string actorId, int interactionsCount, ActorHeatPointSettings settings)
        : _actorId(std::move(actorId)), _interactionsCount(interactionsCount), _settings(settings) {}

    const std::string& ActorId() const { return _actorId; }
    int InteractionsCount() const { return _interactionsCount; }
    const ActorHeatPointSettings& Settings() const { return _settings; }

private:
    std::string _actorId;
    int _interactionsCount = 0;
    ActorHeatPointSettings _settings;
};

}  // namespace Utils::HitmapTool
