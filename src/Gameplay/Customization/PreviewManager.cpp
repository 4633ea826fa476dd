/*
 * Lends out character previews from a fixed set of slots and runs the camera, zoom, rotation and
 * shadow of each. A request takes a slot, makes its texture and rig, and binds the rig to the
 * look. When the creator reports a new model, the preview collects the model's zoom targets and
 * applies the preset and the background. Zoom calls store a value and refresh the shadow; the
 * camera follows from that value in LateUpdate. Releasing a slot tears down texture, model and rig
 * before the slot is free again.
 */
#include "Gameplay/Customization/PreviewManager.h"

#include <utility>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tween.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Utils/Extensions/TransformExtensions.h"

namespace Gameplay::Customization {

// ---- CharacterPreview ----

CharacterPreview::CharacterPreview() = default;
CharacterPreview::~CharacterPreview() = default;

// Null both before the first Bind and when the bound data carries no look.
std::shared_ptr<Player::ICustomizationInfo> CharacterPreview::CustomizationInfo() const {
    return _target ? _target->CustomizationInfo : nullptr;
}

void CharacterPreview::Bind(const CharacterPreviewData& data) {
    // Dropped first, so that a notice from the previous look cannot reach the preview while it is
    // being bound to the next one.
    _lookChanged.Unsubscribe();
    auto* creator = _characterCreator.Get();
    if (creator) creator->Clear();
    _target = data;
    Utils::Extensions::TransformExtensions::SetLayerRecursively(GetTransform(), data.DrawLayer);
    if (creator) {
        creator->SetLayer(data.DrawLayer);
        creator->SetAnimatorMode(data.AnimatorMode);
    }
    // Cameras and lights of a preview see only its own layer.
    const std::uint32_t mask = 1u << (data.DrawLayer % 32);
    // The remainder keeps the shift below 32, the width of the mask: layer 25 sets bit 25 alone.
    if (auto* camera = _previewCamera.Get()) camera->SetCullingMask(mask);
    for (const auto& light : _lights)
        if (auto* held = light.Get()) held->SetCullingMask(mask);
    _renderTexture = data.RenderTexture;
    for (const auto& vfx : _vfxs)
        if (auto* object = vfx.Get()) object->SetActive(data.UseVFXs);
    _currentZoomType = data.ZoomType;
    // Until a model exists the handler does nothing; OnChangeView applies the background once
    // there is one.
    if (data.CustomizationInfo)
        if (auto* changed = data.CustomizationInfo->OnCustomizationChanged())
            _lookChanged = changed->Subscribe([this] {
                if (_characterCreator.Get() && _characterCreator->CharacterView()) ApplyBackground();
            });
    // The list holds plain pointers, so the screen's changers must stay alive while this binding
    // uses them. Resetting them to default keeps the previous look's background from carrying
    // over.
    _changers.clear();
    if (data.UseLightCustomization) {
        for (const auto& changer : _backgroundGraphicsChangers)
            if (auto* held = changer.Get()) _changers.push_back(held);
        for (auto* changer : data.AdditionalGraphicsChangers)
            if (changer) _changers.push_back(changer);
        for (auto* changer : _changers) changer->ToDefault();
    }
    // Set up before the creator is bound, because a model built during that call would lead
    // through OnCreate to ApplyBackground, which needs the filled list.
    _customizationVisuals = CustomizationVisuals{nullptr, &_changers};
    if (creator) creator->Bind(data.CustomizationInfo);
    if (auto* shadow = _shadowRenderer.Get()) shadow->GetGameObject()->SetActive(data.UseLightCustomization);
    RefreshShadow();
}

void CharacterPreview::ApplyBackground() {
    if (auto look = CustomizationInfo()) _customizationVisuals.ApplyCustomization(*look);
}

void CharacterPreview::Clean() {
    _renderTexture.reset();
    // Zoom and rotation tweens both carry this object as their tag. The zoom tween also calls back
    // through a plain this pointer, so it must end before the rig is destroyed.
    Engine::Tweens::KillByTag(this);
}

void CharacterPreview::OnEnable() {
    if (auto* creator = _characterCreator.Get())
        _createSubscription = creator->OnCreate.Subscribe([this] { OnChangeView(); });
    // Catches up with a model made while the component was disabled and not subscribed; without a
    // model the call returns at once.
    OnChangeView();
}

void CharacterPreview::OnDisable() {
    _createSubscription.Unsubscribe();
}

void CharacterPreview::OnChangeView() {
    auto* creator = _characterCreator.Get();
    auto* model = creator ? creator->CharacterView() : nullptr;
    if (model == nullptr) return;
    _zoomTargets.clear();
    // When several targets share a zoom type, the last one found wins.
    for (auto* target : model->GetComponentsInChildren<ZoomTarget>(true))
        _zoomTargets[target->zoomType] = target;
    SetZoomType(_currentZoomType);
    ApplyBackground();
    // Raised last, so that listeners find the zoom targets, preset and background already in
    // place.
    OnCreate.Invoke();
}

void CharacterPreview::SetZoomType(ZoomType type) {
    // Stored even when the lookup fails, so a preset chosen before the model exists is tried again
    // by OnChangeView.
    _currentZoomType = type;
    const auto found = _zoomTargets.find(type);
    if (found != _zoomTargets.end() && found->second.Get() != nullptr) {
        _currentZoomTarget = found->second;
        RefreshShadow();
        return;
    }
    auto* creator = _characterCreator.Get();
    auto* model = creator ? creator->CharacterView() : nullptr;
    Engine::Debug::LogError(Engine::Format("{0} ZoomType {1} not found",
                                           model ? model->Name() : std::string(), static_cast<int>(type)));
}

void CharacterPreview::SetZoomValue(float value) {
    _zoomValue = value;
    RefreshShadow();
}

void CharacterPreview::SetZoomValue(float value, float duration) {
    if (duration == 0.0f) {
        SetZoomValue(value);
        return;
    }
    Engine::TweenOptions options;
    options.tag = this;
    // Starts from the current value and goes through the immediate overload at each step, so the
    // shadow fades along with the zoom.
    Engine::Tweens::To(
        _zoomValue, value, duration, [this](float v) { SetZoomValue(v); }, nullptr, options);
}

void CharacterPreview::RotateCharacter(float deltaX) {
    if (auto* container = _rotationContainer.Get()) {
        auto angles = container->LocalEulerAngles();
        angles.y -= deltaX;
        container->SetLocalEulerAngles(angles);
    }
}

void CharacterPreview::SetCharacterRotation(float yRotation, float duration) {
    auto* container = _rotationContainer.Get();
    if (container == nullptr) return;
    if (duration == 0.0f) {
        container->SetLocalEulerAngles({0.0f, yRotation, 0.0f});
        return;
    }
    // The shortest way round.
    const float from = container->LocalEulerAngles().y;
    // The remainder lies between -360 and 360, so one correction is enough. From 350 to 10 it is
    // -340, which becomes 20, and the tween runs from 350 to 370 instead of turning back through
    // 340 degrees.
    float delta = std::fmod(yRotation - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    Engine::TweenOptions options;
    options.tag = this;
    Engine::Ref<Engine::Transform> held = container;
    Engine::Tweens::To(
        from, from + delta, duration,
        [held](float y) {
            // The reference is looked up at each step, so a container destroyed meanwhile is
            // skipped. As in the immediate case, x and z are set to 0.
            if (auto* t = held.Get()) t->SetLocalEulerAngles({0.0f, y, 0.0f});
        },
        nullptr, options);
}

void CharacterPreview::RefreshShadow() {
    auto* shadow = _shadowRenderer.Get();
    if (shadow == nullptr) return;
    // In the full preset PlaceCamera holds the value at 1 or below, so it is doubled to reach the
    // fade range. A value of 0.725 gives z = 1.45 and alpha (1.45 - 1.3) / 0.3 = 0.5; from z = 1.6
    // the shadow is at full strength.
    const float z = _currentZoomType == ZoomType::full ? _zoomValue * 2.0f : _zoomValue;
    auto color = shadow->GetColor();
    color.a = Engine::Mathf::Clamp((z - ShadowActivationDistance) / ShadowActivationInterval, 0.0f, 1.0f);
    shadow->SetColor(color);
}

void CharacterPreview::LateUpdate() {
    PlaceCamera();
}

void CharacterPreview::PlaceCamera() {
    auto* creator = _characterCreator.Get();
    auto* current = _currentZoomTarget.Get();
    auto* camera = _previewCamera.Get();
    if (creator == nullptr || creator->CharacterView() == nullptr || current == nullptr || camera == nullptr)
        return;
    auto targetOf = [this](ZoomType type) -> ZoomTarget* {
        const auto found = _zoomTargets.find(type);
        return found != _zoomTargets.end() ? found->second.Get() : nullptr;
    };
    auto* head = targetOf(ZoomType::head);
    auto* full = targetOf(ZoomType::full);
    const float v = _zoomValue;
    Engine::Vector3 point = current->GetTransform()->Position();
    float distance = current->distance;
    auto between = [&](ZoomTarget* from, ZoomTarget* to, float s) {
        // When either end is missing, point and distance keep the current target's values set
        // above.
        if (from == nullptr || to == nullptr) return;
        point = Engine::Vector3::Lerp(from->GetTransform()->Position(), to->GetTransform()->Position(), s);
        distance = Engine::Mathf::Lerp(from->distance, to->distance, s);
    };
    auto atCurrent = [&] {
        // Writes the value back, so zoom input past the allowed side does not pile up and a move
        // the other way acts at once.
        _zoomValue = 1.0f;
        RefreshShadow();
    };
    switch (_currentZoomType) {
        // Zooms both ways: 0.5 is halfway from head to preset, 1.5 halfway from preset to full
        // figure.
        case ZoomType::crypt:
            if (v <= 1.0f)
                between(head, current, v);
            else
                between(current, full, v - 1.0f);
            break;
        // The preset is already the whole figure, so only the side towards the head is open; 1.4
        // is pulled back to 1.
        case ZoomType::full:
            if (v <= 1.0f)
                between(head, current, v);
            else
                atCurrent();
            break;
        // This preset does not zoom: the value returns to 1 every frame.
        case ZoomType::wallet:
            atCurrent();
            break;
        // The other presets only zoom out, so a value below 1 goes back to 1.
        default:
            if (v <= 1.0f)
                atCurrent();
            else
                between(current, full, v - 1.0f);
            break;
    }
    // Only the position is set. The camera stands off along world z, on the negative side for a
    // positive distance, and keeps its rotation.
    camera->GetTransform()->SetPosition({point.x, point.y, point.z - distance});
}

// ---- PreviewManager ----

PreviewManager::PreviewManager(std::shared_ptr<Core::Data::AssetsManager::AssetsManager> assetsManager,
                               std::function<Engine::Transform*()> root)
    : _assetsManager(std::move(assetsManager)), _root(std::move(root)) {
    for (int layer : {23, 24, 25}) {
        // Each slot is allocated on its own, so the pointers in the free list and with callers
        // stay valid as the vector grows.
        _slots.push_back(std::make_unique<PreviewSlot>());
        _slots.back()->layer = layer;
        _freeSlots.push_back(_slots.back().get());
    }
}

PreviewManager::~PreviewManager() = default;

PreviewSlot* PreviewManager::RequestCharacterPreview(CharacterPreviewData data) {
    if (_freeSlots.empty()) {
        Engine::Debug::LogError("PreviewManager not found free PreviewSlot");
        return nullptr;
    }
    PreviewSlot* slot = _freeSlots.back();
    _freeSlots.pop_back();
    // The slot is returned even if no rig could be made; its characterPreview is then null, and it
    // still has to be released to become free.
    Initialize(*slot, std::move(data));
    return slot;
}

// Expects a slot from this manager that is currently handed out, since it goes straight back on
// the free list; null is ignored.
void PreviewManager::ReleaseCharacterPreview(PreviewSlot* slot) {
    if (slot == nullptr) return;
    Deinitialize(*slot);
    _freeSlots.push_back(slot);
}

void PreviewManager::Initialize(PreviewSlot& slot, CharacterPreviewData data) {
    Deinitialize(slot);
    // From the engine's pool of temporary textures, given back when the slot is released.
    slot.renderTexture =
        Engine::RenderTexture::GetTemporary(std::max(data.Width, 1), std::max(data.Height, 1), 24);
    data.DrawLayer = slot.layer;
    data.RenderTexture = slot.renderTexture;
    auto* rig = _assetsManager
                    ? _assetsManager->CreateObject(CharacterPreview::AssetId, _root ? _root() : nullptr)
                    : nullptr;
    auto* preview = rig ? rig->GetComponent<CharacterPreview>() : nullptr;
    if (preview == nullptr) {
        Engine::Debug::LogError("PreviewManager: no CharacterPreview rig");
        return;
    }
    slot.characterPreview = preview;
    preview->Bind(data);
}

// Also works on an empty slot, as Initialize relies on. The order matters: the preview stops its
// tweens and drops its texture, the creator destroys the model, and only then does the rig that
// holds them go.
void PreviewManager::Deinitialize(PreviewSlot& slot) {
    if (slot.renderTexture) Engine::RenderTexture::ReleaseTemporary(slot.renderTexture);
    slot.renderTexture.reset();
    if (auto* preview = slot.characterPreview.Get()) {
        preview->Clean();
        if (auto* creator = preview->Creator()) creator->DestroyCharacterView();
        _assetsManager->DestroyObject(preview->GetGameObject());
    }
    slot.characterPreview = nullptr;
}

}  // namespace Gameplay::Customization
