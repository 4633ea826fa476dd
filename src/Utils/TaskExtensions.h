#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Tasks/Task.h"
#include "UI/uGUIManager/LoadingPopupViewModel.h"

namespace UI::uGUIManager {
class UIManager;
}  // namespace UI::uGUIManager

namespace Utils::Extensions {

namespace Detail {

// One loading overlay of App::UIManager()'s loading manager, shown on construction and hidden once: by
// Hide(), or at destruction when the work never got that far (its frame was torn down).
class LoadingScope {
public:
    // std::logic_error when App::UIManager() is not set.
    LoadingScope(std::string localizationKey,
                 UI::uGUIManager::LoadingPopupViewModel::BackgroundMode backgroundMode,
                 std::function<void()> closeCallback);
    ~LoadingScope();
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

    void Hide();

private:
    std::shared_ptr<UI::uGUIManager::UIManager> _uiManager;
    std::shared_ptr<UI::uGUIManager::LoadingPopupViewModel> _viewModel;
};

}  // namespace Detail

// Keeps the loading overlay up while the task runs: shown at the call (before the task is awaited, also
// when it has already finished), hidden when it ends, however it ends; a failure or a cancellation of the
// task then reaches the caller unchanged. Each call hides the overlay it showed, so overlapping calls nest.
template <class M>
Tasks::Task<M> ShowLoadingWhileExecuting(
    Tasks::Task<M> task, std::string localizationKey = "loading",
    UI::uGUIManager::LoadingPopupViewModel::BackgroundMode backgroundMode =
        UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent,
    std::function<void()> closeCallback = {}) {
    Detail::LoadingScope loading(std::move(localizationKey), backgroundMode, std::move(closeCallback));
    if constexpr (std::is_void_v<M>) {
        try {
            co_await std::move(task);
        } catch (...) {
            loading.Hide();
            throw;
        }
        loading.Hide();
    } else {
        std::optional<M> result;
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            loading.Hide();
            throw;
        }
        loading.Hide();
        co_return std::move(*result);
    }
}

namespace TaskExtensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
