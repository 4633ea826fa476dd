/*
 * Stands in for everything the play-to-earn pages ask of the app: the player, the wallet, rewards,
 * texts, links and popups. Questions are answered from public fields that a test sets directly,
 * and requests become text lines in one log that the test compares or searches. Nothing is opened
 * or shown, so a popup request just keeps its view model for the test to work with. The claim part
 * is a separate environment, which the test plugs in through a field.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Lobby/PlayToEarn/INftClaimEnvironment.h"
#include "Gameplay/Lobby/PlayToEarn/IPlayToEarnEnvironment.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnPopups.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace PlayToEarnTests {

// Answers the pages' questions from its fields and records what they ask to do, in order.
class PlayToEarnDouble final : public Gameplay::Lobby::PlayToEarn::IPlayToEarnEnvironment {
public:
    // Null until the test assigns it, just like the claim environment at the end of the class.
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    bool logined = false;
    std::string walletAddress;
    std::string nftId;
    float gold = 0.0f;
    float platinum = 0.0f;
    std::vector<Services::Wallets::ZylRewardTransactionPtr> rewards;
    // Setting logined does not raise this. A test that wants an open page to react has to change
    // the field and then raise the event itself.
    Engine::Event<> loginStateChanged;
    int cleaned = 0;
    std::vector<std::string> events;
    // Holds view models of several popup types through their common base, so the matching line in
    // the log is what tells which popup was asked for.
    std::vector<std::shared_ptr<::Core::UI::ViewModel::BaseViewModel<>>> shown;

    std::shared_ptr<Gameplay::Player::PlayerInfo> PlayerInfo() const override { return player; }
    bool IsLogined() const override { return logined; }
    Engine::Subscription SubscribeLoginStateChanged(std::function<void()> handler) override {
        return loginStateChanged.Subscribe(std::move(handler));
    }
    void LinkWalletConnect() override { events.push_back("link wallet"); }
    std::string WalletAddress() const override { return walletAddress; }
    std::string NftId() const override { return nftId; }
    float TokensForFreeGold() const override { return gold; }
    float TokensForFreePlatinum() const override { return platinum; }
    // Mutable because the question is const but is still counted, which lets a test see how often
    // the rewards were fetched.
    mutable int rewardsAsked = 0;
    std::vector<Services::Wallets::ZylRewardTransactionPtr> AvailableRewards() const override {
        ++rewardsAsked;
        return rewards;
    }
    // The brackets mark a text as translated, so "account/claim_completed" shows up as
    // "<account/claim_completed>" and a raw key that skipped translation would be noticed.
    std::string Translate(const std::string& term) const override { return "<" + term + ">"; }
    std::string CopiedText() const override { return "copied {0}"; }
    void CopyToClipboard(const std::string& text) override { events.push_back("copy " + text); }
    void ShowToast(const std::string& text, float seconds) override {
        // Keeps three characters of the duration: 5 seconds print as "5.000000" and are logged as
        // "5.0". Expected toast lines have to end in that form.
        events.push_back("toast " + text + " " + std::to_string(seconds).substr(0, 3));
    }
    void Share(const std::string& title, const std::string& text) override {
        events.push_back("share " + title + " " + text);
    }
    void OpenBlockchainURL(const std::string& wallet) override { events.push_back("blockchain " + wallet); }
    // Building an address is a question, so it leaves no line in the log. Opening one does.
    std::string GetNftEarnURL(const std::string& id) const override { return "https://nft.example/" + id; }
    void OpenNftEarnURL(const std::string& id) override { events.push_back("nft earn " + id); }
    void OpenBuyNftEarnURL() override { events.push_back("buy nft earn"); }
    void OpenConfiguredUrl(const std::string& field) override { events.push_back("url " + field); }
    void ShowWalletFAQ(
        std::shared_ptr<Gameplay::Lobby::PlayToEarn::RivuruvWalletFAQPopupViewModel> model) override {
        events.push_back("faq");
        shown.push_back(std::move(model));
    }
    void ShowWalletQR(
        std::shared_ptr<Gameplay::Lobby::PlayToEarn::RivuruvWalletQRPopupViewModel> model) override {
        events.push_back("qr");
        shown.push_back(std::move(model));
    }
    void ShowNftEarnCreated(
        std::shared_ptr<Gameplay::Lobby::PlayToEarn::RivuruvNftEarnCreatedPopupViewModel> model) override {
        events.push_back("earn created");
        shown.push_back(std::move(model));
    }
    void ShowNftEarnGuest(
        std::shared_ptr<Gameplay::Lobby::PlayToEarn::RivuruvNftEarnGuestPopupViewModel> model) override {
        events.push_back("earn guest");
        shown.push_back(std::move(model));
    }
    void ShowInfo(const std::string& title, const std::string& text, const std::string& button) override {
        // The parts are joined by single spaces, so the line does not show where a title with
        // spaces ends and the text begins.
        events.push_back("info " + title + " " + text + " " + button);
    }
    void CleanAssets() override { ++cleaned; }
    std::shared_ptr<Gameplay::Lobby::PlayToEarn::INftClaimEnvironment> claim;
    std::shared_ptr<Gameplay::Lobby::PlayToEarn::INftClaimEnvironment> NftClaim() const override {
        return claim;
    }
};

}  // namespace PlayToEarnTests
