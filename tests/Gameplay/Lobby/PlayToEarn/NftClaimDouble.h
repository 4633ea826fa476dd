/*
 * Plays the server, the dialogs, the camera and the gallery for a claim, entirely in memory. A
 * test sets the answers and failures beforehand, the popup's view model calls the overrides, and
 * most calls leave a line in one shared log, so their order can be compared as a list. The async
 * overrides contain no wait of their own, so the delays in a claim test come from the polling and
 * the UI. The polling is the real class and reads its answers from the status script here, under
 * the token of this double's session.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Texture.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Lobby/PlayToEarn/INftClaimEnvironment.h"
#include "Gameplay/Lobby/PlayToEarn/NftCharacterPopup.h"
#include "Gameplay/Lobby/PlayToEarn/NftTransferPolling.h"
#include "Tasks/Cancellation.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace PlayToEarnTests {

// The claim's surroundings in memory: the transfer state and progress fields as plain fields, scripted
// server answers (a status list played in order, the last one repeating), the session's real polling over
// them, and a log of what the claim asked for, in order.
class NftClaimDouble final : public Gameplay::Lobby::PlayToEarn::INftClaimEnvironment {
public:
    // The session is declared before the polling and so exists when its token is taken here. The
    // request function holds a plain pointer to this double, so the polling must not run once the
    // double is gone.
    NftClaimDouble()
        : polling(std::make_shared<Gameplay::Lobby::PlayToEarn::NftTransferPolling>(
              [this]() -> Tasks::Task<TransferStatus> {
                  events.push_back("status");
                  // Throws before the script is touched, so a failed request uses up no scripted
                  // status.
                  if (failStatus) throw std::runtime_error("status refused");
                  TransferStatus status = statuses.front();
                  // The last status stays in place: with InProgress, Transferred the second and
                  // all later requests get Transferred. A test must leave at least one entry,
                  // since front() needs one.
                  if (statuses.size() > 1) statuses.pop_front();
                  co_return status;
              },
              session.Token())) {}

    TransferStatus tempStatus = TransferStatus::NotTransferred;
    bool transferred = false;
    std::string progressId;
    // Price of one claim, to be weighed against the amount the test gives the player: 150 pays it
    // and leaves 50, 99 does not.
    std::vector<Gameplay::Items::InventoryItemPair> price{{"currency_blooddrop", 100}};
    std::string avatarId;
    // "progress", "avatar" or "card": that step throws.
    std::string failAt;
    // An empty optional stands for the server's refusal, which is an answer and not an exception.
    std::optional<StartNftTransferResponse> startAnswer = StartNftTransferResponse{3, "nft_77"};
    std::deque<TransferStatus> statuses{TransferStatus::InProgress};
    bool failStatus = false;
    bool failCapture = false;
    bool failSave = false;
    int loadingsOpen = 0;
    std::vector<std::string> events;
    std::vector<std::pair<std::string, std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel>>>
        dialogs;
    std::vector<Gameplay::Shop::ShopWindowRequest> shops;
    std::vector<Services::Analytics::AnalyticEventId> fired;
    std::vector<std::shared_ptr<Gameplay::Lobby::PlayToEarn::RivuruvNftCharacterPopupViewModel>> shown;
    // Weak on purpose, so that keeping it for the test does not keep the photo alive.
    std::weak_ptr<Engine::Texture2D> lastPhoto;
    std::vector<std::string> saved;
    Tasks::CancellationTokenSource session;
    std::shared_ptr<Gameplay::Lobby::PlayToEarn::NftTransferPolling> polling;

    TransferStatus TempTransferStatus() const override { return tempStatus; }
    void SetTempTransferStatus(TransferStatus status) override { tempStatus = status; }
    bool IsTransferred() const override { return transferred; }
    void SetProgressId(const std::string& id) override {
        events.push_back("progress id " + id);
        progressId = id;
    }
    void SetOwnershipTransferred() override {
        events.push_back("owned");
        transferred = true;
    }
    std::vector<Gameplay::Items::InventoryItemPair> ClaimPrice() const override { return price; }
    std::uint32_t power = 0;
    std::uint32_t PowerLevel() const override { return power; }
    std::shared_ptr<Gameplay::Customization::ClanConfig> ClanByID(int) const override { return nullptr; }
    Tasks::Task<std::string> ProgressAvatarIdAsync() override {
        // Logged before the possible throw, as in the two uploads below, so a failed step still
        // shows that it was tried.
        events.push_back("get progress");
        if (failAt == "progress") throw std::runtime_error("progress refused");
        co_return avatarId;
    }
    Tasks::Task<void> SetAvatarAsync() override {
        events.push_back("avatar");
        if (failAt == "avatar") throw std::runtime_error("avatar upload refused");
        co_return;
    }
    Tasks::Task<void> SetNftCardAsync() override {
        events.push_back("card");
        if (failAt == "card") throw std::runtime_error("card upload refused");
        co_return;
    }
    Tasks::Task<std::optional<StartNftTransferResponse>> StartNftClaimAsync() override {
        events.push_back("start");
        co_return startAnswer;
    }
    Gameplay::Lobby::PlayToEarn::NftTransferPolling& TransferPolling() override { return *polling; }
    std::shared_ptr<void> ShowLoading() override {
        events.push_back("loading");
        ++loadingsOpen;
        // The number has no meaning. The handle only has to be non-null, so that HideLoading can
        // tell it from one that was never obtained.
        return std::make_shared<int>(0);
    }
    void HideLoading(const std::shared_ptr<void>& loading) override {
        // Catches a hide without a handle. The open count then shows whether each overlay shown
        // was also taken down: it must be back at 0 after a claim, failed or not.
        if (!loading) throw std::logic_error("no loading handle");
        events.push_back("loading hidden");
        --loadingsOpen;
    }
    void ShowDialog(const std::string& id,
                    std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> model) override {
        events.push_back("dialog " + id);
        // The dialog stays unanswered until the test clicks on the kept model, so the test decides
        // when the claim goes on.
        dialogs.emplace_back(id, std::move(model));
    }
    void OpenShop(Gameplay::Shop::ShopWindowRequest request) override {
        events.push_back("shop");
        shops.push_back(std::move(request));
    }
    Tasks::Task<void> ShowTransferDoneTutorialAsync() override {
        events.push_back("done tutorial");
        co_return;
    }
    // Kept out of the shared log, so a test that compares the log as a whole need not list
    // analytics.
    void FireEvent(Services::Analytics::AnalyticEventId id) override { fired.push_back(id); }
    std::string GetNftURL(const std::string& id) const override {
        return id.empty() ? "https://store.example/" : "https://store.example/nft/" + id;
    }
    void OpenNftURL(const std::string& id) override { events.push_back("nft page " + id); }
    Tasks::Task<std::shared_ptr<Engine::Texture2D>> CaptureNftPhotoAsync() override {
        events.push_back("capture");
        if (failCapture) throw std::runtime_error("camera broke");
        auto photo = std::make_shared<Engine::Texture2D>(1800, 1800);
        // Remembered before the photo is handed over. The caller gets the only lasting ownership,
        // and the reference expires when the caller lets go.
        lastPhoto = photo;
        co_return photo;
    }
    void SaveImageToGallery(const Engine::Texture2D& texture, const std::string& album,
                            const std::string& filename) override {
        if (failSave) throw std::runtime_error("gallery full");
        // The width goes into the line so that a test sees that the captured 1800-pixel photo was
        // saved. A failed save records nothing.
        saved.push_back(album + "/" + filename + " " + std::to_string(texture.Width()));
    }
    // A fixed time keeps names built from it the same in every run. Its slashes and colons are
    // characters that a file name has to have replaced.
    std::string LocalNow() const override { return "12/31/2026 07:30:00"; }
    void ShowNftCharacter(
        std::shared_ptr<Gameplay::Lobby::PlayToEarn::RivuruvNftCharacterPopupViewModel> model) override {
        events.push_back("character popup");
        shown.push_back(std::move(model));
    }
};

}  // namespace PlayToEarnTests
