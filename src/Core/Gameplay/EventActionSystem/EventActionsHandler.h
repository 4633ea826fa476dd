#pragma once

// The component on a character model that owns its named reactions: four lists (action sequences,
// visual effects, sounds, animation parameters), each searched by the name hash in list order (the first
// entry of a name wins). Every request raises OnFireEvent before the lookup. A single-instance entry
// cancels its running runs of the same hash and category before it starts again. Entries run on the
// handler's own object with a token that also ends when the handler is destroyed. A sequence named
// "Start" runs by itself in the component's first frame. Main thread.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"
#include "Core/Gameplay/Actions/Effects/VFXSpawnAction.h"
#include "Core/Gameplay/Actions/IAction.h"
#include "Core/Gameplay/Actions/PlayAnimationAction.h"
#include "Core/Gameplay/EventActionSystem/MonoEventHandler.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Tasks/Cancellation.h"
#include "Utils/Animations/StateEventsTrigger.h"

namespace Core::Gameplay::EventActionSystem {

class EventActionsHandler : public MonoEventHandler {
public:
    enum class EventCategory : int { Base = 0, VFX = 1, SFX = 2, Animation = 3 };

    // An authored action sequence under an event name.
    class NamedActionsSequence {
    public:
        explicit NamedActionsSequence(
            std::string name = {}, bool single = false,
            std::shared_ptr<Actions::ActionsSequence> sequence = std::make_shared<Actions::ActionsSequence>())
            : _id(std::move(name)), _single(single), _sequence(std::move(sequence)) {
            UpdateId();
        }
        int id() const { return _hash; }
        const std::string& name() const { return _id; }
        bool single() const { return _single; }
        std::shared_ptr<Actions::IAction> action() const { return _sequence; }
        // The name hash, kept on load and before save.
        void UpdateId() { _hash = Engine::Animator::StringToHash(_id); }

        Tasks::Task<void> Execute(Engine::GameObject* target, std::function<void(bool)> onComplete,
                                  Tasks::CancellationToken token) {
            return _sequence->Execute(target, std::move(onComplete), std::move(token));
        }
        void Validate(Engine::GameObject* validatedBy) { _sequence->Validate(validatedBy); }

    private:
        std::string _id;
        bool _single;
        std::shared_ptr<Actions::ActionsSequence> _sequence;
        int _hash = 0;
    };

    // An authored single action under an event name.
    template <class T>
    class NamedAction {
    public:
        explicit NamedAction(std::string name = {}, bool single = false,
                             std::shared_ptr<T> action = std::make_shared<T>())
            : _id(std::move(name)), _single(single), _action(std::move(action)) {
            UpdateId();
        }
        int id() const { return _hash; }
        const std::string& name() const { return _id; }
        bool single() const { return _single; }
        std::shared_ptr<T> action() const { return _action; }
        void UpdateId() { _hash = Engine::Animator::StringToHash(_id); }

        // Completes with true for a run the token let through, false for a cancelled one.
        Tasks::Task<void> Execute(Engine::GameObject* target, std::function<void(bool)> onComplete,
                                  Tasks::CancellationToken token) {
            auto action = _action;
            co_await action->Execute(target, token);
            const bool cancelled = token.IsCancellationRequested();
            if (cancelled) Engine::Debug::LogError("NamedAction IsCancellationRequested");
            if (onComplete) onComplete(!cancelled);
        }
        void Validate(Engine::GameObject* validatedBy) { _action->Validate(validatedBy); }

    private:
        std::string _id;
        bool _single;
        std::shared_ptr<T> _action;
        int _hash = 0;
    };

    struct ActiveAction {
        int id = 0;
        EventCategory category = EventCategory::Base;
        // Held in the entry: a run costs one allocation less.
        Tasks::CancellationTokenSource tokenSource;
    };

    // (category, event hash) of every request.
    Engine::Event<EventCategory, int> OnFireEvent;
    Engine::Event<int> OnAnimationStateEnterEvent;
    Engine::Event<int> OnAnimationStateExitEvent;

    // Authored; missing (nullptr) records are passed over.
    std::vector<std::shared_ptr<NamedActionsSequence>> _actions;
    std::vector<std::shared_ptr<NamedAction<Actions::Effects::VFXSpawnAction>>> _vfxs;
    std::vector<std::shared_ptr<NamedAction<Actions::Effects::SFXFireAction>>> _sfxs;
    std::vector<std::shared_ptr<NamedAction<Actions::PlayAnimationAction>>> _animations;
    bool _logEvents = false;
    Engine::Ref<Engine::Animator> _animator;

    Tasks::Task<bool> FireEventById(int eventHash) override;
    Tasks::Task<bool> VFXById(int eventHash) override;
    Tasks::Task<bool> SFXById(int eventHash) override;
    Tasks::Task<bool> PlayAnimationById(int eventHash) override;
    void OnAnimationStateEnter(int stateHash) override { OnAnimationStateEnterEvent.Invoke(stateHash); }
    void OnAnimationStateExit(int stateHash) override { OnAnimationStateExitEvent.Invoke(stateHash); }

    // std::out_of_range "EventCategory {0} is not supported." for a category outside the four.
    Tasks::Task<bool> ExecuteActionInternal(int hash, EventCategory category, bool logNotFound);
    // Runs one entry; its ActiveAction is listed while it runs and removed when it ends, however it ends.
    Tasks::Task<void> ExecuteActionInternal(int hash, EventCategory category, bool single,
                                            std::shared_ptr<Actions::IAction> action);
    void RequestToCancelAction(int hash, EventCategory category);

    const std::vector<std::shared_ptr<ActiveAction>>& ActiveActions() const { return _activeActions; }

    // Editor validation: fills in a missing animator from the object or below it, then validates every record
    // against the handler's object.
    void Validate();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<ActiveAction>> _activeActions;
    std::vector<Utils::Animations::StateEventsTrigger*> _eventTriggers;
    std::vector<Engine::Subscription> _triggerSubscriptions;
};

}  // namespace Core::Gameplay::EventActionSystem
