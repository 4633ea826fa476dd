#pragma once

namespace Engine {
class GameObject;
}

namespace Core::Transition {

class IProgress;

// Maps the progress of a transition onto one property. Validate checks the element's references against
// the object that owns the group and logs what is missing.
class ITransitionElement {
public:
    virtual ~ITransitionElement() = default;
    virtual void SetProgress(const IProgress& transition) = 0;
    virtual void Validate(const Engine::GameObject* owner) const = 0;
};

}  // namespace Core::Transition
