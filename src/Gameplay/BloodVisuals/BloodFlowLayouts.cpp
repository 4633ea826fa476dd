/*
 * Builds the object tree of one blood-flow effect and wires it to its BloodFlowAnimationView,
 * which is returned for the caller to play.
 */
#include "Gameplay/BloodVisuals/BloodFlowLayouts.h"

#include <memory>

#include "Core/Transition/Elements/TransitionElements.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Core/UI/3D/UIElement3D.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Gameplay/BloodVisuals/BloodFlowAnimationView.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::BloodVisuals {

using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

BloodFlowAnimationView* BloodFlowLayouts::BloodFlow(Engine::Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    // Inactive from the start; PlayAnimation activates the object, and the end of the hide
    // transition deactivates it again.
    object->SetActive(false);
    auto* view = object->AddComponent<BloodFlowAnimationView>();
    auto* transition = object->AddComponent<Core::Transition::TransitionsGroup>();
    auto alpha = std::make_shared<Core::Transition::CanvasAlphaTransition>();
    alpha->canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    transition->transitions = {alpha};
    view->transitionsGroup = transition;
    // The order here is the order of play: Vfx0 is shown by the first play, Vfx1 by the second.
    // Both start inactive, and PlayAnimation switches on one at a time.
    for (const char* vfx : {"Vfx0", "Vfx1"}) {
        auto* effect = Child(Under(object), vfx);
        effect->SetActive(false);
        view->vfxes.emplace_back(effect);
    }
    auto* flow = Child(Under(object), "Flow");
    auto* element = flow->AddComponent<Core::UI::UIElement3D>();
    element->rectTransform = RectOf(flow);
    element->elementTransform = Under(Child(Under(flow), "Drop"));
    // The view and the 3D element share this rectangle: the view moves its anchors and then calls
    // the element's UpdateTransformSize, so both must point to the same object.
    view->transformToControl = RectOf(flow);
    view->uiElement = element;
    return view;
}

}  // namespace Gameplay::BloodVisuals
