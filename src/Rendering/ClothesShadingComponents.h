#pragma once

// Scene components that shape a body and colour or re-fabric clothes from fields set on a scene object,
// with the same operations the look's modifiers use. Their fields are read when they act. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"

namespace Rendering {

class FabricsStorage;
struct PatternsStorage;

// Muscle and fat on the renderers (or the one on its own object): when enabled, then every frame only with
// setEveryFrame; otherwise it disables itself after the first time.
class SetBodyTypeComp : public Engine::Component {
public:
    float muscle = 0.5f;
    float fat = 0.33333334f;
    bool setMaterial = true;
    bool setEveryFrame = false;
    // The last renderer's (Skinny, Muscle, Fat).
    Engine::Vector3 debugWeights{};
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> skinnedRenderers;

    // False when it found no renderer (a warning names the component's object).
    bool Set();

protected:
    void OnEnable() override;
    void Update() override;
};

class SetClothesColorComp : public Engine::Component {
public:
    enum class AutoUpdateMode : std::uint8_t { No = 0, AsTint = 1, AsPatternTint = 2, AsEmission = 3 };

    std::shared_ptr<const PatternsStorage> config;
    std::uint32_t tintID = 0;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string patternName;
    // Empty when made: every renderer on its own object.
    std::vector<Engine::Ref<Engine::Renderer>> meshRenderers;
    AutoUpdateMode autoUpdate = AutoUpdateMode::No;

    // The renderers' own material instances, renderer by renderer.
    std::vector<std::shared_ptr<Engine::Material>> Materials() const;
    void SetColorTint();
    void SetPatternTint();
    void SetColorEmission();

protected:
    void Awake() override;
    // By autoUpdate; No disables the component, a value outside the modes throws std::out_of_range.
    void Update() override;
};

class SetClothesFabricComp : public Engine::Component {
public:
    std::shared_ptr<const FabricsStorage> config;
    std::uint32_t overrideID = 0;
    std::string fabricName;
    std::vector<Engine::Ref<Engine::Renderer>> meshRenderers;
    bool autoOverride = false;

    std::vector<std::shared_ptr<Engine::Material>> Materials() const;
    void OverrideFabric();
    void DisableOverride();

protected:
    void Awake() override;
    // OverrideFabric with autoOverride, else the component disables itself.
    void Update() override;
};

}  // namespace Rendering
