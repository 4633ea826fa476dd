#pragma once

// The modifiers of an entity customization: one selectable choice each (a preset colour, texture or body
// shape, a free colour or body shape, a model in a model slot, a preview background), with the options
// record that holds what the player chose for it and converts itself to and from the wire's modifier
// options. Modifiers are configuration, shared by every look; options belong to one look. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Rendering/ClothesColor.h"

namespace Gameplay::Customization {
class VisualizationData;
class BackgroundCustomizationSettings;
struct CustomizationVisuals;
}  // namespace Gameplay::Customization

namespace Gameplay::Customization::Modifiers {

using ModifierOptionList = std::vector<std::shared_ptr<GameShared::User::Data::ModifierOption>>;

class ICustomizationModifier;

// What the player chose for a selected modifier.
class IModifierOptions {
public:
    virtual ~IModifierOptions() = default;

    // Raised when the player's choice changes (and by every SetData).
    Engine::Event<> onChanged;

    // Takes over what fits from the modifier selected before and its options; raises nothing.
    virtual void Migrate(const ICustomizationModifier* modifier, const IModifierOptions* options) = 0;
    // The wire form; empty for options that hold nothing.
    virtual ModifierOptionList GetData() const = 0;
    // Takes the values of a wire form, then raises onChanged.
    virtual void SetData(const ModifierOptionList& data) = 0;
    // Whether a wire form (the server's stored one) describes these options.
    virtual bool IsDataEquals(const ModifierOptionList& data) const = 0;
};

class ICustomizationModifier {
public:
    virtual ~ICustomizationModifier() = default;

    virtual const std::string& Id() const = 0;
    virtual bool IsPaid() const = 0;
    virtual bool Available() const = 0;
    virtual bool Hidden() const = 0;
    // New options of the kind's type with their initial values.
    virtual std::shared_ptr<IModifierOptions> GetDefaultOptions() const = 0;
    // Options of another kind's type throw std::bad_cast.
    virtual void ApplyCustomization(const CustomizationVisuals& customizationVisuals,
                                    const IModifierOptions* modifierOptions,
                                    const VisualizationData& visualizationData) const = 0;
    virtual void ResetCustomization(const CustomizationVisuals& customizationVisuals,
                                    const IModifierOptions* modifierOptions,
                                    const VisualizationData& visualizationData) const = 0;
    // What the error log lines name.
    virtual std::string ToString() const = 0;
};

// The absolute difference is below the larger of a millionth of the larger magnitude and eight times the
// smallest positive float.
bool Approximately(float a, float b);

// Options that hold nothing: the preset kinds' and the model's and background's.
class PlainModifierOptions : public IModifierOptions {
public:
    void Migrate(const ICustomizationModifier*, const IModifierOptions*) override {}
    ModifierOptionList GetData() const override { return {}; }
    void SetData(const ModifierOptionList&) override { onChanged.Invoke(); }
    // Only the modifier id decides whether a stored look matches.
    bool IsDataEquals(const ModifierOptionList&) const override { return true; }
};
class CustomizationBackgroundOptions final : public PlainModifierOptions {};
class CustomizationModifierBlendShapeOptions final : public PlainModifierOptions {};
class CustomizationModifierColorOptions final : public PlainModifierOptions {};
class CustomizationModifierModelOptions final : public PlainModifierOptions {};
class CustomizationModifierTextureOptions final : public PlainModifierOptions {};

// The free colour.
class CustomizationModifierCustomColorOptions final : public IModifierOptions {
public:
    Engine::Color color = Engine::Color::White();

    // Stores and raises onChanged, unless the colour is within 1e-10 (squared distance) of the stored one.
    void SetColor(Engine::Color value);
    // From a preset colour modifier its colour, from a free colour its options' colour; otherwise kept.
    void Migrate(const ICustomizationModifier* modifier, const IModifierOptions* options) override;
    // One colour option; alpha goes out as 1.0.
    ModifierOptionList GetData() const override;
    // A first element of the colour kind sets all four components (alpha included); anything else keeps
    // the colour. Raises onChanged always.
    void SetData(const ModifierOptionList& data) override;
    // Exactly one colour option, each component approximately equal.
    bool IsDataEquals(const ModifierOptionList& data) const override;
    std::string ToString() const;
};

// The free body shape.
class CustomizationModifierCustomBlendShapeOptions final : public IModifierOptions {
public:
    float muscle = 0.0f;
    float fat = 0.0f;

    // Stores and raises onChanged, unless both values are approximately the stored ones.
    void SetBlend(float newMuscle, float newFat);
    void Migrate(const ICustomizationModifier* modifier, const IModifierOptions* options) override;
    ModifierOptionList GetData() const override;
    void SetData(const ModifierOptionList& data) override;
    bool IsDataEquals(const ModifierOptionList& data) const override;
    std::string ToString() const;
};

// The fields every modifier has (editor data) and the typed dispatch of the options.
template <class T>
class CustomizationModifierBase : public ICustomizationModifier {
public:
    std::string id;
    bool isPaid = false;
    bool available = true;
    bool hidden = false;

    const std::string& Id() const override { return id; }
    bool IsPaid() const override { return isPaid; }
    bool Available() const override { return available; }
    bool Hidden() const override { return hidden; }
    std::shared_ptr<IModifierOptions> GetDefaultOptions() const override { return GetTypedDefaultOptions(); }
    virtual std::shared_ptr<T> GetTypedDefaultOptions() const { return std::make_shared<T>(); }

    void ApplyCustomization(const CustomizationVisuals& visuals, const IModifierOptions* options,
                            const VisualizationData& visualizationData) const override {
        const T* typed = nullptr;
        if (options) typed = &dynamic_cast<const T&>(*options);
        ApplyTyped(visuals, typed, visualizationData);
    }
    void ResetCustomization(const CustomizationVisuals&, const IModifierOptions*,
                            const VisualizationData&) const override {}
    std::string ToString() const override { return KindName() + " " + id; }

protected:
    virtual std::string KindName() const = 0;
    virtual void ApplyTyped(const CustomizationVisuals& visuals, const T* options,
                            const VisualizationData& visualizationData) const = 0;
};

struct CustomizationBlendShapeModifierConfig {
    std::string sprite;
    float muscle = 0.0f;
    float fat = 0.0f;
    const std::string& Sprite() const { return sprite; }
    float Muscle() const { return muscle; }
    float Fat() const { return fat; }
};

struct CustomizationTextureModifierConfig {
    std::string title;
    std::string sprite;
    std::string texture;  // texture id; "" is none
    Engine::Color tint = Engine::Color::White();
    Engine::Color emission = Engine::Color::White();
    Engine::Color compTint = Engine::Color::White();
    std::shared_ptr<const Rendering::PatternsStorage> config;
    std::string patternName;
};

class CustomizationModifierBackground final
    : public CustomizationModifierBase<CustomizationBackgroundOptions> {
public:
    std::string backgroundSettingsId;
    // Set by the configuration, or filled from the item storages on first use.
    mutable std::shared_ptr<const ::Gameplay::Customization::BackgroundCustomizationSettings>
        _backgroundCustomizationSettings;

    std::shared_ptr<const ::Gameplay::Customization::BackgroundCustomizationSettings>
    BackgroundCustomizationSettings() const;

protected:
    std::string KindName() const override { return "CustomizationModifierBackground"; }
    void ApplyTyped(const CustomizationVisuals& visuals, const CustomizationBackgroundOptions* options,
                    const VisualizationData& visualizationData) const override;
};

class CustomizationModifierBlendShape final
    : public CustomizationModifierBase<CustomizationModifierBlendShapeOptions> {
public:
    CustomizationBlendShapeModifierConfig config;
    const CustomizationBlendShapeModifierConfig& Config() const { return config; }

protected:
    std::string KindName() const override { return "CustomizationModifierBlendShape"; }
    void ApplyTyped(const CustomizationVisuals& visuals,
                    const CustomizationModifierBlendShapeOptions* options,
                    const VisualizationData& visualizationData) const override;
};

class CustomizationModifierColor final : public CustomizationModifierBase<CustomizationModifierColorOptions> {
public:
    Engine::Color color = Engine::Color::White();
    Engine::Color Color() const { return color; }

protected:
    std::string KindName() const override { return "CustomizationModifierColor"; }
    void ApplyTyped(const CustomizationVisuals& visuals, const CustomizationModifierColorOptions* options,
                    const VisualizationData& visualizationData) const override;
};

class CustomizationModifierCustomBlendShape final
    : public CustomizationModifierBase<CustomizationModifierCustomBlendShapeOptions> {
protected:
    std::string KindName() const override { return "CustomizationModifierCustomBlendShape"; }
    void ApplyTyped(const CustomizationVisuals& visuals,
                    const CustomizationModifierCustomBlendShapeOptions* options,
                    const VisualizationData& visualizationData) const override;
};

class CustomizationModifierCustomColor final
    : public CustomizationModifierBase<CustomizationModifierCustomColorOptions> {
protected:
    std::string KindName() const override { return "CustomizationModifierCustomColor"; }
    void ApplyTyped(const CustomizationVisuals& visuals,
                    const CustomizationModifierCustomColorOptions* options,
                    const VisualizationData& visualizationData) const override;
};

class CustomizationModifierModel final : public CustomizationModifierBase<CustomizationModifierModelOptions> {
public:
    std::string slotId;
    std::string modelId;

    // Empties the slot.
    void ResetCustomization(const CustomizationVisuals& visuals, const IModifierOptions* options,
                            const VisualizationData& visualizationData) const override;

protected:
    std::string KindName() const override { return "CustomizationModifierModel"; }
    void ApplyTyped(const CustomizationVisuals& visuals, const CustomizationModifierModelOptions* options,
                    const VisualizationData& visualizationData) const override;
};

class CustomizationModifierTexture final
    : public CustomizationModifierBase<CustomizationModifierTextureOptions> {
public:
    CustomizationTextureModifierConfig config;
    const CustomizationTextureModifierConfig& Config() const { return config; }

    // Back to white and no texture.
    void ResetCustomization(const CustomizationVisuals& visuals, const IModifierOptions* options,
                            const VisualizationData& visualizationData) const override;

protected:
    std::string KindName() const override { return "CustomizationModifierTexture"; }
    void ApplyTyped(const CustomizationVisuals& visuals, const CustomizationModifierTextureOptions* options,
                    const VisualizationData& visualizationData) const override;
};

}  // namespace Gameplay::Customization::Modifiers
