/*
 * Drives a layered state machine whose parameters and states are found by hash. Play, the end of a
 * clip and OnEnable all lead to Switch, the one place that changes a layer's current state and
 * runs behaviour callbacks. Update moves each layer through Advance, which raises clip events and
 * may itself call Play. Callbacks and event listeners may add states while these run, so the code
 * holds copies, shared pointers or indices across such calls instead of references. Layers and
 * states are only ever appended, which keeps a stored index valid.
 */
#include "Engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Time.h"

namespace Engine {

namespace {

// Keeps empty segments, so "A..B" gives "A", "" and "B", and an empty path gives one empty part.
// AddState relies on this to refuse paths with empty names.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

std::string_view TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "Unknown";
}

// Restores the flag even when a behaviour throws.
struct CallbackScope {
    // Clears to false rather than to an earlier value, which is enough because Switch refuses to
    // start while the flag is set.
    explicit CallbackScope(bool& flag) : _flag(flag) { _flag = true; }
    ~CallbackScope() { _flag = false; }
    bool& _flag;
};

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

// ---- parameters ----

void Animator::AddParameter(std::string name, AnimatorControllerParameterType type) {
    const int hash = StringToHash(name);
    // The check is on the hash alone, as that is all the lookups compare. A different name with
    // the same hash is therefore refused too.
    if (HasParameter(hash)) throw std::invalid_argument("Animator: parameter '" + name + "' exists already");
    _parameters.push_back(Parameter{std::move(name), hash, type});
}

bool Animator::HasParameter(int id) const {
    for (const auto& p : _parameters)
        if (p.hash == id) return true;
    return false;
}

// Ends at the first parameter with this hash, since AddParameter keeps hashes unique.
// triggerAsBool lets a Bool request match a Trigger but not the other way round. Both failures log
// and give null, which callers turn into a skipped write or a zero or false read.
const Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType wanted,
                                                   bool triggerAsBool, const char* operation) const {
    for (const auto& p : _parameters) {
        if (p.hash != id) continue;
        const bool typeMatches =
            p.type == wanted || (triggerAsBool && p.type == AnimatorControllerParameterType::Trigger &&
                                 wanted == AnimatorControllerParameterType::Bool);
        if (typeMatches) return &p;
        Debug::LogWarning(Format("Animator {0}: parameter '{1}' is a {2}, not a {3}", operation, p.name,
                                 TypeName(p.type), TypeName(wanted)));
        return nullptr;
    }
    Debug::LogWarning(Format("Animator {0}: parameter with hash {1} does not exist", operation, id));
    return nullptr;
}

Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType wanted,
                                             bool triggerAsBool, const char* operation) {
    // Casting const away is sound here because this overload runs on a non-const animator.
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(id, wanted, triggerAsBool, operation));
}

void Animator::SetFloat(int id, float value) {
    if (auto* p = FindParameter(id, AnimatorControllerParameterType::Float, false, "SetFloat"))
        p->number = value;
}

float Animator::GetFloat(int id) const {
    const auto* p = FindParameter(id, AnimatorControllerParameterType::Float, false, "GetFloat");
    return p ? p->number : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    if (auto* p = FindParameter(id, AnimatorControllerParameterType::Int, false, "SetInteger"))
        p->number = static_cast<float>(value);
}

int Animator::GetInteger(int id) const {
    const auto* p = FindParameter(id, AnimatorControllerParameterType::Int, false, "GetInteger");
    return p ? static_cast<int>(p->number) : 0;
}

void Animator::SetBool(int id, bool value) {
    // On a trigger, writing false has the same effect as ResetTrigger, and true the same as
    // SetTrigger.
    if (auto* p = FindParameter(id, AnimatorControllerParameterType::Bool, true, "SetBool")) p->flag = value;
}

bool Animator::GetBool(int id) const {
    const auto* p = FindParameter(id, AnimatorControllerParameterType::Bool, true, "GetBool");
    return p && p->flag;
}

void Animator::SetTrigger(int id) {
    if (auto* p = FindParameter(id, AnimatorControllerParameterType::Trigger, false, "SetTrigger"))
        p->flag = true;
}

void Animator::ResetTrigger(int id) {
    if (auto* p = FindParameter(id, AnimatorControllerParameterType::Trigger, false, "ResetTrigger"))
        p->flag = false;
}

// ---- states ----

void Animator::AddState(const std::string& fullPath) {
    const auto parts = SplitPath(fullPath);
    if (parts.size() < 2)
        throw std::invalid_argument("Animator: state path '" + fullPath + "' needs a layer and a name");
    for (const auto& part : parts)
        if (part.empty())
            throw std::invalid_argument("Animator: state path '" + fullPath + "' has an empty name");
    Layer* layer = nullptr;
    for (auto& l : _layers)
        if (l.name == parts.front()) layer = &l;
    if (!layer) {
        // The push may move the layers, so the pointer is taken afterwards. A layer made here has
        // no states, so the duplicate check below cannot throw and leave it behind empty.
        _layers.push_back(Layer{parts.front(), {}, -1});
        layer = &_layers.back();
    }
    for (const auto& s : layer->states)
        if (s.fullPath == fullPath)
            throw std::invalid_argument("Animator: state '" + fullPath + "' exists already");
    State state{fullPath, parts.back(), StringToHash(parts.back()), StringToHash(fullPath), {}, nullptr, {}};
    std::string machine = parts.front();
    // Collects the paths strictly between layer and state: "Base Layer.Combat.Attack" gives "Base
    // Layer.Combat", and "Base Layer.Idle" gives none. The layer's own name is not a machine, so
    // AttachBehaviour refuses it as a path.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        machine += "." + parts[i];
        state.machines.push_back(machine);
    }
    layer->states.push_back(std::move(state));
}

void Animator::AttachBehaviour(const std::string& path, std::shared_ptr<StateMachineBehaviour> behaviour) {
    bool exists = false;
    for (const auto& layer : _layers)
        for (const auto& s : layer.states) {
            if (s.fullPath == path) exists = true;
            for (const auto& m : s.machines)
                if (m == path) exists = true;
        }
    if (!exists) throw std::invalid_argument("Animator: no state or sub-state machine '" + path + "'");
    _behaviours.push_back(Attached{path, std::move(behaviour)});
}

// Gives a fresh list of raw pointers, so a callback that attaches another behaviour can grow
// _behaviours without upsetting the caller's loop. The shared pointers in _behaviours keep the
// objects in place. One attached during the loop is not part of that list.
std::vector<StateMachineBehaviour*> Animator::BehavioursOn(const std::string& path) const {
    std::vector<StateMachineBehaviour*> found;
    for (const auto& a : _behaviours)
        if (a.path == path) found.push_back(a.behaviour.get());
    return found;
}

Animator::Layer& Animator::LayerAt(int layer) {
    return const_cast<Layer&>(std::as_const(*this).LayerAt(layer));
}

const Animator::Layer& Animator::LayerAt(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size())
        throw std::out_of_range("Animator: no layer " + std::to_string(layer));
    return _layers[static_cast<std::size_t>(layer)];
}

void Animator::Play(std::string_view stateNameOrPath, int layer) {
    auto& l = LayerAt(layer);
    // A state's own name never holds a dot and a full path has at least one, so the two
    // comparisons cannot be confused. Own names may repeat under different machines; the earliest
    // added wins.
    for (std::size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == stateNameOrPath || l.states[i].fullPath == stateNameOrPath)
            return Switch(layer, static_cast<int>(i));
    Debug::LogWarning(Format("Animator Play: state '{0}' could not be found", stateNameOrPath));
}

void Animator::Play(int stateHash, int layer) {
    auto& l = LayerAt(layer);
    for (std::size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].shortHash == stateHash || l.states[i].fullHash == stateHash)
            return Switch(layer, static_cast<int>(i));
    Debug::LogWarning(Format("Animator Play: state with hash {0} could not be found", stateHash));
}

void Animator::Switch(int layerIndex, int stateIndex) {
    // Thrown before anything is changed, so a refused call leaves the layer as it was.
    if (_inCallback) throw std::logic_error("Animator: Play from inside a state behaviour callback");
    {
        auto& layer = LayerAt(layerIndex);
        layer.time = 0.0f;
        layer.fresh = true;
        // Counts re-entry of the same state as well, which comparing state indices would miss.
        // Advance uses it to notice that a listener called Play.
        ++layer.entries;
    }
    // Nobody to tell: the switch itself is all there is (and a model switching states every few frames
    // then makes nothing on the heap).
    if (_behaviours.empty()) {
        LayerAt(layerIndex).current = stateIndex;
        return;
    }
    CallbackScope scope(_inCallback);
    // Copies: a callback may add states, which moves the vectors.
    auto& layer = LayerAt(layerIndex);
    // The reference to the layer is used only until both copies are made, because the callbacks
    // below may move the layers as well.
    const State next = layer.states[static_cast<std::size_t>(stateIndex)];
    const bool hadCurrent = layer.current >= 0;
    const State previous = hadCurrent ? layer.states[static_cast<std::size_t>(layer.current)] : State{};

    // Time and length stay 0 in the info handed to callbacks; only GetCurrentAnimatorStateInfo
    // fills them in.
    auto infoOf = [](const State& s) { return AnimatorStateInfo{s.shortHash, s.fullHash, s.fullPath}; };
    auto contains = [](const std::vector<std::string>& machines, const std::string& m) {
        for (const auto& x : machines)
            if (x == m) return true;
        return false;
    };

    if (hadCurrent) {
        const auto info = infoOf(previous);
        for (auto* b : BehavioursOn(previous.fullPath)) b->OnStateExit(*this, info, layerIndex);
        for (auto it = previous.machines.rbegin(); it != previous.machines.rend(); ++it)
            for (auto* b : BehavioursOn(*it)) b->OnStateExit(*this, info, layerIndex);
        // Machines shared by both states are not left. From "Base Layer.Combat.Attack" to "Base
        // Layer.Combat.Block", behaviours on "Base Layer.Combat" hear the state exit and enter but
        // no machine exit or enter. Going to "Base Layer.Idle" does leave the machine.
        for (auto it = previous.machines.rbegin(); it != previous.machines.rend(); ++it)
            if (!contains(next.machines, *it))
                for (auto* b : BehavioursOn(*it)) b->OnStateMachineExit(*this, StringToHash(*it));
    }
    // Looked up anew because exit callbacks may have moved the layers. Until this line the
    // animator still reports the old state as current; the enter callbacks below see the new one.
    LayerAt(layerIndex).current = stateIndex;
    for (const auto& m : next.machines)
        if (!hadCurrent || !contains(previous.machines, m))
            for (auto* b : BehavioursOn(m)) b->OnStateMachineEnter(*this, StringToHash(m));
    const auto info = infoOf(next);
    for (const auto& m : next.machines)
        for (auto* b : BehavioursOn(m)) b->OnStateEnter(*this, info, layerIndex);
    for (auto* b : BehavioursOn(next.fullPath)) b->OnStateEnter(*this, info, layerIndex);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const auto& l = LayerAt(layer);
    if (l.current < 0) return {};
    const auto& s = l.states[static_cast<std::size_t>(l.current)];
    return AnimatorStateInfo{s.shortHash, s.fullHash, s.fullPath, l.time, s.clip ? s.clip->length : 0.0f};
}

int Animator::CurrentStateHash(int layer) const {
    const auto& l = LayerAt(layer);
    return l.current < 0 ? 0 : l.states[static_cast<std::size_t>(l.current)].shortHash;
}

// Takes only a full path, unlike Play. The exit state is not checked here: if it is unknown when
// the clip ends, Play logs a warning and the state holds.
void Animator::SetClip(std::string_view statePath, AnimationClip clip, std::string exitState) {
    // Written as a negation so that NaN is refused too.
    if (!(clip.length > 0.0f))
        throw std::invalid_argument(Format("Animator: the clip of '{0}' needs a positive length", statePath));
    for (const auto& event : clip.events)
        if (event.time < 0.0f || event.time > clip.length)
            throw std::invalid_argument(Format("Animator: event '{0}' lies outside the clip of '{1}'",
                                               event.functionName, statePath));
    // Advance stops at the first event beyond the frame, so the events must be in time order. The
    // stable sort keeps events of equal time in the order given.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (auto& layer : _layers)
        for (auto& s : layer.states)
            if (s.fullPath == statePath) {
                // Replaces the pointer and never edits the old clip, so an Advance that is still
                // going through that clip can finish with it.
                s.clip = std::make_shared<const AnimationClip>(std::move(clip));
                s.exit = std::move(exitState);
                return;
            }
    throw std::invalid_argument(Format("Animator: no state '{0}' for a clip", statePath));
}

void Animator::Update() {
    const float dt = Time::DeltaTime() * _speed;
    // A pause, a zero speed or a negative one leaves the layers untouched; clips do not play
    // backwards.
    if (!(dt > 0.0f)) return;
    // The size is read again on each round because a listener may add layers.
    for (std::size_t i = 0; i < _layers.size(); ++i) Advance(i, dt);
}

void Animator::Advance(std::size_t layerIndex, float dt) {
    if (_layers[layerIndex].current < 0) return;
    // Held by value: a listener may add states, which moves the layer's vectors.
    const auto clip = _layers[layerIndex].states[static_cast<std::size_t>(_layers[layerIndex].current)].clip;
    if (!clip) return;
    const std::uint32_t entries = _layers[layerIndex].entries;
    const auto stillHere = [&] { return _layers[layerIndex].entries == entries; };
    float from = _layers[layerIndex].time;
    float to = from + dt;
    bool fresh = _layers[layerIndex].fresh;
    // Cleared before any listener runs. If a listener calls Play, Switch sets it again for the new
    // state, and the early returns below leave that and the new state's time alone.
    _layers[layerIndex].fresh = false;
    // Raises the events in (from, until], or [from, until] while the events at the clip's start are due;
    // false when a listener left the state.
    const auto raise = [&](float until) {
        for (const auto& event : clip->events) {
            if (event.time > until) break;
            // The lower bound is open so that an event on a frame boundary is raised once. With
            // frames (0.2, 0.5] and (0.5, 0.8], an event at 0.5 belongs to the first. On the first
            // frame after entry, fresh closes the bound so that an event at 0 is heard.
            if (event.time < from || (event.time == from && !fresh)) continue;
            if (_eventListener) _eventListener(event);
            if (!stillHere()) return false;
        }
        return true;
    };
    if (clip->loop) {
        // Plays out the current round first. With length 1.0, time 0.9 and a step of 0.3, this
        // raises (0.9, 1.0] and the wrapped part below raises [0, 0.2].
        if (!raise(std::min(to, clip->length))) return;
        if (to >= clip->length) {
            // Once round per frame at most: a frame longer than the clip does not raise its events twice.
            to = std::fmod(to, clip->length);
            from = 0.0f;
            // Only the local flag is set, to let events at 0 be heard again in the new round. The
            // layer's own flag stays false, so a wrap landing exactly on 0 does not repeat them
            // next frame.
            fresh = true;
            if (!raise(to)) return;
        }
        _layers[layerIndex].time = to;
        return;
    }
    if (!raise(to)) return;
    // Must come before Play, which resets the time to 0 for the state it enters; storing it
    // afterwards would overwrite that.
    _layers[layerIndex].time = std::min(to, clip->length);
    if (to < clip->length) return;
    const auto& state = _layers[layerIndex].states[static_cast<std::size_t>(_layers[layerIndex].current)];
    // True only on the frame that reaches the end. Later frames start with the time already at the
    // length, so a holding state does not try its exit again. Time beyond the end is dropped: with
    // length 1.0 and a reached time of 1.2, the next state still starts at 0.
    if (from < clip->length && !state.exit.empty()) {
        // A copy, because Play takes a view and the callbacks it leads to may move the states.
        const std::string exit = state.exit;
        Play(exit, static_cast<int>(layerIndex));
    }
}

void Animator::OnEnable() {
    // Layers that already have a state keep it and its time when the component is enabled again.
    // The default goes through Switch, so its enter callbacks run, and a layer with states that
    // they add is picked up by this same loop.
    for (std::size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].current < 0 && !_layers[i].states.empty()) Switch(static_cast<int>(i), 0);
}

}  // namespace Engine
