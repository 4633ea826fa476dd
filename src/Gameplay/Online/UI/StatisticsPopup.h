#pragma once

// The game's global statistics panels: the PvP panel that the PvP history embeds and the sect panel of the
// player's own sect. Both are views of one StatisticsPopupViewModel that the host popup keeps; a bound panel
// asks the server at once and then 10 s after each answer, until it is unbound. Main thread.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Network/GameShared/Global/Data/GlobalStatisticsDto.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Online::UI {

class IOnlinePopupsEnvironment;
class StatisticsPopupView;

// Made with std::make_shared: its refresh loop keeps it while a request is out.
class StatisticsPopupViewModel
    : public Core::UI::ViewModel::BaseViewModel<StatisticsPopupView, StatisticsPopupViewModel>,
      public std::enable_shared_from_this<StatisticsPopupViewModel> {
public:
    static constexpr std::int32_t RefreshDelay = 10000;  // ms between an answer and the next request

    // std::invalid_argument without an environment.
    explicit StatisticsPopupViewModel(std::shared_ptr<IOnlinePopupsEnvironment> environment);

    // Raised after each answer is stored.
    Engine::Event<> OnStatisticsUpdated;
    const std::optional<GameShared::Global::Data::GlobalStatisticsDto>& globalStatisticsDto() const {
        return _globalStatisticsDto;
    }
    const std::shared_ptr<IOnlinePopupsEnvironment>& Environment() const { return _environment; }

    // Asks at once and then RefreshDelay after each answer until the token is cancelled; a failed request
    // ends the loop with its error.
    Tasks::Task<void> AutoRefreshingAsync(Tasks::CancellationToken token);
    Tasks::Task<void> ResolveGlobalStatisticsAsync();
    // AutoRefreshingAsync, not awaited.
    void StartAutoRefreshing(Tasks::CancellationToken token);

private:
    std::shared_ptr<IOnlinePopupsEnvironment> _environment;
    std::optional<GameShared::Global::Data::GlobalStatisticsDto> _globalStatisticsDto;
};

// A panel of the statistics: while bound it follows the view-model's answers and runs the refresh loop.
class StatisticsPopupView
    : public Core::UI::ViewModel::BaseView<StatisticsPopupView, StatisticsPopupViewModel> {
public:
    static constexpr const char* NoDataValue = "-";

    void CancelAutoRefreshing();
    // Writes the stored statistics into the counters; nothing without them.
    virtual void Refresh() = 0;
    // True while a refresh loop of this panel runs.
    bool IsAutoRefreshing() const { return _cancellationTokenSource.has_value(); }

protected:
    void Subscribe(const std::shared_ptr<StatisticsPopupViewModel>& viewModel) override;
    void Unsubscribe(const std::shared_ptr<StatisticsPopupViewModel>& viewModel) override;
    // Every counter to NoDataValue.
    virtual void ResetCounter() = 0;
    void Draw(const std::shared_ptr<StatisticsPopupViewModel>& viewModel) override;

    static void Write(const Engine::Ref<Engine::Text>& counter, const std::string& value);
    static void Write(const Engine::Ref<Engine::Text>& counter, std::int64_t value);

private:
    std::optional<Tasks::CancellationTokenSource> _cancellationTokenSource;
    Engine::Subscription _updated;
};

class PvpStatisticsPopupView final : public StatisticsPopupView {
public:
    Engine::Ref<Engine::Text> inPvpCounter;
    Engine::Ref<Engine::Text> onlineCounter;
    Engine::Ref<Engine::Text> inArenaCounter;
    Engine::Ref<Engine::Text> battlesCounter;
    Engine::Ref<Engine::Text> totalPlayersCounter;
    Engine::Ref<Engine::Text> totalOnlineCounter;

    void Refresh() override;

protected:
    void ResetCounter() override;
};

class SectStatisticsPopupView final : public StatisticsPopupView {
public:
    static constexpr const char* TitleLocalizationKey = "popup/sect_statistics_title";
    static constexpr const char* DefaultTreasureValue = "10,000";

    Engine::Ref<Core::UI::Drawers::UIMaterialDrawer> icon;
    Engine::Ref<Engine::Text> sectTitle;
    Engine::Ref<Engine::Text> inSectCounter;
    Engine::Ref<Engine::Text> onlineCounter;
    Engine::Ref<Engine::Text> inCovenCounter;
    Engine::Ref<Engine::Text> alliancesCounter;
    Engine::Ref<Engine::Text> treasureCounter;
    Engine::Ref<Engine::Text> totalPlayersCounter;
    Engine::Ref<Engine::Text> totalOnlineCounter;

    void Refresh() override;

protected:
    void ResetCounter() override;
};

}  // namespace Gameplay::Online::UI
