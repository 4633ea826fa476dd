#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Engine/Debug.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"

namespace Core::UI::Selector {

// One choice of a row: its item and the shared controller.
template <class T, class TController>
class UISelectorModel {
public:
    UISelectorModel(std::shared_ptr<T> target_, std::shared_ptr<TController> controller_)
        : target(std::move(target_)), controller(std::move(controller_)) {}

    const std::shared_ptr<T> target;
    const std::shared_ptr<TController> controller;

    // Whether the controller's selection equals the item (by the item's own equality when it has one).
    bool selected() const {
        if (!controller) return false;
        const auto current = controller->Selected();
        if constexpr (std::equality_comparable<T>) {
            if (current && target) return *current == *target;
        }
        return current == target;
    }
};

// A choice that shows its item through an inner drawer, selects it when a button is clicked and switches
// groups of objects by whether the item is selected and whether it is available. Every selection of the
// controller redraws every selector bound to it.
template <class T, class TController>
class UISelector : public Drawers::UIDrawer<UISelectorModel<T, TController>> {
public:
    using Model = UISelectorModel<T, TController>;

    // Editor data.
    Engine::Ref<Drawers::UIDrawer<T>> _drawer;
    std::vector<Engine::Ref<Engine::Button>> _buttons;
    std::vector<Engine::Ref<Engine::GameObject>> _selectedStateElements;
    std::vector<Engine::Ref<Engine::GameObject>> _unSelectedStateElements;
    std::vector<Engine::Ref<Engine::GameObject>> _availableStateElements;
    std::vector<Engine::Ref<Engine::GameObject>> _lockedStateElements;

    Drawers::UIDrawer<T>* Drawer() const { return _drawer.Get(); }

    // Asks the controller to select this item; a failure is logged and changes nothing here.
    void Select() {
        auto model = this->Target();
        if (!model || !model->controller) return;
        try {
            model->controller->Select(model->target);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("UISelector select catch exception: ") + e.what() + "\n");
        }
    }

protected:
    void OnEnable() override {
        Drawers::UIDrawer<Model>::OnEnable();
        for (const auto& button : _buttons)
            if (auto* live = button.Get()) live->OnClick().AddListener(_select);
    }
    void OnDisable() override {
        Drawers::UIDrawer<Model>::OnDisable();
        for (const auto& button : _buttons)
            if (auto* live = button.Get()) live->OnClick().RemoveListener(_select);
    }
    void OnBind(const std::shared_ptr<Model>& model) override {
        if (auto* drawer = _drawer.Get()) drawer->Bind(model->target);
    }
    void OnClear() override {
        if (auto* drawer = _drawer.Get()) drawer->Bind(std::shared_ptr<T>());
    }
    void Subscribe(const std::shared_ptr<Model>& model) override {
        if (model->controller)
            _onSelect = model->controller->OnSelect().Subscribe(
                [this](const std::shared_ptr<T>&) { this->Redraw(); });
    }
    void Unsubscribe(const std::shared_ptr<Model>& /*model*/) override { _onSelect.Unsubscribe(); }

    void Draw(const std::shared_ptr<Model>& model) override {
        if (!model) return;
        const bool selected = model->selected();
        SetAll(_selectedStateElements, selected);
        SetAll(_unSelectedStateElements, !selected);
        const bool available = model->controller && model->controller->IsAvailable(model->target);
        SetAll(_availableStateElements, available);
        SetAll(_lockedStateElements, !available);
        OnDraw(model);
    }

    virtual void OnDraw(const std::shared_ptr<Model>& /*model*/) {}

private:
    static void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
        for (const auto& object : objects)
            if (auto* live = object.Get()) live->SetActive(active);
    }

    Engine::Subscription _onSelect;
    Engine::Action<> _select{[this] { Select(); }};
};

}  // namespace Core::UI::Selector
