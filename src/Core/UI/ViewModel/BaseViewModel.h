#pragma once

#include <functional>
#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"

namespace Core::UI::ViewModel {

template <class TView = void, class TViewModel = void>
class BaseViewModel;

// The data and logic of one screen, made fresh by the feature that opens it; the screen manager binds it
// to its view. The close callback and the after-hide callback each run at most once.
template <>
class BaseViewModel<void, void> : public Core::IDisposable {
public:
    using Callback = std::function<void()>;

    explicit BaseViewModel(Callback closeCallback = nullptr, Callback afterHideCallback = nullptr,
                           int sortOrder = -1)
        : _sortOrder(sortOrder),
          _closeCallback(std::move(closeCallback)),
          _afterHideCallback(std::move(afterHideCallback)) {}
    ~BaseViewModel() override = default;

    // Raised by Refresh; every view bound to the model redraws on it.
    Engine::Event<> onRefresh;
    Engine::Event<> onAfterShow;
    Engine::Event<> onHide;
    Engine::Event<> onAfterHide;

    virtual Engine::Subscription AddRefreshHandler(std::function<void()> handler) {
        return onRefresh.Subscribe(std::move(handler));
    }
    virtual void RemoveRefreshHandler(Engine::Subscription& handler) { handler.Unsubscribe(); }

    // The view the model was last bound to; nullptr also once that view was destroyed.
    Drawers::UIDrawer<>* View() const { return _view.Get(); }
    // The sort order the screen manager gives the view; 0 or less keeps the view's own default.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int sortOrder) { _sortOrder = sortOrder; }

    // Stores the view, then OnBind. Called by the screen manager.
    void Bind(Drawers::UIDrawer<>* view) {
        _view = view;
        OnBind();
    }

    void Dispose() override { ClearCallbacks(); }
    // Closes the screen as the user asked: logs, drops the callbacks, hides the view, then runs the close
    // callback (right after the hide has started).
    virtual void ProcessClickClose();
    virtual void OnShow() {}
    virtual void AfterShow() { onAfterShow.Invoke(); }
    virtual void OnHide() { onHide.Invoke(); }
    // Raises onAfterHide, then runs the after-hide callback once.
    virtual void AfterHide();
    virtual void OnBind() {}
    // Drops every refresh handler and the close callback.
    virtual void ClearCallbacks();

protected:
    void Refresh() { onRefresh.Invoke(); }

private:
    Engine::Ref<Drawers::UIDrawer<>> _view;
    int _sortOrder;
    Callback _closeCallback;
    Callback _afterHideCallback;
};

// The typed view model: View() is the bound view as TView (std::bad_cast for another kind of view).
template <class TView, class TViewModel>
class BaseViewModel : public BaseViewModel<void, void> {
public:
    explicit BaseViewModel(Callback closeCallback, Callback afterHideCallback = nullptr, int sortOrder = -1)
        : BaseViewModel<void, void>(std::move(closeCallback), std::move(afterHideCallback), sortOrder) {}

    TView* View() const {
        auto* view = BaseViewModel<>::View();
        if (view == nullptr) return nullptr;
        auto* typed = dynamic_cast<TView*>(view);
        if (typed == nullptr) throw std::bad_cast();
        return typed;
    }
};

// A popup's view model.
template <class TView, class TViewModel>
class BasePopupViewModel : public BaseViewModel<TView, TViewModel> {
public:
    using typename BaseViewModel<TView, TViewModel>::Callback;
    explicit BasePopupViewModel(Callback closeCallback, Callback afterHideCallback = nullptr,
                                int sortOrder = -1)
        : BaseViewModel<TView, TViewModel>(std::move(closeCallback), std::move(afterHideCallback),
                                           sortOrder) {}
};

}  // namespace Core::UI::ViewModel
