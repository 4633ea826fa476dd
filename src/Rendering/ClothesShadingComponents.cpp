/*
 * Connects fields on scene components to the static body, colour and fabric operations. The
 * clothes components fill their renderer list in Awake if it holds nothing live, then gather
 * materials from it afresh on each action, so field changes take effect at the next call. Update
 * either repeats the action every frame or disables the component when no automatic mode is
 * chosen. The body component instead acts in OnEnable and stays enabled only when asked to repeat.
 */
#include "Rendering/ClothesShadingComponents.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Rendering/BodyType.h"
#include "Rendering/ClothesColor.h"
#include "Rendering/ClothesFabric.h"

namespace Rendering {

namespace {

void OwnRenderersWhenEmpty(Engine::GameObject& object,
                           std::vector<Engine::Ref<Engine::Renderer>>& renderers) {
    // One live reference is enough to keep the list as set; dead entries beside it stay and are
    // skipped by MaterialsOf. Only a list with nothing live is cleared and refilled from the
    // object.
    bool any = false;
    for (const auto& renderer : renderers) any = any || renderer.Get() != nullptr;
    if (any) return;
    renderers.clear();
    for (auto* renderer : object.GetComponents<Engine::Renderer>()) renderers.emplace_back(renderer);
}

std::vector<std::shared_ptr<Engine::Material>> MaterialsOf(
    const std::vector<Engine::Ref<Engine::Renderer>>& renderers) {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (const auto& renderer : renderers)
        if (auto* live = renderer.Get())
            for (const auto& material : live->Materials()) materials.push_back(material);
    return materials;
}

// A config the scene left unset reads as an empty library, which names the missing entry when it throws.
template <class T>
const T& Config(const std::shared_ptr<const T>& config) {
    // One shared empty instance per config type, static so that the returned reference outlives
    // the call. With no patterns set, for example, the name lookup gives -1 and SetPatternTint
    // throws std::invalid_argument.
    static const T empty{};
    return config ? *config : empty;
}

}  // namespace

bool SetBodyTypeComp::Set() {
    std::vector<Engine::SkinnedMeshRenderer*> renderers;
    for (const auto& renderer : skinnedRenderers)
        if (auto* live = renderer.Get()) renderers.push_back(live);
    if (renderers.empty()) {
        // The fallback is not stored in skinnedRenderers, so it is looked up again on each call
        // and gives way as soon as a listed renderer is live.
        if (auto* own = GetGameObject()->GetComponent<Engine::SkinnedMeshRenderer>())
            renderers.push_back(own);
    }
    if (renderers.empty()) {
        Engine::Debug::LogWarning("SetBodyTypeComp " + GetGameObject()->Name() +
                                  ": no SkinnedMeshRenderer found");
        return false;
    }
    for (auto* renderer : renderers) {
        // An inactive renderer is skipped but still counts as found: if all are inactive, the
        // result is true and debugWeights keeps its old value.
        if (!renderer->GetGameObject()->ActiveSelf()) continue;
        debugWeights = setMaterial ? BodyType::SetBlendShapesAndMaterial(*renderer, muscle, fat)
                                   : BodyType::SetBlendShapesOnly(*renderer, muscle, fat);
    }
    return true;
}

void SetBodyTypeComp::OnEnable() {
    // A failed Set disables the component even with setEveryFrame on, so it must be enabled again
    // once a renderer exists.
    if (!Set() || !setEveryFrame) SetEnabled(false);
}

void SetBodyTypeComp::Update() {
    // The result is ignored, so losing the renderers later does not disable the component.
    Set();
}

void SetClothesColorComp::Awake() {
    OwnRenderersWhenEmpty(*GetGameObject(), meshRenderers);
}

std::vector<std::shared_ptr<Engine::Material>> SetClothesColorComp::Materials() const {
    return MaterialsOf(meshRenderers);
}

void SetClothesColorComp::SetColorTint() {
    ClothesColor::SetColorTint(Materials(), tintID, color);
}

void SetClothesColorComp::SetPatternTint() {
    ClothesColor::SetPatternTint(Materials(), tintID, color, Config(config), patternName);
}

void SetClothesColorComp::SetColorEmission() {
    ClothesColor::SetColorEmission(Materials(), tintID, color);
}

void SetClothesColorComp::Update() {
    switch (autoUpdate) {
        case AutoUpdateMode::No:
            SetEnabled(false);
            return;
        case AutoUpdateMode::AsTint:
            SetColorTint();
            return;
        case AutoUpdateMode::AsPatternTint:
            SetPatternTint();
            return;
        case AutoUpdateMode::AsEmission:
            SetColorEmission();
            return;
    }
    // Every named mode returns above, so only a value cast from outside the enum gets here.
    throw std::out_of_range("SetClothesColorComp autoUpdate " + std::to_string(static_cast<int>(autoUpdate)));
}

void SetClothesFabricComp::Awake() {
    OwnRenderersWhenEmpty(*GetGameObject(), meshRenderers);
}

std::vector<std::shared_ptr<Engine::Material>> SetClothesFabricComp::Materials() const {
    return MaterialsOf(meshRenderers);
}

void SetClothesFabricComp::OverrideFabric() {
    ClothesFabric::FabricOverride(Materials(), overrideID, Config(config), fabricName);
}

void SetClothesFabricComp::DisableOverride() {
    ClothesFabric::DisableFabricOverride(Materials(), overrideID);
}

void SetClothesFabricComp::Update() {
    // Turning autoOverride off stops the writes but leaves the fabric on the materials;
    // DisableOverride is what switches it off.
    if (autoOverride)
        OverrideFabric();
    else
        SetEnabled(false);
}

}  // namespace Rendering
