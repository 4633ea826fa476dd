#pragma once

// An animator's controller as a data file holds it: its parameters, and its states with their clips and
// exit states. The file, as JSON:
//   "parameters": [{"name": "Action", "type": "Int"}, ...]   types: "Float", "Int", "Bool", "Trigger"
//   "states": [{"path": "Base Layer.Attack", "exit": "Idle",
//               "clip": {"length": 0.5, "loop": false, "events": [{"time": 0.2, "function": "Hit"}]}}, ...]
// The first state of a layer is its default. Main thread.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animator.h"

namespace Engine {

class JsonNode;

class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    };
    struct State {
        std::string path;
        std::optional<AnimationClip> clip;
        std::string exit;  // empty: none
    };

    // DataFileError naming the source and the field: a missing or mistyped field, an unknown parameter
    // type, a state named twice, a clip whose length is not positive or an event outside its clip, an
    // exit that names no state of its layer.
    static AnimatorController Parse(const std::string& text, const std::string& source);
    // The file under the assets folder, read at its first use and then shared: shipped assets do not change
    // while the program runs. DataFileError as Parse, or naming the file when it cannot be read.
    static std::shared_ptr<const AnimatorController> Shipped(const std::filesystem::path& relative);

    // Adds the parameters and the states, with their clips and exits, to an animator that holds none of
    // them yet (std::invalid_argument otherwise).
    void Apply(Animator& animator) const;

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }

private:
    static AnimatorController Read(const JsonNode& root);

    std::vector<Parameter> _parameters;
    std::vector<State> _states;
};

}  // namespace Engine
