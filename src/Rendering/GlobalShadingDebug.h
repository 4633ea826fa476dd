#pragma once

// Debug helpers for looking at shading state while developing: a scratch store of values filled from the
// editor, components that show it or move their object by it, and components that log a material's
// keywords and read or write its global-illumination flags (their operations are bound to editor
// buttons). Nothing in the game writes the store. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Shader.h"
#include "Engine/Vector4.h"

namespace Engine {
class Material;
}

namespace Rendering {

class DebugGlobalStorage {
public:
    static inline bool Bool = false;
    static inline int Int = 0;
    static inline float Float = 0.0f;
    static inline std::string String;
    static inline Engine::Vector2 Vector2{};
    static inline Engine::Vector3 Vector3{};
    static inline Engine::Vector4 Vector4{};

    // Back to the initial values (tests).
    static void Reset();
};

// A copy of the store, refreshed every frame so that it can be watched.
class DebugGlobalView : public Engine::Component {
public:
    bool Bool = false;
    int Int = 0;
    float Float = 0.0f;
    std::string String;
    Engine::Vector2 Vector2{};
    Engine::Vector3 Vector3{};
    Engine::Vector4 Vector4{};

protected:
    void Update() override;
};

// Moves its object every frame to a position read from the store. The single values (Vector4W, Int,
// Float) shift in as x, the old x becoming y and the old y z: a trail of the last three.
class DebugGlobalPos : public Engine::Component {
public:
    enum class PosSource {
        Vector2ToXY = 1,
        Vector2ToXZ = 2,
        Vector3 = 3,
        Vector4 = 4,
        Vector4W = 5,
        Int = 6,
        Float = 7
    };

    PosSource debugFrom = PosSource::Vector3;

protected:
    // std::out_of_range for a source outside the list.
    void Update() override;
};

// A keyword as the log shows it: its kind, its flags in brackets when it has any ("INVALID" when the
// shader does not have it, "local-only" when no global keyword overrides it), then its name in quotes.
std::string DescribeKeyword(const Engine::LocalKeyword& keyword);
// "{ }" when empty; the sorted texts in braces, one a line from six up.
std::string DescribeKeywords(const std::vector<Engine::LocalKeyword>& keywords);

class DebugKeywordsComp : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> mat;
    std::string keyword = "QQQ";
    bool logBtn = false;
    bool enableBtn = false;
    bool disableBtn = false;
    bool logEnabledBtn = false;
    bool logDefinedBtn = false;

    // Each does nothing without a material; Log, Enable and Disable also nothing for an unusable keyword.
    void Log();
    void LogEnabled();
    void LogDefined();
    void Enable();
    void Disable();

private:
    void LogMulti(const std::vector<Engine::LocalKeyword>& keywords);
};

class DebugMatFlagsComp : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> mat;
    int state = 0;
    bool getBtn = false;
    bool setBtn = false;

    void DoGet();
    void DoSet();
};

}  // namespace Rendering
