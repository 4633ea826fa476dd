/*
 * Each element turns a transition's progress into a property of scene objects, and its Validate
 * logs references that are not set. Blended values use progress clamped to 0..1, while thresholds,
 * object counts and the progress bar take it raw. SetProgress quietly skips missing targets, so
 * Validate is where they become visible. Material elements look up the renderer's current instance
 * on each call; the alpha, colour and blink ones also remember the last instance, to give it back
 * its default when another takes its place.
 */
#include "Core/Transition/Elements/TransitionElements.h"

#include <algorithm>
#include <cstddef>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Utils/Extensions/SceneObjectExtensions.h"

namespace Core::Transition {

namespace {

float Clamp01(const IProgress& transition) {
    return Engine::Mathf::Clamp01(transition.Progress());
}

std::string OwnerName(const Engine::GameObject* owner) {
    return owner ? owner->Name() : std::string();
}

void LogMissing(const char* element, const char* field, const Engine::GameObject* owner) {
    Engine::Debug::LogError(Engine::Format("{0} {1} is null {2}", element, field, OwnerName(owner)));
}

template <class T>
void Require(const Engine::Ref<T>& ref, const char* element, const char* field,
             const Engine::GameObject* owner) {
    if (ref.Get() == nullptr) LogMissing(element, field, owner);
}

// Exact comparison, with no tolerance: it only serves to skip writes that would change nothing, so
// even a tiny step still goes through.
bool SameColor(Engine::Color a, Engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

// A missing owner counts as not base, so validation still runs and logs with an empty name.
bool IsBase(const Engine::GameObject* owner) {
    return owner != nullptr && Utils::Extensions::SceneObjectExtensions::IsBasePrafab(owner);
}

}  // namespace

void CanvasAlphaTransition::SetProgress(const IProgress& transition) {
    auto* group = canvasGroup.Get();
    if (group == nullptr) return;
    const float p = transition.Progress();
    group->SetAlpha(Engine::Mathf::Lerp(alphaMin, alphaMax, Clamp01(transition)));
    // Input is switched on only at full progress: at 0.99 the group is almost at alphaMax but
    // still not interactable. Falling below 1 switches it off again.
    if (changeInteractable) group->SetInteractable(p >= 1.0f);
    if (changeBlockRaycasts) group->SetBlocksRaycasts(p >= 1.0f);
}

void CanvasAlphaTransition::Validate(const Engine::GameObject* owner) const {
    Require(canvasGroup, "CanvasAlphaTransition", "canvasGroup", owner);
}

void BrightnessGroupTransition::SetProgress(const IProgress& transition) {
    if (auto* group = _brightnessGroup.Get())
        group->SetBrightness(Engine::Mathf::Lerp(_brightnessMin, _brightnessMax, Clamp01(transition)));
}

void BrightnessGroupTransition::Validate(const Engine::GameObject* owner) const {
    Require(_brightnessGroup, "BrightnessGroupTransition", "_brightnessGroup", owner);
}

void EnableChildrenTransition::SetProgress(const IProgress& transition) {
    auto* parent = transform.Get();
    if (parent == nullptr) return;
    const float p = transition.Progress();
    const auto n = static_cast<int>(parent->ChildCount());
    // The limit slows the reveal to the first few children and the rest appear together at the
    // end. With 10 children and a limit of 4, progress 0.5 gives v = 2 and shows children 0 and 1;
    // 0.99 gives 3.96 and shows four; 1 shows all ten. A limit of 0 or less, or one not below the
    // child count, has no effect.
    const float limit = (smoothCountLimit > 0 && smoothCountLimit < n) ? static_cast<float>(smoothCountLimit)
                                                                       : static_cast<float>(n);
    const float v = p >= 1.0f ? static_cast<float>(n) : p * limit;
    // The strict comparison leaves every child off at progress 0. Each call sets all children, so
    // the reveal also runs backwards.
    for (int i = 0; i < n; ++i)
        parent->GetChild(static_cast<std::size_t>(i))->GetGameObject()->SetActive(v > static_cast<float>(i));
}

void EnableChildrenTransition::Validate(const Engine::GameObject* owner) const {
    Require(transform, "EnableChildrenTransition", "transform", owner);
}

void EnableObjectsTransition::SetProgress(const IProgress& transition) {
    // With 4 objects, progress 0.5 gives 2 and turns on objects 0 and 1; just above 0.5 object 2
    // follows. An unset slot still takes its share of the progress.
    const float bound = transition.Progress() * static_cast<float>(targetObjects.size());
    for (std::size_t i = 0; i < targetObjects.size(); ++i)
        if (auto* object = targetObjects[i].Get()) object->SetActive(bound > static_cast<float>(i));
}

void EnableObjectsTransition::Validate(const Engine::GameObject* owner) const {
    // Logs the index of each empty slot, so that it can be found in the list.
    for (std::size_t i = 0; i < targetObjects.size(); ++i) {
        if (targetObjects[i].Get() == nullptr)
            Engine::Debug::LogError(Engine::Format("{0} {1}[{2}] is null {3}", "EnableObjectsTransition",
                                                   "targetObjects", static_cast<int>(i), OwnerName(owner)));
    }
}

void ImageColorTransition::SetProgress(const IProgress& transition) {
    if (auto* live = image.Get()) live->SetColor(Engine::Color::Lerp(colorA, colorB, Clamp01(transition)));
}

void ImageColorTransition::Validate(const Engine::GameObject* owner) const {
    Require(image, "ImageColorTransition", "image", owner);
}

void TextColorTransition::SetProgress(const IProgress& transition) {
    if (auto* live = text.Get()) live->SetColor(Engine::Color::Lerp(colorA, colorB, Clamp01(transition)));
}

void TextColorTransition::Validate(const Engine::GameObject* owner) const {
    Require(text, "TextColorTransition", "text", owner);
}

void TransformPositionTransition::SetProgress(const IProgress& transition) {
    if (auto* live = transform.Get())
        live->SetLocalPosition(Engine::Vector3::Lerp(positionA, positionB, Clamp01(transition)));
}

void TransformPositionTransition::Validate(const Engine::GameObject* owner) const {
    Require(transform, "TransformPositionTransition", "transform", owner);
}

void TransformScaleTransition::SetProgress(const IProgress& transition) {
    if (auto* live = transform.Get())
        live->SetLocalScale(Engine::Vector3::Lerp(scaleA, scaleB, Clamp01(transition)));
}

void TransformScaleTransition::Validate(const Engine::GameObject* owner) const {
    Require(transform, "TransformScaleTransition", "transform", owner);
}

void ProgressBarTransition::SetProgress(const IProgress& transition) {
    // Passed on unclamped, so values outside 0..1 reach the bar.
    if (auto* bar = progressBar.Get()) bar->SetProgress(transition.Progress());
}

void ProgressBarTransition::Validate(const Engine::GameObject* owner) const {
    Require(progressBar, "ProgressBarTransition", "progressBar", owner);
}

// Matches by name prefix, because an instance's name can carry a suffix after the name of its
// source material. The first match wins: a material named "Body" would also accept an earlier
// "BodyArmor".
std::shared_ptr<Engine::Material> MaterialTarget::FindInstance() const {
    auto* renderer = mesh.Get();
    if (renderer == nullptr || !material) return nullptr;
    for (const auto& instance : renderer->Materials())
        if (instance && StartsWith(instance->Name(), material->Name())) return instance;
    return nullptr;
}

// With skipBase set, a base prefab may leave its mesh and material empty without an error.
void MaterialTarget::ValidateTarget(const char* element, const Engine::GameObject* owner,
                                    bool skipBase) const {
    if (skipBase && IsBase(owner)) return;
    Require(mesh, element, "mesh", owner);
    if (!material) LogMissing(element, "material", owner);
}

void MaterialAlphaTransition::SetProgress(const IProgress& transition) {
    if (mesh.Get() == nullptr) return;
    auto found = FindInstance();
    // Also true when no instance matches any more: the old one is restored and then forgotten,
    // before the early return below.
    if (found != _lastModifiedMaterial) {
        if (_lastModifiedMaterial) {
            // Reads the colour back and replaces only its alpha, so red, green and blue set
            // elsewhere survive.
            auto restored = _lastModifiedMaterial->GetColor(materialProperty);
            restored.a = materialAlphaDefault;
            _lastModifiedMaterial->SetColor(materialProperty, restored);
        }
        _lastModifiedMaterial = found;
    }
    if (!found) return;
    auto color = found->GetColor(materialProperty);
    color.a = Engine::Mathf::Lerp(materialAlphaMin, materialAlphaMax, Clamp01(transition));
    found->SetColor(materialProperty, color);
}

void MaterialAlphaTransition::Validate(const Engine::GameObject* owner) const {
    ValidateTarget("MaterialAlphaTransition", owner, true);
}

void MaterialColorTransition::SetProgress(const IProgress& transition) {
    if (mesh.Get() == nullptr) return;
    auto found = FindInstance();
    if (found != _lastModifiedMaterial) {
        // Unlike the alpha element, this puts back the whole configured colour, alpha included.
        if (_lastModifiedMaterial) _lastModifiedMaterial->SetColor(materialProperty, materialColorDefault);
        _lastModifiedMaterial = found;
    }
    if (!found) return;
    const auto color = Engine::Color::Lerp(materialColorMin, materialColorMax, Clamp01(transition));
    if (!SameColor(color, found->GetColor(materialProperty))) found->SetColor(materialProperty, color);
}

void MaterialColorTransition::Validate(const Engine::GameObject* owner) const {
    ValidateTarget("MaterialColorTransition", owner, true);
}

void MaterialFloatTransition::SetProgress(const IProgress& transition) {
    // FindInstance also covers a missing mesh. No instance is remembered here, so a replaced one
    // keeps the last value written to it.
    auto found = FindInstance();
    if (!found) return;
    // x is the value at progress 0 and y the value at progress 1.
    const float value = Engine::Mathf::Lerp(materialValue.x, materialValue.y, Clamp01(transition));
    if (found->GetFloat(materialProperty) != value) found->SetFloat(materialProperty, value);
}

void MaterialFloatTransition::Validate(const Engine::GameObject* owner) const {
    ValidateTarget("MaterialFloatTransition", owner, false);
}

// Looks for the very same material object among the renderer's shared materials, whereas
// SetProgress matches instances by name. With runtimeMaterial set only the mesh is checked. The
// message is cleared on success, so an old error does not linger.
bool MaterialMeshData::ValidateMaterial(const std::shared_ptr<Engine::Material>& source,
                                        std::string& errorMessage) const {
    auto* renderer = mesh.Get();
    if (renderer == nullptr) {
        errorMessage = "Mesh is not set";
        return false;
    }
    if (!runtimeMaterial) {
        if (!source) {
            errorMessage = "Material is not set";
            return false;
        }
        const auto& shared = renderer->SharedMaterials();
        if (std::find(shared.begin(), shared.end(), source) == shared.end()) {
            errorMessage = "Material not found";
            return false;
        }
    }
    errorMessage.clear();
    return true;
}

void MaterialMeshData::SetProgress(Engine::Color blink, float progress) {
    auto* renderer = mesh.Get();
    if (renderer == nullptr) return;
    std::shared_ptr<Engine::Material> found;
    for (const auto& instance : renderer->Materials()) {
        if (!instance) continue;
        // With runtimeMaterial the first non-null instance is taken whatever its name, and
        // material may stay empty.
        if (runtimeMaterial || (material && StartsWith(instance->Name(), material->Name()))) {
            found = instance;
            break;
        }
    }
    // Returns before the bookkeeping, so the remembered instance and its default colour stay as
    // they are while nothing matches.
    if (!found) return;
    if (found != _lastModifiedMaterial) {
        // The order matters: the old instance needs the old default colour, which is overwritten
        // two lines below. The new default is read before this element first writes to the
        // instance; read later, it would already hold a blended colour.
        if (_lastModifiedMaterial) _lastModifiedMaterial->SetColor(materialProperty, _materialColorDefault);
        _lastModifiedMaterial = found;
        _materialColorDefault = found->GetColor(materialProperty);
    }
    // Goes to the blink colour and back: progress 0.25 is halfway there, 0.5 is the full blink
    // colour, 0.75 is halfway back and 1 is the default again. The clamps hold progress outside
    // 0..1 at the default.
    const auto color =
        progress <= 0.5f
            ? Engine::Color::Lerp(_materialColorDefault, blink, Engine::Mathf::Clamp01(2.0f * progress))
            : Engine::Color::Lerp(blink, _materialColorDefault,
                                  Engine::Mathf::Clamp01(2.0f * (progress - 0.5f)));
    if (!SameColor(color, found->GetColor(materialProperty))) found->SetColor(materialProperty, color);
}

void MaterialColorBlinkTransition::SetProgress(const IProgress& transition) {
    // Iterates by reference, because each entry keeps its own last instance and default colour
    // between calls; copies would lose them.
    for (auto& entry : materialsMeshData) entry.SetProgress(materialColorToBlink, transition.Progress());
}

void MaterialColorBlinkTransition::Validate(const Engine::GameObject* owner) const {
    if (IsBase(owner)) return;
    for (const auto& entry : materialsMeshData) {
        if (entry.mesh.Get() == nullptr) LogMissing("MaterialColorBlinkTransition", "mesh", owner);
        // An entry with runtimeMaterial takes its material from the renderer, so an empty field is
        // no error there.
        if (!entry.runtimeMaterial && !entry.material)
            LogMissing("MaterialColorBlinkTransition", "material", owner);
    }
}

}  // namespace Core::Transition
