#pragma once

#include <memory>
#include <vector>

#include "Engine/Component.h"
#include "Gameplay/Taggable/ITaggable.h"

namespace Core::Gameplay::Actions {
class ActionsSequence;
}
namespace Engine {
class Transform;
}

namespace Gameplay::Taggable {

// The tags of a real actor, on its scene object, with the action sequences that run when a tag is
// switched on or off. A tag switched off keeps its state, so the states only grow.
class Taggable : public Engine::Component, public ITaggable {
public:
    struct TagState {
        TagNames tag = TagNames::None;
        bool active = true;
    };
    enum class TagActionType : std::int32_t { OnAdd = 0, OnRemove = 1 };
    struct TagAction {
        TagNames _tagName = TagNames::None;
        std::shared_ptr<Core::Gameplay::Actions::ActionsSequence> _addActions;
        std::shared_ptr<Core::Gameplay::Actions::ActionsSequence> _removeActions;
        TagNames Tag() const { return _tagName; }
    };

    std::vector<TagNames> CurrentTags() const override;
    bool IsTag(TagNames tag) const override;
    bool AddTag(TagNames tag) override;
    bool RemoveTag(TagNames tag) override;
    void SetViewScale(float scale) override;

    // Authored: the initial states, the actions and the node that SetViewScale scales (may be missing).
    std::vector<TagState> _tagStates;
    std::vector<TagAction> _tagActions;
    Engine::Transform* _viewTransform = nullptr;

protected:
    // The add actions of every initial state, active or not.
    void Awake() override;

private:
    void ExecuteActions(TagNames tag, TagActionType type);
    TagState* FindState(TagNames tag);
    const TagState* FindState(TagNames tag) const;
};

}  // namespace Gameplay::Taggable
