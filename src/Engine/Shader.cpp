/*
 * Holds two separate process-wide stores. The registry pairs property names with ids under a
 * mutex, so it can be used from several threads. The globals hold values by id, enabled keywords
 * and each shader's declared keywords without a lock, and belong to the main thread. ResetGlobals
 * clears only the second store, so ids kept by callers remain valid across it.
 */
#include "Engine/Shader.h"

#include <mutex>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace {

// The two containers mirror each other: names[id] is the name that ids maps to id. Both are
// changed under the mutex and entries are not removed.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

struct Globals {
    std::unordered_map<int, float> floats;
    std::unordered_map<int, int> ints;
    std::unordered_map<int, Color> colors;
    std::unordered_map<int, Vector4> vectors;
    std::unordered_map<int, std::shared_ptr<Texture>> textures;
    std::set<std::string, std::less<>> keywords;
    std::unordered_map<std::string, std::vector<LocalKeyword>> keywordSpaces;
};

Globals& TheGlobals() {
    static Globals globals;
    return globals;
}

// Looks up without inserting, since operator[] would create an entry and make TryGetGlobalFloat
// report a value that was never set.
template <class Map>
typename Map::mapped_type Read(const Map& map, int id) {
    auto it = map.find(id);
    return it != map.end() ? it->second : typename Map::mapped_type{};
}

}  // namespace

void Shader::SetGlobalFloat(int id, float value) {
    TheGlobals().floats[id] = value;
}
float Shader::GetGlobalFloat(int id) {
    return Read(TheGlobals().floats, id);
}
// Tells a stored 0 from a float never set, which GetGlobalFloat returns alike.
std::optional<float> Shader::TryGetGlobalFloat(int id) {
    const auto& floats = TheGlobals().floats;
    if (auto it = floats.find(id); it != floats.end()) return it->second;
    return std::nullopt;
}
void Shader::SetGlobalInt(int id, int value) {
    TheGlobals().ints[id] = value;
}
int Shader::GetGlobalInt(int id) {
    return Read(TheGlobals().ints, id);
}
void Shader::SetGlobalColor(int id, Color value) {
    TheGlobals().colors[id] = value;
}
Color Shader::GetGlobalColor(int id) {
    return Read(TheGlobals().colors, id);
}
void Shader::SetGlobalVector(int id, Vector4 value) {
    TheGlobals().vectors[id] = value;
}
Vector4 Shader::GetGlobalVector(int id) {
    return Read(TheGlobals().vectors, id);
}
// The table shares ownership, so the texture stays alive until this id is set again or the globals
// are reset. Storing nullptr releases the earlier one.
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> value) {
    TheGlobals().textures[id] = std::move(value);
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) {
    return Read(TheGlobals().textures, id);
}
void Shader::EnableKeyword(std::string_view keyword) {
    TheGlobals().keywords.emplace(keyword);
}
void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = TheGlobals().keywords;
    // The set's transparent comparison finds a string_view without building a string; erasing goes
    // through the iterator. A keyword that is not enabled is ignored.
    if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return TheGlobals().keywords.contains(keyword);
}
std::string_view ToString(ShaderKeywordType type) {
    switch (type) {
        case ShaderKeywordType::None:
            return "None";
        case ShaderKeywordType::BuiltinDefault:
            return "BuiltinDefault";
        case ShaderKeywordType::UserDefined:
            return "UserDefined";
        case ShaderKeywordType::Plugin:
            return "Plugin";
    }
    // Reached only by a value cast from outside the enumerators.
    return "None";
}

void Shader::DeclareKeyword(std::string_view shaderName, std::string_view keyword, ShaderKeywordType type,
                            bool isOverridable) {
    auto& space = TheGlobals().keywordSpaces[std::string(shaderName)];
    LocalKeyword declared{std::string(keyword), type, true, isOverridable};
    for (auto& existing : space)
        if (existing.name == keyword) {
            // Overwriting in place keeps the first position: declaring A, B, then A again lists A,
            // B, with A's new type and flag.
            existing = std::move(declared);
            return;
        }
    space.push_back(std::move(declared));
}

std::vector<LocalKeyword> Shader::Keywords(std::string_view shaderName) {
    const auto& spaces = TheGlobals().keywordSpaces;
    auto it = spaces.find(std::string(shaderName));
    return it != spaces.end() ? it->second : std::vector<LocalKeyword>{};
}

LocalKeyword Shader::FindKeyword(std::string_view shaderName, std::string_view keyword) {
    // Keywords returns a copy, which lives until the loop ends; the match is returned by value, so
    // nothing refers to it afterwards.
    for (const auto& declared : Keywords(shaderName))
        if (declared.name == keyword) return declared;
    return {std::string(keyword), ShaderKeywordType::None, false, false};
}

void Shader::ResetGlobals() {
    TheGlobals() = Globals{};
}

int Shader::PropertyToID(std::string_view name) {
    auto& r = TheRegistry();
    // One lock covers both the search and the insertion, so two threads asking for the same new
    // name get one id.
    std::lock_guard lock(r.mutex);
    std::string key(name);
    if (auto it = r.ids.find(key); it != r.ids.end()) return it->second;
    // The size before the push is the new name's index: the first name gets 0, the next 1. Pushing
    // first would shift each id by one.
    const int id = static_cast<int>(r.names.size());
    r.names.push_back(key);
    r.ids.emplace(std::move(key), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // The sign is tested before the cast, which would turn a negative id into a huge index.
    if (id < 0 || static_cast<std::size_t>(id) >= r.names.size())
        throw std::out_of_range("Shader: unknown property id " + std::to_string(id));
    // Returned as a copy, because a reference could dangle when another thread grows the vector
    // after the lock is released.
    return r.names[static_cast<std::size_t>(id)];
}

}  // namespace Engine
