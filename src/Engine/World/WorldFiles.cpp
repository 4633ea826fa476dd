/*
 * Turns JSON scene and prefab documents into live game objects. LoadScene and InstantiatePrefab
 * each create a Loader for one load and give it a reader over the document cache that the
 * WorldFiles instance keeps between loads. Build works in three passes: it makes the objects with
 * their components and children, runs the deferred references, then activates the roots.
 * References wait because they may name an object further down the file. A placed prefab is merged
 * with its placement into a private copy and gets a Scope of its own, so several placements can
 * use the same ids.
 */
#include "Engine/World/WorldFiles.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Engine/Object.h"
#include "Engine/Png.h"
#include "Engine/SceneManager.h"
#include "Engine/World/KindFields.h"

namespace Engine::World {

std::vector<float> ReadFloats(const JsonNode& node, std::size_t count) {
    const auto elements = node.Elements();
    // The count must match exactly: a position written as [1, 2] fails with "expected 3 numbers",
    // which lets callers index the result without checking.
    if (elements.size() != count) node.Fail("expected " + std::to_string(count) + " numbers");
    std::vector<float> values;
    values.reserve(count);
    for (const JsonNode& element : elements) values.push_back(element.As<float>());
    return values;
}

std::shared_ptr<Texture2D> ReadTexture(const JsonNode& node) {
    const std::filesystem::path file = AssetData::PathOf(node.As<std::string>());
    // Binary mode keeps the bytes as stored; newline translation on some platforms would corrupt
    // the image data.
    std::ifstream in(file, std::ios::binary);
    if (!in) node.Fail("cannot read the texture " + file.string());
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    try {
        return DecodePng(bytes);
    } catch (const PngDecodeException& error) {
        // Rethrown through the node so that the error names the field holding the path, which the
        // decoder knows nothing about.
        node.Fail("the texture " + file.string() + " is no PNG image: " + error.what());
    }
    return nullptr;
}

struct WorldFiles::Documents {
    // Keyed by the full path. An entry stays for the life of the WorldFiles instance, so a later
    // change on disk is not seen by it.
    std::map<std::filesystem::path, std::unique_ptr<nlohmann::json>> parsed;
};

namespace {

// A failure already worded with the file and the object: passed on as it is.
class ObjectError : public DataFileError {
public:
    using DataFileError::DataFileError;
};

// Where ids and paths of references are looked up: a file, or one placed prefab inside it (whose ids
// shadow the file's).
struct Scope {
    // The scope around this one, null for the file's own; Resolve climbs this chain when a name is
    // not found.
    const Scope* outer = nullptr;
    std::map<std::string, GameObject*> ids;
    // Where paths start. For a placed prefab this is the prefab's object, even when that object
    // sits deep inside the scene.
    std::vector<GameObject*> roots;
};

// The keys an object description may hold. BuildObject rejects others, so a misspelt "postion"
// fails instead of leaving the object at its default place.
const std::set<std::string>& ObjectKeys() {
    static const std::set<std::string> keys{"name",       "id",       "active", "position",  "euler", "scale",
                                            "components", "children", "prefab", "overrides", "tag"};
    return keys;
}

// The state of a single load. The fixups hold pointers into its scopes and refer to its kept
// documents, so they must run while it is alive, which Build does before returning.
class Loader final : public LoadContext {
public:
    using Read = std::function<const nlohmann::json&(const std::filesystem::path&)>;

    Loader(const KindRegistry& registry, std::string file, Read read)
        : _registry(registry), _file(std::move(file)), _read(std::move(read)) {}

    // Every object of the list under parent; on failure, nothing stays.
    std::vector<GameObject*> Build(const std::vector<JsonNode>& objects, Transform* parent) {
        _scopes.emplace_back();
        Scope& scope = _scopes.back();
        std::vector<GameObject*> made;
        try {
            for (const JsonNode& object : objects) made.push_back(BuildObject(object, parent, scope, true));
            for (auto& [fixup, at, name] : _fixups) {
                // Puts back the scope and object name that were current when the reference was
                // read; by now both members describe whatever was built last.
                _current = at;
                _object = name;
                // A named reference: a lambda may not capture a structured binding.
                const auto& call = fixup;
                Guarded([&call] { call(); });
            }
        } catch (...) {
            // Only roots are listed in _made, and they go in reverse order of creation.
            for (auto it = _made.rbegin(); it != _made.rend(); ++it) Object::DestroyImmediate(*it);
            throw;
        }
        // Activation comes last, so that no root becomes active while references in the file are
        // still unset. Each root gets the flag its description asked for.
        for (GameObject* object : made) object->SetActive(_rootActive[object]);
        return made;
    }

    // Stores the current scope and object name with the fixup, because ids are looked up from the
    // place where the reference was written.
    void Defer(std::function<void()> fixup) override {
        _fixups.push_back({std::move(fixup), _current, _object});
    }

    GameObject* Resolve(const JsonNode& reference) override {
        if (!reference.IsObject() || !reference.Has("ref")) reference.Fail("expected {\"ref\": id or path}");
        const auto name = reference["ref"].As<std::string>();
        GameObject* found = nullptr;
        // Innermost scope first: with an id "door" in both a prefab and the scene, a reference
        // inside the prefab gets the prefab's own, and one to an id only the scene has still finds
        // it.
        for (const Scope* scope = _current; scope && !found; scope = scope->outer)
            found = name.starts_with('/') ? ByPath(*scope, name) : ById(*scope, name);
        if (!found) reference.Fail("no object '" + name + "' to refer to");
        return found;
    }

    // Builds an authored object for a shared_ptr field. Its own fields go through SetFields with
    // this same loader, so authored objects can nest and can hold deferred references.
    std::shared_ptr<void> Make(const JsonNode& description, std::type_index role,
                               const std::string& roleName) override {
        const Kind& kind = KindOf(description);
        if (kind.IsComponent())
            description.Fail("kind '" + kind.name + "' is a component, not a " + roleName);
        const auto as = kind.roles.find(role);
        if (as == kind.roles.end()) description.Fail("kind '" + kind.name + "' is not a " + roleName);
        auto made = kind.make();
        SetFields(kind, kind.target(made.get()), description);
        // The role converter yields the pointer adjusted to the requested base. The caller casts
        // straight from void to that base, which would give a wrong address under multiple
        // inheritance without this step.
        return as->second(made);
    }

private:
    struct Fixup {
        std::function<void()> run;
        const Scope* scope;
        std::string object;
    };

    static GameObject* ById(const Scope& scope, const std::string& id) {
        const auto it = scope.ids.find(id);
        return it == scope.ids.end() ? nullptr : it->second;
    }

    // Walks a path by object names: "/Root/Arm/Hand" becomes Root, Arm, Hand. If a root of the
    // right name lacks the rest of the path, the next root of that name is tried; among siblings
    // of one name only the first is followed. A lone "/" has no steps and finds nothing.
    static GameObject* ByPath(const Scope& scope, const std::string& path) {
        std::vector<std::string> steps;
        std::stringstream in(path.substr(1));
        for (std::string step; std::getline(in, step, '/');) steps.push_back(step);
        if (steps.empty()) return nullptr;
        for (GameObject* root : scope.roots) {
            if (root->Name() != steps.front()) continue;
            Transform* at = root->GetTransform();
            for (std::size_t i = 1; at && i < steps.size(); ++i) {
                Transform* next = nullptr;
                for (std::size_t c = 0; c < at->ChildCount() && !next; ++c)
                    if (at->GetChild(c)->GetGameObject()->Name() == steps[i]) next = at->GetChild(c);
                at = next;
            }
            if (at) return at->GetGameObject();
        }
        return nullptr;
    }

    const Kind& KindOf(const JsonNode& description) const {
        if (!description.IsObject()) description.Fail("expected {\"kind\": name, fields...}");
        const auto name = description["kind"].As<std::string>();
        const Kind* kind = _registry.TryFind(name);
        if (!kind) description.Fail("unknown kind '" + name + "'");
        return *kind;
    }

    void SetFields(const Kind& kind, void* target, const JsonNode& description) {
        for (const auto& [field, value] : description.Members()) {
            // Already used by KindOf to choose the kind; it is not a field of the object.
            if (field == "kind") continue;
            const auto setter = kind.fields.find(field);
            if (setter == kind.fields.end())
                value.Fail("unknown field '" + field + "' of kind '" + kind.name + "'");
            setter->second(target, value, *this);
        }
    }

    // Runs work and words its failure with the file and the object being made.
    template <class F>
    void Guarded(F&& work) {
        try {
            work();
        } catch (const ObjectError&) {
            throw;
        } catch (const std::exception& failure) {
            std::string what = failure.what();
            // The JSON reader's errors start with the source, which the wording below names already.
            if (what.starts_with(_file + ": ")) what.erase(0, _file.size() + 2);
            throw ObjectError(_file + ": object '" + _object + "': " + what);
        }
    }

    // The placement merged into a copy of the prefab's object, kept for the deferred references.
    JsonNode Placed(const JsonNode& placement) {
        const auto id = placement["prefab"].As<std::string>();
        // The depth counts the prefabs around this placement, so 17 may nest and the eighteenth
        // fails. A prefab that contains itself ends here instead of recursing until the stack runs
        // out.
        if (_prefabDepth > 16) placement.Fail("prefab '" + id + "' places itself");
        const nlohmann::json* prefab = nullptr;
        try {
            prefab = &_read(std::filesystem::path("prefabs") / (id + ".json"));
        } catch (const DataFileError&) {
            placement.Fail("missing prefab '" + id + "'");
        }
        if (!prefab->is_object() || !prefab->contains("object"))
            placement.Fail("prefab '" + id + "' holds no \"object\"");
        // A copy, because the cached document serves later placements too; overrides written into
        // it would show up in all of them.
        auto& merged = _kept.emplace_back((*prefab)["object"]);
        const auto& given = placement.Value();
        // These keys replace the prefab's values whole. The placement's "id" is left out, as it
        // belongs to the outer scope and BuildObject registers it there.
        for (const char* key : {"name", "active", "position", "euler", "scale", "tag"})
            if (given.contains(key)) merged[key] = given[key];
        if (given.contains("overrides")) {
            for (const auto& [kindName, fields] : placement["overrides"].Members()) {
                nlohmann::json* target = nullptr;
                if (merged.contains("components"))
                    for (auto& component : merged["components"])
                        if (component.value("kind", "") == kindName) {
                            // The first component of that kind takes the override; further ones of
                            // the same kind keep the prefab's values.
                            target = &component;
                            break;
                        }
                if (!target)
                    fields.Fail("prefab '" + id + "' has no component '" + kindName + "' to override");
                // A field is replaced as a whole, not merged: overriding a list of three with a
                // list of one leaves one element.
                for (const auto& [field, value] : fields.Members()) (*target)[field] = value.Value();
            }
        }
        // Appended after the overrides are applied, so overrides reach only the prefab's own
        // components. When the prefab has no such list, the null that merged[list] creates becomes
        // an array on the first push_back.
        for (const char* list : {"components", "children"})
            if (given.contains(list))
                for (const auto& element : given[list]) merged[list].push_back(element);
        return JsonNode(merged, _file, placement.Path() + "(prefab " + id + ")");
    }

    // Makes one object with everything below it, calling itself through BuildPlain for the
    // children. The root flag marks the objects listed directly in the file, which may still have
    // a parent when a prefab is instantiated under one.
    GameObject* BuildObject(const JsonNode& description, Transform* parent, Scope& scope, bool root) {
        if (!description.IsObject()) description.Fail("expected an object");
        _object = description.Get<std::string>("name", "?");
        // Errors show the direct parent only, as in "Arm/Hand", not the whole path.
        if (parent && !root) _object = parent->GetGameObject()->Name() + "/" + _object;
        const std::string objectPath = _object;
        GameObject* object = nullptr;
        Guarded([&] {
            for (const auto& [key, value] : description.Members())
                if (!ObjectKeys().contains(key)) value.Fail("unknown key '" + key + "'");
            if (description.Has("prefab")) {
                const JsonNode placed = Placed(description);
                _scopes.emplace_back();
                Scope& inner = _scopes.back();
                // Must be linked before the fixups run, or references inside the prefab could not
                // reach the objects of the file around it.
                inner.outer = &scope;
                ++_prefabDepth;
                object = BuildPlain(placed, parent, inner, root, objectPath);
                // Not restored when BuildPlain throws, which does not matter since the failure
                // ends the whole load.
                --_prefabDepth;
                inner.roots.push_back(object);
                if (auto own = placed.Optional("id")) inner.ids.emplace(own->As<std::string>(), object);
            } else {
                object = BuildPlain(description, parent, scope, root, objectPath);
            }
            if (auto id = description.Optional("id")) {
                const auto name = id->As<std::string>();
                // Ids must be unique within one scope only. For a placed prefab, this id names the
                // placed object in the surrounding file.
                if (!scope.ids.emplace(name, object).second) id->Fail("id '" + name + "' is used twice");
            }
        });
        if (root) scope.roots.push_back(object);
        return object;
    }

    GameObject* BuildPlain(const JsonNode& description, Transform* parent, Scope& scope, bool root,
                           const std::string& objectPath) {
        auto* object = GameObject::Create(description.Get<std::string>("name", "GameObject"), parent);
        // A root waits inactive until the whole file is made; children keep their own flag under it.
        object->SetActive(root ? false : description.Get<bool>("active", true));
        if (root) {
            _made.push_back(object);
            _rootActive[object] = description.Get<bool>("active", true);
        }
        if (description.Has("tag")) object->SetTag(description.Get<std::string>("tag", ""));
        Transform* transform = object->GetTransform();
        if (auto at = description.Optional("position")) {
            const auto v = ReadFloats(*at, 3);
            transform->SetLocalPosition({v[0], v[1], v[2]});
        }
        if (auto euler = description.Optional("euler")) {
            const auto v = ReadFloats(*euler, 3);
            transform->SetLocalEulerAngles({v[0], v[1], v[2]});
        }
        if (auto scale = description.Optional("scale")) {
            const auto v = ReadFloats(*scale, 3);
            transform->SetLocalScale({v[0], v[1], v[2]});
        }
        // Set before the component fields are read, since Defer copies it into their fixups.
        _current = &scope;
        const auto components = description.Optional("components");
        for (const JsonNode& component : components ? components->Elements() : std::vector<JsonNode>{}) {
            const Kind& kind = KindOf(component);
            if (!kind.IsComponent()) component.Fail("kind '" + kind.name + "' is no component");
            // The fields of one component are set before the next component is added, in the order
            // of the list.
            SetFields(kind, kind.target(kind.add(object)), component);
        }
        const auto children = description.Optional("children");
        for (const JsonNode& child : children ? children->Elements() : std::vector<JsonNode>{}) {
            BuildObject(child, transform, scope, false);
            // Building the child changed both members. Without this, a later failure of this
            // object, such as a repeated id, would carry the child's name.
            _object = objectPath;
            _current = &scope;
        }
        return object;
    }

    const KindRegistry& _registry;
    std::string _file;
    Read _read;
    // A deque, because growing it at the end leaves existing elements in place; fixups, outer
    // links and the Scope references held during recursion all point into it.
    std::deque<Scope> _scopes;
    // Merged prefab copies, in a deque for the same reason: nodes made over earlier copies must
    // survive further placements.
    std::deque<nlohmann::json> _kept;
    std::vector<Fixup> _fixups;
    std::vector<GameObject*> _made;
    // The "active" flag each root asked for, held back until Build has run the fixups.
    std::map<GameObject*, bool> _rootActive;
    const Scope* _current = nullptr;
    std::string _object;
    int _prefabDepth = 0;
};

}  // namespace

WorldFiles::WorldFiles(std::shared_ptr<const KindRegistry> registry, std::filesystem::path root)
    : _registry(std::move(registry)), _root(std::move(root)), _documents(std::make_unique<Documents>()) {
    // Checks the member, as the parameter has been moved from by now.
    if (!_registry) throw std::invalid_argument("WorldFiles needs a kind registry");
}

// Defined here because unique_ptr needs the complete Documents type to delete it.
WorldFiles::~WorldFiles() = default;

namespace {

const nlohmann::json& ReadDocument(std::map<std::filesystem::path, std::unique_ptr<nlohmann::json>>& parsed,
                                   const std::filesystem::path& root, const std::filesystem::path& relative) {
    const auto file = (root.empty() ? AssetData::PathOf("world") : root) / relative;
    auto& slot = parsed[file];
    if (!slot) {
        // Parsed into a local first, so a failed load leaves the slot empty and the next request
        // reads the file again.
        auto doc = std::make_unique<nlohmann::json>();
        JsonNode::Load(file, *doc);
        slot = std::move(doc);
    }
    return *slot;
}

}  // namespace

std::vector<GameObject*> WorldFiles::LoadScene(const std::string& name) {
    const auto relative = std::filesystem::path("scenes") / (name + ".json");
    auto read = [this](const std::filesystem::path& path) -> const nlohmann::json& {
        return ReadDocument(_documents->parsed, _root, path);
    };
    const JsonNode scene(read(relative), relative.string());
    // The relative path serves as the file name in error messages; the same reader gives the
    // loader its prefabs.
    Loader loader(*_registry, relative.string(), read);
    return loader.Build(scene["objects"].Elements(), nullptr);
}

GameObject* WorldFiles::InstantiatePrefab(const std::string& id, Transform* parent) {
    const auto relative = std::filesystem::path("prefabs") / (id + ".json");
    auto read = [this](const std::filesystem::path& path) -> const nlohmann::json& {
        return ReadDocument(_documents->parsed, _root, path);
    };
    // The prefab placed as it stands, so that its overrides, ids and errors read as in a scene.
    nlohmann::json placement{{"prefab", id}};
    const JsonNode node(placement, relative.string());
    Loader loader(*_registry, relative.string(), read);
    // The single node yields exactly one root. Both it and the placement outlive the fixups, which
    // have run when Build returns.
    return loader.Build({node}, parent).front();
}

void WorldFiles::RegisterScene(const std::shared_ptr<WorldFiles>& files, const std::string& name) {
    // The callback shares ownership of files, keeping the cache alive as long as the registration.
    // The document is read when the scene loads, so a missing file shows up then and not here.
    SceneManager::RegisterScene(name, [files, name](Scene&) { files->LoadScene(name); });
}

void WorldFiles::RegisterPrefab(const std::shared_ptr<WorldFiles>& files, const std::string& id) {
    Addressables::AddressableAssets::RegisterPrefab(
        id, [files, id](Transform* parent) { return files->InstantiatePrefab(id, parent); });
}

}  // namespace Engine::World
