/*
 * Keeps a character model in step with a bound look and holds the operations that put one on it:
 * body shape, model slots, materials to recolour, equipment and attachments. Bind subscribes to
 * the look, and each change hands the whole look to a CustomizationVisuals made for this view. The
 * body shape can also move gradually: Blend starts a coroutine that calls SetBlendShapes frame by
 * frame. _tokenSource belongs to the latest transition, and binding, cleaning, re-applying or
 * blending again cancels it first. Material groups are found by key and resolved at the time of
 * the call.
 */
#include "Gameplay/Customization/CustomizableCharacterView.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Material.h"
#include "Engine/Renderer.h"
#include "Engine/Time.h"
#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Rendering/BodyType.h"
#include "Rendering/NearCamFadeObject.h"
#include "Tasks/Waits.h"

namespace Gameplay::Customization {

namespace {
// A component without a game object gets a fixed name, so an error line can still be built for it.
std::string NameOf(const Engine::Component& component) {
    const auto* object = component.GetGameObject();
    return object ? object->Name() : std::string("CustomizableCharacterView");
}
}  // namespace

// With Glasses at level 5 and Belt at level 10, level 7 gives Glasses true and Belt false; at
// level 10 both are true. A type listed twice yields two statuses, not a merged one.
std::vector<AttachmentStatus> AttachmentStatuses(const std::vector<AttachmentTypeByLevel>& unlocks,
                                                 int level) {
    std::vector<AttachmentStatus> statuses;
    statuses.reserve(unlocks.size());
    for (const auto& unlock : unlocks) statuses.push_back({unlock.AttachmentToUnlock, level >= unlock.Level});
    return statuses;
}

// Muscle 0.3 and fat 0.5 leave skinny 0.2; the fat index is 0.5 and the muscle index 0.3 / (0.3 +
// 0.2) = 0.6, the share of muscle in what is not fat.
BodyBlendIndices ComputeBodyBlendIndices(float muscle, float fat) {
    BodyBlendIndices indices;
    indices.skinny = 1.0f - muscle - fat;
    indices.fatIndex = fat;
    // Fat 1 with muscle 0 makes both terms zero; the test avoids 0 / 0, whose NaN would otherwise
    // reach the renderers.
    indices.muscleIndex =
        (muscle != 0.0f || indices.skinny != 0.0f) ? muscle / (muscle + indices.skinny) : 0.0f;
    return indices;
}

// ---- material groups ----

std::vector<std::shared_ptr<Engine::Material>>
CustomizableCharacterView::MeshMaterialsGroup::GetMeshMaterials() const {
    // Run-time materials are read from the renderer at each call and not stored, so the result
    // follows whatever it wears now. A group whose renderer is gone yields an empty list.
    if (!_runtimeMaterials) return _materials;
    auto* renderer = _mesh.Get();
    return renderer ? renderer->Materials() : std::vector<std::shared_ptr<Engine::Material>>{};
}

bool CustomizableCharacterView::MeshMaterialsGroup::ValidateMaterials(
    const std::vector<std::shared_ptr<Engine::Material>>& materials, std::string& errorMessage) const {
    auto* renderer = _mesh.Get();
    if (renderer == nullptr) {
        errorMessage = "Mesh is not set";
        return false;
    }
    // A run-time group has no configured list to compare, so having a mesh is enough for it.
    if (!_runtimeMaterials) {
        const auto& shared = renderer->SharedMaterials();
        for (const auto& material : materials) {
            if (!material) {
                errorMessage = "Material is not set";
                return false;
            }
            // The search compares pointers: a separate material with the same name and values
            // counts as not found.
            if (std::find(shared.begin(), shared.end(), material) == shared.end()) {
                errorMessage = "Material not found";
                return false;
            }
        }
    }
    // Clears a message left in the caller's string by an earlier failed check.
    errorMessage.clear();
    return true;
}

namespace {
// An enum field filled from data can hold a number outside its enumerators. A value of 3 matches
// no case here and throws, so the callers' own handling never sees it.
void CheckGroupType(CustomizationGroupType type) {
    switch (type) {
        case CustomizationGroupType::Links:
        case CustomizationGroupType::AssetSlot:
        case CustomizationGroupType::EquipmentSlot:
            return;
    }
    throw std::invalid_argument(
        Engine::Format("GetMaterialGroups for unknown type {0}", static_cast<int>(type)));
}
}  // namespace

std::vector<CustomizableCharacterView::MeshMaterialsGroup>
CustomizableCharacterView::CustomizationGroups::GetMaterialGroups(
    const CustomizableCharacterView& view) const {
    CheckGroupType(_type);
    switch (_type) {
        case CustomizationGroupType::Links:
            // Only this type carries its own list; the other two look up what the model wears at
            // this moment, so their groups must not be kept across a change of model or equipment.
            return _materials;
        case CustomizationGroupType::AssetSlot: {
            auto* slot = view.GetSlotById(_slotId);
            auto* model = slot ? slot->ActiveModel() : nullptr;
            // A missing slot and a slot that is switched off look the same to the caller: no
            // groups.
            if (model == nullptr) return {};
            return model->GetMaterialGroups();
        }
        case CustomizationGroupType::EquipmentSlot: {
            auto* equipment = view.EquipmentView();
            return equipment ? equipment->GetMaterialGroups<MeshMaterialsGroup>(_equipmentCategory)
                             : std::vector<MeshMaterialsGroup>{};
        }
    }
    return {};
}

bool CustomizableCharacterView::CustomizationGroups::IsNonCustomizable(
    const CustomizableCharacterView& view) const {
    CheckGroupType(_type);
    // The equipment view alone decides, so on a model without one no group counts as
    // non-customizable.
    auto* equipment = view.EquipmentView();
    return equipment != nullptr && equipment->IsNonCustomizable(_equipmentCategory);
}

// ---- the view ----

CustomizableCharacterView::CustomizableCharacterView()
    : bodyShapeWriter([](Engine::SkinnedMeshRenderer& renderer, float muscle, float fat) {
          Rendering::BodyType::SetBlendShapesAndMaterial(renderer, muscle, fat);
      }),
      customizationController([]() -> std::shared_ptr<const CustomizationController> {
          return GameplayFlow::TryGameplayService<CustomizationController>();
      }) {}
CustomizableCharacterView::~CustomizableCharacterView() = default;

// The look is taken by value, so binding the one already held keeps it alive through Clean.
// Binding null amounts to Clean alone.
void CustomizableCharacterView::Bind(std::shared_ptr<Player::ICustomizationInfo> target) {
    Clean();
    if (!target) return;
    _target = std::move(target);
    // An inactive model keeps the look for later and shows nothing of it yet.
    if (!GetGameObject()->ActiveSelf()) return;
    _customizationVisuals = CustomizationVisuals{this, nullptr};
    // A look without a change event is still applied once below, but later changes of it are not
    // followed and IsSubscribed stays false.
    if (auto* changed = _target->OnCustomizationChanged()) {
        // The callback captures this, so the subscription must not outlive the view; Clean drops
        // it on disable and on destroy.
        _changeSubscription = changed->Subscribe([this] { OnCustomizationChanged(); });
        _subscribed = true;
    }
    // Linked variants hide and forget their active id, so that the look switches the right ones on again.
    for (const auto& slot : modelSlots)
        if (slot) slot->Reset();
    // Runs after the slots are reset; the other way round, the reset would hide the models just
    // switched on.
    OnCustomizationChanged();
}

// Can be repeated freely: Bind, OnDisable and OnDestroy all call it, and each step does nothing
// when there is nothing to undo.
void CustomizableCharacterView::Clean() {
    if (_subscribed) {
        // The subscription ends before the look is released, because the event was obtained from
        // that look.
        _changeSubscription = {};
        _subscribed = false;
    }
    _target.reset();
    StopTransition();
}

void CustomizableCharacterView::OnCustomizationChanged() {
    // The method is public and may be called with nothing bound.
    if (!_target) return;
    // A transition left running would overwrite the look's body shape on its next frame.
    StopTransition();
    // The look changes the model's own materials, not the fade's.
    auto* fade = nearCamFadeObject.Get();
    // Only a fade that was on is switched on again, so one that was disabled elsewhere stays
    // disabled.
    const bool fadeWasActive = fade != nullptr && fade->Enabled();
    if (fadeWasActive) fade->SetEnabled(false);
    CustomizationVisuals{this, nullptr}.ApplyCustomization(*_target);
    if (fadeWasActive) fade->SetEnabled(true);
}

void CustomizableCharacterView::SetBlendShapes(float muscle, float fat) {
    try {
        // The raw values are stored even when no renderer can take them, because BlendTo starts
        // from them.
        _muscle = muscle;
        _fat = fat;
        const auto indices = ComputeBodyBlendIndices(muscle, fat);
        _skinny = indices.skinny;
        _fatIndex = indices.fatIndex;
        _muscleIndex = indices.muscleIndex;
        for (const auto& rendererRef : _blendRenderers) {
            auto* renderer = rendererRef.Get();
            if (renderer == nullptr || !renderer->SharedMesh()) continue;
            // The writer receives the derived indices, not the raw muscle and fat. If it throws,
            // the remaining renderers are skipped for this call.
            if (bodyShapeWriter) bodyShapeWriter(*renderer, _muscleIndex, _fatIndex);
        }
    } catch (const std::exception& e) {
        // Stack traces are not kept by C++ exceptions; their place in the line stays empty.
        Engine::Debug::LogError(Engine::Format("Fail to ApplyCustomization {0} on {1}\n{2}\n{3}",
                                               NameOf(*this), NameOf(*this), e.what(), ""));
    }
}

void CustomizableCharacterView::Blend(const std::string& blendName) {
    const auto found = std::find_if(_namedBlends.begin(), _namedBlends.end(),
                                    [&](const NamedBlend& blend) { return blend.Name() == blendName; });
    if (found == _namedBlends.end()) {
        Engine::Debug::LogError("Blend " + blendName + " not found!");
        return;
    }
    StopTransition();
    // Linked to the component's destroy token because the coroutine keeps using this; destroying
    // the model cancels its wait.
    _tokenSource = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    // The target values are passed by value, so the running transition does not depend on the
    // entry in _namedBlends.
    BlendTo(found->Muscle(), found->Fat(), _tokenSource->Token()).Forget();
}

// Going from muscle 0.2 to 0.6, 0.05 s of the 0.2 s gives t = 0.25 and muscle 0.3. The first pass
// has t = 0 and writes the starting shape again.
Tasks::Task<void> CustomizableCharacterView::BlendTo(float muscle, float fat,
                                                     Tasks::CancellationToken token) {
    // The start is fixed here, since SetBlendShapes overwrites _muscle and _fat on each pass. A
    // transition that replaces another therefore continues from the shape reached so far.
    const float startMuscle = _muscle;
    const float startFat = _fat;
    float elapsed = 0.0f;
    while (true) {
        const float t = std::clamp(elapsed / BLEND_TIME, 0.0f, 1.0f);
        SetBlendShapes(startMuscle + t * (muscle - startMuscle), startFat + t * (fat - startFat));
        try {
            co_await Tasks::NextFrame(token);
        } catch (const Tasks::OperationCanceledException&) {
            // A newer transition, a re-application or the model's end: the shape stays where it is.
            co_return;
        }
        elapsed += Engine::Time::DeltaTime();
        if (elapsed >= BLEND_TIME) break;
    }
    // The loop leaves before writing t = 1, so this call lands exactly on the target.
    SetBlendShapes(muscle, fat);
}

void CustomizableCharacterView::StopTransition() {
    // A finished transition leaves its source behind; cancelling that one has no coroutine left to
    // stop.
    if (!_tokenSource) return;
    _tokenSource->Cancel();
    _tokenSource.reset();
}

Core::AssetsContainer::ModelAssetSlot* CustomizableCharacterView::GetSlotById(
    const std::string& slotId) const {
    for (const auto& slot : modelSlots)
        if (slot && slot->Id() == slotId) return slot.get();
    return nullptr;
}

void CustomizableCharacterView::SetModelAssets(const std::string& slotId, const std::string& modelId,
                                               bool manualRefresh) {
    // OnCustomizationChanged already keeps the fade off for its whole run; manualRefresh gives a
    // single call the same cover.
    auto* fade = manualRefresh ? nearCamFadeObject.Get() : nullptr;
    if (fade) fade->SetEnabled(false);
    if (auto* slot = GetSlotById(slotId))
        slot->ActivateModelById(modelId);
    else
        Engine::Debug::LogError("Not found model slot by if " + slotId);
    if (fade) fade->SetEnabled(true);
}

std::vector<std::shared_ptr<Engine::Material>> CustomizableCharacterView::GetMaterialsByKey(
    const std::string& materialKey, bool& useCompCustomization) {
    std::vector<std::shared_ptr<Engine::Material>> result;
    // Set before any early return, so a failed lookup never leaves the caller's old value in
    // place.
    useCompCustomization = false;
    const auto group = std::find_if(_groups.begin(), _groups.end(),
                                    [&](const CustomizationGroups& g) { return g.Id() == materialKey; });
    if (group == _groups.end()) {
        Engine::Debug::LogError("CustomizableCharacterView " + materialKey + " group is null");
        return result;
    }
    // Expected for some equipment, so the empty result is not logged as an error.
    if (group->IsNonCustomizable(*this)) return result;
    useCompCustomization = group->UseCompCustomization();
    const auto meshGroups = group->GetMaterialGroups(*this);
    if (meshGroups.empty()) {
        Engine::Debug::LogError("CustomizableCharacterView " + materialKey + " group materials is empty");
        return result;
    }
    for (const auto& meshGroup : meshGroups) {
        auto* renderer = meshGroup.Mesh();
        if (renderer == nullptr) {
            Engine::Debug::LogError("CustomizableCharacterView " + materialKey + " group renderer is null");
            continue;
        }
        // The renderer's own copies: a look never changes a material other models share.
        const auto& copies = renderer->Materials();
        for (const auto& material : meshGroup.GetMeshMaterials()) {
            const std::string name = material ? material->Name() : std::string();
            // Copies are matched by how their names begin: a configured "Skin" finds "Skin (Copy)"
            // and passes over "Hair (Copy)". The first match wins.
            const auto copy = std::find_if(copies.begin(), copies.end(), [&](const auto& candidate) {
                return candidate && candidate->Name().rfind(name, 0) == 0;
            });
            if (copy == copies.end()) {
                Engine::Debug::LogError(Engine::Format("CustomizableCharacterView {0} material {1} not found",
                                                       NameOf(*renderer), name));
                continue;
            }
            // Materials that were not found are left out, so positions in the result need not
            // match the configured list.
            result.push_back(*copy);
        }
    }
    return result;
}

void CustomizableCharacterView::SetEquipments(const std::vector<GameShared::Config::IdLevel>& equipments) {
    if (auto* equipment = equipmentView.Get()) equipment->SetEquipments(equipments, false);
}

void CustomizableCharacterView::SetAttachmentsCustomization(int level, int sectId) {
    // Asked for at each call, so a controller that appears after construction is picked up.
    const auto controller = customizationController ? customizationController() : nullptr;
    if (!controller) return;
    for (const auto& status : controller->GetAttachmentStatusesByLevel(level))
        SetAttachmentActive(status.type, status.status);
    // Sect id 0 is a look without a sect: its belt keeps the plain sign (and no error is logged for it).
    if (sectId == 0) return;
    // An id the controller does not know leaves the belt's current material in place.
    if (const auto sect = controller->SectById(sectId))
        SetSectBeltMaterial(BloodlineCatalogue::NamedMaterial(sect->sectMaterial));
}

void CustomizableCharacterView::SetSectBeltMaterial(std::shared_ptr<Engine::Material> material) {
    if (auto* belt = sectSignBeltRenderer.Get()) belt->SetSharedMaterial(std::move(material));
}

void CustomizableCharacterView::SetAttachmentActive(AttachmentType type, bool isActive) {
    // The search goes on after a match: several groups may share a type, and all of them are
    // switched.
    for (const auto& group : attachmentGroups) {
        if (group.attachmentType != type) continue;
        for (const auto& object : group.attachmentObjects)
            if (auto* attachment = object.Get()) attachment->SetActive(isActive);
    }
}

}  // namespace Gameplay::Customization
