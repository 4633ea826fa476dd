#pragma once

// The UI component screens show a character with: Bind(look) takes a preview slot from the PreviewManager
// and shows its texture in the character drawers' images; Clean gives the slot back. Framed and
// fullscreen modes switch panels and zoom presets.
//
// Placing one: AddComponent<CharacterUIViewer>(previewManager) on the screen's object, with the app's
// preview manager (a layout passes App::PreviewManager(); without one Bind shows nothing); its drawers,
// panels, toggle buttons and sizes are editor data. It cleans itself when disabled or destroyed.
// Main thread.

#include <memory>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Gameplay/Customization/BackgroundGraphicsChanger.h"
#include "Gameplay/Customization/PreviewControls.h"
#include "Gameplay/Customization/PreviewManager.h"

namespace Gameplay::Customization {

// One image a viewer shows its preview in.
class CharacterUIDrawer : public Engine::Component {
public:
    Engine::Ref<Engine::RawImage> _characterImage;
    // The part of the screen's background a look's background modifier sets; may be absent.
    Engine::Ref<BackgroundGraphicsChanger> _backgroundGraphicsChanger;
};

class CharacterUIViewer : public Engine::Component {
public:
    // Editor data.
    std::vector<Engine::Ref<Engine::Button>> _toggleViewerButtons;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _panelsFullscreenOff;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _panelsFullscreenOn;
    std::vector<Engine::Ref<Core::Transition::MonoTransition>> _fullscreenTransitions;
    std::vector<Engine::Ref<CharacterUIDrawer>> _characterDrawers;
    bool _useFixedSize = false;
    Engine::Vector2 _fixedSize{100.0f, 100.0f};
    Engine::Ref<PreviewControls> _previewControls;
    bool _fullscreenByDefault = false;
    float _defaultZoomValue = 1.0f;
    ZoomType _defaultZoomType = ZoomType::wallet;
    ZoomType _fullscreenZoomType = ZoomType::full;
    CharacterCreator::AnimatorMode _animatorMode = CharacterCreator::AnimatorMode::UI;
    bool _useLightCustomization = true;
    bool _useVFXs = false;

    explicit CharacterUIViewer(std::shared_ptr<PreviewManager> previewManager);
    ~CharacterUIViewer() override;

    // Binding the look the held preview already shows keeps slot, rig and model. No free slot: nothing
    // is shown (the manager logs it).
    void Bind(std::shared_ptr<Player::ICustomizationInfo> look);
    void Clean();
    // The held slot's preview; nullptr without one.
    CharacterPreview* Preview() const;
    bool IsInitialized() const { return _isInitialized; }
    bool IsFullscreen() const { return _isFullscreen; }

    void SetDefaultZoomType(ZoomType zoomType, bool fullScreen);
    void SetZoomType(ZoomType zoomType);
    void SetZoomValue(float value, float duration);
    void SetCharacterRotation(float yRotation, float duration);
    void ResetCamera();
    void SetFullscreen(bool value);
    void Toggle();

protected:
    void OnDisable() override { Clean(); }
    void OnDestroy() override { Clean(); }
    void LateUpdate() override;

private:
    void Refresh(bool fullscreen);
    void FinishSwitch(bool fullscreen);

    std::shared_ptr<PreviewManager> _previewManager;
    PreviewSlot* _previewSlot = nullptr;
    bool _isInitialized = false;
    bool _isFullscreen = false;
    bool _isOpening = false;
    bool _isClosing = false;
    Engine::Action<> _toggle{[this] { Toggle(); }};
};

// A screen's character preview as the layouts place it: a "CharacterViewer" child of parent holding the
// viewer and one drawer image "CharacterImage" of the given height.
CharacterUIViewer* AddCharacterViewer(Engine::Transform* parent,
                                      std::shared_ptr<PreviewManager> previewManager, float imageHeight);

}  // namespace Gameplay::Customization
