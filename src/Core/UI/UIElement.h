#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Core/UI/IVisible.h"
#include "Engine/Component.h"

namespace Tasks {
class CancellationTokenSource;
}

namespace Engine {
class Transform;
}

namespace Core::UI {

// Base of every screen, popup, panel and widget. Visibility changes only through Show and Hide, which run
// the hooks in a fixed order and then the optional callback; showing a visible element or hiding a hidden
// one does nothing (no hook, no callback).
class UIElement : public Engine::Component, public IVisible {
public:
    // The canvas area the element belongs to.
    enum class UiGroup : std::int32_t {
        Main = 0,
        Popup = 1,
        Video = 2,
        Game = 3,
        Nft = 4,
        Photo = 5,
        GamePopup = 6
    };
    // What the element does when it first wakes; FromState follows the object's own active flag.
    enum class OnAwakeAction : std::int32_t { None = 0, Show = 1, Hide = 2, FromState = 3 };

    ~UIElement() override;

    bool IsVisible() const final { return _isVisible; }
    void Show() final { Show(nullptr); }
    // Sets IsVisible, applies it to the scene (SetVisible), then OnShow, then the callback.
    void Show(const std::function<void()>& callback) final;
    void Hide() final { Hide(nullptr); }
    // Clears IsVisible, runs OnHide while the object is still active, applies it (SetVisible), then the
    // callback.
    void Hide(const std::function<void()>& callback) final;

    // The same change after `time` seconds of scaled game time, owned by the object (deactivating or
    // destroying it drops the wait); at once when the object is not active in the hierarchy.
    void ShowDelayed(float time, std::function<void()> callback);
    void HideDelayed(float time, std::function<void()> callback);

    void SetVisible(bool visible, const std::function<void()>& callback = nullptr) {
        if (visible) {
            Show(callback);
        } else {
            Hide(callback);
        }
    }

    // 1 or more sets the order; 0 or less restores the order the element had when it woke.
    void SetSortOrder(int order) { _sortOrder = order >= 1 ? order : _defaultSortOrder; }
    int SortOrder() const { return _sortOrder; }
    UiGroup UIGroup() const { return _uiGroup; }

    // Editor data: set on a prefab before its object first wakes.
    void SetEditorData(int sortOrder, UiGroup uiGroup, OnAwakeAction onAwakeAction) {
        _sortOrder = sortOrder;
        _uiGroup = uiGroup;
        _onAwakeAction = onAwakeAction;
    }

    // Reorders the children of root by the sort order of their elements (children without an element keep
    // their sibling index as key).
    static void SortElementsBySortOrder(Engine::Transform* root);

protected:
    UIElement();

    void Awake() override;
    void OnDisable() override;
    // Applies IsVisible to the scene: the base activates or deactivates the element's object.
    virtual void SetVisible();
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    void StartDelayed(float time, bool show, std::function<void()> callback);
    void CancelDelayed();

    int _sortOrder = 0;
    UiGroup _uiGroup = UiGroup::Main;
    OnAwakeAction _onAwakeAction = OnAwakeAction::FromState;
    bool _isVisible = false;
    int _defaultSortOrder = 0;
    std::unique_ptr<Tasks::CancellationTokenSource> _delayed;
};

}  // namespace Core::UI
