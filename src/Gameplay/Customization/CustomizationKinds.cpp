/*
 * Registers the character model components with the world loader's kind registry, so that a JSON
 * file can create them and fill their members. Simple members are bound by pointer, while nested
 * data such as groups, slots, skins and the mesh library goes through the reader functions above
 * the registration. Where a reader resolves a reference to another object itself, it does so in a
 * deferred call, since the target may not exist while the file is being read. Containers are
 * therefore sized at once and filled by index later, so the views and vectors those calls refer to
 * must stay in place until they have run.
 */
#include "Gameplay/Customization/CustomizationKinds.h"

#include <string>
#include <utility>
#include <vector>

#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Engine/World/KindFields.h"
#include "Gameplay/Customization/BackgroundGraphicsChanger.h"
#include "Gameplay/Customization/CharacterModelPrefabs.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Gameplay/Customization/EquipmentSlotView.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Rendering/BodyParts.h"

namespace Gameplay::Customization {

namespace {

using Engine::JsonNode;
using Engine::World::LoadContext;
using Engine::World::ReadRecords;
using Engine::World::RecordField;
using View = CustomizableCharacterView;

// Looks the reference up in the load context and hands back the target as T. The reference goes
// along a second time next to the resolved object. The readers here call it from deferred work,
// when the objects they point at have been made.
template <class T>
T* Resolved(LoadContext& context, const JsonNode& reference) {
    return Engine::World::AsReferenced<T>(context.Resolve(reference), reference);
}

// Each group by the renderer whose run-time materials a look recolours: [{"_mesh": ref}, ...].
void ReadMaterialGroups(View::CustomizationGroups& group, const JsonNode& value, LoadContext& context) {
    const auto elements = value.Elements();
    // One default entry per element is created now, and the deferred calls overwrite them by
    // index. Two elements give entries 0 and 1 at once, each holding its renderer only after its
    // own call has run.
    group._materials.assign(elements.size(), {});
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The node and the index are copied into the call because it runs after this loop has
        // ended. The group is held by reference, so the vector that owns it must not reallocate or
        // drop it before then.
        const auto mesh = elements[i]["_mesh"];
        context.Defer([&group, i, mesh, &context] {
            group._materials[i] = View::MeshMaterialsGroup(Resolved<Engine::Renderer>(context, mesh));
        });
    }
}

void ReadGroups(View& view, const JsonNode& value, LoadContext& context) {
    using Group = View::CustomizationGroups;
    // Each JSON key is paired with the way its value enters the record. The keys are plain strings
    // kept apart from the member names, so renaming a member leaves the data format alone, while
    // changing a key breaks the files that use it. _type is given by name and _materials has a
    // reader of its own, because neither is a plain value.
    ReadRecords<Group>(view._groups, value, context,
                       {{"_id", RecordField(&Group::_id)},
                        {"_useCompCustomization", RecordField(&Group::_useCompCustomization)},
                        {"_type",
                         [](Group& group, const JsonNode& type, LoadContext&) {
                             Engine::World::ReadEnum(
                                 group._type, type,
                                 {{"Links", CustomizationGroupType::Links},
                                  {"AssetSlot", CustomizationGroupType::AssetSlot},
                                  {"EquipmentSlot", CustomizationGroupType::EquipmentSlot}});
                         }},
                        {"_materials", &ReadMaterialGroups},
                        {"_slotId", RecordField(&Group::_slotId)},
                        {"_equipmentCategory", RecordField(&Group::_equipmentCategory)}});
}

// The model slots, each model a placed object that its modifier shows:
// [{"_id": slot, "_assets": [{"_id": model, "_links": [ref, ...]}, ...]}, ...].
void ReadModelSlots(View& view, const JsonNode& value, LoadContext& context) {
    using Core::AssetsContainer::ModelAsset;
    using Core::AssetsContainer::ModelAssetSlot;
    // The slot list gets its final length straight away, with null in each position until the
    // deferred call for that index has built the slot. Code that runs before the deferred calls
    // must expect null slots here.
    const auto slots = value.Elements();
    view.modelSlots.assign(slots.size(), nullptr);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto slot = slots[i];
        // The models read their materials from the linked objects, which exist once the file is made.
        context.Defer([&view, i, slot, &context] {
            std::vector<ModelAsset> assets;
            // The models keep the order of the file, and so do the links within a model. An asset
            // without links still becomes a model with its id and an empty link list.
            for (const auto& asset : slot["_assets"].Elements()) {
                std::vector<Engine::GameObject*> links;
                for (const auto& link : asset["_links"].Elements())
                    links.push_back(Resolved<Engine::GameObject>(context, link));
                // These models are of the Link kind: they show objects already placed in the
                // scene, so the list of asset containers stays empty and only the object pointers
                // are passed on.
                assets.emplace_back(asset["_id"].As<std::string>(),
                                    Core::AssetsContainer::ModelAssetType::Link,
                                    std::vector<Core::AssetsContainer::AssetContainer>{}, std::move(links));
            }
            view.modelSlots[i] =
                std::make_shared<ModelAssetSlot>(slot["_id"].As<std::string>(), std::move(assets));
        });
    }
}

void ReadAttachments(View& view, const JsonNode& value, LoadContext& context) {
    using Group = View::AttachmentGroups;
    // The data spells the cloak with a Latin C, while the enumerator it maps to begins with the
    // Cyrillic letter that looks the same. Retyping the enumerator on a Latin keyboard gives a
    // different identifier that does not compile.
    ReadRecords<Group>(view.attachmentGroups, value, context,
                       {{"attachmentType",
                         [](Group& group, const JsonNode& type, LoadContext&) {
                             Engine::World::ReadEnum(group.attachmentType, type,
                                                     {{"Glasses", AttachmentType::Glasses},
                                                      {"Belt", AttachmentType::Belt},
                                                      {"Cloak", AttachmentType::Сloak}});
                         }},
                        {"attachmentObjects", RecordField(&Group::attachmentObjects)}});
}

void ReadNamedBlends(View& view, const JsonNode& value, LoadContext& context) {
    using Blend = View::NamedBlend;
    ReadRecords<Blend>(view._namedBlends, value, context,
                       {{"_name", RecordField(&Blend::_name)},
                        {"_muscle", RecordField(&Blend::_muscle)},
                        {"_fat", RecordField(&Blend::_fat)}});
}

// The body's skins per part: {"LegLSkins": [{"Name": path, "Skin": ref}], ...}.
void ReadSkins(CustomizableEquipmentView& view, const JsonNode& value, LoadContext& context) {
    using Rendering::NamedSkinRenderer;
    auto& skins = view.skins;
    // Maps each JSON key to the vector it fills. The pointers lead into view.skins itself, so
    // reading a part writes directly to the component. A new body part needs a row here, or its
    // key is rejected below.
    const std::vector<std::pair<std::string, std::vector<NamedSkinRenderer>*>> parts = {
        {"ArmLSkins", &skins.ArmLSkins},
        {"ArmRSkins", &skins.ArmRSkins},
        {"LegLSkins", &skins.LegLSkins},
        {"LegRSkins", &skins.LegRSkins},
        {"TorsoFrontSkins", &skins.TorsoFrontSkins},
        {"TorsoBackSkins", &skins.TorsoBackSkins}};
    // The loop follows the keys of the data, not the table, so a part the file leaves out is not
    // touched, and a misspelt key is reported rather than passed over.
    for (const auto& [key, part] : value.Members()) {
        auto found = parts.begin();
        while (found != parts.end() && found->first != key) ++found;
        // Fail has to leave the function, because the next statement dereferences found, which is
        // the end of the table in this case.
        if (found == parts.end()) part.Fail("unknown body part '" + key + "'");
        ReadRecords<NamedSkinRenderer>(*found->second, part, context,
                                       {{"Name", RecordField(&NamedSkinRenderer::Name)},
                                        {"Skin", RecordField(&NamedSkinRenderer::Skin)},
                                        {"BoundOffsets", RecordField(&NamedSkinRenderer::BoundOffsets)}});
    }
}

// The model's mesh library: {"name": ..., "skins": [{"path": "Body/LegL", "skin": ref}, ...]}, each skin's
// mesh taken from its (hidden) source renderer.
void ReadLibrary(CustomizableEquipmentView& view, const JsonNode& value, LoadContext& context) {
    auto library = std::make_shared<Rendering::FBXMeshesStorage>(value["name"].As<std::string>());
    // The view receives the library before any skin is in it. The deferred calls share ownership
    // of the same object and add the skins later, so the view sees them without being assigned
    // again, and the calls need no reference to the view.
    view.library = library;
    for (const auto& skin : value["skins"].Elements())
        context.Defer([library, skin, &context] {
            library->AddSkin(skin["path"].As<std::string>(),
                             Resolved<Engine::SkinnedMeshRenderer>(context, skin["skin"]));
        });
}

}  // namespace

// The lambdas below copy services, so the getters outlive this call and the caller may drop its
// own struct. Whatever the getters capture must stay valid for as long as the registry can still
// make components.
void RegisterCustomizationKinds(Engine::World::KindRegistry& registry,
                                const CustomizationKindServices& services) {
    registry.Component<CustomizableCharacterView>("CustomizableCharacterView")
        .Setter("_namedBlends", &ReadNamedBlends)
        .Field("_blendRenderers", &View::_blendRenderers)
        .Setter("_groups", &ReadGroups)
        .Setter("modelSlots", &ReadModelSlots)
        .Setter("attachmentGroups", &ReadAttachments)
        .Field("sectSignBeltRenderer", &View::sectSignBeltRenderer)
        .Field("nearCamFadeObject", &View::nearCamFadeObject)
        .Field("equipmentView", &View::equipmentView);
    registry
        .Component<CustomizableEquipmentView>(
            "CustomizableEquipmentView",
            [services](Engine::GameObject* object) {
                // The getters are asked anew for each component made, so a manager that is set up
                // after registration is still picked up. An unset getter passes nullptr, and the
                // component is then made without that service.
                return object->AddComponent<CustomizableEquipmentView>(
                    services.equipmentManager ? services.equipmentManager() : nullptr,
                    services.assetsManager ? services.assetsManager() : nullptr);
            })
        .Field("_entityGender", &CustomizableEquipmentView::_entityGender)
        .Field("equipmentViews", &CustomizableEquipmentView::equipmentViews)
        .Setter("skins", &ReadSkins)
        .Setter("library", &ReadLibrary);
    registry.Component<EquipmentView>("EquipmentView")
        .Field("_id", &EquipmentView::_id)
        .Enum("_type", &EquipmentView::_type,
              {{"Mesh", EquipmentViewType::Mesh}, {"Container", EquipmentViewType::Container}})
        .Field("_containers", &EquipmentView::_containers)
        .Field("_meshes", &EquipmentView::_meshes)
        .Field("_boundOffsets", &EquipmentView::_boundOffsets);
    registry
        .Component<EquipmentSlotView>(
            "EquipmentSlotView",
            [services](Engine::GameObject* object) {
                return object->AddComponent<EquipmentSlotView>(
                    services.equipmentManager ? services.equipmentManager() : nullptr);
            })
        .Field("skinnedMeshRenderer", &EquipmentSlotView::skinnedMeshRenderer)
        .Field("equipmentCategory", &EquipmentSlotView::equipmentCategory);
    registry.Component<ScriptedEmoteAnimator>("ScriptedEmoteAnimator")
        .Field("animator", &ScriptedEmoteAnimator::animator)
        .Field("eventActionsHandler", &ScriptedEmoteAnimator::eventActionsHandler)
        .Field("emoteFrames", &ScriptedEmoteAnimator::emoteFrames);
    // Zoom types are given by name here, whereas CustomizationSubCategory::Read casts a number to
    // ZoomType. Reordering the enumerators leaves this table correct but changes what the numbers
    // in the sub-category data mean.
    registry.Component<ZoomTarget>("ZoomTarget")
        .Enum("zoomType", &ZoomTarget::zoomType,
              {{"crypt", ZoomType::crypt},
               {"head", ZoomType::head},
               {"torso", ZoomType::torso},
               {"boots", ZoomType::boots},
               {"pants", ZoomType::pants},
               {"full", ZoomType::full},
               {"wallet", ZoomType::wallet},
               {"weapon", ZoomType::weapon},
               {"belt", ZoomType::belt},
               {"popup", ZoomType::popup}})
        .Field("distance", &ZoomTarget::distance);
    // Where the game hears from when the model is the player's avatar.
    registry.Component<Meta::CameraManager::AudioListenerTarget>("AudioListenerTarget");
    registry.Component<CharacterPreview>("CharacterPreview")
        .Field("_rotationContainer", &CharacterPreview::_rotationContainer)
        .Field("_previewCamera", &CharacterPreview::_previewCamera)
        .Field("_shadowRenderer", &CharacterPreview::_shadowRenderer)
        .Field("_vfxs", &CharacterPreview::_vfxs)
        .Field("_lights", &CharacterPreview::_lights)
        .Field("_backgroundGraphicsChangers", &CharacterPreview::_backgroundGraphicsChangers);
    registry.Component<BackgroundGraphicsChanger>("BackgroundGraphicsChanger")
        .Field("colorChangers", &BackgroundGraphicsChanger::colorChangers)
        .Field("floatChangers", &BackgroundGraphicsChanger::floatChangers);
}

}  // namespace Gameplay::Customization
