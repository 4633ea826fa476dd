#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Progression/Quest/ILocationQuest.h"

namespace GameShared::Static::Location {
class QuestStatic;
}

namespace Gameplay::Progression::Quest {

class IQuestService;

// The only quest type: reads of the static fields go straight to its record; the service feeds it the
// server's states. Main thread.
class LocationQuest final : public ILocationQuest {
public:
    // The target comes from the condition (1 without one); other quests are not resolved yet (they may
    // not exist). The service must outlive the quest. std::invalid_argument without a record.
    LocationQuest(std::shared_ptr<const GameShared::Static::Location::QuestStatic> questStatic,
                  IQuestService& questService, std::shared_ptr<Engine::Addressables::Sprite> icon);

    const std::string& ID() const override;
    std::shared_ptr<Engine::Addressables::Sprite> Icon() const override { return _sprite; }
    const std::string& Name() const override;
    const std::string& Description() const override;
    bool IsVisible() const override;
    const std::string& LocationId() const override;
    const std::string& ScenarioId() const override;
    ::GameShared::Config::MandatoryCategory MandatoryCategory() const override;
    ::GameShared::Config::MissionCategory MissionCategory() const override;
    const std::optional<::GameShared::Config::RewardConfig>& RewardConfig() const override;
    bool RewardTaken() const override { return _rewardTaken; }
    bool Pinned() const override { return _pinned; }
    std::shared_ptr<const ::GrainInterfaces::IQuestCondition> Condition() const override;
    const std::vector<std::shared_ptr<const ::GrainInterfaces::IQuestAction>>& CompleteActions()
        const override;
    const std::vector<std::string>& ActorsHighlight() const override { return _actorsHighlight; }
    std::uint32_t CurrentProgress() const override { return _currentProgress; }
    std::uint32_t Target() const override { return _target; }
    bool Completed() const override { return _completed; }
    const std::vector<std::shared_ptr<ILocationQuest>>& Missions() const override { return _missions; }
    std::shared_ptr<ILocationQuest> LastShownMission() const override { return _lastShownMission.lock(); }
    void SetLastShownMission(std::shared_ptr<ILocationQuest> mission) override {
        _lastShownMission = std::move(mission);
    }
    const std::vector<std::shared_ptr<ILocationQuest>>& QuestsBeforeStart() const override {
        return _questsBeforeStart;
    }

    // Ids that name no quest are dropped with the error "LocationQuest {0}: no quest {1} for its {2}".
    void Initialize() override;
    void UpdateProgress(std::uint32_t currentProgress, std::uint32_t total, bool completed,
                        bool rewardTaken) override;
    void UpdatePinState(bool isPinned) override;

    // Drops the links to other quests (the service's disposal: quests may name each other).
    void ReleaseLinks();

private:
    std::vector<std::string> _actorsHighlight;
    std::weak_ptr<ILocationQuest> _lastShownMission;
    std::uint32_t _currentProgress = 0;
    std::uint32_t _target = 1;
    bool _completed = false;
    bool _rewardTaken = false;
    bool _pinned = false;
    std::shared_ptr<const GameShared::Static::Location::QuestStatic> _questStatic;
    IQuestService& _questService;
    std::shared_ptr<Engine::Addressables::Sprite> _sprite;
    std::vector<std::shared_ptr<ILocationQuest>> _missions;
    std::vector<std::shared_ptr<ILocationQuest>> _questsBeforeStart;
};

}  // namespace Gameplay::Progression::Quest
