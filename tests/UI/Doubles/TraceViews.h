/*
 * Records the hooks of a popup view and its view model as strings, so that a test can compare
 * their order. Both write through a shared pointer to a Steps vector, and the order between view
 * and model shows only when they hold the same one.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"

namespace UITests {

using Steps = std::vector<std::string>;

class TraceModel;

// A popup view that writes every hook it runs into a shared trace.
class TraceView : public Core::UI::ViewModel::BasePopupView<TraceView, TraceModel> {
public:
    // A fresh trace by default; assign the model's pointer to get both into one sequence.
    std::shared_ptr<Steps> steps = std::make_shared<Steps>();
    int draws = 0;
    bool blocks = true;

    bool IsBlock() const override { return blocks && IsVisible(); }

protected:
    void OnBind(const std::shared_ptr<TraceModel>& /*model*/) override { steps->push_back("view OnBind"); }
    // Draws without a model are counted but not traced, so draws can exceed the number of "Draw"
    // entries.
    void Draw(const std::shared_ptr<TraceModel>& model) override {
        ++draws;
        if (model) steps->push_back("Draw");
    }
    void OnSubscribe() override {
        BasePopupView::OnSubscribe();
        steps->push_back("OnSubscribe");
    }
    void OnUnsubscribe() override {
        BasePopupView::OnUnsubscribe();
        steps->push_back("OnUnsubscribe");
    }
};

class TraceModel : public Core::UI::ViewModel::BasePopupViewModel<TraceView, TraceModel> {
public:
    // The trace must not be null, since the hooks write to it unchecked.
    explicit TraceModel(std::shared_ptr<Steps> trace, Callback close = nullptr, Callback afterHide = nullptr,
                        int sortOrder = -1)
        : BasePopupViewModel(std::move(close), std::move(afterHide), sortOrder), steps(std::move(trace)) {}

    void Changed() { Refresh(); }
    std::shared_ptr<Steps> steps;

    void OnShow() override { steps->push_back("model OnShow"); }
    // The entry goes in before the base call, so whatever the base sets off is traced after it.
    void AfterShow() override {
        steps->push_back("model AfterShow");
        BasePopupViewModel::AfterShow();
    }
    void OnHide() override {
        steps->push_back("model OnHide");
        BasePopupViewModel::OnHide();
    }
    void AfterHide() override {
        steps->push_back("model AfterHide");
        BasePopupViewModel::AfterHide();
    }
    void OnBind() override { steps->push_back("model OnBind"); }
};

}  // namespace UITests
