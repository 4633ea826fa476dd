/*
 * Shows and exercises shading state during development through one static scratch store and a few
 * small components. The store's fields are shared by the whole program: DebugGlobalView copies
 * them and DebugGlobalPos turns one of them into a position, both in Update, so a changed value
 * shows there at the next Update. The keyword component looks names up in the material's shader,
 * turns the results into text with the Describe functions and sends that to the log.
 */
#include "Rendering/GlobalShadingDebug.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Material.h"
#include "Engine/Transform.h"
#include "Rendering/ShaderPropertyCachedID.h"

namespace Rendering {

void DebugGlobalStorage::Reset() {
    Bool = false;
    Int = 0;
    Float = 0.0f;
    String.clear();
    Vector2 = {};
    Vector3 = {};
    Vector4 = {};
}

void DebugGlobalView::Update() {
    Bool = DebugGlobalStorage::Bool;
    Int = DebugGlobalStorage::Int;
    Float = DebugGlobalStorage::Float;
    String = DebugGlobalStorage::String;
    Vector2 = DebugGlobalStorage::Vector2;
    Vector3 = DebugGlobalStorage::Vector3;
    Vector4 = DebugGlobalStorage::Vector4;
}

// The position is read once at the start, so the shifting sources work from the old coordinates.
// With the object at (3, 2, 1) and Int at 4, it moves to (4, 3, 2) and the old z is dropped. The
// shift runs on every Update, so a value that stays the same fills all three axes after three of
// them.
void DebugGlobalPos::Update() {
    auto* transform = GetTransform();
    const Engine::Vector3 own = transform->Position();
    const auto shiftIn = [&](float value) { return Engine::Vector3{value, own.x, own.y}; };
    Engine::Vector3 position;
    switch (debugFrom) {
        case PosSource::Vector2ToXY:
            position = {DebugGlobalStorage::Vector2.x, DebugGlobalStorage::Vector2.y, own.z};
            break;
        case PosSource::Vector2ToXZ:
            position = {DebugGlobalStorage::Vector2.x, own.y, DebugGlobalStorage::Vector2.y};
            break;
        case PosSource::Vector3:
            position = DebugGlobalStorage::Vector3;
            break;
        case PosSource::Vector4:
            position = {DebugGlobalStorage::Vector4.x, DebugGlobalStorage::Vector4.y,
                        DebugGlobalStorage::Vector4.z};
            break;
        case PosSource::Vector4W:
            position = shiftIn(DebugGlobalStorage::Vector4.w);
            break;
        case PosSource::Int:
            position = shiftIn(static_cast<float>(DebugGlobalStorage::Int));
            break;
        case PosSource::Float:
            position = shiftIn(DebugGlobalStorage::Float);
            break;
        default:
            // Thrown before SetPosition, so the object stays where it was.
            throw std::out_of_range(
                Engine::Format("debugFrom: {0} is no position source", static_cast<int>(debugFrom)));
    }
    transform->SetPosition(position);
}

// With both flags set, the bracket reads "(INVALID, local-only)"; with none, it is left out.
std::string DescribeKeyword(const Engine::LocalKeyword& keyword) {
    std::vector<std::string> flags;
    if (!keyword.isValid) flags.emplace_back("INVALID");
    if (!keyword.isOverridable) flags.emplace_back("local-only");
    std::string text(Engine::ToString(keyword.type));
    if (!flags.empty()) {
        text += " (";
        for (std::size_t i = 0; i < flags.size(); ++i) text += (i > 0 ? ", " : "") + flags[i];
        text += ")";
    }
    return text + " \"" + keyword.name + "\"";
}

std::string DescribeKeywords(const std::vector<Engine::LocalKeyword>& keywords) {
    if (keywords.empty()) return "{ }";
    std::vector<std::string> texts;
    for (const auto& keyword : keywords) texts.push_back(DescribeKeyword(keyword));
    // Each text begins with the keyword's kind, so sorting groups by kind first, then by flags and
    // name. The caller's list keeps its order.
    std::sort(texts.begin(), texts.end());
    const bool multiline = texts.size() > 5;
    const std::string separator = multiline ? ",\n\t" : ", ";
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) joined += (i > 0 ? separator : "") + texts[i];
    return multiline ? "{\n\t" + joined + "\n}" : "{" + joined + "}";
}

void DebugKeywordsComp::Log() {
    if (!mat || Keywords::IsWrong(keyword)) return;
    Engine::Debug::Log(DescribeKeyword(Engine::Shader::FindKeyword(mat->ShaderName(), keyword)));
}

void DebugKeywordsComp::LogEnabled() {
    if (!mat) return;
    std::vector<Engine::LocalKeyword> enabled;
    for (const auto& name : mat->EnabledKeywords())
        enabled.push_back(Engine::Shader::FindKeyword(mat->ShaderName(), name));
    LogMulti(enabled);
}

void DebugKeywordsComp::LogDefined() {
    if (!mat) return;
    LogMulti(Engine::Shader::Keywords(mat->ShaderName()));
}

void DebugKeywordsComp::LogMulti(const std::vector<Engine::LocalKeyword>& keywords) {
    Engine::Debug::Log(Engine::Format("<{0}> keywords: {1}", mat->Name(), DescribeKeywords(keywords)));
}

// A keyword that is already enabled returns early, so a log line means that this call asked for a
// change. The description is looked up after the switch, by name in the shader; the material's own
// state is not part of it.
void DebugKeywordsComp::Enable() {
    if (!mat || Keywords::IsWrong(keyword) || mat->IsKeywordEnabled(keyword)) return;
    mat->EnableKeyword(keyword);
    Engine::Debug::Log(
        Engine::Format("<{0}> enabled: {1}", mat->Name(),
                       DescribeKeyword(Engine::Shader::FindKeyword(mat->ShaderName(), keyword))));
}

void DebugKeywordsComp::Disable() {
    if (!mat || Keywords::IsWrong(keyword) || !mat->IsKeywordEnabled(keyword)) return;
    mat->DisableKeyword(keyword);
    Engine::Debug::Log(
        Engine::Format("<{0}> disabled: {1}", mat->Name(),
                       DescribeKeyword(Engine::Shader::FindKeyword(mat->ShaderName(), keyword))));
}

// Without a material, state keeps its last value; with one, it is overwritten, so an edited value
// must be set before the next get.
void DebugMatFlagsComp::DoGet() {
    if (mat) state = mat->GlobalIlluminationFlags();
}

void DebugMatFlagsComp::DoSet() {
    if (mat) mat->SetGlobalIlluminationFlags(state);
}

}  // namespace Rendering
