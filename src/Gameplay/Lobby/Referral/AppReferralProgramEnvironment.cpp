/*
 * Passes each request of the referral popups on to a service that App holds or to a static helper,
 * and keeps no state of its own. Services are looked up on every call, so a request meets whatever
 * App holds at that moment. Absence is handled differently per request: the link request throws,
 * while the reward falls back to 0 and the translation to its key.
 */
#include "Gameplay/Lobby/Referral/AppReferralProgramEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Clipboard.h"
#include "Gameplay/Lobby/Referral/ReferralProgramPopup.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Localization/ILocalizationService.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/NativeUtils.h"

namespace Gameplay::Lobby::Referral {

Tasks::Task<std::string> AppReferralProgramEnvironment::ResolveReferralLinkAsync() {
    auto network = Core::App::GameNetwork();
    // RefreshAsync in ReferralProgramPopup.cpp makes this call inside its try block, so there the
    // exception ends as a logged error.
    if (!network) throw std::logic_error("AppReferralProgramEnvironment: no game network manager");
    co_return co_await network->ResolveReferralLink(Network::RpcCommands::ResendRPCType::ExceptionWithCode);
}

std::uint32_t AppReferralProgramEnvironment::RewardPerReferral() {
    const auto global = Core::App::GlobalConfig();
    // The nullptr branch makes the conditional a temporary, and the const reference keeps that
    // temporary alive until the method returns.
    const auto& statics = global ? global->StaticConfigs() : nullptr;
    const auto common = statics ? statics->Get<GameShared::Static::Core::CommonStatic>() : nullptr;
    if (!common || common->RewardForReferral.Items.empty()) return 0;
    // Only the first item counts: with item counts 50 and 20 the result is 50.
    return common->RewardForReferral.Items.front().Count;
}

std::string AppReferralProgramEnvironment::Translate(const std::string& key) {
    auto localization = Core::App::LocalizationService();
    // A key without a translation comes back unchanged, so the caller still has a text to show.
    return localization ? localization->GetTranslation(key).value_or(key) : key;
}

std::string AppReferralProgramEnvironment::CopiedText() {
    return ::UI::UIElements::Popups::ToastPopupViewModel::CopiedLocalization();
}

void AppReferralProgramEnvironment::CopyToClipboard(const std::string& text) {
    Engine::Clipboard::SetText(text);
}

void AppReferralProgramEnvironment::Share(const std::string& header, const std::string& text) {
    Utils::NativeUtils::Share(header, text);
}

void AppReferralProgramEnvironment::ShowFAQ(std::shared_ptr<ReferralProgramFAQPopupViewModel> viewModel) {
    Core::App::RequireUIManager()->ViewShow<ReferralProgramFAQPopupView, ReferralProgramFAQPopupViewModel>(
        ReferralProgramFAQPopupViewModel::ViewId, std::move(viewModel));
}

void AppReferralProgramEnvironment::CleanAssets() {
    Core::Data::AssetsManager::AssetsManager::Clean();
}

}  // namespace Gameplay::Lobby::Referral
