#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/UI/UIElement.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Tasks/Cancellation.h"
#include "UI/uGUIManager/UICanvasReferences.h"
#include "UI/uGUIManager/UICategory.h"

namespace Gameplay::BloodVisuals {
class IBloodFlowAnimationsService;
}

namespace UI::UIElements::Popups {
class ToastPopupViewModel;
}

namespace UI::uGUIManager {

class LoadingManager;

// The window manager (App::UIManager()): every screen, popup and HUD panel by asset id, made once under
// the canvas area of its UI group, cached and reused; shown at once or one at a time through a queue (the
// next 100 ms of game time after the previous one finished hiding); filed under closing categories; the
// input-blocking flag and the loading-popup stack. Main thread.
class UIManager {
public:
    static constexpr const char* UIReferencesPath = "/App/UI/Canvas/";
    using ViewModelPtr = std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>>;
    using ShownPair = std::pair<ViewModelPtr, Engine::Ref<Core::UI::UIElement>>;

    // std::logic_error without the canvas object at UIReferencesPath and its UICanvasReferences. Registers
    // the screens' prefab factories with the asset system (ViewPrefabs).
    UIManager();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    ::UI::uGUIManager::LoadingManager& LoadingManager() { return *_loadingManager; }
    const std::shared_ptr<Gameplay::BloodVisuals::IBloodFlowAnimationsService>& BloodFlowAnimationsService()
        const {
        return _bloodFlowAnimationsService;
    }
    void SetBloodFlowAnimationsService(
        std::shared_ptr<Gameplay::BloodVisuals::IBloodFlowAnimationsService> service) {
        _bloodFlowAnimationsService = std::move(service);
    }
    bool IsInputBlockedByUI() const { return _isInputBlockedByUI; }
    void SetIsInputBlockedByUI(bool value) { _isInputBlockedByUI = value; }
    UICanvasReferences& UIReferences() const { return *_uiReferences.Get(); }

    // The cached element of id, given sortOrder and placed under root (the area of its asset's group when
    // none); when there is none and createWhenNotFound is set, a new one made through App::AssetsManager().
    // nullptr otherwise. A cached element of another type throws std::bad_cast.
    template <class T>
    T* GetUiElement(const std::string& id, bool createWhenNotFound, Engine::RectTransform* root = nullptr,
                    int sortOrder = 0) {
        auto* element = Lookup(
            id, createWhenNotFound, root, sortOrder, [this, &id] { return GetUiElementRoot<T>(id); },
            [](Engine::GameObject& object) -> Core::UI::UIElement* { return object.GetComponent<T>(); },
            typeid(T));
        if (element == nullptr) return nullptr;
        auto* typed = dynamic_cast<T*>(element);
        if (typed == nullptr) throw std::bad_cast();
        return typed;
    }

    // The canvas area of the group that the asset registered under id declares.
    template <class T>
    Engine::RectTransform* GetUiElementRoot(const std::string& id);

    // Gets or makes the view of id and shows it bound to viewModel (see the overload below).
    template <class TView, class TViewModel>
    TView* ViewShow(const std::string& id, std::shared_ptr<TViewModel> viewModel,
                    std::optional<UICategory> uiCategory = std::nullopt,
                    Engine::RectTransform* container = nullptr) {
        auto* view = GetUiElement<TView>(id, true, container, viewModel ? viewModel->SortOrder() : 0);
        return ViewShowInternal<TView, TViewModel>(view, std::move(viewModel), uiCategory, false);
    }

    // Logs "UIManager ViewShow {0}", files the view under its categories, shows it (nothing when visible),
    // binds model and view to each other and raises IsInputBlockedByUI when the view blocks.
    template <class TView, class TViewModel>
    TView* ViewShow(TView* view, std::shared_ptr<TViewModel> viewModel,
                    std::optional<UICategory> uiCategory = std::nullopt) {
        return ViewShowInternal<TView, TViewModel>(view, std::move(viewModel), uiCategory, false);
    }

    // Queues the show: one queued view at a time, the next 100 ms of game time after the current one hid.
    template <class TView, class TViewModel>
    void ViewShowQueued(const std::string& id, std::shared_ptr<TViewModel> viewModel,
                        std::optional<UICategory> uiCategory = std::nullopt) {
        _showQueue.push_back([this, id, viewModel, uiCategory]() -> ShownPair {
            auto* view = GetUiElement<TView>(id, true, nullptr, viewModel ? viewModel->SortOrder() : 0);
            ViewShowInternal<TView, TViewModel>(view, viewModel, uiCategory, true);
            return {viewModel, Engine::Ref<Core::UI::UIElement>(view)};
        });
        TryShowQueuedViews();
    }

    // Shows "ToastPopup" with the model, through the queue or at once.
    void ViewToast(std::shared_ptr<UI::UIElements::Popups::ToastPopupViewModel> viewModel, bool queued);
    // Shows "InfoPopup" with the coming-soon terms.
    void ViewSoon();

    // Logs "UIManager ViewHide {0}", removes the view's first entry from every category list and hides it.
    void ViewHide(Core::UI::UIElement* view);
    template <class TView, class TViewModel>
    void ViewHide(TView* view) {
        ViewHide(static_cast<Core::UI::UIElement*>(view));
    }
    // The element of id, looked up without creating it (sort order -1), hidden as above.
    template <class TView, class TViewModel = void>
    void ViewHide(const std::string& id, Engine::RectTransform* container = nullptr) {
        ViewHide(static_cast<Core::UI::UIElement*>(GetUiElement<TView>(id, false, container, -1)));
    }
    template <class TView, class TViewModel>
    void ViewHide(const std::string& id, const std::shared_ptr<TViewModel>& /*viewModel*/,
                  Engine::RectTransform* container) {
        ViewHide<TView, TViewModel>(id, container);
    }

    // Hides the views filed under the categories of the mask: lower flags first, each list from its last
    // entry.
    void HideCategories(UICategory categories);
    // Drops the queue, hides every visible cached element directly and force-hides the loading popup.
    void HideVisible();
    // Drops the queue and frees every hidden cached element through the assets manager.
    void ClearHiddenUI();
    void ClearShowQueue() { _showQueue.clear(); }
    // IsInputBlockedByUI = whether some cached element blocks input now.
    void RefreshBlockedByUI();
    // The ids of the cached elements that block input now, in first-cached order.
    std::vector<std::string> BlockingElementIds() const;
    // Shows or hides the HUD panels of the mask.
    void SetGamePanelsVisibility(GamePanels panels, bool isActive);

    // The outermost UI element on the path from the top of the hierarchy down to transform.
    static Core::UI::UIElement* RootUIElement(Engine::Transform* transform);
    // That element's object name without "(Clone)" and surrounding white space.
    static std::string RootUIElementName(Engine::Transform* transform);
    // Destroys at once the sub-mesh objects that the text renderer made under root (inactive ones
    // included), logging each. Nothing for a null root.
    static void ReleaseTextSubMeshes(Engine::Transform* root);

    // The views filed under one category, in filing order (for the closing walks and for tests).
    std::vector<Core::UI::UIElement*> ViewsInCategory(UICategory category) const;
    const std::optional<ShownPair>& CurrentShowingInQueue() const { return _currentShowingInQueue; }
    std::size_t QueuedCount() const { return _showQueue.size(); }

private:
    friend struct UIManagerAccess;
    using Finder = Core::UI::UIElement* (*)(Engine::GameObject&);

    template <class TView, class TViewModel>
    TView* ViewShowInternal(TView* view, std::shared_ptr<TViewModel> viewModel,
                            std::optional<UICategory> uiCategory, bool inQueue) {
        LogViewShow(view);
        File(view, uiCategory ? *uiCategory : view->UICategories());
        if (inQueue) SubscribeQueueAfterHide(view->onAfterHide);
        view->Show();
        if (viewModel) viewModel->Bind(view);
        view->Bind(viewModel);
        if (!_isInputBlockedByUI) _isInputBlockedByUI = view->IsBlock();
        return view;
    }

    Core::UI::UIElement* Lookup(const std::string& id, bool createWhenNotFound, Engine::RectTransform* root,
                                int sortOrder, const std::function<Engine::RectTransform*()>& areaOf,
                                Finder find, const std::type_info& type);
    void File(Core::UI::UIElement* view, UICategory categories);
    void SubscribeQueueAfterHide(Engine::Event<>& onAfterHide);
    void TryShowQueuedViews();
    void ShowNextInQueue();
    static void LogViewShow(const Core::UI::UIElement* view);
    static Engine::RectTransform* AreaOf(UICanvasReferences& references, const Core::UI::UIElement* asset);
    static Engine::GameObject* AssetObject(const std::string& id);

    std::unique_ptr<::UI::uGUIManager::LoadingManager> _loadingManager;
    std::shared_ptr<Gameplay::BloodVisuals::IBloodFlowAnimationsService> _bloodFlowAnimationsService;
    bool _isInputBlockedByUI = false;
    Engine::Ref<UICanvasReferences> _uiReferences;
    std::unordered_map<std::string, Engine::Ref<Core::UI::UIElement>> _elements;
    std::vector<std::string> _elementOrder;  // ids in first-cached order, for the walks
    std::map<std::int32_t, std::vector<Engine::Ref<Core::UI::UIElement>>> _viewsByCategory;
    std::deque<std::function<ShownPair()>> _showQueue;
    std::optional<ShownPair> _currentShowingInQueue;
    std::vector<std::shared_ptr<Engine::Subscription>> _queueHandlers;
    // Cancelled with the manager, so that a pending queue step never outlives it.
    Tasks::CancellationTokenSource _alive;
};

template <class T>
Engine::RectTransform* UIManager::GetUiElementRoot(const std::string& id) {
    auto* object = AssetObject(id);
    auto* asset = object ? object->GetComponent<T>() : nullptr;
    if (asset == nullptr) throw Core::Data::AssetsManager::AssetTypeMismatch(id);
    return AreaOf(UIReferences(), asset);
}

}  // namespace UI::uGUIManager
