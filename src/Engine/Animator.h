#pragma once

// The animation state machine of an object, as game logic drives it: named parameters (float, int, bool,
// trigger) and states grouped in layers and sub-state machines, with behaviours attached to states and
// machines that hear about entering and leaving them. Headless: no pose is sampled, but a state's clip
// plays for its length (scaled game time times Speed), raises its events as its time passes them, and a
// clip that does not loop leaves for its state's exit state when it has played through. Otherwise a state
// changes only through Play (or the default state when the component is enabled).
//
// Names: a state is addressed by its full path, "<layer>.<machine>...<state>" ("Base Layer.Idle",
// "Base Layer.Combat.Attack"); the first segment names its layer (layers are made in order of first use,
// layer 0 first). Parameters and states are also addressed by StringToHash of their names.
// Main-thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Component.h"

namespace Engine {

class Animator;

namespace Detail {
constexpr std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}
}  // namespace Detail

enum class AnimatorControllerParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// An event of a clip: raised when the clip's playback passes `time` (seconds from the clip's start).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int functionHash = 0;  // Animator::StringToHash(functionName)
};

// A state's motion: its length in seconds, whether it loops, and its events in time order.
struct AnimationClip {
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

struct AnimatorStateInfo {
    int shortNameHash = 0;  // StringToHash of the state's own name
    int fullPathHash = 0;   // StringToHash of its full path
    std::string fullPath;
    float time = 0.0f;    // seconds the state has played (within the loop for a looping clip)
    float length = 0.0f;  // of its clip; 0 without one

    // True for the state's own name or its full path.
    bool IsName(std::string_view name) const;
};

// Attached to a state (hears that state) or to a sub-state machine (hears every state inside it, and the
// machine being entered and left). Callbacks run inside Play, on the main thread.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateMachineEnter(Animator& animator, int stateMachinePathHash) {}
    virtual void OnStateMachineExit(Animator& animator, int stateMachinePathHash) {}
};

enum class AnimatorCullingMode : int { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

class Animator : public Component {
public:
    // The hash of a parameter or state name (CRC-32 of the UTF-8 bytes, as a signed 32-bit value); usable
    // in constant expressions, so hash tables need no start-up order.
    static constexpr int StringToHash(std::string_view name) { return static_cast<int>(Detail::Crc32(name)); }

    // ---- parameters ----
    // std::invalid_argument when a parameter of that name exists already.
    void AddParameter(std::string name, AnimatorControllerParameterType type);
    bool HasParameter(int id) const;
    // Setting or reading a parameter that does not exist, or is of another type, logs a warning and does
    // nothing (reads give 0 or false). Bool reads and writes also accept triggers.
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    // A set trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    // Playback speed of the states (1 by default, 0 stops them). Headless: only kept for whoever reads it.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Whether the animation runs while no camera sees the object. Headless: only kept.
    AnimatorCullingMode CullingMode() const { return _cullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { _cullingMode = mode; }

    // ---- states ----
    // Adds a state (and the layer and machines of its path). The first state of a layer is its default.
    // std::invalid_argument for a path without a layer and a state name, or one added before.
    void AddState(const std::string& fullPath);
    // Attaches a behaviour to a state or machine path that exists (std::invalid_argument otherwise).
    template <class T, class... Args>
    T* AddBehaviour(const std::string& path, Args&&... args) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = made.get();
        AttachBehaviour(path, std::move(made));
        return raw;
    }
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // Every attached behaviour of type T, in the order attached; they live as long as the animator.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& a : _behaviours)
            if (auto* typed = dynamic_cast<T*>(a.behaviour.get())) found.push_back(typed);
        return found;
    }

    // Leaves the layer's current state and enters the one named by its own name (first match in the order
    // added) or by its full path: OnStateExit of the old state's behaviours (the state's, then its
    // machines' from the innermost), OnStateMachineExit of each machine left (innermost first),
    // OnStateMachineEnter of each machine entered (outermost first), then OnStateEnter of the new state's
    // behaviours (the machines' from the outermost, then the state's). Playing the current state enters
    // it again. An unknown state logs a warning and changes nothing. std::out_of_range for a layer that
    // does not exist; std::logic_error when called from inside a behaviour callback.
    void Play(std::string_view stateNameOrPath, int layer = 0);
    void Play(int stateHash, int layer = 0);
    // The layer's current state (empty info before the first), std::out_of_range for a missing layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // StringToHash of the own name of the layer's current state (0 before the first); makes nothing on the
    // heap. std::out_of_range for a missing layer.
    int CurrentStateHash(int layer) const;

    // ---- clips ----
    // Gives a state its clip and the state it leaves for when a clip that does not loop has played through
    // (a state's own name or full path, looked up then; empty: it holds). std::invalid_argument for a state
    // that does not exist, a length that is not positive or an event outside the clip.
    void SetClip(std::string_view statePath, AnimationClip clip, std::string exitState = {});
    // Hears every event of the clips, as the frame's time passes it (inside Update). One listener; it may
    // Play another state, which ends the frame's events of the one left.
    void SetEventListener(std::function<void(const AnimationEvent&)> listener) {
        _eventListener = std::move(listener);
    }

protected:
    // Enters the default state of each layer that has none yet.
    void OnEnable() override;
    // Plays the current states' clips on by the frame's time.
    void Update() override;

private:
    struct Parameter {
        std::string name;
        int hash;
        AnimatorControllerParameterType type;
        float number = 0.0f;  // float and int values
        bool flag = false;    // bool and trigger values
    };
    struct State {
        std::string fullPath;
        std::string name;
        int shortHash;
        int fullHash;
        std::vector<std::string> machines;  // paths of the sub-state machines holding it, outermost first
        std::shared_ptr<const AnimationClip> clip;
        std::string exit;
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        int current = -1;
        float time = 0.0f;          // of the current state
        bool fresh = true;          // its events at time 0 are still to come
        std::uint32_t entries = 0;  // states entered so far: tells an event listener's Play
    };
    struct Attached {
        std::string path;
        std::shared_ptr<StateMachineBehaviour> behaviour;
    };

    void AttachBehaviour(const std::string& path, std::shared_ptr<StateMachineBehaviour> behaviour);
    Parameter* FindParameter(int id, AnimatorControllerParameterType wanted, bool triggerAsBool,
                             const char* operation);
    const Parameter* FindParameter(int id, AnimatorControllerParameterType wanted, bool triggerAsBool,
                                   const char* operation) const;
    Layer& LayerAt(int layer);
    const Layer& LayerAt(int layer) const;
    void Switch(int layerIndex, int stateIndex);
    void Advance(std::size_t layerIndex, float dt);
    std::vector<StateMachineBehaviour*> BehavioursOn(const std::string& path) const;

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    std::vector<Attached> _behaviours;
    bool _inCallback = false;
    float _speed = 1.0f;
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::CullUpdateTransforms;
    std::function<void(const AnimationEvent&)> _eventListener;
};

}  // namespace Engine
