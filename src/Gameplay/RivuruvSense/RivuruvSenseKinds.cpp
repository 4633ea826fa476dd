/*
 * Adds the highlight action and the effect component to the kind registry, each under a text name;
 * the action is registered together with the interaction action interface it serves as.
 */
#include "Gameplay/RivuruvSense/RivuruvSenseKinds.h"

#include "Engine/World/KindFields.h"
#include "Gameplay/RivuruvSense/HighlightRivuruvSenseAction.h"
#include "Gameplay/RivuruvSense/RivuruvSenseFX.h"

namespace Gameplay::RivuruvSense {

void RegisterRivuruvSenseKinds(Engine::World::KindRegistry& registry) {
    registry.Object<Gameplay::RivuruvSense::HighlightRivuruvSenseAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>("HighlightRivuruvSenseAction");
    registry.Component<Gameplay::RivuruvSense::RivuruvSenseFX>("RivuruvSenseFX");
}

}  // namespace Gameplay::RivuruvSense
