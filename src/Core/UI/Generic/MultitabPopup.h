#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/UI/Generic/TabSelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/Debug.h"
#include "Engine/Event.h"
#include "Engine/Format.h"
#include "Engine/Ref.h"
#include "Engine/TypeName.h"
#include "Engine/UI/RectTransform.h"

namespace Core::UI::Generic {

namespace Detail {
// Tab ids in log lines: enumerations by their number.
template <class TId>
auto LoggedId(const TId& id) {
    if constexpr (std::is_enum_v<TId>)
        return static_cast<std::underlying_type_t<TId>>(id);
    else
        return id;
}
}  // namespace Detail

// One tab of a multitab popup: its id and the provider that shows its view in the popup's container.
template <class TId>
class TabViewProvider {
public:
    // Raised when the active tab view model hides (also while Hide runs).
    Engine::Event<TabViewProvider*> OnHide;

    TabViewProvider(TId id, std::shared_ptr<ViewModel::IViewModelProvider> viewModelProvider)
        : _id(std::move(id)), _viewModelProvider(std::move(viewModelProvider)) {}

    const TId& Id() const { return _id; }
    const std::shared_ptr<ViewModel::IViewModelProvider>& ViewModelProvider() const {
        return _viewModelProvider;
    }
    const std::shared_ptr<ViewModel::BaseViewModel<>>& ActiveViewModel() const { return _activeViewModel; }
    // The last shown view, kept after a hide.
    Drawers::UIDrawer<>* ActiveView() const { return _activeView.Get(); }

    void Show(Engine::RectTransform* tabContainer) {
        auto [model, view] = _viewModelProvider->Show(tabContainer);
        _activeViewModel = std::move(model);
        _activeView = view;
        if (_activeViewModel) _hide = _activeViewModel->onHide.Subscribe([this] { OnViewHide(); });
    }

    void Hide(Engine::RectTransform* tabContainer) {
        _viewModelProvider->Hide(tabContainer);
        _activeViewModel = nullptr;
    }

private:
    void OnViewHide() {
        _hide.Unsubscribe();
        OnHide.Invoke(this);
    }

    TId _id;
    std::shared_ptr<ViewModel::IViewModelProvider> _viewModelProvider;
    std::shared_ptr<ViewModel::BaseViewModel<>> _activeViewModel;
    Engine::Ref<Drawers::UIDrawer<>> _activeView;
    Engine::Subscription _hide;
};

template <class TView, class TViewModel, class TId>
class BaseMultitabPopupView;

// A popup with one content area that shows the view of the selected tab. Closing the open tab's view
// closes the popup; hiding the popup hides the open tab's view.
template <class TView, class TViewModel, class TId>
class BaseMultitabPopupViewModel : public ViewModel::BasePopupViewModel<TView, TViewModel> {
public:
    using TabProvider = TabViewProvider<TId>;
    using typename ViewModel::BasePopupViewModel<TView, TViewModel>::Callback;

    Engine::Event<TId> OnSelect;

    BaseMultitabPopupViewModel(TId defaultTabId, Callback closeCallback)
        : ViewModel::BasePopupViewModel<TView, TViewModel>(std::move(closeCallback), nullptr, -1),
          _defaultTabId(std::move(defaultTabId)) {}

    const TId& DefaultTabId() const { return _defaultTabId; }
    TabProvider* ActiveTab() const { return _activeTab.get(); }
    // The open tab's id; the id type's default value when no tab is open.
    TId SelectedTabId() const { return _activeTab ? _activeTab->Id() : TId{}; }
    const std::vector<std::shared_ptr<TabProvider>>& Tabs() const { return _tabs; }

    void Initialize(std::vector<std::shared_ptr<TabProvider>> tabs) {
        _tabs = std::move(tabs);
        if (_tabs.empty())
            Engine::Debug::LogError(Engine::Format("{0} tabViewProvider Initialize Length == 0",
                                                   Engine::TypeName(typeid(*this))));
    }

    bool IsAvailable(const TId& tabId) const {
        for (const auto& tab : _tabs)
            if (tab && tab->Id() == tabId) return true;
        return false;
    }
    virtual bool CanSelect(const TId& /*tabId*/) { return true; }

    void Select(const TId& tabId, Engine::RectTransform* tabContainer) {
        if (!IsAvailable(tabId) || !CanSelect(tabId)) return;
        if (_activeTab && _activeTab->Id() == tabId) return;
        std::shared_ptr<TabProvider> found;
        for (const auto& tab : _tabs)
            if (tab && tab->Id() == tabId) {
                found = tab;
                break;
            }
        if (!found) {
            Engine::Debug::LogError(Engine::Format("{0} tabViewProvider {1} not found",
                                                   Engine::TypeName(typeid(*this)), Detail::LoggedId(tabId)));
            return;
        }
        if (_activeTab) {
            _tabHide.Unsubscribe();
            _activeTab->Hide(tabContainer);
        }
        _activeTab = found;
        _activeTab->Show(tabContainer);
        _tabHide = _activeTab->OnHide.Subscribe([this](TabProvider* tab) { OnHideTab(tab); });
        OnSelect.Invoke(_activeTab->Id());
    }

    // Marks the close as going ahead: a derived close check that refuses does not reach here.
    void ProcessClickClose() override {
        _closing = true;
        ViewModel::BasePopupViewModel<TView, TViewModel>::ProcessClickClose();
    }

    void OnShow() override {
        ViewModel::BasePopupViewModel<TView, TViewModel>::OnShow();
        _closing = false;
    }

    void OnHide() override {
        ViewModel::BasePopupViewModel<TView, TViewModel>::OnHide();
        if (!_activeTab) return;
        _tabHide.Unsubscribe();
        auto tab = std::move(_activeTab);
        // A tab that hid itself is not hidden twice.
        if (!_tabHidItself) tab->Hide(Container());
    }

private:
    Engine::RectTransform* Container() const {
        auto* view = ViewModel::BaseViewModel<>::View();
        auto* typed = view ? dynamic_cast<BaseMultitabPopupView<TView, TViewModel, TId>*>(view) : nullptr;
        return typed ? typed->TabContainer() : nullptr;
    }

    // The tab's own close asks the popup's close check with the tab still open, so that a guard sees what
    // the tab shows; a refused close shows the tab again instead of leaving the popup empty.
    void OnHideTab(TabProvider* tab) {
        if (tab != _activeTab.get()) return;
        _tabHide.Unsubscribe();
        _closing = false;
        _tabHidItself = true;
        this->ProcessClickClose();
        _tabHidItself = false;
        if (_closing) {
            _activeTab = nullptr;
            return;
        }
        if (!_activeTab) return;
        _activeTab->Show(Container());
        _tabHide = _activeTab->OnHide.Subscribe([this](TabProvider* hidden) { OnHideTab(hidden); });
    }

    TId _defaultTabId;
    std::vector<std::shared_ptr<TabProvider>> _tabs;
    std::shared_ptr<TabProvider> _activeTab;
    Engine::Subscription _tabHide;
    bool _closing = false;
    bool _tabHidItself = false;
};

template <class TView, class TViewModel, class TId>
class BaseMultitabPopupView : public ViewModel::BasePopupView<TView, TViewModel> {
public:
    // One tab button of the view asset and the tab id it selects.
    struct TabSelectorsById {
        TId _id{};
        Engine::Ref<TabSelector> _tabSelector;
        std::shared_ptr<TViewModel> _viewModel;
        Engine::Ref<Engine::RectTransform> _tabContainer;
        Engine::Subscription _refresh;
        Engine::Subscription _select;

        void Bind(const std::shared_ptr<TViewModel>& viewModel, Engine::RectTransform* tabContainer) {
            _refresh.Unsubscribe();
            _viewModel = viewModel;
            _tabContainer = tabContainer;
            if (_viewModel) _refresh = _viewModel->OnSelect.Subscribe([this](TId id) { Refresh(id); });
        }
        void Refresh(const TId& id) {
            if (auto* selector = _tabSelector.Get())
                selector->RefreshState(id == _id, _viewModel && _viewModel->IsAvailable(_id));
        }
        void Subscribe() {
            if (auto* selector = _tabSelector.Get())
                _select = selector->OnSelect.Subscribe([this] { Select(); });
        }
        void Unsubscribe() { _select.Unsubscribe(); }
        void Select() {
            if (_viewModel) _viewModel->Select(_id, _tabContainer.Get());
        }
    };

    Engine::Ref<Engine::RectTransform> _tabContainer;
    // Filled in the asset; kept in place (the entries hold subscriptions to themselves).
    std::vector<std::unique_ptr<TabSelectorsById>> _tabSelectors;

    Engine::RectTransform* TabContainer() const { return _tabContainer.Get(); }

    void ForceSelectTab(const TId& tabType) {
        if (auto model = this->Target()) model->Select(tabType, _tabContainer.Get());
    }

protected:
    void OnBind(const std::shared_ptr<TViewModel>& target) override {
        ViewModel::BasePopupView<TView, TViewModel>::OnBind(target);
        for (auto& selector : _tabSelectors) selector->Bind(target, _tabContainer.Get());
        if (target) target->Select(target->DefaultTabId(), _tabContainer.Get());
    }

    void Draw(const std::shared_ptr<TViewModel>& target) override {
        if (!target) return;
        const TId selected = target->SelectedTabId();
        for (auto& selector : _tabSelectors) selector->Refresh(selected);
    }

    void OnSubscribe() override {
        ViewModel::BasePopupView<TView, TViewModel>::OnSubscribe();
        for (auto& selector : _tabSelectors) selector->Subscribe();
    }
    void OnUnsubscribe() override {
        ViewModel::BasePopupView<TView, TViewModel>::OnUnsubscribe();
        for (auto& selector : _tabSelectors) selector->Unsubscribe();
    }
};

}  // namespace Core::UI::Generic
