/*
 * Keeps statistics panels filled from the server while they are bound. Binding a panel subscribes
 * it to the view-model and starts a refresh loop there; each answer is stored in the model, which
 * then raises OnStatisticsUpdated, and the panel's Refresh copies the stored numbers into its
 * counters. The panel owns the cancellation source of its loop, while the model owns the data, so
 * a panel bound later to the same model can show the last answer before a new one comes.
 */
#include "Gameplay/Online/UI/StatisticsPopup.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Format.h"
#include "Gameplay/Online/UI/IOnlinePopupsEnvironment.h"
#include "Tasks/Waits.h"

namespace Gameplay::Online::UI {

namespace Data = GameShared::Global::Data;

StatisticsPopupViewModel::StatisticsPopupViewModel(std::shared_ptr<IOnlinePopupsEnvironment> environment)
    : BaseViewModel(nullptr), _environment(std::move(environment)) {
    // Checked here because the requests and the sect panel's Refresh use the environment without
    // testing it.
    if (!_environment) throw std::invalid_argument("StatisticsPopupViewModel needs an environment");
}

Tasks::Task<void> StatisticsPopupViewModel::ResolveGlobalStatisticsAsync() {
    // Holds the model across the await, since the code below writes to its members. This needs the
    // model to be owned by a shared_ptr already.
    auto self = shared_from_this();
    auto request = _environment->GetGlobalStatisticsAsync();
    auto statistics = co_await std::move(request);
    // Stored before the event is raised: the panels' Refresh reads the answer from the model, not
    // from the event.
    _globalStatisticsDto = std::move(statistics);
    OnStatisticsUpdated.Invoke();
}

// Requests of one loop never overlap, because the delay starts only after the answer. If an answer
// takes 2 s, the next request goes out about 12 s after the previous one.
Tasks::Task<void> StatisticsPopupViewModel::AutoRefreshingAsync(Tasks::CancellationToken token) {
    // The panel that started the loop may let go of the model while a request is out.
    auto self = shared_from_this();
    while (!token.IsCancellationRequested()) {
        auto fetch = ResolveGlobalStatisticsAsync();
        co_await std::move(fetch);
        // The panel may have been unbound while the request was out. That answer is still stored
        // and announced, but no further wait begins.
        if (token.IsCancellationRequested()) break;
        co_await Tasks::Delay(std::chrono::milliseconds(RefreshDelay), Tasks::DelayType::DeltaTime, token);
    }
}

void StatisticsPopupViewModel::StartAutoRefreshing(Tasks::CancellationToken token) {
    AutoRefreshingAsync(std::move(token)).Forget();
}

void StatisticsPopupView::Subscribe(const std::shared_ptr<StatisticsPopupViewModel>& viewModel) {
    BaseView::Subscribe(viewModel);
    if (!viewModel) return;
    // Subscribed before the loop starts, so that even an answer that comes at once reaches
    // Refresh.
    _updated = viewModel->OnStatisticsUpdated.Subscribe([this] { Refresh(); });
    // Ends the loop of an earlier binding, so the panel holds one cancellation source at a time.
    CancelAutoRefreshing();
    // Cancelled by the next binding, the unbinding or the panel's destruction.
    _cancellationTokenSource =
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken());
    viewModel->StartAutoRefreshing(_cancellationTokenSource->Token());
}

void StatisticsPopupView::Unsubscribe(const std::shared_ptr<StatisticsPopupViewModel>& viewModel) {
    BaseView::Unsubscribe(viewModel);
    _updated.Unsubscribe();
    CancelAutoRefreshing();
}

// Can be called repeatedly: without a source it does nothing. Dropping the source after the cancel
// is what makes IsAutoRefreshing return false.
void StatisticsPopupView::CancelAutoRefreshing() {
    if (!_cancellationTokenSource) return;
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

// The placeholders go in first, so no number of a previous model stays visible; Refresh then
// overwrites them if the new model already holds an answer.
void StatisticsPopupView::Draw(const std::shared_ptr<StatisticsPopupViewModel>& viewModel) {
    ResetCounter();
    if (viewModel) Refresh();
}

void StatisticsPopupView::Write(const Engine::Ref<Engine::Text>& counter, const std::string& value) {
    if (auto* text = counter.Get()) text->SetText(value);
}

void StatisticsPopupView::Write(const Engine::Ref<Engine::Text>& counter, std::int64_t value) {
    Write(counter, std::to_string(value));
}

void PvpStatisticsPopupView::ResetCounter() {
    for (const auto* counter : {&inPvpCounter, &onlineCounter, &inArenaCounter, &battlesCounter,
                                &totalPlayersCounter, &totalOnlineCounter})
        Write(*counter, NoDataValue);
}

void PvpStatisticsPopupView::Refresh() {
    const auto model = Target();
    if (!model || !model->globalStatisticsDto()) return;
    const auto& persistent = model->globalStatisticsDto()->PersistentStatistics;
    const auto& online = model->globalStatisticsDto()->OnlineStatistics;
    // This counter and the next read fields of the same name from different parts of the answer:
    // the persistent statistics here, the online ones below.
    Write(inPvpCounter, persistent.RivuruvsAboveLevel3);
    Write(onlineCounter, online.RivuruvsAboveLevel3);
    Write(inArenaCounter, online.RivuruvsInArena);
    Write(battlesCounter, persistent.PvpFightsTotal);
    Write(totalPlayersCounter, persistent.RivuruvsTotal);
    Write(totalOnlineCounter, online.RivuruvsTotal);
}

void SectStatisticsPopupView::ResetCounter() {
    for (const auto* counter : {&inSectCounter, &onlineCounter, &inCovenCounter, &alliancesCounter,
                                &treasureCounter, &totalPlayersCounter, &totalOnlineCounter})
        Write(*counter, NoDataValue);
}

namespace {

// Returns a copy of the first entry with that sect; later duplicates are ignored.
template <class TEntry, class TList>
TEntry FirstOfSect(const TList& entries, GameShared::User::Data::RivuruvSect sect) {
    for (const auto& entry : entries)
        if (entry.Sect == sect) return entry;
    // A sect the server does not list counts as all zeros.
    TEntry none{};
    none.Sect = sect;
    return none;
}

}  // namespace

void SectStatisticsPopupView::Refresh() {
    const auto model = Target();
    if (!model) return;
    auto& environment = *model->Environment();
    const auto sect = environment.PlayerSect();
    // Icon and title depend on the player's sect alone, so they are drawn before the check for
    // statistics and show even while the counters still hold placeholders.
    if (auto* drawer = icon.Get()) drawer->Bind(sect.material);
    if (auto* title = sectTitle.Get())
        title->SetText(Engine::Format(environment.Translate(TitleLocalizationKey), sect.name));
    if (!model->globalStatisticsDto()) return;
    const auto& persistent = model->globalStatisticsDto()->PersistentStatistics;
    const auto& online = model->globalStatisticsDto()->OnlineStatistics;
    const auto persistentSect =
        FirstOfSect<Data::GlobalPersistentSectStatisticsDto>(persistent.SectStatistics, sect.sect);
    const auto onlineSect =
        FirstOfSect<Data::GlobalOnlineSectStatisticsDto>(online.SectStatistics, sect.sect);
    Write(inSectCounter, persistentSect.RivuruvsTotal);
    Write(onlineCounter, onlineSect.RivuruvsTotal);
    Write(inCovenCounter, onlineSect.InSectRoom);
    Write(alliancesCounter, persistentSect.UnionsTotal);
    // A fixed text, not a number of the answer; it replaces the placeholder once the first
    // statistics are there.
    Write(treasureCounter, DefaultTreasureValue);
    Write(totalPlayersCounter, persistent.RivuruvsTotal);
    Write(totalOnlineCounter, online.RivuruvsTotal);
}

}  // namespace Gameplay::Online::UI
