#pragma once

// Registering kinds and their fields: include from the .cpp files that register kinds (it pulls in the
// JSON reader). A field reads numbers, texts, flags, enums (their numbers), vectors, colours, lists, optional
// values, authored objects ({"kind": ..., fields}), references to objects of the same file
// ({"ref": "local id"} or {"ref": "/Root/Child"}; a pointer to a component finds it on the named object) and
// 2D textures (the path of a PNG file under assets/, "textures/dither_bayer4.png").

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/JsonData.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/TypeName.h"
#include "Engine/World/KindRegistry.h"

namespace Engine {
class Texture2D;
}

namespace Engine::World {

// What a field reader reaches of the load in progress.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Runs fixup once every object of the file is made, before any is activated (references go there).
    virtual void Defer(std::function<void()> fixup) = 0;
    // The object a reference value names (call it from a deferred fixup); DataFileError when none.
    virtual GameObject* Resolve(const JsonNode& reference) = 0;
    // An authored object from its description, held as role (named roleName in errors).
    virtual std::shared_ptr<void> Make(const JsonNode& description, std::type_index role,
                                       const std::string& roleName) = 0;
};

template <class V>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class V>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};
template <class V>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {};
template <class V>
struct IsRef : std::false_type {};
template <class E>
struct IsRef<Ref<E>> : std::true_type {};
template <class V>
struct PointeeOf {
    using type = std::remove_pointer_t<V>;
};
template <class E>
struct PointeeOf<Ref<E>> {
    using type = E;
};

// The referenced object as P: the object itself, its transform, its component P, or the first of its
// components implementing the interface P.
template <class P>
P* AsReferenced(GameObject* object, const JsonNode& reference) {
    if constexpr (std::is_same_v<P, GameObject>) {
        return object;
    } else if constexpr (std::is_same_v<P, Transform>) {
        return object->GetTransform();
    } else if constexpr (std::is_base_of_v<Component, P>) {
        auto* component = object->GetComponent<P>();
        if (!component)
            reference.Fail("object '" + object->Name() + "' has no component " + TypeName(typeid(P)));
        return component;
    } else {
        // An interface: the first component of the object that implements it.
        static_assert(std::is_polymorphic_v<P>,
                      "a reference field holds an object, a transform, a component or an interface of one");
        for (auto* component : object->GetComponents<Component>())
            if (auto* found = dynamic_cast<P*>(component)) return found;
        reference.Fail("object '" + object->Name() + "' has no component implementing " +
                       TypeName(typeid(P)));
    }
}

std::vector<float> ReadFloats(const JsonNode& node, std::size_t count);
// The PNG file under the assets folder that the text names, decoded; DataFileError naming the field when it
// cannot be read or is no PNG image.
std::shared_ptr<Texture2D> ReadTexture(const JsonNode& node);

template <class V>
void ReadValue(V& out, const JsonNode& node, LoadContext& context) {
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string> || std::is_same_v<V, float> ||
                  std::is_same_v<V, double>) {
        out = node.As<V>();
    } else if constexpr (std::is_enum_v<V>) {
        out = static_cast<V>(node.As<long long>());
    } else if constexpr (std::is_integral_v<V>) {
        const long long value = node.As<long long>();
        if (value < static_cast<long long>(std::numeric_limits<V>::min()) ||
            (value > 0 && static_cast<unsigned long long>(value) > std::numeric_limits<V>::max()))
            node.Fail("out of range");
        out = static_cast<V>(value);
    } else if constexpr (std::is_same_v<V, Vector2>) {
        const auto v = ReadFloats(node, 2);
        out = {v[0], v[1]};
    } else if constexpr (std::is_same_v<V, Vector3>) {
        const auto v = ReadFloats(node, 3);
        out = {v[0], v[1], v[2]};
    } else if constexpr (std::is_same_v<V, Color>) {
        const auto v = ReadFloats(node, 4);
        out = {v[0], v[1], v[2], v[3]};
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        const auto v = ReadFloats(node, 3);
        out = Quaternion::Euler({v[0], v[1], v[2]});
    } else if constexpr (IsVector<V>::value) {
        // Sized first: deferred references keep the elements' addresses.
        const auto elements = node.Elements();
        out.clear();
        out.resize(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) ReadValue(out[i], elements[i], context);
    } else if constexpr (IsOptional<V>::value) {
        if (node.IsNull()) {
            out.reset();
        } else {
            out.emplace();
            ReadValue(*out, node, context);
        }
    } else if constexpr (std::is_same_v<V, std::shared_ptr<Texture2D>>) {
        if (node.IsNull())
            out.reset();
        else
            out = ReadTexture(node);
    } else if constexpr (IsShared<V>::value) {
        using Role = typename V::element_type;
        if (node.IsNull()) {
            out.reset();
        } else {
            out = std::static_pointer_cast<Role>(context.Make(node, typeid(Role), TypeName(typeid(Role))));
        }
    } else if constexpr (std::is_pointer_v<V> || IsRef<V>::value) {
        using P = typename PointeeOf<V>::type;
        if (node.IsNull()) {
            out = nullptr;
        } else {
            context.Defer([&out, node, &context] { out = AsReferenced<P>(context.Resolve(node), node); });
        }
    } else {
        static_assert(sizeof(V) == 0, "no reader for this field type");
    }
}

// An enum written as one of its names (or its number).
template <class E>
void ReadEnum(E& out, const JsonNode& value, const std::vector<std::pair<std::string, E>>& names) {
    static_assert(std::is_enum_v<E>);
    if (!value.Value().is_string()) {
        out = static_cast<E>(value.As<long long>());
        return;
    }
    const auto text = value.As<std::string>();
    for (const auto& [known, e] : names)
        if (known == text) {
            out = e;
            return;
        }
    value.Fail("unknown value '" + text + "'");
}

// The readers of a plain record's fields, by field name.
template <class R>
using RecordFields = std::map<std::string, std::function<void(R&, const JsonNode&, LoadContext&)>>;

// A data member of a record, read by ReadValue.
template <class R, class V>
std::function<void(R&, const JsonNode&, LoadContext&)> RecordField(V R::*member) {
    return [member](R& record, const JsonNode& value, LoadContext& context) {
        ReadValue(record.*member, value, context);
    };
}

// A list of plain records written in place, so that the references inside them land: each element an object
// whose keys are fields of the record (an unknown one fails).
template <class R>
void ReadRecords(std::vector<R>& out, const JsonNode& value, LoadContext& context,
                 const RecordFields<R>& fields) {
    const auto elements = value.Elements();
    out.clear();
    out.resize(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        for (const auto& [key, field] : elements[i].Members()) {
            const auto it = fields.find(key);
            if (it == fields.end()) field.Fail("unknown field '" + key + "'");
            it->second(out[i], field, context);
        }
}

// Adds the fields of a kind, each read by ReadValue or by a setter of its own.
template <class T>
class KindBuilder {
public:
    explicit KindBuilder(Kind& kind) : _kind(&kind) {}

    // A data member of T (or of a base of T).
    template <class V, class C>
    KindBuilder& Field(const std::string& name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
        _kind->fields[name] = [member](void* target, const JsonNode& value, LoadContext& context) {
            ReadValue(static_cast<T*>(target)->*member, value, context);
        };
        return *this;
    }
    // A property set through a method of T (or of a base of T).
    template <class V, class C>
    KindBuilder& Property(const std::string& name, void (C::*setter)(V)) {
        static_assert(std::is_base_of_v<C, T>, "the setter belongs to another class");
        _kind->fields[name] = [setter](void* target, const JsonNode& value, LoadContext& context) {
            std::decay_t<V> read{};
            ReadValue(read, value, context);
            (static_cast<T*>(target)->*setter)(std::move(read));
        };
        return *this;
    }
    // An enum member written as one of its names (or its number).
    template <class E, class C>
    KindBuilder& Enum(const std::string& name, E C::*member, std::vector<std::pair<std::string, E>> names) {
        static_assert(std::is_enum_v<E> && std::is_base_of_v<C, T>);
        _kind->fields[name] = [member, names = std::move(names)](void* target, const JsonNode& value,
                                                                 LoadContext&) {
            ReadEnum(static_cast<T*>(target)->*member, value, names);
        };
        return *this;
    }
    // A field read by set(T&, value, context).
    template <class F>
    KindBuilder& Setter(const std::string& name, F set) {
        _kind->fields[name] = [set](void* target, const JsonNode& value, LoadContext& context) {
            set(*static_cast<T*>(target), value, context);
        };
        return *this;
    }

private:
    Kind* _kind;
};

// A field holding an interface pointer, written as a reference to an object whose component Concrete
// implements it.
template <class Concrete, class I, class C>
auto ReferenceAs(I* C::*member) {
    static_assert(std::is_base_of_v<I, Concrete>, "the component implements the field's interface");
    return [member](C& holder, const JsonNode& value, LoadContext& context) {
        if (value.IsNull()) {
            holder.*member = nullptr;
            return;
        }
        context.Defer([&holder, member, value, &context] {
            holder.*member = AsReferenced<Concrete>(context.Resolve(value), value);
        });
    };
}

// The make function of an authored kind built with that service (the default construction for the others).
template <class T, class Service>
std::function<std::shared_ptr<T>()> WithService(std::shared_ptr<Service> service) {
    if constexpr (std::is_constructible_v<T, std::shared_ptr<Service>>)
        return [service] { return std::make_shared<T>(service); };
    else
        return {};
}

template <class T>
KindBuilder<T> KindRegistry::Component(std::string name) {
    static_assert(std::is_base_of_v<Engine::Component, T>, "a component kind derives from Engine::Component");
    static_assert(!std::is_abstract_v<T>, "an abstract class is no kind");
    Kind& kind = Add(std::move(name));
    kind.type = &typeid(T);
    kind.add = [](GameObject* object) -> Engine::Component* { return object->AddComponent<T>(); };
    kind.target = [](void* made) -> void* { return static_cast<T*>(static_cast<Engine::Component*>(made)); };
    return KindBuilder<T>(kind);
}

template <class T>
KindBuilder<T> KindRegistry::Component(std::string name, std::function<T*(GameObject*)> add) {
    static_assert(std::is_base_of_v<Engine::Component, T>, "a component kind derives from Engine::Component");
    Kind& kind = Add(std::move(name));
    kind.type = &typeid(T);
    kind.add = [add = std::move(add)](GameObject* object) -> Engine::Component* { return add(object); };
    kind.target = [](void* made) -> void* { return static_cast<T*>(static_cast<Engine::Component*>(made)); };
    return KindBuilder<T>(kind);
}

template <class T, class... Roles>
KindBuilder<T> KindRegistry::Object(std::string name, std::function<std::shared_ptr<T>()> make) {
    static_assert((std::is_base_of_v<Roles, T> && ...), "an authored object is held as a base of its own");
    static_assert(!std::is_abstract_v<T>, "an abstract class is no kind");
    Kind& kind = Add(std::move(name));
    kind.type = &typeid(T);
    if (make) {
        kind.make = [make = std::move(make)]() -> std::shared_ptr<void> { return make(); };
    } else if constexpr (std::is_default_constructible_v<T>) {
        kind.make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    } else {
        throw std::logic_error("the kind " + kind.name + " needs a make function");
    }
    kind.target = [](void* made) { return made; };
    kind.roles[typeid(T)] = [](const std::shared_ptr<void>& made) { return made; };
    (kind.roles.emplace(typeid(Roles),
                        [](const std::shared_ptr<void>& made) -> std::shared_ptr<void> {
                            return std::static_pointer_cast<Roles>(std::static_pointer_cast<T>(made));
                        }),
     ...);
    return KindBuilder<T>(kind);
}

}  // namespace Engine::World
