#pragma once

// The kinds that world files name: every component, and every authored object a component holds (actions,
// conditions, filters, state handlers, providers, visuals), made from its type name and then given its
// fields. Each layer registers its own kinds from a function its composition root calls; kinds that need
// services get them from that root, captured at registration. Main thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {
class Component;
class GameObject;
class JsonNode;
}  // namespace Engine

namespace Engine::World {

class LoadContext;

// Reads one field's value into the object being made (a component or an authored object).
using FieldSetter = std::function<void(void* target, const JsonNode& value, LoadContext& context)>;

struct Kind {
    std::string name;
    // The class it makes.
    const std::type_info* type = nullptr;
    // Components are added to an object; the others are made on their own and held by a field.
    std::function<Component*(GameObject*)> add;
    std::function<std::shared_ptr<void>()> make;
    // For authored objects: the pointer as each interface it may be held as (a field's element type).
    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)>> roles;
    std::map<std::string, FieldSetter> fields;
    // The target pointer of the field setters from what add/make gave.
    std::function<void*(void*)> target;

    bool IsComponent() const { return static_cast<bool>(add); }
};

template <class T>
class KindBuilder;

class KindRegistry {
public:
    // A component kind, added with AddComponent<T>.
    template <class T>
    KindBuilder<T> Component(std::string name);
    // A component kind that add puts on an object (one that takes services at construction).
    template <class T>
    KindBuilder<T> Component(std::string name, std::function<T*(GameObject*)> add);
    // An authored object kind held as any of Roles; make builds it (default construction without one).
    template <class T, class... Roles>
    KindBuilder<T> Object(std::string name, std::function<std::shared_ptr<T>()> make = {});

    // nullptr when no kind has that name.
    const Kind* TryFind(const std::string& name) const;
    // std::out_of_range naming the kind when there is none.
    const Kind& Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    std::size_t Count() const { return _kinds.size(); }

private:
    // std::logic_error when the name is taken: two kinds of one name would make the files ambiguous.
    Kind& Add(std::string name);

    std::map<std::string, std::unique_ptr<Kind>> _kinds;
};

}  // namespace Engine::World
