#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/IUIBlocker.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Network/ClientEnums/SoundId.h"
#include "UI/uGUIManager/UICategory.h"

namespace Core::UI::ViewModel {

namespace Detail {
// Sends a PlaySoundMessage without sender on the app's message bus, when there is one.
void PlayViewSound(Media::SoundId sound);
// Runs action in the next frame unless the component is destroyed first.
void RunNextFrame(Engine::Component& owner, std::function<void()> action);
}  // namespace Detail

// A screen's view: a drawer of its view model with an optional show and hide transition. Show: the object
// is activated and the transition starts; its end runs AfterShow. Hide: the transition runs while the
// object stays active; its end runs AfterHide and then deactivates the object (which unbinds the view).
// A view without a transition finishes its show in the next frame (after the screen manager has bound its
// model) and its hide at once.
template <class TView, class TViewModel>
class BaseView : public Drawers::UIDrawer<TViewModel>, public IUIBlocker {
public:
    Engine::Event<> onAfterShow;
    Engine::Event<> onAfterHide;

    // Editor data.
    Engine::Ref<Transition::MonoTransition> transition;
    Media::SoundId openSound = Media::SoundId::None;
    Media::SoundId closeSound = Media::SoundId::None;
    ::UI::uGUIManager::UICategory uiCategories = ::UI::uGUIManager::UICategory::None;
    bool subscribeAfterShow = true;

    ::UI::uGUIManager::UICategory UICategories() const { return uiCategories; }
    // Show(callback) when visible, else Hide(callback) (the hook SetVisible() below hides the base's).
    void SetVisible(bool visible, const std::function<void()>& callback = nullptr) {
        UIElement::SetVisible(visible, callback);
    }
    // True while the view blocks input to the game underneath; by default while it is visible.
    bool IsBlock() const override { return this->IsVisible(); }

    // Adds a click listener that runs action; removed again when the view is unbound.
    void SubscribeButton(Engine::Button* button, std::function<void()> action) {
        if (button == nullptr) return;
        Engine::Action<> listener(std::move(action));
        button->OnClick().AddListener(listener);
        _subscribedButtons.emplace_back(Engine::Ref<Engine::Button>(button), listener);
    }

protected:
    void SetVisible() override {
        auto* object = this->GetGameObject();
        // The transition may live on another object and outlive the view: its callbacks check the view.
        Engine::Ref<Engine::Component> self(this);
        if (this->IsVisible()) {
            object->SetActive(true);
            if (auto* live = transition.Get()) {
                live->Show([this, self] {
                    if (self.Get() != nullptr) AfterShow();
                });
            } else {
                const auto shown = ++_showCount;
                Detail::RunNextFrame(*this, [this, shown] {
                    if (this->IsVisible() && shown == _showCount) AfterShow();
                });
            }
        } else {
            ++_showCount;
            auto finish = [this, self] {
                if (self.Get() == nullptr) return;
                AfterHide();
                if (!this->IsVisible()) this->GetGameObject()->SetActive(false);
            };
            if (auto* live = transition.Get()) {
                live->Hide(finish);
            } else {
                finish();
            }
        }
    }

    void OnShow() override {
        Drawers::UIDrawer<TViewModel>::OnShow();
        Detail::PlayViewSound(openSound);
        if (!subscribeAfterShow) OnSubscribe();
        if (auto model = this->Target()) model->OnShow();
    }

    void OnHide() override {
        Drawers::UIDrawer<TViewModel>::OnHide();
        Detail::PlayViewSound(closeSound);
        OnUnsubscribe();
        if (auto model = this->Target()) model->OnHide();
    }

    void Subscribe(const std::shared_ptr<TViewModel>& viewModel) override {
        if (viewModel) _refresh = viewModel->AddRefreshHandler([this] { this->Redraw(); });
    }

    void Unsubscribe(const std::shared_ptr<TViewModel>& viewModel) override {
        for (auto& [button, listener] : _subscribedButtons)
            if (auto* live = button.Get()) live->OnClick().RemoveListener(listener);
        _subscribedButtons.clear();
        if (viewModel) viewModel->RemoveRefreshHandler(_refresh);
    }

    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}

    virtual void AfterShow() {
        if (auto model = this->Target()) model->AfterShow();
        if (subscribeAfterShow) OnSubscribe();
        onAfterShow.Invoke();
    }

    virtual void AfterHide() {
        if (auto model = this->Target()) model->AfterHide();
        onAfterHide.Invoke();
    }

private:
    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Action<>>> _subscribedButtons;
    Engine::Subscription _refresh;
    unsigned _showCount = 0;
};

// A popup's view: its close buttons close it through the view model while it is subscribed.
template <class TView, class TViewModel>
class BasePopupView : public BaseView<TView, TViewModel> {
public:
    std::vector<Engine::Ref<Engine::Button>> closeButtons;

    virtual void ProcessClickClose() {
        if (auto model = this->Target()) model->ProcessClickClose();
    }

protected:
    void OnSubscribe() override {
        BaseView<TView, TViewModel>::OnSubscribe();
        for (const auto& button : closeButtons)
            if (auto* live = button.Get()) live->OnClick().AddListener(_close);
    }
    void OnUnsubscribe() override {
        BaseView<TView, TViewModel>::OnUnsubscribe();
        for (const auto& button : closeButtons)
            if (auto* live = button.Get()) live->OnClick().RemoveListener(_close);
    }

private:
    Engine::Action<> _close{[this] { ProcessClickClose(); }};
};

}  // namespace Core::UI::ViewModel
