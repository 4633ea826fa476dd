/*
 * Binds component classes to the kind names under which the registry knows them. Most entries
 * consist of a name alone; the two light changers also bind their id and light fields. The light
 * goes through ReadLight, which postpones the work through the load context because the reference
 * and the default value depend on data that is read later.
 */
#include "Utils/UtilsKinds.h"

#include "Engine/World/KindFields.h"
#include "Utils/Animations/VatAnimationsController.h"
#include "Utils/Commenter.h"
#include "Utils/Components/BrightnessGroup.h"
#include "Utils/Components/ImageUVCorrector.h"
#include "Utils/Components/RaycastToLayerConstraint.h"
#include "Utils/Components/SkipOnClickBehaviour.h"
#include "Utils/ContentLinker.h"
#include "Utils/GameplayDebugTools/DebugButtonWithInfo.h"
#include "Utils/GizmosMarker.h"
#include "Utils/HitmapTool/ActorHeatPoint.h"
#include "Utils/ObservableVars/ObservableInt.h"
#include "Utils/RandomRotator.h"
#include "Utils/SplinePathBuilder.h"
#include "Utils/TargetSizeFitter.h"
#include "Utils/ValueChangers/ColorChanger.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"
#include "Utils/ValueChangers/ImageColorChanger.h"
#include "Utils/ValueChangers/ImageCornersGradientColorChanger.h"
#include "Utils/ValueChangers/LightColorChanger.h"
#include "Utils/ValueChangers/LightIntensityChanger.h"
#include "Utils/ValueChangers/MaterialColorChanger.h"
#include "Utils/ValueChangers/MaterialPropertyChanger.h"
#include "Utils/ValueChangers/ParticleColorChanger.h"
#include "Utils/ValueChangers/SpriteColorChanger.h"
#include "Utils/ValueChangers/TextColorChanger.h"
#include "Utils/ValueChangers/ValueChangerWithId.h"

namespace Utils {

namespace {

// The light a changer drives; its default value is the light's once every field of the file has landed.
template <class Changer>
void ReadLight(Changer& changer, const Engine::JsonNode& value, Engine::World::LoadContext& context) {
    // The lambda captures by reference, so the changer, the JSON node and the context must all
    // stay alive and in place until the deferred work runs.
    context.Defer([&changer, value, &context] {
        // The node is passed twice: once to be resolved to an object, and once alongside the
        // result when that is taken as a Light.
        changer.SetLight(Engine::World::AsReferenced<Engine::Light>(context.Resolve(value), value));
        // Must follow SetLight, since the default value is taken from the light that was just
        // assigned.
        changer.OnValidate();
    });
}

}  // namespace

// The names are plain strings, independent of the C++ identifiers. Renaming a class does not
// change its kind name, while editing a string changes the name it is registered under.
void RegisterUtilsKinds(Engine::World::KindRegistry& registry) {
    registry.Component<Utils::Animations::VatAnimationsController>("VatAnimationsController");
    registry.Component<Utils::Commenter>("Commenter");
    registry.Component<Utils::Components::BrightnessGroup>("BrightnessGroup");
    registry.Component<Utils::Components::ImageUVCorrector>("ImageUVCorrector");
    registry.Component<Utils::Components::RaycastToLayerConstraint>("RaycastToLayerConstraint");
    registry.Component<Utils::Components::SkipOnClickBehaviour>("SkipOnClickBehaviour");
    registry.Component<Utils::ContentLinker>("ContentLinker");
    registry.Component<Utils::GameplayDebugTools::DebugButtonWithInfo>("DebugButtonWithInfo");
    registry.Component<Utils::GizmosMarker>("GizmosMarker");
    // The kind name leaves out the namespace, so classes of the same name in different namespaces
    // would need distinct strings here.
    registry.Component<Utils::HitmapTool::ActorHeatPoint>("ActorHeatPoint");
    registry.Component<Utils::RandomRotator>("RandomRotator");
    registry.Component<Utils::SplinePathBuilder>("SplinePathBuilder");
    registry.Component<Utils::TargetSizeFitter>("TargetSizeFitter");
    registry.Component<Utils::ValueChangers::ColorsPresetHandler>("ColorsPresetHandler");
    // ColorChanger itself has no entry: its SetColor and ToDefault are pure virtual, so only
    // concrete changers can be created.
    registry.Component<Utils::ValueChangers::ImageColorChanger>("ImageColorChanger");
    registry.Component<Utils::ValueChangers::ImageCornersGradientColorChanger>(
        "ImageCornersGradientColorChanger");
    // SetId belongs to the base class, so both light changers bind the same member for "_id". The
    // field strings must match the keys in the data exactly, leading underscore included.
    registry.Component<Utils::ValueChangers::LightColorChanger>("LightColorChanger")
        .Property("_id", &Utils::ValueChangers::ValueChangerWithId::SetId)
        .Setter("_light", &ReadLight<Utils::ValueChangers::LightColorChanger>);
    // ReadLight is instantiated for each changer type, because it calls SetLight and OnValidate on
    // the concrete class.
    registry.Component<Utils::ValueChangers::LightIntensityChanger>("LightIntensityChanger")
        .Property("_id", &Utils::ValueChangers::ValueChangerWithId::SetId)
        .Setter("_light", &ReadLight<Utils::ValueChangers::LightIntensityChanger>);
    registry.Component<Utils::ValueChangers::MaterialColorChanger>("MaterialColorChanger");
    registry.Component<Utils::ValueChangers::MaterialPropertyChanger>("MaterialPropertyChanger");
    registry.Component<Utils::ValueChangers::ParticleColorChanger>("ParticleColorChanger");
    registry.Component<Utils::ValueChangers::SpriteColorChanger>("SpriteColorChanger");
    registry.Component<Utils::ValueChangers::TextColorChanger>("TextColorChanger");
    // The base of the changers is also registered as a kind of its own.
    registry.Component<Utils::ValueChangers::ValueChangerWithId>("ValueChangerWithId");
}

}  // namespace Utils
