#pragma once

// Character previews: live models of a look rendered into textures. The app-wide PreviewManager
// (App::PreviewManager()) keeps three preview slots, each with a render layer of its own (the first
// request gets 25, then 24, then 23; a released slot is handed out next). A slot that is handed out
// spawns the preview rig "CharacterPreview" (camera, shadow, effects and a CharacterCreator) under the
// app's root transform and keeps a texture of the asked size (headless: a blank texture). Screens use
// CharacterUIViewer rather than the manager. Main thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Light.h"
#include "Engine/Ref.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Texture.h"
#include "Engine/Transform.h"
#include "Engine/Video.h"
#include "Gameplay/Customization/BackgroundGraphicsChanger.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CustomizationVisuals.h"

namespace Core::Data::AssetsManager {
class AssetsManager;
}
namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Customization {

enum class ZoomType : int {
    crypt = 0,
    head = 1,
    torso = 2,
    boots = 3,
    pants = 4,
    full = 5,
    wallet = 9,
    weapon = 12,
    belt = 14,
    popup = 15
};

// A point on a character model the preview camera frames, from distance in front of it.
class ZoomTarget : public Engine::Component {
public:
    ZoomType zoomType = ZoomType::full;
    float distance = 1.0f;
};

// What a screen asks a preview for; the slot fills in DrawLayer and RenderTexture.
struct CharacterPreviewData {
    std::shared_ptr<Player::ICustomizationInfo> CustomizationInfo;
    int Width = 0;
    int Height = 0;
    CharacterCreator::AnimatorMode AnimatorMode = CharacterCreator::AnimatorMode::UI;
    bool UseLightCustomization = true;
    bool UseVFXs = false;
    ::Gameplay::Customization::ZoomType ZoomType = ::Gameplay::Customization::ZoomType::wallet;
    // The screen's own background changers, set with the rig's when the lights follow the look.
    std::vector<BackgroundGraphicsChanger*> AdditionalGraphicsChangers;
    int DrawLayer = 0;
    std::shared_ptr<Engine::RenderTexture> RenderTexture;
};

// The preview rig's component: binds its creator to the look on the slot's layer and places its camera
// by the zoom preset and zoom value (0 frames the head, 1 the preset, 2 the whole figure).
class CharacterPreview : public Engine::Component {
public:
    static constexpr const char* AssetId = "CharacterPreview";
    static constexpr float ShadowActivationDistance = 1.3f;
    static constexpr float ShadowActivationInterval = 0.3f;

    Engine::Event<> OnCreate;

    // Editor data.
    Engine::Ref<CharacterCreator> _characterCreator;
    Engine::Ref<Engine::Transform> _rotationContainer;
    Engine::Ref<Engine::SpriteRenderer> _shadowRenderer;
    Engine::Ref<Engine::Camera> _previewCamera;
    std::vector<Engine::Ref<BackgroundGraphicsChanger>> _backgroundGraphicsChangers;
    std::vector<Engine::Ref<Engine::Light>> _lights;
    std::vector<Engine::Ref<Engine::GameObject>> _vfxs;

    CharacterPreview();
    ~CharacterPreview() override;

    void Bind(const CharacterPreviewData& data);
    // The camera stops rendering into the texture; the zoom and rotation tweens stop.
    void Clean();
    const std::optional<CharacterPreviewData>& Data() const { return _target; }
    // Null after Clean.
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return _renderTexture; }
    std::shared_ptr<Player::ICustomizationInfo> CustomizationInfo() const;
    CharacterCreator* Creator() const { return _characterCreator.Get(); }

    ZoomType CurrentZoomType() const { return _currentZoomType; }
    float ZoomValue() const { return _zoomValue; }
    // Logs "{0} ZoomType {1} not found" (model, type) and keeps the target when the model has none.
    void SetZoomType(ZoomType type);
    void SetZoomValue(float value);
    void SetZoomValue(float value, float duration);
    void RotateCharacter(float deltaX);
    void SetCharacterRotation(float yRotation, float duration = 0.0f);
    // Shadow alpha (z - 1.3) / 0.3 clamped, with z the zoom value (doubled in the full preset).
    void RefreshShadow();
    // After a (re)build of the model: the zoom targets, the zoom preset, the look's background, OnCreate.
    void OnChangeView();
    // The background changers the look's background modifiers set (none without light customization).
    const std::vector<BackgroundGraphicsChanger*>& BackgroundChangers() const { return _changers; }
    // Places the camera (every frame after the animations).
    void PlaceCamera();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _lookChanged.Unsubscribe(); }
    void LateUpdate() override;

private:
    void ApplyBackground();

    std::optional<CharacterPreviewData> _target;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
    std::map<ZoomType, Engine::Ref<ZoomTarget>> _zoomTargets;
    Engine::Ref<ZoomTarget> _currentZoomTarget;
    ZoomType _currentZoomType = ZoomType::wallet;
    float _zoomValue = 1.0f;
    Engine::Subscription _createSubscription;
    Engine::Subscription _lookChanged;
    std::vector<BackgroundGraphicsChanger*> _changers;
    CustomizationVisuals _customizationVisuals;
};

struct PreviewSlot {
    int layer = 0;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    Engine::Ref<CharacterPreview> characterPreview;
};

class PreviewManager {
public:
    // root gives the transform the rigs are made under (the app's root transform).
    PreviewManager(std::shared_ptr<Core::Data::AssetsManager::AssetsManager> assetsManager,
                   std::function<Engine::Transform*()> root);
    virtual ~PreviewManager();

    // A free slot, initialised for data; nullptr with the error "PreviewManager not found free PreviewSlot".
    PreviewSlot* RequestCharacterPreview(CharacterPreviewData data);
    void ReleaseCharacterPreview(PreviewSlot* slot);
    std::size_t FreeSlotCount() const { return _freeSlots.size(); }

private:
    void Initialize(PreviewSlot& slot, CharacterPreviewData data);
    void Deinitialize(PreviewSlot& slot);

    std::shared_ptr<Core::Data::AssetsManager::AssetsManager> _assetsManager;
    std::function<Engine::Transform*()> _root;
    std::vector<std::unique_ptr<PreviewSlot>> _slots;
    std::vector<PreviewSlot*> _freeSlots;
};

}  // namespace Gameplay::Customization
