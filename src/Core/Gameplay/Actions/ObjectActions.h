#pragma once

// The everyday generic actions on scene objects and components. Each completes at once. An unset target
// makes Execute fail with Engine::MissingReferenceException (a sequence logs it and runs on), except
// DestroyGameObjectAction, which does nothing without a target. Validation checks references against the
// object the action is validated on: required, inside its hierarchy, and may be that object itself unless
// said otherwise.

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Actions/ActionBase.h"
#include "Core/Gameplay/Conditions/ICondition.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/PersistentEvent.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Gameplay::Actions {

// Activates the object when the condition's answer equals m_conditionState, deactivates it otherwise.
class ConditionalObjectStatesAction final : public ActionBase {
public:
    Engine::Ref<Engine::GameObject> m_gameObject;
    std::shared_ptr<Conditions::ICondition> m_condition;
    bool m_conditionState = true;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Destroys the object through the assets manager (which releases what it instantiated); nothing when unset.
class DestroyGameObjectAction final : public ActionBase {
public:
    Engine::Ref<Engine::GameObject> m_gameObject;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    // May not be the validated object itself.
    void OnValidate(Engine::GameObject* validatedBy) override;
};

class DisableBehaviourAction final : public ActionBase {
public:
    Engine::Ref<Engine::Component> m_behaviour;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

class EnableBehaviourAction final : public ActionBase {
public:
    Engine::Ref<Engine::Component> m_behaviour;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

class DisableGameObjectAction final : public ActionBase {
public:
    Engine::Ref<Engine::GameObject> m_gameObject;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

class EnableGameObjectAction final : public ActionBase {
public:
    Engine::Ref<Engine::GameObject> m_gameObject;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Shows or hides (smoothly, without a callback) every show/hide transition on _transform's object and on the
// active objects below it; the transitions play on after the action.
class ExecuteChildrenTransitionAction final : public ActionBase {
public:
    Engine::Ref<Engine::Component> _transform;
    bool _visible = false;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Activates or deactivates each listed object, in order.
class GameObjectsSetActiveAction final : public ActionBase {
public:
    class GameObjectState {
    public:
        GameObjectState() = default;
        GameObjectState(Engine::GameObject* gameObject, bool active)
            : GameObject(gameObject), Active(active) {}

        Engine::Ref<Engine::GameObject> GameObject;
        bool Active = false;

        void Execute() const { (*GameObject).SetActive(Active); }
        void SetValidationContext(GameObjectsSetActiveAction* parent) { _parent = parent; }
        // The owning action's check (required, inside, may be the validated object); fails with
        // "Validation context is not set" before the action has validated.
        bool ValidateGameObject(const Engine::Object* object, std::string& errorMessage) const;

    private:
        GameObjectsSetActiveAction* _parent = nullptr;
    };

    std::vector<GameObjectState> _objects;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Logs "LogAction: " and the message at information level.
class LogAction final : public ActionBase {
public:
    std::string m_message;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Sets the render layer of the object, and with m_recursively of all its descendants.
class SetLayerAction final : public ActionBase {
public:
    static constexpr int DefaultLayer = 0;

    Engine::Ref<Engine::GameObject> m_gameObject;
    int m_layer = DefaultLayer;
    bool m_recursively = true;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Sets the position relative to the parent (m_local) or in the world.
class SetTransformPositionAction final : public ActionBase {
public:
    Engine::Ref<Engine::Transform> m_transform;
    bool m_local = true;
    Engine::Vector3 m_position;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Shows the full-screen fade "BlackoutPopupView" to full opacity over m_duration milliseconds through the
// app's screen manager (std::logic_error without one); completes at once, before the fade has played.
class ShowBlackoutAction final : public ActionBase {
public:
    int m_duration = 1000;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Invokes the editor-configured event, every listener in order.
class EditorEventAction final : public ActionBase {
public:
    Engine::PersistentEvent<> m_event;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

}  // namespace Core::Gameplay::Actions
