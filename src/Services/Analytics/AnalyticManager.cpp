/*
 * Builds analytics events and sends them to a bound list of services, and filters and publishes
 * the player's A/B tests. FireEvent puts the base parameters, read at that moment, first, then the
 * caller's, then the test groups, and hands the finished event to each service. The groups come
 * from AbTestsManager, whose Initialize keeps the enabled tests and passes them to
 * InitializeAbTestData, which stores them as one text. Bind has to come first: it replays nothing,
 * and an event fired with no service bound is built and dropped.
 */
#include "Services/Analytics/AnalyticManager.h"

#include <functional>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/SystemInfo.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/Static/AB/AbTestStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Services::Analytics {

namespace {

using Meta::AccountManager::AccountPrefsManager;

// A result of 0 means either a count of zero or that no PlayerInfo service is available at the
// moment.
std::int32_t PlayerCounter(std::int32_t (Gameplay::Player::PlayerInfo::*counter)() const) {
    const auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
    return player ? ((*player).*counter)() : 0;
}

// The group letter in UTF-8; a lone surrogate has no text of its own.
std::string GroupText(char16_t letter) {
    std::string text;
    if (letter >= 0xD800 && letter <= 0xDFFF) letter = 0xFFFD;
    if (letter < 0x80) {
        text += static_cast<char>(letter);
    } else if (letter < 0x800) {
        // U+00E9 takes this branch: 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
        text += static_cast<char>(0xC0 | (letter >> 6));
        text += static_cast<char>(0x80 | (letter & 0x3F));
    } else {
        // A char16_t ends at 0xFFFF, so three bytes are enough; a replaced surrogate, 0xFFFD,
        // comes out as EF BF BD.
        text += static_cast<char>(0xE0 | (letter >> 12));
        text += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (letter & 0x3F));
    }
    return text;
}

struct BaseRow {
    BaseAnaliticParameterId member;
    AnaliticParameterId key;
    std::function<AnalyticValue()> read;
};

// The base parameters: what each one reads, at the moment of the event.
const std::vector<BaseRow>& BaseRows() {
    // The table is built once but holds functions, not values, so each event reads afresh. Its
    // order is the sending order, and BaseParameters derives its list from it.
    static const std::vector<BaseRow> rows{
        {BaseAnaliticParameterId::Develop, AnaliticParameterId::Develop, [] { return AnalyticValue(false); }},
        {BaseAnaliticParameterId::UID, AnaliticParameterId::UID,
         [] { return AnalyticValue(Engine::SystemInfo::DeviceUniqueIdentifier()); }},
        {BaseAnaliticParameterId::DeviceName, AnaliticParameterId::DeviceName,
         [] { return AnalyticValue(Engine::SystemInfo::DeviceName()); }},
        {BaseAnaliticParameterId::DeviceModel, AnaliticParameterId::DeviceModel,
         [] { return AnalyticValue(Engine::SystemInfo::DeviceModel()); }},
        {BaseAnaliticParameterId::Wallet, AnaliticParameterId::Wallet,
         [] {
             auto wallet = AccountPrefsManager::WalletAddress();
             // Without a wallet the value is absent but the row is still sent, so the parameters
             // after it keep their positions.
             return wallet ? AnalyticValue(std::move(*wallet)) : AnalyticValue();
         }},
        {BaseAnaliticParameterId::DtoID, AnaliticParameterId::DtoID,
         [] { return AnalyticValue(AccountPrefsManager::LoggedInProgressId()); }},
        {BaseAnaliticParameterId::Time, AnaliticParameterId::Time,
         [] { return AnalyticValue(AnalyticDateTime{Engine::Clock::LocalNow().time}); }},
        {BaseAnaliticParameterId::UTCTime, AnaliticParameterId::UTCTime,
         [] { return AnalyticValue(AnalyticDateTime{Engine::Clock::UtcNow()}); }},
        {BaseAnaliticParameterId::Login, AnaliticParameterId::Login,
         [] { return AnalyticValue(PlayerCounter(&Gameplay::Player::PlayerInfo::LoginCount)); }},
        {BaseAnaliticParameterId::Session, AnaliticParameterId::Session,
         [] { return AnalyticValue(PlayerCounter(&Gameplay::Player::PlayerInfo::SessionNumber)); }},
    };
    return rows;
}

}  // namespace

const std::vector<BaseAnaliticParameterId>& AnalyticManager::BaseParameters() {
    static const std::vector<BaseAnaliticParameterId> order = [] {
        std::vector<BaseAnaliticParameterId> members;
        for (const auto& row : BaseRows()) members.push_back(row.member);
        return members;
    }();
    return order;
}

AnalyticManager::AnalyticManager() : _abTestsManager(std::make_shared<Analytics::AbTestsManager>()) {}

void AnalyticManager::Bind(std::vector<std::shared_ptr<Services::IAnalyticService>> services) {
    _services = std::move(services);
}

Tasks::Task<void> AnalyticManager::InitializeAsync(Tasks::CancellationToken token) {
    // A copy: a Bind while a sink starts up does not change the walk.
    const auto services = _services;
    for (const auto& service : services) {
        if (!service) continue;
        // Services start one at a time, in list order. The token is checked only after a service
        // has finished, so an already cancelled token still reaches the first one, and the early
        // return looks like a normal end to the caller.
        auto initialization = service->InitializeAsync(token);
        co_await initialization;
        if (token.IsCancellationRequested()) co_return;
    }
}

void AnalyticManager::SetUserId(const std::string& userId) {
    Engine::Debug::Log("[AnalyticManager SetUserId] " + userId);
    _analiticId = userId;
    const auto services = _services;
    for (const auto& service : services)
        if (service) service->SetUserId(userId);
}

void AnalyticManager::InitializeAbTestData(const std::vector<AbTestData>& abTestData) {
    std::string text;
    for (const auto& test : abTestData) {
        if (!text.empty()) text += ',';
        text += Engine::Format("{0}: {1}", test.AbTestId, GroupText(test.AbGroup));
    }
    // Two tests give a text such as "a: A,b: B". An empty list stores an empty string, which
    // FireEvent sends as a string value; with no text stored it sends an absent one.
    _abTestsData = std::move(text);
}

void AnalyticManager::FireEvent(AnalyticEventId eventId, const AnalyticParameters& parameters) {
    AnalyticEvent analyticEvent{eventId, {}};
    auto& all = analyticEvent.Parameters;
    // Ten base rows, the caller's and one for the tests: two caller parameters make 13. Nothing is
    // merged, so a caller that repeats a base key sends it twice.
    all.reserve(BaseRows().size() + parameters.size() + 1);
    for (const auto& row : BaseRows()) all.push_back({row.key, row.read()});
    for (const auto& [key, value] : parameters) all.push_back({key, value});
    all.push_back(
        {AnaliticParameterId::AbTest, _abTestsData ? AnalyticValue(*_abTestsData) : AnalyticValue()});
    const auto services = _services;
    for (const auto& service : services)
        if (service) service->SendMessage(analyticEvent);
}

void AnalyticManager::RequestToken() {
    const auto services = _services;
    for (const auto& service : services)
        if (service) service->RequestToken();
}

void AnalyticManager::Dispose() {
    // The member list is emptied before the first service is disposed, so a service that calls
    // back into the manager finds none, and a second Dispose does nothing.
    auto services = std::move(_services);
    _services.clear();
    for (const auto& service : services)
        if (service) service->Dispose();
}

void AbTestsManager::Initialize(const std::vector<AbTestData>& abTestsData) {
    auto global = Core::App::GlobalConfig();
    const auto statics = global ? global->StaticConfigs() : nullptr;
    std::vector<AbTestData> kept;
    std::string lines;
    for (const auto& test : abTestsData) {
        const auto record =
            statics ? statics->TryGet<std::string, GameShared::Static::AB::AbTestStatic>(test.AbTestId)
                    : nullptr;
        // Without static data the record is null for each test and all are dropped. The empty
        // result is still published below and replaces an earlier list.
        if (!record || !record->Enabled) continue;
        kept.push_back(test);
        lines += Engine::Format("ID: {0}, Group: {1}", test.AbTestId, GroupText(test.AbGroup)) + "\n";
    }
    _abTestsData = kept;
    Engine::Debug::Log("Player AB test data:\n" + lines);
    if (auto analytics = Core::App::AnalyticManager()) analytics->InitializeAbTestData(kept);
    if (global) global->InitializeAbTestData(kept);
}

}  // namespace Services::Analytics
