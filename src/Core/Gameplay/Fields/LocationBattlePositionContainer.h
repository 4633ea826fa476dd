#pragma once

// The battle positions of a location scene (one container per loaded location) and the searches that
// pick one for a battle. Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/Fields/INavMeshQueries.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Engine/Component.h"

namespace Core::Gameplay::Fields {

class LocationBattlePositionContainer final : public Engine::Component {
public:
    static constexpr int PathLenghtCheckCount = 15;
    static constexpr float PartitialCorrectDistance = 0.25f;
    static constexpr const char* BattlePositionNameFormat = "BattlePosition_{0}";

    // The container of the loaded location, or nullptr.
    static LocationBattlePositionContainer* Instance();

    // The first position whose transform has the name; the first position (with an error logged) when none
    // has it; nullptr when there are no positions.
    std::shared_ptr<BattlePositionContainer> GetPositionContainerByName(const std::string& name) const;
    // The nearest position in a straight line; nullptr when there are none.
    std::shared_ptr<BattlePositionContainer> GetClosestPositionContainerByDistance(
        Engine::Vector3 fromPosition) const;
    // The position that the player reaches by the shortest walk on the navigation mesh, among the nearest
    // PathLenghtCheckCount in a straight line; the nearest in a straight line (with an error logged) when
    // none can be walked to; nullptr when there are no positions.
    std::shared_ptr<BattlePositionContainer> GetClosestPositionContainer(Engine::Vector3 fromPosition) const;

    // Squared straight-line distances from the point with their positions, nearest first.
    std::vector<std::pair<float, std::shared_ptr<BattlePositionContainer>>>
    CalculateClosestPositionsByDistance(Engine::Vector3 fromPosition) const;

    // The queries the walk search asks; the engine's navigation mesh unless replaced.
    void SetNavMeshQueries(std::shared_ptr<INavMeshQueries> queries) {
        _queries = queries ? std::move(queries) : NavMeshQueries::Default();
    }

    // The editor check: at least one position, each with its battle transform set and inside this
    // object; the first fault is logged as "LocationBattlePositionContainer ValidatePositions error: " and
    // the validator's message. True when there is none.
    bool ValidatePositions() const;

    std::vector<std::shared_ptr<BattlePositionContainer>> positions;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<INavMeshQueries> _queries = NavMeshQueries::Default();
};

}  // namespace Core::Gameplay::Fields
