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
    const std::string& Host() const { return _hostOverride.Host; }
    const std::string& Author() const { return _hostOverride.Author; }

private:
    GameShared::Global::Data::HostOverride _hostOverride;
};

// Its text is the translation of "account/host_override_popup_text" with the author as {0}; the host and
// author texts, where the layout has them, show the two values as they are. Its close buttons close it.
class HostOverridePopupView
    : public Core::UI::ViewModel::BasePopupView<HostOverridePopupView, HostOverridePopupViewModel> {
public:
    static constexpr const char* PopupLocalizationKey = "account/host_override_popup_text";

    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Text> hostText;
    Engine::Ref<Engine::Text> authorText;

    void Draw(const std::shared_ptr<HostOverridePopupViewModel>& viewModel) override;
};

}  // namespace Meta::AccountManager
