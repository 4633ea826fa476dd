/*
 * Builds the object tree of the location dialog popup in code and stores the created parts in the
 * view's fields. LocationDialoguePopup lays out the actor, text, answer list and continue prompt
 * under the view's root, and passes AnswerCard to the list as the builder of its cards. Child
 * names and animator names are plain strings, so code that looks them up must use the same
 * spelling.
 */
#include "Gameplay/Location/Dialog/UI/DialogLayouts.h"

#include "Core/Transition/TransitionsGroup.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupView.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Location::Dialog {

namespace {

using Engine::Transform;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;

// The card is switched off before its components are added and switched on again once its fields
// are filled, so it is not active while half built.
Engine::GameObject* AnswerCard(Transform* parent) {
    auto* object = Child(parent, "DialogAnswer");
    object->SetActive(false);
    auto* answer = object->AddComponent<DialogAnswerView>();
    answer->selectButton = object->AddComponent<Engine::Button>();
    answer->letterText = ChildWith<Engine::Text>(Under(*answer), "Letter");
    answer->title = LocalizedLabel(Under(*answer), "Title");
    answer->activeState = ChildWith<Core::Transition::TransitionsGroup>(Under(*answer), "ActiveState");
    answer->newState = ChildWith<Core::Transition::TransitionsGroup>(Under(*answer), "NewState");
    // The price text is a child of Paid, the card's single paid state, so the two belong together
    // when the state is switched.
    auto* paid = Child(Under(*answer), "Paid");
    answer->paidStates = {paid};
    answer->bloodPrice = ChildWith<Engine::Text>(Under(paid), "BloodPrice");
    object->SetActive(true);
    return object;
}

}  // namespace

// Expects a view whose fields are still unfilled: each call adds new children and components and
// overwrites the fields.
void DialogLayouts::LocationDialoguePopup(LocationDialogPopupView& view) {
    auto* root = Under(view);
    view._canvasGroup = view.GetGameObject()->AddComponent<Engine::CanvasGroup>();
    // The whole screen is the tap that skips, pages and closes.
    view.closeButtons = {Button(root, "TapArea")};
    view._noActorBackground = Child(root, "NoActorBackground");
    view._dialogActorBackground = Child(root, "ActorBackground");
    view._dialogActorContainer = Under(Child(root, "ActorContainer"));
    // The view keeps both the container and the label inside it, so the whole name block can be
    // handled as one; the avatar below follows the same pattern.
    auto* name = Child(root, "NameContainer");
    view._dialogActorNameContainer = name;
    view._dialogActorName = LocalizedLabel(Under(name), "Name");
    auto* avatar = Child(root, "AvatarContainer");
    view._dialogActorAvatarContainer = avatar;
    view._dialogActorAvatarImage = ChildWith<Engine::Image>(Under(avatar), "Avatar");
    view._popupText = LocalizedLabel(root, "Text");

    auto* answers = List<DialogAnswersCollection>(root, "Answers", &AnswerCard);
    view._answersCollection = answers;
    // The answers get a canvas group of their own besides the popup's, so they can be faded
    // separately from the speech text.
    view._answersCanvasGroup = answers->GetGameObject()->AddComponent<Engine::CanvasGroup>();

    auto* cta = ChildWith<Engine::Animator>(root, "Continue");
    // The triggers are lower case while the states are full paths with the layer name, "Base
    // Layer.Show" for instance.
    cta->AddParameter("show", Engine::AnimatorControllerParameterType::Trigger);
    cta->AddParameter("hide", Engine::AnimatorControllerParameterType::Trigger);
    cta->AddState("Base Layer.Hide");
    cta->AddState("Base Layer.Show");
    view._ctaAnimator = cta;
}

}  // namespace Gameplay::Location::Dialog
