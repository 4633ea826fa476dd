/*
 * Serves the NFT claim from the app-wide managers and the play session's services, looking them up
 * again on each call; the transfer polling is the one object held. Lookups named Require are used
 * without a null check, while for the others a null result means an empty or zero answer or a
 * skipped action. The claim's state stays in AccountPrefsManager, where a change to the cached
 * progress replaces the whole record. Server work is handed back as tasks for the caller to await.
 * Saved pictures pass from a texture through PNG encoding to a file under the gallery folder, with
 * the names cleaned on the way.
 */
#include "Gameplay/Lobby/PlayToEarn/AppNftClaimEnvironment.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/Png.h"
#include "Engine/Texture.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Interfaces/TutorialType.h"
#include "Gameplay/Lobby/PlayToEarn/NftCharacterPopup.h"
#include "Gameplay/Lobby/PlayToEarn/NftTransferPolling.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Results/GetProgressResult.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/LoadingPopupViewModel.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::PlayToEarn {

namespace {

using Meta::AccountManager::AccountPrefsManager;
using ProgressDto = GameShared::User::Data::PlayerProgressDto;

// A copy of the cached progress (an empty record without one) changed by edit, stored back.
template <class Edit>
void EditCachedProgress(Edit edit) {
    // The stored record is never changed in place: code still holding the earlier one keeps seeing
    // its old values, and new readers get the edited copy.
    const auto cached = AccountPrefsManager::PlayerProgressDto();
    auto copy = std::make_shared<ProgressDto>(cached ? *cached : ProgressDto{});
    edit(*copy);
    AccountPrefsManager::SetPlayerProgressDto(std::move(copy));
}

// A file or folder name of letters, digits, spaces and "-_.," only (the rest become '_'), never "." or
// "..": the translated album and file names hold dates and the player's chosen name.
std::string SafeName(const std::string& name, const char* fallback) {
    // A date such as "05/12" becomes "05_12", so a slash in a translated name cannot add a folder
    // level. The loop works on bytes, so a letter of two UTF-8 bytes turns into two underscores.
    std::string safe;
    // Reading the bytes as unsigned puts non-ASCII ones at 128 and above, outside all the ranges
    // tested below.
    for (const unsigned char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == ' ' || c == '-' || c == '_' || c == ',' || c == '.';
        safe.push_back(plain ? static_cast<char>(c) : '_');
    }
    // The limit counts before the caller's ".png". The fallback test must come after the cut,
    // since shortening can leave only dots and spaces: 100 dots followed by "a" end up as the
    // fallback.
    if (safe.size() > 100) safe.resize(100);
    if (safe.find_first_not_of(". ") == std::string::npos) return fallback;
    return safe;
}

}  // namespace

bool IsSecureAddress(const std::string& address, const std::string& who) {
    if (address.starts_with("https://")) return true;
    Engine::Debug::LogWarning(who + ": not opening \"" + address + "\", the address is not https://");
    return false;
}

// The check reads the member, because the parameter is already empty after the move.
// TransferPolling() dereferences the pointer untested and relies on this.
AppNftClaimEnvironment::AppNftClaimEnvironment(std::shared_ptr<NftTransferPolling> polling)
    : _polling(std::move(polling)) {
    if (!_polling) throw std::invalid_argument("AppNftClaimEnvironment: the transfer polling is required");
}

// The manager is kept in a local, which lives in the coroutine frame, so it outlasts the wait for
// the server's answer.
Tasks::Task<AppNftClaimEnvironment::TransferStatus> AppNftClaimEnvironment::CheckTransferStatusAsync() {
    auto network = Core::App::RequireGameNetwork();
    auto status = network->CheckTransferStatusAsync();
    co_return co_await status;
}

// Only builds the path; the folder is created by SaveImageToGallery at the first save.
std::string AppNftClaimEnvironment::GalleryFolder() {
    return (std::filesystem::path(Engine::Application::PersistentDataPath()) / "Gallery").string();
}

AppNftClaimEnvironment::TransferStatus AppNftClaimEnvironment::TempTransferStatus() const {
    return AccountPrefsManager::TempTransferStatus();
}

void AppNftClaimEnvironment::SetTempTransferStatus(TransferStatus status) {
    AccountPrefsManager::SetTempTransferStatus(status);
}

bool AppNftClaimEnvironment::IsTransferred() const {
    return AccountPrefsManager::IsTransferred();
}

// Without a cached record this stores a new one in which ProgressId is the only field set.
void AppNftClaimEnvironment::SetProgressId(const std::string& progressId) {
    EditCachedProgress([&](ProgressDto& progress) { progress.ProgressId = progressId; });
}

void AppNftClaimEnvironment::SetOwnershipTransferred() {
    EditCachedProgress([](ProgressDto& progress) {
        progress.Ownership = GameShared::User::Data::ProgressOwnershipStatus::BlockchainNftOwnership;
    });
}

// An empty list therefore means either that the configuration is not there yet or that the price
// has no items; callers cannot tell the two apart.
std::vector<Items::InventoryItemPair> AppNftClaimEnvironment::ClaimPrice() const {
    auto global = Core::App::GlobalConfig();
    // The conditional with nullptr yields a temporary pointer, and binding it to a const reference
    // keeps it alive to the end of the function.
    const auto& statics = global ? global->StaticConfigs() : nullptr;
    const auto common = statics ? statics->Get<GameShared::Static::Core::CommonStatic>() : nullptr;
    if (!common) return {};
    return Items::ItemPairArrayExtensions::ToInventoryItemPairs(common->PriceForNftTransfer.Items);
}

std::uint32_t AppNftClaimEnvironment::PowerLevel() const {
    const auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    return player ? player->PowerLevel().Value() : 0;
}

std::shared_ptr<Customization::ClanConfig> AppNftClaimEnvironment::ClanByID(int id) const {
    const auto controller = GameplayFlow::TryGameplayService<Customization::CustomizationController>();
    return controller ? controller->ClanByID(id) : nullptr;
}

// Asks the server for the progress instead of reading the cached record, so an avatar id missing
// from the cache can still be found.
Tasks::Task<std::string> AppNftClaimEnvironment::ProgressAvatarIdAsync() {
    auto network = Core::App::RequireGameNetwork();
    auto progress = network->GetProgress();
    const auto result = co_await progress;
    co_return result.Progress.AvatarId.Str();
}

// Not a coroutine itself: the network's own task is returned, so its completion and failures are
// the caller's to await. SetNftCardAsync and StartNftClaimAsync work the same way.
Tasks::Task<void> AppNftClaimEnvironment::SetAvatarAsync() {
    return Core::App::RequireGameNetwork()->SetAvatarAsync();
}

Tasks::Task<void> AppNftClaimEnvironment::SetNftCardAsync() {
    return Core::App::RequireGameNetwork()->SetNftCardAsync();
}

Tasks::Task<std::optional<AppNftClaimEnvironment::StartNftTransferResponse>>
AppNftClaimEnvironment::StartNftClaimAsync() {
    return Core::App::RequireGameNetwork()->StartNftClaimAsync();
}

// The popup's view model is returned as a void pointer, which hides the UI type from the claim
// code. The handle has to be kept, as HideLoading needs it to close this overlay.
std::shared_ptr<void> AppNftClaimEnvironment::ShowLoading() {
    return Core::App::RequireUIManager()->LoadingManager().ShowLoading(
        "loading", ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent, nullptr);
}

// The static cast is unchecked, so the handle must be one that ShowLoading returned. A null handle
// or an absent screen manager makes this a no-op.
void AppNftClaimEnvironment::HideLoading(const std::shared_ptr<void>& loading) {
    auto ui = Core::App::UIManager();
    if (ui && loading)
        ui->LoadingManager().HideLoading(
            std::static_pointer_cast<::UI::uGUIManager::LoadingPopupViewModel>(loading));
}

void AppNftClaimEnvironment::ShowDialog(
    const std::string& screenId, std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> model) {
    using ::UI::UIElements::Popups::DialogPopupView;
    using ::UI::UIElements::Popups::DialogPopupViewModel;
    Core::App::RequireUIManager()->ViewShow<DialogPopupView, DialogPopupViewModel>(screenId,
                                                                                   std::move(model));
}

// The request is moved only when a purchasing manager is there to take it; otherwise no shop opens
// and an error is logged.
void AppNftClaimEnvironment::OpenShop(Shop::ShopWindowRequest request) {
    if (const auto purchasing = GameplayFlow::TryGameplayService<Shop::PurchasingManager>()) {
        purchasing->OpenShop(std::move(request));
        return;
    }
    Engine::Debug::LogError("RivuruvNftCharacterPopupViewModel ShowStore: no purchasing manager");
}

// Completes at once without a tutorial manager; otherwise it ends when TryShow's task does, and
// that task's result is dropped.
Tasks::Task<void> AppNftClaimEnvironment::ShowTransferDoneTutorialAsync() {
    auto tutorials = GameplayFlow::TryGameplayService<Tutorial::ITutorialManager>();
    if (!tutorials) co_return;
    auto shown = tutorials->TryShow(Tutorial::TutorialType::Transfer_Done, nullptr, false);
    co_await shown;
}

// Without an analytics manager the event is dropped silently, so analytics cannot hold up the
// claim.
void AppNftClaimEnvironment::FireEvent(Services::Analytics::AnalyticEventId eventId) {
    if (auto analytics = Core::App::AnalyticManager()) analytics->FireEvent(eventId);
}

std::string AppNftClaimEnvironment::GetNftURL(const std::string& nftId) const {
    auto network = Core::App::GameNetwork();
    return network ? network->GetNftURL(nftId) : std::string();
}

// The address is fetched here only to be checked; the network then opens the page from the id.
// Both steps must go on using the same address, or the check would cover a different page from the
// one opened.
void AppNftClaimEnvironment::OpenNftURL(const std::string& nftId) {
    auto network = Core::App::GameNetwork();
    if (network && IsSecureAddress(network->GetNftURL(nftId), "RivuruvNftCharacterPopupViewModel"))
        network->OpenNftURL(nftId);
}

Tasks::Task<std::shared_ptr<Engine::Texture2D>> AppNftClaimEnvironment::CaptureNftPhotoAsync() {
    auto images = Core::App::RequireImageManager();
    auto capture = images->CapturePhoto("NftPhotoScreen", 1800, false, nullptr);
    co_return co_await capture;
}

// Saving again under the same cleaned album and file name overwrites the earlier picture. Two
// different names can meet this way: "a/b" and "a:b" both become "a_b".
void AppNftClaimEnvironment::SaveImageToGallery(const Engine::Texture2D& texture, const std::string& album,
                                                const std::string& filename) {
    const auto folder = std::filesystem::path(GalleryFolder()) / SafeName(album, "album");
    // An existing folder is fine here; a failure to create one throws
    // std::filesystem::filesystem_error.
    std::filesystem::create_directories(folder);
    const auto path = folder / (SafeName(filename, "picture") + ".png");
    const auto png = Engine::EncodeToPNG(texture, false);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing before the test flushes the buffered bytes, so a full disk shows up in the stream
    // state. A failed open also leaves that state set, so the single check covers open, write and
    // close.
    file.close();
    if (!file) throw std::runtime_error("the gallery could not write " + path.string());
}

// At UTC+3 and 12:00 UTC the clock reads 15:00 and gmtime_r prints 15:00; localtime_r would add
// the offset a second time and print 18:00. The text has 19 characters, well within the buffer.
std::string AppNftClaimEnvironment::LocalNow() const {
    // The local reading on the UTC scale: formatted as UTC it reads as the local date and time.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(Engine::Clock::LocalNow().time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    const auto length = std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &parts);
    return std::string(text, length);
}

void AppNftClaimEnvironment::ShowNftCharacter(std::shared_ptr<RivuruvNftCharacterPopupViewModel> model) {
    Core::App::RequireUIManager()->ViewShow<RivuruvNftCharacterPopupView, RivuruvNftCharacterPopupViewModel>(
        RivuruvNftCharacterPopupViewModel::ViewId, std::move(model));
}

}  // namespace Gameplay::Lobby::PlayToEarn
