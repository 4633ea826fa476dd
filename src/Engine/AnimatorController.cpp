/*
 * Turns a JSON description of an animator into a checked value that can be applied to animators
 * again and again. Parse and Shipped both end in Read, which checks the parameters, then the
 * states with their clips, and last the exits, once the whole set of states is known. A failed
 * check leaves through JsonNode's Fail, so callers do not receive a half-read controller. Apply
 * replays the stored lists into an Animator.
 */
#include "Engine/AnimatorController.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "Engine/AssetData.h"
#include "Engine/JsonData.h"

namespace Engine {

namespace {

// Matching is exact, so "float" is refused. Fail must not return here, because the function has no
// value left to give.
AnimatorControllerParameterType ParameterType(const JsonNode& node) {
    const auto name = node.As<std::string>();
    if (name == "Float") return AnimatorControllerParameterType::Float;
    if (name == "Int") return AnimatorControllerParameterType::Int;
    if (name == "Bool") return AnimatorControllerParameterType::Bool;
    if (name == "Trigger") return AnimatorControllerParameterType::Trigger;
    node.Fail("unknown parameter type '" + name + "'");
}

AnimationClip ReadClip(const JsonNode& node) {
    AnimationClip clip;
    clip.length = node["length"].As<float>();
    // Written as a negation so that NaN is refused too: a comparison with NaN is false, so a "<=
    // 0" test would let it through.
    if (!(clip.length > 0.0f)) node["length"].Fail("a clip's length must be positive");
    clip.loop = node.Get<bool>("loop", false);
    float last = 0.0f;
    if (auto events = node.Optional("events"))
        for (const JsonNode& element : events->Elements()) {
            AnimationEvent event;
            event.time = element["time"].As<float>();
            if (event.time < 0.0f || event.time > clip.length)
                element["time"].Fail("an event must lie within its clip");
            // Equal times pass and keep their file order: 0.2, 0.2, 0.5 is accepted, while 0.5,
            // 0.2 fails at the second event.
            if (event.time < last) element["time"].Fail("events must be in time order");
            last = event.time;
            event.functionName = element["function"].As<std::string>();
            if (event.functionName.empty()) element["function"].Fail("an event needs a function name");
            event.functionHash = Animator::StringToHash(event.functionName);
            clip.events.push_back(std::move(event));
        }
    return clip;
}

// Cuts at the first dot, where NameOf cuts at the last: "Base Layer.Sub.Attack" gives "Base Layer"
// here and "Attack" there. Without a dot both return the whole text.
std::string LayerOf(const std::string& path) {
    return path.substr(0, path.find('.'));
}

// The state's own name: what follows the last dot.
std::string NameOf(const std::string& path) {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace

// The document belongs to this frame and outlives the Read call, which copies what it needs into
// the controller.
AnimatorController AnimatorController::Parse(const std::string& text, const std::string& source) {
    nlohmann::json doc;
    return Read(JsonNode::Parse(text, source, doc));
}

AnimatorController AnimatorController::Read(const JsonNode& root) {
    AnimatorController controller;
    std::map<std::string, bool> parameterNames;
    for (const JsonNode& element : root["parameters"].Elements()) {
        Parameter parameter{element["name"].As<std::string>(), ParameterType(element["type"])};
        if (!parameterNames.emplace(parameter.name, true).second)
            element["name"].Fail("parameter '" + parameter.name + "' named twice");
        controller._parameters.push_back(std::move(parameter));
    }
    // Kept for the exit check below: each element adds exactly one state, so states[i] and
    // _states[i] describe the same entry.
    const auto states = root["states"].Elements();
    std::map<std::string, bool> paths;
    for (const JsonNode& element : states) {
        State state;
        state.path = element["path"].As<std::string>();
        // An empty path has no dot, so the first test catches it before back() is called on an
        // empty string.
        if (state.path.find('.') == std::string::npos || state.path.back() == '.')
            element["path"].Fail("a state's path needs a layer and a name");
        if (!paths.emplace(state.path, true).second)
            element["path"].Fail("state '" + state.path + "' named twice");
        if (auto clip = element.Optional("clip")) state.clip = ReadClip(*clip);
        state.exit = element.Get<std::string>("exit", "");
        controller._states.push_back(std::move(state));
    }
    // An exit is a state of the same layer, by its own name or its full path.
    for (std::size_t i = 0; i < controller._states.size(); ++i) {
        const State& state = controller._states[i];
        if (state.exit.empty()) continue;
        // Runs after all states are stored, so an exit may name a state further down the file.
        // From "Base Layer.Attack", both "Idle" and "Base Layer.Idle" find "Base Layer.Idle".
        bool found = false;
        for (const State& other : controller._states)
            if (LayerOf(other.path) == LayerOf(state.path) &&
                (other.path == state.exit || NameOf(other.path) == state.exit))
                found = true;
        if (!found) states[i]["exit"].Fail("no state '" + state.exit + "' in layer " + LayerOf(state.path));
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Shipped(const std::filesystem::path& relative) {
    // Main thread only, as every animator is.
    static std::map<std::filesystem::path, std::shared_ptr<const AnimatorController>> loaded;
    // Resolved on each call, so the cache key follows the asset root: after a change of root the
    // same relative name is a different entry.
    const auto file = AssetData::PathOf(relative);
    if (auto it = loaded.find(file); it != loaded.end()) return it->second;
    nlohmann::json doc;
    auto controller = std::make_shared<const AnimatorController>(Read(JsonNode::Load(file, doc)));
    // Stored only once Read has succeeded; a file that fails leaves no entry, and the next call
    // reads it again.
    loaded.emplace(file, controller);
    return controller;
}

void AnimatorController::Apply(Animator& animator) const {
    for (const Parameter& parameter : _parameters) animator.AddParameter(parameter.name, parameter.type);
    // States go in before clips, so an exit that names a later state is already present when
    // SetClip receives it.
    for (const State& state : _states) animator.AddState(state.path);
    for (const State& state : _states)
        if (state.clip) animator.SetClip(state.path, *state.clip, state.exit);
}

}  // namespace Engine
