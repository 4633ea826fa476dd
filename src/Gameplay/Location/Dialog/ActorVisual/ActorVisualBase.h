#pragma once

// The animated portrait of a speaking actor, made by the dialog popup from the actor's visual asset and
// used only through Show and Hide. Main thread.

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/SkeletonGraphic.h"

namespace Gameplay::Location::Dialog {

class ActorVisualBase : public Engine::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A portrait that is one object switched on and off.
class SimpleActorVisualBase final : public ActorVisualBase {
public:
    // Screen data.
    Engine::Ref<Engine::GameObject> actorObject;

    void Show() override;
    void Hide() override;
};

// A skeletal portrait: "start" once, then "idle" looping while shown; "finish" once when hidden.
class SkeletonActorVisualBase final : public ActorVisualBase {
public:
    // Screen data.
    Engine::Ref<Engine::SkeletonGraphic> _skeletonGraphic;

    void Show() override;
    void Hide() override;
    bool IsVisible() const { return _isVisible; }

private:
    bool _isVisible = false;
};

}  // namespace Gameplay::Location::Dialog
