/*
 * Makes the tag component and its two actions known to the world loader under fixed names. For the
 * component it installs setters that turn JSON arrays into the states and action entries that
 * Taggable later works on. Both setters clear their list first, so loaded data replaces what was
 * there instead of adding to it.
 */
#include "Gameplay/Taggable/TaggableKinds.h"

#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Engine/World/KindFields.h"
#include "Gameplay/Taggable/Actions/TagActions.h"
#include "Gameplay/Taggable/Taggable.h"

namespace Gameplay::Taggable {

void RegisterTaggableKinds(Engine::World::KindRegistry& registry) {
    // Registered under the IAction interface, which is how a sequence's action list can hold it.
    // The string is the name that loaded data uses, so it has to stay the same when the class is
    // renamed or moved.
    registry.Object<Gameplay::Taggable::Actions::TagAddAction, Core::Gameplay::Actions::IAction>(
        "Gameplay.Taggable.Actions.TagAddAction");
    registry.Object<Gameplay::Taggable::Actions::TagRemoveAction, Core::Gameplay::Actions::IAction>(
        "Gameplay.Taggable.Actions.TagRemoveAction");
    // Tags by their number; each tag action: {"_tagName", "_addActions": [...], "_removeActions": [...]}.
    registry.Component<Gameplay::Taggable::Taggable>("Taggable")
        .Setter("_tagStates",
                [](Taggable& taggable, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
                    taggable._tagStates.clear();
                    for (const auto& element : value.Elements()) {
                        Taggable::TagState state;
                        Engine::World::ReadValue(state.tag, element["tag"], context);
                        // Without "active" the state keeps its default of true: {"tag": 4} loads a
                        // tag that is on, {"tag": 4, "active": false} one that is known but off.
                        if (element.Has("active")) state.active = element["active"].As<bool>();
                        taggable._tagStates.push_back(state);
                    }
                })
        .Setter("_tagActions",
                [](Taggable& taggable, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
                    taggable._tagActions.clear();
                    // Sized first: deferred references keep the sequences' addresses.
                    const auto elements = value.Elements();
                    // The vector must not grow or shrink after this point, as the loop fills the
                    // entries in place by reference.
                    taggable._tagActions.resize(elements.size());
                    for (std::size_t i = 0; i < elements.size(); ++i) {
                        auto& action = taggable._tagActions[i];
                        Engine::World::ReadValue(action._tagName, elements[i]["_tagName"], context);
                        // Both sequences are created even when the element has no list for them,
                        // so a loaded entry holds two non-null, possibly empty sequences. Each
                        // entry gets its own pair; nothing is shared between tags.
                        action._addActions = std::make_shared<Core::Gameplay::Actions::ActionsSequence>();
                        action._removeActions = std::make_shared<Core::Gameplay::Actions::ActionsSequence>();
                        if (elements[i].Has("_addActions"))
                            Engine::World::ReadValue(action._addActions->_actions, elements[i]["_addActions"],
                                                     context);
                        if (elements[i].Has("_removeActions"))
                            Engine::World::ReadValue(action._removeActions->_actions,
                                                     elements[i]["_removeActions"], context);
                    }
                });
}

}  // namespace Gameplay::Taggable
