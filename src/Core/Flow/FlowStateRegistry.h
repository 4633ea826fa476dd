#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/TypeName.h"

namespace Core::Flow {

class FlowState;

// The state classes that flow definitions may name, keyed by their qualified name (namespace + "." +
// class name, as Engine::FullTypeName writes it: "Core.AppFlow.AppInitState"). Each subsystem registers
// the states of its flows before building them from a definition. Any thread.
class FlowStateRegistry {
public:
    using Creator = std::function<std::shared_ptr<FlowState>()>;

    // Registers T (default-constructible) under its full type name; a second registration replaces the first.
    template <class T>
    static void Register() {
        Register(Engine::FullTypeName<T>(), [] { return std::shared_ptr<FlowState>(std::make_shared<T>()); });
    }
    static void Register(std::string qualifiedName, Creator creator);
    static void Unregister(const std::string& qualifiedName);
    static bool Contains(const std::string& qualifiedName);
    // A new state of the class registered under qualifiedName, or nullptr when none is.
    static std::shared_ptr<FlowState> Create(const std::string& qualifiedName);
    static std::vector<std::string> Names();
};

}  // namespace Core::Flow
