/*
 * Switches dialog portraits on and off: the simple one by activating its object, the skeletal one
 * by playing animations on track 0.
 */
#include "Gameplay/Location/Dialog/ActorVisual/ActorVisualBase.h"

namespace Gameplay::Location::Dialog {

void SimpleActorVisualBase::Show() {
    if (auto* object = actorObject.Get()) object->SetActive(true);
}

void SimpleActorVisualBase::Hide() {
    if (auto* object = actorObject.Get()) object->SetActive(false);
}

void SkeletonActorVisualBase::Show() {
    // A repeated Show must not restart "start" in the middle of "idle".
    if (_isVisible) return;
    _isVisible = true;
    if (auto* graphic = _skeletonGraphic.Get()) {
        auto& state = graphic->AnimationState();
        state.SetAnimation(0, "start", false);
        state.AddAnimation(0, "idle", true, 0.0f);
    }
}

void SkeletonActorVisualBase::Hide() {
    if (!_isVisible) return;
    _isVisible = false;
    // Uses the same track, so "finish" replaces the idle loop.
    if (auto* graphic = _skeletonGraphic.Get()) graphic->AnimationState().SetAnimation(0, "finish", false);
}

}  // namespace Gameplay::Location::Dialog
