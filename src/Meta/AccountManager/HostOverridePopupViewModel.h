#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Network/GameShared/Global/Data/HostOverride.h"

namespace Meta::AccountManager {

class HostOverridePopupView;

// The popup "HostOverridePopupView" of a test build: which host the server redirects this build to and
// who set the redirect. Closing it (ProcessClickClose) runs onCloseAction once.
class HostOverridePopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<HostOverridePopupView, HostOverridePopupViewModel> {
public:
    static constexpr const char* ViewId = "HostOverridePopupView";

    HostOverridePopupViewModel(GameShared::Global::Data::HostOverride hostOverride, Callback onCloseAction)
        : BasePopupViewModel(std::move(onCloseAction)), _hostOverride(std::move(hostOverride)) {}

    const GameShared::Global::Data::HostOverride& HostOverride() const { return _hostOverride; }

private:
    GameShared::Global::Data::HostOverride _hostOverride;
};

// Writes the host and the author into its texts (either may be missing); its close buttons close it.
class HostOverridePopupView
    : public Core::UI::ViewModel::BasePopupView<HostOverridePopupView, HostOverridePopupViewModel> {
public:
    Engine::Ref<Engine::Text> hostText;
    Engine::Ref<Engine::Text> authorText;

    void Draw(const std::shared_ptr<HostOverridePopupViewModel>& viewModel) override;
};

}  // namespace Meta::AccountManager
