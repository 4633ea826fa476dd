#include "Gameplay/Taggable/TaggableKinds.h"

#include "Engine/World/KindFields.h"
#include "Gameplay/Taggable/Actions/TagActions.h"
#include "Gameplay/Taggable/Taggable.h"

namespace Gameplay::Taggable {

void RegisterTaggableKinds(Engine::World::KindRegistry& registry) {
    registry.Object<Gameplay::Taggable::Actions::TagAddAction, Core::Gameplay::Actions::IAction>(
        "Gameplay.Taggable.Actions.TagAddAction");
    registry.Object<Gameplay::Taggable::Actions::TagRemoveAction, Core::Gameplay::Actions::IAction>(
        "Gameplay.Taggable.Actions.TagRemoveAction");
    registry.Component<Gameplay::Taggable::Taggable>("Taggable");
}

}  // namespace Gameplay::Taggable
