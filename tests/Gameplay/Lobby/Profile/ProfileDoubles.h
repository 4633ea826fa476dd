#pragma once

// Doubles of what the vampire profiles reach outside themselves: the alliances, the interaction panel's
// environment (rooms, strategies, images, dialogs) and the popup's environment (server record, status,
// analytics, screens). Each records what it was asked.

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/UI/ViewModel/PlaceholderViewModelProvider.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Lobby/Profile/Exploration/BloodlineExploration.h"
#include "Gameplay/Lobby/Profile/IProfilePagesEnvironment.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileEnvironment.h"
#include "Gameplay/Lobby/Profile/Interactions/IRivuruvInteractionsEnvironment.h"
#include "Gameplay/Lobby/Profile/ProfilePages.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "Network/GameShared/User/Data/OtherRivuruvDto.h"
#include "Support/RecordingScreenOperations.h"
#include "Support/UnionManagerDoubleBase.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "Utils/ObservableVars/Observable.h"

namespace ProfileTests {

using Gameplay::Unions::Union;
using Gameplay::Unions::UnionState;

// Whether the object, or the object of a component, is active in the scene.
inline bool Active(const Engine::GameObject* object) {
    // A null object counts as inactive, so a view field that was never bound reads as hidden
    // instead of crashing the test.
    return object && object->ActiveInHierarchy();
}
// Takes a view's reference field as it is. The branch is chosen at compile time, so T = GameObject
// goes straight to the pointer overload and the GetGameObject call is not instantiated for it. An
// empty reference gives false in both branches.
template <class T>
bool Active(const Engine::Ref<T>& ref) {
    auto* live = ref.Get();
    if constexpr (std::is_same_v<T, Engine::GameObject>)
        return Active(live);
    else
        return live && Active(live->GetGameObject());
}

// Alliances as the test sets them; requests are available for the ids in `requestable` with that sect.
class UnionsDouble final : public UnionsTest::UnionManagerDoubleBase {
public:
    // Only Unions and GetUnion read this list. The counts below are separate fields, so a test may
    // set current to 3 and leave the list empty.
    std::vector<Union> unions;
    std::map<std::int64_t, int> requestable;
    std::int32_t incoming = 0, current = 0, max = 0;
    bool timeLimited = false, countLimited = false;
    std::chrono::milliseconds wait{0};

    // Accept, Decline and RequestUnion only append here. They leave `unions` untouched, so
    // GetUnion keeps giving the old state until the test edits the list itself.
    std::vector<std::int64_t> requested;
    std::vector<Union> accepted, declined;
    std::vector<std::pair<UnionState, std::int64_t>> opened;

    std::vector<Union> Unions() const override { return unions; }
    // Both the id and the state have to match, and the first match wins. A vampire listed in one
    // state gives nullopt when asked for in another.
    std::optional<Union> GetUnion(std::int64_t id, UnionState state) const override {
        for (const auto& u : unions)
            if (u.rivuruvId == id && u.state == state) return u;
        return std::nullopt;
    }
    // With requestable = {{5, 2}}, the call (5, 2) is true, (5, 1) is false because the sect
    // differs, and (6, 2) is false because the id is absent.
    bool IsUnionRequestAvailable(std::int64_t id, int sectId) const override {
        const auto found = requestable.find(id);
        return found != requestable.end() && found->second == sectId;
    }
    std::int32_t CountIncomingUnions() const override { return incoming; }
    std::int32_t CountCurrentUnions() const override { return current; }
    std::int32_t CountMaxUnions() const override { return max; }
    bool IsTimeLimited() const override { return timeLimited; }
    bool IsUnionCountLimited() const override { return countLimited; }
    // Independent of timeLimited: a test that wants a running lock sets both.
    std::chrono::milliseconds TimeForUnlock() const override { return wait; }
    // The profile argument is dropped; only the id can be checked afterwards.
    void RequestUnion(std::int64_t id, const Gameplay::Unions::UnionProfile&) override {
        requested.push_back(id);
    }
    void Accept(const Union& u) override { accepted.push_back(u); }
    void Decline(const Union& u) override { declined.push_back(u); }
    void OpenUnionsPopup(UnionState state, std::int64_t id) override { opened.emplace_back(state, id); }
};

class InteractionsEnvironmentDouble final
    : public Gameplay::Lobby::Profile::Interactions::IRivuruvInteractionsEnvironment {
public:
    using StrategyName = Gameplay::Lobby::Profile::Interactions::StrategyName;

    bool inArena = false;
    std::vector<GameShared::Config::ItemPair> price, reward;
    std::vector<StrategyName> strategies;
    std::map<std::string, std::string> translations;
    // Set: avatar loads wait for it.
    std::optional<Tasks::TaskCompletionSource<>> avatarGate;

    std::vector<std::string> avatarLoads;
    // Shared ownership keeps a dialog's view model alive after the code under test lets go of it,
    // so the test can still inspect or operate it.
    std::vector<std::shared_ptr<UI::UIElements::Popups::DialogPopupViewModel>> dialogs;
    std::vector<std::pair<std::int64_t, std::string>> invites;
    std::vector<std::tuple<std::int64_t, std::string, std::string>> starts;
    int tutorials = 0;
    // Real events stand behind the two Subscribe methods. Raising one from the test runs the
    // handlers that the code under test attached, and the subscription goes back to that code to
    // hold.
    Engine::Event<> unionPush;
    Engine::Event<> sendPvpInvite;

    bool IsInArena() override { return inArena; }
    std::vector<GameShared::Config::ItemPair> PvpPrice() override { return price; }
    std::vector<GameShared::Config::ItemPair> PvpRewardToDisplay() override { return reward; }
    std::vector<StrategyName> Strategies() override { return strategies; }
    Tasks::Task<void> LoadAvatarAsync(std::string hash) override {
        // Recorded before the wait, so a load still held at the gate already shows in the list.
        // Without a gate the co_await is skipped and the load completes without suspending.
        avatarLoads.push_back(hash);
        if (avatarGate) co_await avatarGate->Task();
    }
    std::string Translate(const std::string& key) override {
        // An unknown key comes back unchanged, so a test need only list the texts it compares and
        // can recognise the others by their key.
        const auto found = translations.find(key);
        return found == translations.end() ? key : found->second;
    }
    void ShowDialog(std::shared_ptr<UI::UIElements::Popups::DialogPopupViewModel> dialog) override {
        dialogs.push_back(std::move(dialog));
    }
    void SendPvpInvite(std::int64_t id, std::string strategy) override { invites.emplace_back(id, strategy); }
    void SendStartPvpCommand(std::int64_t id, std::string strategy, std::string enemy) override {
        starts.emplace_back(id, strategy, enemy);
    }
    void ShowUnionsTutorial() override { ++tutorials; }
    Engine::Subscription SubscribeUnionUpdatedPush(std::function<void()> handler) override {
        return unionPush.Subscribe(std::move(handler));
    }
    Engine::Subscription SubscribeSendPvpInvite(std::function<void()> handler) override {
        return sendPvpInvite.Subscribe(std::move(handler));
    }
};

class ProfileEnvironmentDouble final : public Gameplay::Lobby::Profile::IRivuruvProfileEnvironment {
public:
    using Popup = Gameplay::Lobby::Profile::RivuruvProfilePopupViewModel;

    // What the server answers; an exception to throw instead.
    GameShared::User::Data::OtherRivuruvDto record;
    // Checked on each load before `record`, so once set it fails every load until the test clears
    // it.
    std::exception_ptr failure;
    std::map<std::int64_t, Gameplay::Lobby::Profile::OnlineStatus> statuses;
    // The image manager's answer, given at once; or, when set, the image manager that answers.
    std::shared_ptr<Engine::Sprite> picture;
    std::function<void(std::string, std::function<void(std::shared_ptr<Engine::Sprite>)>,
                       Tasks::CancellationToken)>
        images;

    std::vector<std::int64_t> loads;
    std::vector<std::pair<Services::Analytics::AnalyticEventId, Services::Analytics::AnalyticParameters>>
        events;
    std::vector<std::shared_ptr<Popup>> popups;
    std::vector<std::string> clipboard;
    std::vector<std::string> imageRequests;

    Tasks::Task<GameShared::User::Data::OtherRivuruvDto> LoadOtherRivuruvAsync(std::int64_t id) override {
        // The id is noted before the failure check, so failed loads are counted too. Because this
        // is a coroutine, the rethrown exception goes to the task's promise, not straight out of
        // the call.
        loads.push_back(id);
        if (failure) std::rethrow_exception(failure);
        co_return record;
    }
    Gameplay::Lobby::Profile::OnlineStatus GetPlayerOnlineStatus(std::int64_t id) override {
        // Ids without an entry are reported as None, so only vampires with a particular status
        // need one.
        const auto found = statuses.find(id);
        return found == statuses.end() ? Gameplay::Lobby::Profile::OnlineStatus::None : found->second;
    }
    void FireEvent(Services::Analytics::AnalyticEventId id,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        events.emplace_back(id, parameters);
    }
    void ShowProfilePopup(std::shared_ptr<Popup> viewModel) override {
        popups.push_back(std::move(viewModel));
    }
    std::string LocalizedName(Gameplay::Player::ICustomizationInfo& look) override {
        // The prefix marks a name that went through this method: a look named "Mara" gives
        // "name:Mara", which a test can tell from the raw name.
        return "name:" + look.Name().Value();
    }
    std::string CopiedText() override { return "Copied {0}"; }
    void CopyToClipboard(const std::string& text) override { clipboard.push_back(text); }
    void RequestImage(std::string hash, std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
                      Tasks::CancellationToken token) override {
        // Must come before the branch, since the first arm moves the hash away.
        imageRequests.push_back(hash);
        // When `images` is set it takes over the whole request, cancellation included. Otherwise
        // the callback runs inside this call, before RequestImage returns, with `picture`, which
        // is null unless set. A token that is already cancelled gets no callback at all.
        if (images)
            images(std::move(hash), std::move(callback), std::move(token));
        else if (!token.IsCancellationRequested())
            callback(picture);
    }
};

// A tab that shows nothing (it says so in the log as a placeholder).
class EmptyTabProvider final : public Core::UI::ViewModel::PlaceholderViewModelProvider {
public:
    EmptyTabProvider()
        : PlaceholderViewModelProvider(typeid(EmptyTabProvider), "EmptyTab", "a test's empty tab") {}
};

// The pages' environment: a catalogue of the enabled ids the test sets, a power service of two observables
// (none while `hasPower` is false), and the popups and panels it was asked to show.
class PagesEnvironmentDouble final : public Gameplay::Lobby::Profile::IProfilePagesEnvironment {
public:
    std::vector<int> enabledClans{1, 2, 3};
    std::vector<int> enabledSects{1};
    // Governs both power getters together: while false they both return null, so a page sees
    // either the whole power service or none of it.
    bool hasPower = true;
    Utils::ObservableVars::Observable<bool> upgradeAvailable{"IsUpgradeAvailable", false};
    Utils::ObservableVars::Observable<std::uint32_t> powerLevel{"PowerLevel", 0};

    std::vector<
        std::shared_ptr<Gameplay::Lobby::Profile::Exploration::BloodlineClanExplorationPopupViewModel>>
        clanPopups;
    std::vector<
        std::shared_ptr<Gameplay::Lobby::Profile::Exploration::BloodlineSectExplorationPopupViewModel>>
        sectPopups;
    std::vector<std::shared_ptr<Gameplay::Customization::UI::ClanInfoPopupViewModel>> clanInfos;
    int powerPanels = 0;
    int databases = 0;
    int progressHelps = 0;
    int referralPrograms = 0;
    // Each leaderboard-place request waits for its source, which the test completes.
    using Places = std::vector<Gameplay::Leaderboards::ILeaderboardsManager::LeaderboardPlace>;
    std::vector<std::int64_t> placeRequests;
    // Holds the source of the latest request only and is null before the first one. A test that
    // wants to answer an earlier request has to copy the pointer before another page asks.
    std::shared_ptr<Tasks::TaskCompletionSource<Places>> places;

    std::shared_ptr<const Gameplay::Customization::BloodlineCatalogue> Catalogue() override {
        // Built anew on each call from the two id lists as they stand then, so a test changes the
        // lists before it shows the page or presses the button.
        return std::make_shared<const Gameplay::Customization::BloodlineCatalogue>(enabledClans,
                                                                                   enabledSects);
    }
    void ShowClanExploration(
        std::shared_ptr<Gameplay::Lobby::Profile::Exploration::BloodlineClanExplorationPopupViewModel> model)
        override {
        clanPopups.push_back(std::move(model));
    }
    void ShowSectExploration(
        std::shared_ptr<Gameplay::Lobby::Profile::Exploration::BloodlineSectExplorationPopupViewModel> model)
        override {
        sectPopups.push_back(std::move(model));
    }
    void ShowClanInfo(std::shared_ptr<Gameplay::Customization::UI::ClanInfoPopupViewModel> model) override {
        clanInfos.push_back(std::move(model));
    }
    void OpenPowerPanel() override { ++powerPanels; }
    Utils::ObservableVars::Observable<bool>* PowerUpgradeAvailable() override {
        // Points at a member, so it is valid only while this object lives. A test sets the value
        // on that same member and the page's observers see the change.
        return hasPower ? &upgradeAvailable : nullptr;
    }
    Utils::ObservableVars::Observable<std::uint32_t>* PowerLevel() override {
        return hasPower ? &powerLevel : nullptr;
    }
    void OpenEquipmentDatabasePopup() override { ++databases; }
    // The model is dropped and the call only counted, so a test can tell that the help was opened
    // but not what it held.
    void ShowPlayerProgressFAQ(
        std::shared_ptr<Gameplay::Lobby::Profile::PlayerProgressFAQPopupViewModel>) override {
        ++progressHelps;
    }
    void ShowReferralProgram() override { ++referralPrograms; }
    Tasks::Task<Places> GetRivuruvLeaderboardEntries(std::int64_t rivuruvId,
                                                     Tasks::CancellationToken) override {
        // The source is created here and not by the test, so there is nothing to complete until a
        // page has asked. The token is ignored: cancelling it does not end the task, and only the
        // test's result does.
        placeRequests.push_back(rivuruvId);
        places = std::make_shared<Tasks::TaskCompletionSource<Places>>();
        return places->Task();
    }
    std::string VipText(GameShared::User::Data::VipCategory category) override {
        // Uses the enum's number, so expected texts depend on its order: Gold gives "vip:0" and
        // Platinum "vip:1".
        return "vip:" + std::to_string(static_cast<int>(category));
    }
};

}  // namespace ProfileTests
