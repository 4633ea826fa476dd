/*
 * Carries the settings of one loading request from the code that opens it to the popup view that
 * draws it. The values are set in the constructor and only read afterwards, while the close
 * callback goes to the base model. LoadingManager stacks these models, and LoadingPopupView reads
 * the term, mode, end and time when it draws. The free operators at the end let background modes
 * be combined and tested as bit flags.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Core/UI/ViewModel/BaseViewModel.h"

namespace UI::uGUIManager {

class LoadingPopupView;

// The model of the loading popup: its text term, its background and a virtual progress bar that fills from
// ProgressStart to ProgressEnd over ProgressTime seconds.
class LoadingPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<LoadingPopupView, LoadingPopupViewModel> {
public:
    // The terms its users show.
    static constexpr const char* LoadingTextKey = "loading";
    static constexpr const char* LoadingLocationTextKey = "loading_location";
    static constexpr const char* DownloadingTextKey = "downloading_assets";

    // Flags of the popup's background.
    enum class BackgroundMode : int { Transparent = 1, Image = 2, Black = 4 };

    LoadingPopupViewModel(std::string localizationKey, BackgroundMode backgroundMode,
                          std::function<void()> closeCallback, float progressStart, float progressEnd,
                          float progressTime)
        : BasePopupViewModel(std::move(closeCallback), nullptr, -1),
          _localizationKey(std::move(localizationKey)),
          _backgroundMode(backgroundMode),
          _progressStart(progressStart),
          _progressEnd(progressEnd),
          _progressTime(progressTime) {}

    const std::string& LocalizationKey() const { return _localizationKey; }
    BackgroundMode Mode() const { return _backgroundMode; }
    float ProgressStart() const { return _progressStart; }
    float ProgressEnd() const { return _progressEnd; }
    float ProgressTime() const { return _progressTime; }

private:
    std::string _localizationKey;
    BackgroundMode _backgroundMode;
    float _progressStart;
    float _progressEnd;
    float _progressTime;
};

// Image | Black is 2 | 4 = 6, a value without an enumerator of its own, so test combined modes
// with HasFlag rather than ==.
constexpr LoadingPopupViewModel::BackgroundMode operator|(LoadingPopupViewModel::BackgroundMode a,
                                                          LoadingPopupViewModel::BackgroundMode b) {
    return static_cast<LoadingPopupViewModel::BackgroundMode>(static_cast<int>(a) | static_cast<int>(b));
}

// Keeps the shared bits: 6 & 2 gives Image, while Transparent & Image gives 0, which names no
// mode.
constexpr LoadingPopupViewModel::BackgroundMode operator&(LoadingPopupViewModel::BackgroundMode a,
                                                          LoadingPopupViewModel::BackgroundMode b) {
    return static_cast<LoadingPopupViewModel::BackgroundMode>(static_cast<int>(a) & static_cast<int>(b));
}

// Needs every bit of flag, not just one: value 2 against flag 6 leaves 2, which is not 6, so the
// result is false.
constexpr bool HasFlag(LoadingPopupViewModel::BackgroundMode value,
                       LoadingPopupViewModel::BackgroundMode flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace UI::uGUIManager
