#pragma once

// The elements that a transitions group hands its progress to, one property each. A missing target makes
// an element do nothing. lerp(a, b, t) = a + (b - a) * t with t = clamp01(progress) unless told otherwise.

#include <memory>
#include <string>
#include <vector>

#include "Core/Transition/ITransition.h"
#include "Core/Transition/ITransitionElement.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "UI/UIElements/ProgressBar.h"
#include "Utils/Components/BrightnessGroup.h"

namespace Core::Transition {

class CanvasAlphaTransition final : public ITransitionElement {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool changeInteractable = false;
    bool changeBlockRaycasts = false;
    float alphaMin = 0.0f;
    float alphaMax = 1.0f;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

class BrightnessGroupTransition final : public ITransitionElement {
public:
    Engine::Ref<Utils::Components::BrightnessGroup> _brightnessGroup;
    float _brightnessMin = 0.0f;
    float _brightnessMax = 1.0f;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

// Enables the first children of transform in child order, as many as the progress covers.
class EnableChildrenTransition final : public ITransitionElement {
public:
    Engine::Ref<Engine::Transform> transform;
    int smoothCountLimit = 0;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

// Enables the first objects, as many as the (unclamped) progress covers.
class EnableObjectsTransition final : public ITransitionElement {
public:
    std::vector<Engine::Ref<Engine::GameObject>> targetObjects;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

class ImageColorTransition final : public ITransitionElement {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Color colorA;
    Engine::Color colorB;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

class TextColorTransition final : public ITransitionElement {
public:
    Engine::Ref<Engine::Text> text;
    Engine::Color colorA;
    Engine::Color colorB;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

class TransformPositionTransition final : public ITransitionElement {
public:
    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 positionA;
    Engine::Vector3 positionB;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

class TransformScaleTransition final : public ITransitionElement {
public:
    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 scaleA;
    Engine::Vector3 scaleB;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

// Sets the bar to the (unclamped) progress.
class ProgressBarTransition final : public ITransitionElement {
public:
    Engine::Ref<::UI::UIElements::ProgressBar> progressBar;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

// Shared by the material elements: the renderer, the source material and the property.
struct MaterialTarget {
    Engine::Ref<Engine::Renderer> mesh;
    std::shared_ptr<Engine::Material> material;
    std::string materialProperty;

    // The first of the renderer's own instances whose name begins with the source's name; nullptr when
    // there is none (or no renderer or source).
    std::shared_ptr<Engine::Material> FindInstance() const;
    // Logs the missing mesh and material, unless the owner is a base template (skipBase).
    void ValidateTarget(const char* element, const Engine::GameObject* owner, bool skipBase) const;
};

class MaterialAlphaTransition final : public ITransitionElement, public MaterialTarget {
public:
    float materialAlphaMin = 0.0f;
    float materialAlphaMax = 1.0f;
    float materialAlphaDefault = 0.0f;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;

private:
    std::shared_ptr<Engine::Material> _lastModifiedMaterial;
};

class MaterialColorTransition final : public ITransitionElement, public MaterialTarget {
public:
    Engine::Color materialColorMin;
    Engine::Color materialColorMax;
    Engine::Color materialColorDefault = Engine::Color::White();

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;

private:
    std::shared_ptr<Engine::Material> _lastModifiedMaterial;
};

class MaterialFloatTransition final : public ITransitionElement, public MaterialTarget {
public:
    // x at progress 0, y at progress 1.
    Engine::Vector2 materialValue;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

// One renderer of a colour blink.
class MaterialMeshData {
public:
    Engine::Ref<Engine::Renderer> mesh;
    bool runtimeMaterial = false;
    std::shared_ptr<Engine::Material> material;
    std::string materialProperty;

    // False with "Mesh is not set", "Material is not set" or "Material not found"; true with "".
    bool ValidateMaterial(const std::shared_ptr<Engine::Material>& source, std::string& errorMessage) const;
    // The material's own colour at 0 and 1, the blink colour at 0.5.
    void SetProgress(Engine::Color blink, float progress);

private:
    Engine::Color _materialColorDefault = Engine::Color::White();
    std::shared_ptr<Engine::Material> _lastModifiedMaterial;
};

class MaterialColorBlinkTransition final : public ITransitionElement {
public:
    std::vector<MaterialMeshData> materialsMeshData;
    Engine::Color materialColorToBlink;

    void SetProgress(const IProgress& transition) override;
    void Validate(const Engine::GameObject* owner) const override;
};

}  // namespace Core::Transition
