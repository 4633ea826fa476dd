#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <type_traits>

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRuntimeInitializable.h"
#include "Core/RuntimeInitialization/RuntimeInitialization.h"
#include "Engine/Component.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Runtime.h"
#include "Engine/TypeName.h"

namespace Core::Patterns {

// Base of a component of which exactly one instance lives across scene loads (T is the component itself,
// disposable). Instance() finds the component in the loaded scenes or creates one; ExistingInstance() only
// finds it. A component created later replaces the earlier one, which is destroyed. Once the application
// quits, both yield nullptr. Main thread (they take a per-T lock while they search or create); other
// threads may read an existing instance through either.
template <class T>
class SingletonCrossScene : public Engine::Component, public Interfaces::IRuntimeInitializable {
public:
    // The single instance, found or created on first use; nullptr (with a warning) once quitting.
    static T* Instance() { return Find(true); }

    // The instance when one exists (found in the loaded scenes as Instance() finds it), never a new one;
    // nullptr without one, without a running engine, and (with the same warning) once quitting.
    static T* ExistingInstance() { return Find(false); }

    static bool ApplicationIsQuitting() { return _applicationIsQuitting; }

    // The reset of the values shared by every T: no instance, not quitting.
    static void ResetSharedState() {
        _instance = nullptr;
        _applicationIsQuitting = false;
    }

    void OnRuntimeInitialization() override { ResetSharedState(); }
    void OnEnteredPlayMode() override {}
    void OnExitingPlayMode() override {}

    ~SingletonCrossScene() override {
        RuntimeInitialization::Unregister(this);
        ForgetIfInstance();
    }

protected:
    SingletonCrossScene() = default;

    // Creation hook: registers for the start-up reset and becomes the instance (the older one is destroyed).
    void Awake() override {
        RuntimeInitialization::Register(this);
        if (_instance == this) {
            Engine::Debug::LogWarning("[Singleton] Instance '" + Engine::FullTypeName<T>() +
                                      "' already set.");
            return;
        }
        if (_instance != nullptr) {
            Engine::Debug::LogError(Engine::Format("[Singleton Awake] there is more than 1 singleton! {0}",
                                                   Describe(_instance.load())));
            Engine::Object::Destroy(_instance.load());
        }
        _instance = this;
        if (GetTransform()->Parent() == nullptr) Engine::Object::DontDestroyOnLoad(this);
    }

    // Destruction hook: disposes the component and forgets it if it is the instance.
    void OnDestroy() override {
        static_assert(std::is_base_of_v<IDisposable, T>, "a cross-scene singleton must be disposable");
        static_cast<T*>(this)->Dispose();
        ForgetIfInstance();
    }

    // Quit hook.
    void OnApplicationQuit() override { _applicationIsQuitting = true; }

    // How the singleton's log lines name a component: "<object name> (<full type name>)".
    static std::string Describe(const SingletonCrossScene* component) {
        if (component == nullptr) return {};
        return component->Name() + " (" + Engine::FullTypeName(typeid(*component)) + ")";
    }

private:
    static T* Find(bool createWhenMissing) {
        if (_applicationIsQuitting) {
            Engine::Debug::LogWarning("[Singleton] Instance '" + Engine::FullTypeName<T>() +
                                      "' already destroyed on application quit.");
            return nullptr;
        }
        if (auto* instance = _instance.load()) return static_cast<T*>(instance);
        // Without an engine there are no scenes to search, and nothing could be created in one.
        if (!createWhenMissing && Engine::Runtime::Current() == nullptr) return nullptr;
        std::lock_guard lock(_lock);
        if (_instance == nullptr) {
            const auto found = Engine::Object::FindObjectsOfType<T>();
            _instance = found.empty() ? nullptr : static_cast<SingletonCrossScene*>(found.front());
            if (found.size() > 1) {
                Engine::Debug::LogError(Engine::Format(
                    "[Singleton Instance] there is more than 1 singleton! {0}", Describe(_instance.load())));
            } else if (_instance == nullptr && createWhenMissing) {
                auto* gameObject = Engine::GameObject::Create("(singleton) " + Engine::FullTypeName<T>());
                _instance = static_cast<SingletonCrossScene*>(gameObject->template AddComponent<T>());
                Engine::Object::DontDestroyOnLoad(gameObject);
            }
        }
        return static_cast<T*>(_instance.load());
    }

    void ForgetIfInstance() {
        SingletonCrossScene* self = this;
        _instance.compare_exchange_strong(self, nullptr);
    }

    // Atomic: Instance() is also read from other threads (work handed to the main-thread executor).
    inline static std::atomic<SingletonCrossScene*> _instance = nullptr;
    inline static std::atomic<bool> _applicationIsQuitting = false;
    inline static std::recursive_mutex _lock;
};

}  // namespace Core::Patterns
