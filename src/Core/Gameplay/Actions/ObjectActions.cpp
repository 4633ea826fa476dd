/*
 * Each Execute resolves its target, makes its engine or app calls and finishes without suspending,
 * while OnValidate checks the authored fields through the helpers of ActionBase. Most targets go
 * through Require, so a missing one stops the action before it changes anything.
 * GameObjectsSetActiveAction works on a list instead, and its entries need the action itself as
 * validation context, which OnValidate hands out before checking them.
 */
#include "Core/Gameplay/Actions/ObjectActions.h"

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Transition/MonoTransition.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/UI/BlackoutPopupView.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/Extensions/TransformExtensions.h"

namespace Core::Gameplay::Actions {

namespace {

// Lets the actions use a target without a null check of their own: the dereference throws before
// the caller's next step can run.
template <class T>
T& Require(const Engine::Ref<T>& reference) {
    return *reference;  // MissingReferenceException when unset or destroyed
}

}  // namespace

Tasks::Task<void> ConditionalObjectStatesAction::Execute(Engine::GameObject* data, Tasks::CancellationToken) {
    Engine::GameObject& target = Require(m_gameObject);
    // Dereferencing an empty shared_ptr is undefined behaviour, not an exception, so the condition
    // needs an explicit check. It raises the same exception type as a missing target.
    if (!m_condition)
        throw Engine::MissingReferenceException("ConditionalObjectStatesAction: m_condition is not set");
    // Comparing the two booleans covers both senses: with m_conditionState false, an answer of
    // false activates the object and an answer of true deactivates it.
    target.SetActive(m_condition->Check(data) == m_conditionState);
    co_return;
}

void ConditionalObjectStatesAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(m_gameObject);
    ValidateReferenceForConsole(m_condition);
}

Tasks::Task<void> DestroyGameObjectAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    // Get() is tested for null here, where Require would throw; the assets manager is not even
    // asked for when there is no target.
    if (Engine::GameObject* target = m_gameObject.Get())
        Core::App::RequireAssetsManager()->DestroyObject(target);
    co_return;
}

void DestroyGameObjectAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(m_gameObject, false, false);
}

Tasks::Task<void> DisableBehaviourAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Require(m_behaviour).SetEnabled(false);
    co_return;
}

void DisableBehaviourAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(m_behaviour);
}

Tasks::Task<void> EnableBehaviourAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Require(m_behaviour).SetEnabled(true);
    co_return;
}

void EnableBehaviourAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(m_behaviour);
}

Tasks::Task<void> DisableGameObjectAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Require(m_gameObject).SetActive(false);
    co_return;
}

void DisableGameObjectAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(m_gameObject);
}

Tasks::Task<void> EnableGameObjectAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Require(m_gameObject).SetActive(true);
    co_return;
}

void EnableGameObjectAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(m_gameObject);
}

Tasks::Task<void> ExecuteChildrenTransitionAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Engine::GameObject* root = Require(_transform).GetGameObject();
    // This list stands when the root is inactive in the hierarchy: then just the root's own
    // transitions are switched and those below it are left alone.
    std::vector<Core::Transition::MonoTransition*> transitions =
        root->GetComponents<Core::Transition::MonoTransition>();
    if (root->ActiveInHierarchy()) {
        // The root's own transitions come first in the search; the rest are those of its active descendants.
        transitions = root->GetComponentsInChildren<Core::Transition::MonoTransition>();
    }
    // An empty list is no error; the action then completes without effect.
    for (auto* transition : transitions) transition->SetVisible(_visible, true, nullptr);
    co_return;
}

void ExecuteChildrenTransitionAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(_transform);
}

// Passes the check on to the owning action, which holds the validation rules. _parent is a plain,
// non-owning pointer, and copying or moving the action does not update it, so it has to be set
// again before each check.
bool GameObjectsSetActiveAction::GameObjectState::ValidateGameObject(const Engine::Object* object,
                                                                     std::string& errorMessage) const {
    if (!_parent) {
        errorMessage = "Validation context is not set";
        return false;
    }
    return _parent->ValidateSceneObject(object, errorMessage);
}

Tasks::Task<void> GameObjectsSetActiveAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    // Loops over a copy, so a change to _objects made while an entry is being switched cannot
    // invalidate the iteration. An entry without an object throws, which leaves the entries after
    // it untouched.
    for (const auto& entry : std::vector<GameObjectState>(_objects)) entry.Execute();
    co_return;
}

void GameObjectsSetActiveAction::OnValidate(Engine::GameObject*) {
    // A failed array check ends validation here, before any entry gets a context or a result of
    // its own.
    if (!ValidateArrayForConsole(&_objects)) return;
    for (auto& entry : _objects) {
        // The context must be set before the check, because ValidateGameObject fails on a null
        // _parent. Each entry logs its own result, so one bad entry does not hide the next.
        entry.SetValidationContext(this);
        std::string error;
        const bool valid = entry.ValidateGameObject(entry.GameObject.Get(), error);
        LogValidationResult(valid, error);
    }
}

Tasks::Task<void> LogAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Engine::Debug::Log("LogAction: " + m_message);
    co_return;
}

void LogAction::OnValidate(Engine::GameObject*) {
    ValidateStringForConsole(m_message);
}

Tasks::Task<void> SetLayerAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Engine::GameObject& target = Require(m_gameObject);
    if (m_recursively) {
        // The hierarchy hangs on transforms, not on scene objects, so the helper starts from the
        // target's transform.
        Utils::Extensions::TransformExtensions::SetLayerRecursively(target.GetTransform(), m_layer);
    } else {
        target.SetLayer(m_layer);
    }
    co_return;
}

void SetLayerAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(m_gameObject, true);
}

Tasks::Task<void> SetTransformPositionAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    Engine::Transform& target = Require(m_transform);
    // For a parent at (5, 0, 0) without rotation or scale, an m_position of (0, 1, 0) puts the
    // object at world (5, 1, 0) when local, and at world (0, 1, 0) otherwise.
    if (m_local) {
        target.SetLocalPosition(m_position);
    } else {
        target.SetPosition(m_position);
    }
    co_return;
}

void SetTransformPositionAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(m_transform, true);
}

Tasks::Task<void> EditorEventAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    m_event.Invoke();
    co_return;
}

void EditorEventAction::OnValidate(Engine::GameObject*) {
    ValidateEditorEventForConsole(m_event, true);
}

Tasks::Task<void> ShowBlackoutAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    using ::Gameplay::GameplayFlow::UI::BlackoutPopupView;
    using ::Gameplay::GameplayFlow::UI::BlackoutPopupViewModel;
    // A new view model is made for each run, so repeated blackouts share no state through it. The
    // result of ViewShow is not awaited, which is why the action ends before the fade does.
    Core::App::RequireUIManager()->ViewShow<BlackoutPopupView, BlackoutPopupViewModel>(
        BlackoutPopupViewModel::ViewId, std::make_shared<BlackoutPopupViewModel>(m_duration, 1.0f));
    co_return;
}

void ShowBlackoutAction::OnValidate(Engine::GameObject*) {
    ValidateIntForConsole(m_duration);
}

}  // namespace Core::Gameplay::Actions
