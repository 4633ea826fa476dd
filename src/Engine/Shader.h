#pragma once

// Shader property names to the small integer ids that materials are addressed by. The same name always
// gives the same id within a run. Thread-safe.
//
// Beside them, the global shader state every material reads: float, integer, colour, vector and texture
// globals by property id, and global keywords. Headless: kept so that whoever set them can be read back.
// Main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Vector4.h"

namespace Engine {

class Texture;

// What declared a shader keyword, as the engine names it.
enum class ShaderKeywordType { None = 0, BuiltinDefault = 2, UserDefined = 16, Plugin = 32 };

// "None", "BuiltinDefault", "UserDefined", "Plugin".
std::string_view ToString(ShaderKeywordType type);

// A keyword of one shader's keyword space. One that the shader does not declare is not valid.
struct LocalKeyword {
    std::string name;
    ShaderKeywordType type = ShaderKeywordType::None;
    bool isValid = false;
    // A global keyword of the same name may switch it.
    bool isOverridable = false;
};

class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name an id was made from; std::out_of_range for an id never handed out.
    static std::string PropertyName(int id);

    // Globals; a value never set reads as 0, clear, zero or nullptr.
    static void SetGlobalFloat(int id, float value);
    static float GetGlobalFloat(int id);
    static void SetGlobalInt(int id, int value);
    static int GetGlobalInt(int id);
    static void SetGlobalColor(int id, Color value);
    static Color GetGlobalColor(int id);
    static void SetGlobalVector(int id, Vector4 value);
    static Vector4 GetGlobalVector(int id);
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> value);
    static std::shared_ptr<Texture> GetGlobalTexture(int id);
    // Whether the float global was ever set (the vampire vision reads its values back as it found them).
    static std::optional<float> TryGetGlobalFloat(int id);

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

    // The keyword space of the shader of that name, as its asset declares it: declaring a name again
    // replaces it. Keywords() lists them in the order declared; FindKeyword gives an invalid keyword (of
    // that name, type None) for one the shader does not declare.
    static void DeclareKeyword(std::string_view shaderName, std::string_view keyword, ShaderKeywordType type,
                               bool isOverridable);
    static std::vector<LocalKeyword> Keywords(std::string_view shaderName);
    static LocalKeyword FindKeyword(std::string_view shaderName, std::string_view keyword);

    // Forgets every global value and keyword, and every declared keyword space (a new run; tests).
    static void ResetGlobals();
};

}  // namespace Engine
