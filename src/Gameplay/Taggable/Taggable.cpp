/*
 * Keeps the tags of actors in two ways: a plain list for hidden ones, and a list of on/off states
 * with action sequences for those on the scene. In the scene version AddTag and RemoveTag find the
 * state, flip it, and then hand over to ExecuteActions, which starts the sequences configured for
 * that tag. Actions run after the state change and may call back into the same taggable, so the
 * code works on copies while they run.
 */
#include "Gameplay/Taggable/Taggable.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace Gameplay::Taggable {

bool VirtualTaggable::IsTag(TagNames tag) const {
    return std::find(_currentTags.begin(), _currentTags.end(), tag) != _currentTags.end();
}

bool VirtualTaggable::AddTag(TagNames tag) {
    if (IsTag(tag)) return false;
    _currentTags.push_back(tag);
    return true;
}

bool VirtualTaggable::RemoveTag(TagNames tag) {
    const auto found = std::find(_currentTags.begin(), _currentTags.end(), tag);
    if (found == _currentTags.end()) return false;
    // The entry really goes away here, so a tag that is added again moves to the end of the order.
    _currentTags.erase(found);
    return true;
}

void Taggable::Awake() {
    // Copied because an add action may switch on further tags; that can grow _tagStates and
    // invalidate iterators into it during the loop.
    const std::vector<TagState> initial = _tagStates;
    for (const auto& state : initial) ExecuteActions(state.tag, TagActionType::OnAdd);
}

std::vector<TagNames> Taggable::CurrentTags() const {
    std::vector<TagNames> tags;
    for (const auto& state : _tagStates)
        if (state.active) tags.push_back(state.tag);
    return tags;
}

Taggable::TagState* Taggable::FindState(TagNames tag) {
    const auto found =
        std::find_if(_tagStates.begin(), _tagStates.end(), [tag](const TagState& s) { return s.tag == tag; });
    return found == _tagStates.end() ? nullptr : &*found;
}

const Taggable::TagState* Taggable::FindState(TagNames tag) const {
    // The cast lets both overloads share one search; the other overload writes nothing, and the
    // result becomes const again on return.
    return const_cast<Taggable*>(this)->FindState(tag);
}

bool Taggable::IsTag(TagNames tag) const {
    const TagState* state = FindState(tag);
    return state && state->active;
}

bool Taggable::AddTag(TagNames tag) {
    if (tag == TagNames::None) {
        Engine::Debug::LogError(Engine::Format("AddTag {0} {1}", ToString(tag), GetGameObject()->Name()));
        return false;
    }
    if (TagState* state = FindState(tag)) {
        if (state->active) return false;
        // Flipped before the actions run, so an action that asks for this tag sees it on, and one
        // that adds it again gets false instead of starting the actions endlessly. The state
        // pointer must not be used after ExecuteActions, since an added tag may reallocate the
        // vector.
        state->active = true;
    } else {
        _tagStates.push_back(TagState{tag, true});
    }
    ExecuteActions(tag, TagActionType::OnAdd);
    return true;
}

bool Taggable::RemoveTag(TagNames tag) {
    if (tag == TagNames::None) {
        Engine::Debug::LogError(Engine::Format("RemoveTag {0} {1}", ToString(tag), GetGameObject()->Name()));
        return false;
    }
    TagState* state = FindState(tag);
    if (!state || !state->active) return false;
    state->active = false;
    ExecuteActions(tag, TagActionType::OnRemove);
    return true;
}

void Taggable::SetViewScale(float scale) {
    if (_viewTransform) _viewTransform->SetLocalScale(Engine::Vector3{scale, scale, scale});
}

void Taggable::ExecuteActions(TagNames tag, TagActionType type) {
    // A snapshot: an action may configure more.
    const std::vector<TagAction> actions = _tagActions;
    // The try surrounds the whole loop: an exception while starting one sequence skips the
    // remaining entries for this tag. It is logged and not passed on, so AddTag and RemoveTag
    // still return true and the state stays changed.
    try {
        for (const auto& action : actions) {
            // Several entries may name the same tag; their sequences are started in list order.
            if (action._tagName != tag) continue;
            std::shared_ptr<Core::Gameplay::Actions::ActionsSequence> sequence;
            switch (type) {
                case TagActionType::OnAdd:
                    sequence = action._addActions;
                    break;
                case TagActionType::OnRemove:
                    sequence = action._removeActions;
                    break;
                default:
                    throw std::invalid_argument(
                        Engine::Format("Unknown TagActionType {0}", static_cast<std::int32_t>(type)));
            }
            // Started but not awaited, so the tag call can return before a sequence has finished.
            // The token is the component's own destroy token.
            if (sequence) sequence->Execute(GetGameObject(), nullptr, DestroyCancellationToken()).Forget();
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Taggable ExecuteActions catch exception " + std::string(e.what()) + "\n" +
                                Engine::StackTrace());
    }
}

}  // namespace Gameplay::Taggable
