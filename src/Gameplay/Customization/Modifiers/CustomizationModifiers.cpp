/*
 * Puts a selected choice onto the previewed character or background and converts the free choices
 * to and from wire options. Presets apply values from their own configuration, free kinds those in
 * their options record. Colours and textures go through OnMaterialGroup, which gets the materials
 * from the view and sets either one tint of a composite group or named material properties; shapes
 * and models call the view directly, and background values reach changers with the same id.
 * Standard exceptions from painting, models and backgrounds are logged and stop there, while those
 * from setting a body shape pass to the caller.
 */
#include "Gameplay/Customization/Modifiers/CustomizationModifiers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Core/App.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Gameplay/Customization/BackgroundCustomizationSettings.h"
#include "Gameplay/Customization/BackgroundGraphicsChanger.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizationVisuals.h"
#include "Gameplay/Customization/VisualizationData.h"

namespace Gameplay::Customization::Modifiers {

namespace {

namespace Wire = GameShared::User::Data;

// Falls back to a fixed word when the view has no game object, so that writing a failure line does
// not dereference null.
std::string ViewName(const CustomizableCharacterView& view) {
    const auto* object = view.GetGameObject();
    return object ? object->Name() : std::string("CustomizableCharacterView");
}

// Stack traces are not kept by C++ exceptions; the line keeps the place for them empty.
void LogApplyFailure(const ICustomizationModifier& modifier, const std::string& on, const std::exception& e) {
    Engine::Debug::LogError(Engine::Format("Fail to ApplyCustomization {0} on {1}\n{2}\n{3}",
                                           modifier.ToString(), on, e.what(), ""));
}

void LogResetFailure(const ICustomizationModifier& modifier, const std::string& on, const std::exception& e) {
    Engine::Debug::LogError(
        Engine::Format("Fail to ResetCustomization {0} on {1}\n{2}", modifier.ToString(), on, e.what()));
}

// The colour (and texture) of the visualization data's material group: one tint of a composite group, or
// the named colour, emission and texture properties of each material.
struct MaterialPaint {
    Engine::Color color;
    Engine::Color emission;
    // Not owned: the string has to outlive the paint call. The callers pass a modifier's own field
    // or a function static.
    const std::string* texture = nullptr;  // none: the texture properties stay as they are
};

void PaintMaterials(CustomizableCharacterView& view,
                    const std::vector<std::shared_ptr<Engine::Material>>& materials,
                    const VisualizationData& data, const MaterialPaint& paint) {
    // A null entry is logged and skipped, so one missing material does not keep the rest of the
    // group from being painted.
    for (const auto& material : materials) {
        if (!material) {
            Engine::Debug::LogError(
                Engine::Format("Not found material {0} on {1}", data.MaterialKey(), ViewName(view)));
            continue;
        }
        for (const auto& name : data.ParametersColor()) material->SetColor(name, paint.color);
        for (const auto& name : data.ParametersEmission()) material->SetColor(name, paint.emission);
        // Tests the pointer, not the text: a pointer to an empty string still reaches SetTexture,
        // which is how the texture reset clears what was set.
        if (paint.texture)
            for (const auto& name : data.ParametersTexture()) material->SetTexture(name, *paint.texture);
    }
}

// The visualization data's material group of the model: composite(materials) for a composite group, else
// paint on each material; a failure goes to fail(view name, error) and is not rethrown.
template <class Composite, class Fail>
void OnMaterialGroup(const CustomizationVisuals& visuals, const VisualizationData& data, Composite composite,
                     const MaterialPaint& paint, Fail fail) {
    // Without a character view there is nothing to paint, and fail is not called.
    auto* view = visuals.CustomizableCharacterView;
    if (!view) return;
    try {
        // The view decides which way is taken: GetMaterialsByKey writes this flag, so it is read
        // only after that call.
        bool useComposite = false;
        const auto materials = view->GetMaterialsByKey(data.MaterialKey(), useComposite);
        if (useComposite)
            composite(materials);
        else
            PaintMaterials(*view, materials, data, paint);
    } catch (const std::exception& e) {
        // Nothing is rolled back: materials painted before the exception keep their new values.
        fail(ViewName(*view), e);
    }
}

void ApplyColor(const ICustomizationModifier& modifier, const CustomizationVisuals& visuals,
                const VisualizationData& data, Engine::Color color) {
    // The lambdas capture by reference, which holds because OnMaterialGroup runs them before it
    // returns. One colour serves as both colour and emission, and the null texture leaves the
    // materials' textures alone.
    OnMaterialGroup(
        visuals, data,
        [&](const auto& materials) {
            Rendering::ClothesColor::SetColorTint(materials, data.TintID(), color);
        },
        MaterialPaint{color, color, nullptr},
        [&](const std::string& view, const std::exception& e) { LogApplyFailure(modifier, view, e); });
}

// Gives null for an empty list, a null first element or an option of another type, so callers need
// a single check. The pointer is borrowed from the list and is valid only while the list keeps
// that element.
template <class Option>
const Option* FirstAs(const ModifierOptionList& data) {
    return data.empty() ? nullptr : dynamic_cast<const Option*>(data.front().get());
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance scales with the values: at 1.0 it is about 1e-6, so 1.0 and 1.0000005 match,
    // while 0 and 1e-7 do not, as the tolerance there is only 1e-13. The tiny floor matters for
    // two zeros: the comparison is strict, and 0 < 0 would call them different.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

// ---- options of the free colour ----

void CustomizationModifierCustomColorOptions::SetColor(Engine::Color value) {
    const float dr = value.r - color.r, dg = value.g - color.g, db = value.b - color.b,
                da = value.a - color.a;
    // The limit is on the squared distance, so it equals a distance of 1e-5. A red change of 0.001
    // gives 1e-6 and is stored; one of 0.000005 gives 2.5e-11 and is dropped without a notice.
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
    color = value;
    onChanged.Invoke();
}

void CustomizationModifierCustomColorOptions::Migrate(const ICustomizationModifier* modifier,
                                                      const IModifierOptions* options) {
    // A preset keeps its colour in the modifier, since its options hold nothing; a free colour
    // keeps it in the options. A null modifier fails both casts and the current colour stays. The
    // field is written directly because SetColor would raise onChanged.
    if (const auto* preset = dynamic_cast<const CustomizationModifierColor*>(modifier)) {
        color = preset->Color();
    } else if (dynamic_cast<const CustomizationModifierCustomColor*>(modifier)) {
        if (const auto* free = dynamic_cast<const CustomizationModifierCustomColorOptions*>(options))
            color = free->color;
    }
}

// Builds a new option at each call, so changing the returned one does not alter the colour held
// here.
ModifierOptionList CustomizationModifierCustomColorOptions::GetData() const {
    auto option = std::make_shared<Wire::ColorModifierOption>();
    option->Color = Wire::Color(color.r, color.g, color.b, 1.0f);
    return {option};
}

void CustomizationModifierCustomColorOptions::SetData(const ModifierOptionList& data) {
    if (const auto* option = FirstAs<Wire::ColorModifierOption>(data))
        color = Engine::Color(option->Color.r, option->Color.g, option->Color.b, option->Color.a);
    onChanged.Invoke();
}

bool CustomizationModifierCustomColorOptions::IsDataEquals(const ModifierOptionList& data) const {
    // Stricter than SetData: a list of two options never matches, although SetData would accept
    // its first element.
    if (data.size() != 1) return false;
    const auto* option = FirstAs<Wire::ColorModifierOption>(data);
    return option && Approximately(option->Color.r, color.r) && Approximately(option->Color.g, color.g) &&
           Approximately(option->Color.b, color.b) && Approximately(option->Color.a, color.a);
}

std::string CustomizationModifierCustomColorOptions::ToString() const {
    return Engine::Format("CustomizationModifierCustomColorOptions color: {0}",
                          Engine::Format("RGBA({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a));
}

// ---- options of the free body shape ----

void CustomizationModifierCustomBlendShapeOptions::SetBlend(float newMuscle, float newFat) {
    // One changed value is enough to store both under a single notice: going from muscle 0.5, fat
    // 0.2 to 0.5, 0.3 raises onChanged once.
    if (Approximately(newMuscle, muscle) && Approximately(newFat, fat)) return;
    muscle = newMuscle;
    fat = newFat;
    onChanged.Invoke();
}

void CustomizationModifierCustomBlendShapeOptions::Migrate(const ICustomizationModifier* modifier,
                                                           const IModifierOptions* options) {
    // Same split as for the free colour: a preset's shape is read from its configuration, a free
    // shape's from its options. Other kinds, null included, leave both values as they are, and no
    // notice is raised.
    if (const auto* preset = dynamic_cast<const CustomizationModifierBlendShape*>(modifier)) {
        muscle = preset->Config().Muscle();
        fat = preset->Config().Fat();
    } else if (dynamic_cast<const CustomizationModifierCustomBlendShape*>(modifier)) {
        if (const auto* free = dynamic_cast<const CustomizationModifierCustomBlendShapeOptions*>(options)) {
            muscle = free->muscle;
            fat = free->fat;
        }
    }
}

ModifierOptionList CustomizationModifierCustomBlendShapeOptions::GetData() const {
    auto option = std::make_shared<Wire::BodyTypeModifierOption>();
    option->Muscle = muscle;
    option->Fat = fat;
    return {option};
}

void CustomizationModifierCustomBlendShapeOptions::SetData(const ModifierOptionList& data) {
    // An empty list or a first element of another kind keeps both values, yet listeners are still
    // notified below.
    if (const auto* option = FirstAs<Wire::BodyTypeModifierOption>(data)) {
        muscle = option->Muscle;
        fat = option->Fat;
    }
    onChanged.Invoke();
}

bool CustomizationModifierCustomBlendShapeOptions::IsDataEquals(const ModifierOptionList& data) const {
    // An empty list does not match even when muscle and fat are both still 0.
    if (data.size() != 1) return false;
    const auto* option = FirstAs<Wire::BodyTypeModifierOption>(data);
    return option && Approximately(option->Muscle, muscle) && Approximately(option->Fat, fat);
}

std::string CustomizationModifierCustomBlendShapeOptions::ToString() const {
    return Engine::Format("CustomizationModifierCustomBlendShapeOptions muscle: {0} fat: {1}", muscle, fat);
}

// ---- the kinds ----

std::shared_ptr<const ::Gameplay::Customization::BackgroundCustomizationSettings>
CustomizationModifierBackground::BackgroundCustomizationSettings() const {
    // Only a found result is kept. While the storages are absent, or return null for the id, the
    // member stays empty and the next call looks again.
    if (!_backgroundCustomizationSettings) {
        if (const auto storages = ::Core::App::ItemStorages())
            _backgroundCustomizationSettings = storages->GetBackgroundSettings(backgroundSettingsId);
    }
    return _backgroundCustomizationSettings;
}

void CustomizationModifierBackground::ApplyTyped(const CustomizationVisuals& visuals,
                                                 const CustomizationBackgroundOptions*,
                                                 const VisualizationData&) const {
    if (!visuals.BackgroundGraphicsChangers) return;
    // The settings lookup is inside the try as well, so its exceptions are logged too. An
    // exception midway leaves the values already set in place and skips the remaining changers.
    try {
        const auto settings = BackgroundCustomizationSettings();
        if (!settings) return;
        // The search does not stop at the first hit, so one value reaches each target that shares
        // its id, and a value without a target is passed over. If two values have the same id, the
        // later one is set last.
        for (auto* changer : *visuals.BackgroundGraphicsChangers) {
            if (!changer) continue;
            for (const auto& value : settings->ColorValues())
                for (const auto& colorChanger : changer->colorChangers)
                    if (auto* target = colorChanger.Get(); target && target->Id() == value.Id)
                        target->SetColor(value.Value);
            for (const auto& value : settings->FloatValues())
                for (const auto& floatChanger : changer->floatChangers)
                    if (auto* target = floatChanger.Get(); target && target->Id() == value.Id)
                        target->SetValue(value.Value);
        }
    } catch (const std::exception& e) {
        // No character view takes part here, so the line names the visuals by a fixed word.
        LogApplyFailure(*this, "CustomizationVisuals", e);
    }
}

void CustomizationModifierBlendShape::ApplyTyped(const CustomizationVisuals& visuals,
                                                 const CustomizationModifierBlendShapeOptions*,
                                                 const VisualizationData&) const {
    // Both shape values go out in one call. The inherited reset does nothing, so the shape remains
    // until another one is set.
    if (auto* view = visuals.CustomizableCharacterView) view->SetBlendShapes(config.Muscle(), config.Fat());
}

void CustomizationModifierColor::ApplyTyped(const CustomizationVisuals& visuals,
                                            const CustomizationModifierColorOptions*,
                                            const VisualizationData& visualizationData) const {
    // There is no reset for colours: the inherited one is empty, and the paint stays until
    // something else writes the same tint or properties.
    ApplyColor(*this, visuals, visualizationData, color);
}

void CustomizationModifierCustomBlendShape::ApplyTyped(
    const CustomizationVisuals& visuals, const CustomizationModifierCustomBlendShapeOptions* options,
    const VisualizationData&) const {
    auto* view = visuals.CustomizableCharacterView;
    // Null options mean no chosen shape, so the body is left as it is instead of being set to
    // zero.
    if (!view || !options) return;
    view->SetBlendShapes(options->muscle, options->fat);
}

void CustomizationModifierCustomColor::ApplyTyped(const CustomizationVisuals& visuals,
                                                  const CustomizationModifierCustomColorOptions* options,
                                                  const VisualizationData& visualizationData) const {
    if (!options) return;
    // Takes the same path as a preset colour; only the source differs, here the player's options,
    // so a later edit shows once the modifier is applied again.
    ApplyColor(*this, visuals, visualizationData, options->color);
}

void CustomizationModifierModel::ApplyTyped(const CustomizationVisuals& visuals,
                                            const CustomizationModifierModelOptions*,
                                            const VisualizationData&) const {
    auto* view = visuals.CustomizableCharacterView;
    if (!view) return;
    try {
        view->SetModelAssets(slotId, modelId, false);
    } catch (const std::exception& e) {
        // Writes its own line instead of using LogApplyFailure, because the slot and model ids are
        // needed to tell which asset failed.
        Engine::Debug::LogError(
            Engine::Format("Fail to ApplyCustomization: {0} slotId: {1} modelId: {2} on {3}\n{4}\n{5}",
                           ToString(), slotId, modelId, ViewName(*view), e.what(), ""));
    }
}

void CustomizationModifierModel::ResetCustomization(const CustomizationVisuals& visuals,
                                                    const IModifierOptions*, const VisualizationData&) const {
    auto* view = visuals.CustomizableCharacterView;
    if (!view) return;
    try {
        // Applying a model touches only its own slotId, so without this step a following modifier
        // for another slot would leave the old model showing.
        view->SetModelAssets(slotId, "", false);
    } catch (const std::exception& e) {
        LogResetFailure(*this, ViewName(*view), e);
    }
}

void CustomizationModifierTexture::ApplyTyped(const CustomizationVisuals& visuals,
                                              const CustomizationModifierTextureOptions*,
                                              const VisualizationData& visualizationData) const {
    // SetPatternTint is given a storage by reference, so a default-constructed one stands in when
    // the configuration has none.
    static const Rendering::PatternsStorage none;
    OnMaterialGroup(
        visuals, visualizationData,
        [&](const auto& materials) {
            // The two kinds of group read different fields: a composite group uses compTint and
            // the named pattern, separate materials use tint, emission and texture.
            Rendering::ClothesColor::SetPatternTint(materials, visualizationData.TintID(), config.compTint,
                                                    config.config ? *config.config : none,
                                                    config.patternName);
        },
        MaterialPaint{config.tint, config.emission, &config.texture},
        [&](const std::string& view, const std::exception& e) { LogApplyFailure(*this, view, e); });
}

void CustomizationModifierTexture::ResetCustomization(const CustomizationVisuals& visuals,
                                                      const IModifierOptions*,
                                                      const VisualizationData& visualizationData) const {
    // The paint needs a non-null pointer here, as null would make PaintMaterials keep the old
    // texture. For example, going from a texture to a preset colour would otherwise leave the
    // texture under the new colour, since ApplyColor does not touch textures.
    static const std::string noTexture;
    OnMaterialGroup(
        visuals, visualizationData,
        [&](const auto& materials) {
            Rendering::ClothesColor::SetColorTint(materials, visualizationData.TintID(),
                                                  Engine::Color::White());
        },
        MaterialPaint{Engine::Color::White(), Engine::Color::White(), &noTexture},
        [&](const std::string& view, const std::exception& e) { LogResetFailure(*this, view, e); });
}

}  // namespace Gameplay::Customization::Modifiers
