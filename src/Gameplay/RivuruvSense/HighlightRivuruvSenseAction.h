#pragma once

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"

namespace Gameplay::RivuruvSense {

// Plays the attention animation of the HUD's sense button (while the sense is off); completes at once.
class HighlightRivuruvSenseAction final : public Core::Gameplay::InteractionSystem::InteractionActionBase {
public:
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* /*gameObject*/) override {}
};

}  // namespace Gameplay::RivuruvSense
