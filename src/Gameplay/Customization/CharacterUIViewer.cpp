/*
 * Shows a look on screen by holding one preview slot and putting its texture into the drawers'
 * images. Bind gives back an earlier slot, requests a new one and enters the default mode; Clean
 * undoes this. Mode changes go through Refresh, which times the switch around the transitions, and
 * FinishSwitch, which applies zoom, panels and controls. While framed, LateUpdate asserts the
 * panel states again each frame.
 */
#include "Gameplay/Customization/CharacterUIViewer.h"

#include <utility>

#include "Engine/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Player/ICustomizationInfo.h"

namespace Gameplay::Customization {

namespace {
constexpr float FramedTweenSeconds = 0.5f;

// The panel's object stays active. Transparency alone would leave it catching clicks, so input and
// raycasts are switched along with the alpha.
void SetPanelActive(Engine::CanvasGroup& panel, bool active) {
    panel.SetAlpha(active ? 1.0f : 0.0f);
    panel.SetInteractable(active);
    panel.SetBlocksRaycasts(active);
}
}  // namespace

CharacterUIViewer::CharacterUIViewer(std::shared_ptr<PreviewManager> previewManager)
    : _previewManager(std::move(previewManager)) {}

CharacterUIViewer::~CharacterUIViewer() = default;

CharacterPreview* CharacterUIViewer::Preview() const {
    return _previewSlot ? _previewSlot->characterPreview.Get() : nullptr;
}

void CharacterUIViewer::Bind(std::shared_ptr<Player::ICustomizationInfo> look) {
    // Looks are compared by identity, so another object with the same contents gets a new preview.
    if (auto* preview = Preview(); preview && look && preview->CustomizationInfo() == look) return;
    // The held slot goes back before a new one is requested, so it doesn't count against this
    // request. Binding null therefore just cleans.
    Clean();
    if (!look || !_previewManager) return;
    _isInitialized = true;
    for (const auto& button : _toggleViewerButtons)
        if (auto* b = button.Get()) b->OnClick().AddListener(_toggle);
    const int width = static_cast<int>(_useFixedSize ? _fixedSize.x : Engine::Screen::Width());
    const int height = static_cast<int>(_useFixedSize ? _fixedSize.y : Engine::Screen::Height());
    CharacterPreviewData data;
    data.CustomizationInfo = std::move(look);
    data.Width = width;
    data.Height = height;
    data.AnimatorMode = _animatorMode;
    data.UseLightCustomization = _useLightCustomization;
    data.UseVFXs = _useVFXs;
    data.ZoomType = _defaultZoomType;
    // Collected before the request, because the data is moved into the manager there.
    for (const auto& drawerRef : _characterDrawers)
        if (auto* drawer = drawerRef.Get())
            if (auto* changer = drawer->_backgroundGraphicsChanger.Get())
                data.AdditionalGraphicsChangers.push_back(changer);
    _previewSlot = _previewManager->RequestCharacterPreview(std::move(data));
    if (_previewSlot == nullptr) {
        _isInitialized = false;
        return;
    }
    if (auto* controls = _previewControls.Get()) controls->Bind(Preview());
    // Set ahead of Refresh because a hide transition delays FinishSwitch(true) until its callback.
    // Until then LateUpdate would otherwise keep asserting the framed panels.
    _isFullscreen = _fullscreenByDefault;
    Refresh(_isFullscreen);
    const auto& texture = _previewSlot->renderTexture;
    for (const auto& drawerRef : _characterDrawers) {
        auto* drawer = drawerRef.Get();
        auto* image = drawer ? drawer->_characterImage.Get() : nullptr;
        if (image == nullptr || !texture) continue;
        image->SetTexture(texture);
        if (auto* rect = image->GetRectTransform()) {
            // Keeps the image's height and fits its width (axis 0) to the texture's proportions. A
            // 1920 x 1080 texture in an image 540 high gives 540 * 1920 / 1080 = 960. The height
            // is a float, so no integer division cuts the ratio.
            const float imageHeight = rect->GetRect().height;
            rect->SetSizeWithCurrentAnchors(0, imageHeight * static_cast<float>(texture->Width()) /
                                                   static_cast<float>(texture->Height()));
        }
        image->GetGameObject()->SetActive(true);
    }
}

void CharacterUIViewer::Clean() {
    // Makes repeated calls harmless, such as OnDisable followed by OnDestroy.
    if (!_isInitialized) return;
    _isInitialized = false;
    for (const auto& button : _toggleViewerButtons)
        if (auto* b = button.Get()) b->OnClick().RemoveListener(_toggle);
    if (auto* controls = _previewControls.Get()) controls->Clean();
    for (const auto& drawerRef : _characterDrawers) {
        auto* drawer = drawerRef.Get();
        if (auto* image = drawer ? drawer->_characterImage.Get() : nullptr) {
            // The images let go of the texture before the slot is released, so none goes on
            // showing a slot this viewer no longer holds.
            image->SetTexture(nullptr);
            image->GetGameObject()->SetActive(false);
        }
    }
    if (_previewSlot && _previewManager) _previewManager->ReleaseCharacterPreview(_previewSlot);
    _previewSlot = nullptr;
}

void CharacterUIViewer::Toggle() {
    Refresh(!_isFullscreen);
}

void CharacterUIViewer::SetFullscreen(bool value) {
    // Asking for the current mode starts no transition.
    if (value != _isFullscreen) Refresh(value);
}

// Going fullscreen hides first and switches in the callback; going back switches first and then
// shows. Without transitions the switch is immediate. FinishSwitch runs once for each transition,
// so it has to stay repeatable, which it is because it sets fixed states instead of flipping them.
void CharacterUIViewer::Refresh(bool fullscreen) {
    if (_fullscreenTransitions.empty()) {
        FinishSwitch(fullscreen);
        return;
    }
    for (const auto& transitionRef : _fullscreenTransitions) {
        auto* transition = transitionRef.Get();
        if (transition == nullptr) continue;
        if (fullscreen) {
            // A request against a transition still running the other way is dropped, not queued.
            if (_isOpening) continue;
            _isClosing = true;
            transition->Hide([this] {
                FinishSwitch(true);
                _isClosing = false;
            });
        } else {
            if (_isClosing) continue;
            _isOpening = true;
            FinishSwitch(false);
            transition->Show([this] { _isOpening = false; });
        }
    }
}

// Only the way back to framed resets rotation and zoom, over half a second. Panels and controls
// are switched even without a preview, and the controls are active in fullscreen only.
void CharacterUIViewer::FinishSwitch(bool fullscreen) {
    if (auto* preview = Preview()) {
        if (fullscreen) {
            preview->SetZoomType(_fullscreenZoomType);
        } else {
            preview->SetZoomType(_defaultZoomType);
            preview->SetCharacterRotation(0.0f, FramedTweenSeconds);
            preview->SetZoomValue(_defaultZoomValue, FramedTweenSeconds);
        }
    }
    for (const auto& panel : _panelsFullscreenOff)
        if (auto* p = panel.Get()) SetPanelActive(*p, !fullscreen);
    for (const auto& panel : _panelsFullscreenOn)
        if (auto* p = panel.Get()) SetPanelActive(*p, fullscreen);
    if (auto* controls = _previewControls.Get()) controls->GetGameObject()->SetActive(fullscreen);
    _isFullscreen = fullscreen;
}

void CharacterUIViewer::LateUpdate() {
    // Overrides whatever else changed the panels during the frame. While a hide started by Toggle
    // is running, _isFullscreen is still false, so the framed panels stay up until FinishSwitch.
    if (_isFullscreen) return;
    for (const auto& panel : _panelsFullscreenOff)
        if (auto* p = panel.Get()) SetPanelActive(*p, true);
    for (const auto& panel : _panelsFullscreenOn)
        if (auto* p = panel.Get()) SetPanelActive(*p, false);
}

// Only stores the preset. It reaches the preview at the next mode switch, and the framed one also
// with the next Bind that requests a slot.
void CharacterUIViewer::SetDefaultZoomType(ZoomType zoomType, bool fullScreen) {
    if (fullScreen)
        _fullscreenZoomType = zoomType;
    else
        _defaultZoomType = zoomType;
}

// Affects the current preview without being stored, so the next mode switch replaces it with the
// preset.
void CharacterUIViewer::SetZoomType(ZoomType zoomType) {
    if (auto* preview = Preview()) preview->SetZoomType(zoomType);
}

void CharacterUIViewer::SetZoomValue(float value, float duration) {
    if (auto* preview = Preview()) preview->SetZoomValue(value, duration);
}

void CharacterUIViewer::SetCharacterRotation(float yRotation, float duration) {
    if (auto* preview = Preview()) preview->SetCharacterRotation(yRotation, duration);
}

// Leaves the zoom type as it is and resets only zoom value and rotation.
void CharacterUIViewer::ResetCamera() {
    if (auto* preview = Preview()) {
        preview->SetZoomValue(_defaultZoomValue);
        preview->SetCharacterRotation(0.0f);
    }
}

CharacterUIViewer* AddCharacterViewer(Engine::Transform* parent,
                                      std::shared_ptr<PreviewManager> previewManager, float imageHeight) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("CharacterViewer", parent);
    auto* viewer = object->AddComponent<CharacterUIViewer>(std::move(previewManager));
    auto* imageObject =
        Engine::GameObject::Create<Engine::RectTransform>("CharacterImage", object->GetTransform());
    // Axis 1 is the height. The width is left to Bind, which derives it from this height and the
    // texture.
    static_cast<Engine::RectTransform*>(imageObject->GetTransform())
        ->SetSizeWithCurrentAnchors(1, imageHeight);
    auto* drawer = imageObject->AddComponent<CharacterUIDrawer>();
    drawer->_characterImage = imageObject->AddComponent<Engine::RawImage>();
    // Hidden until Bind has a texture to show in it.
    imageObject->SetActive(false);
    viewer->_characterDrawers.push_back(drawer);
    return viewer;
}

}  // namespace Gameplay::Customization
