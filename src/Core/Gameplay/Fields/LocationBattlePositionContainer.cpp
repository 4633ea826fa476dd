/*
 * Picks a battle position by transform name, by straight-line distance or by walking distance over
 * the navigation mesh. The walking search ranks the positions by straight line, measures paths to
 * the nearest few and falls back to the straight-line winner, so it gives nullptr only when there
 * is no position record. LocationClosestBattlePositionValue reaches the container through a
 * file-level pointer that Awake sets and OnDestroy clears, so it has an answer only between those
 * two calls.
 */
#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/Debug.h"
#include "Utils/Validation/FieldValidator.h"

namespace Core::Gameplay::Fields {

namespace {

// A record without a transform is placed at the world origin and still takes part in the ranking.
Engine::Vector3 PositionOf(const BattlePositionContainer& container) {
    Engine::Transform* transform = container.battleTransform.Get();
    return transform ? transform->Position() : Engine::Vector3::Zero();
}

// Set while a location's container exists; cleared when it is destroyed.
LocationBattlePositionContainer* instance = nullptr;

}  // namespace

LocationBattlePositionContainer* LocationBattlePositionContainer::Instance() {
    return instance;
}

void LocationBattlePositionContainer::Awake() {
    instance = this;
}

void LocationBattlePositionContainer::OnDestroy() {
    // The comparison keeps a newer container registered when an older one is destroyed after the
    // newer one's Awake.
    if (instance == this) instance = nullptr;
}

std::shared_ptr<BattlePositionContainer> LocationBattlePositionContainer::GetPositionContainerByName(
    const std::string& name) const {
    for (const auto& position : positions) {
        // Null records and records without a transform cannot match a name and are passed over.
        Engine::Transform* transform = position ? position->battleTransform.Get() : nullptr;
        if (transform && transform->Name() == name) return position;
    }
    Engine::Debug::LogError("LocationBattlePositionContainer GetPositionContainerByName not found: " + name);
    // An unknown name still yields the first list entry after the error is logged; an empty list
    // yields nullptr.
    return positions.empty() ? nullptr : positions.front();
}

std::vector<std::pair<float, std::shared_ptr<BattlePositionContainer>>>
LocationBattlePositionContainer::CalculateClosestPositionsByDistance(Engine::Vector3 fromPosition) const {
    std::vector<std::pair<float, std::shared_ptr<BattlePositionContainer>>> order;
    order.reserve(positions.size());
    // The key is the squared distance, which sorts the same without a square root: a position 3
    // units away gets 9.
    for (const auto& position : positions)
        if (position) order.emplace_back((PositionOf(*position) - fromPosition).SqrMagnitude(), position);
    // The stable sort keeps equally distant positions in list order, so the result does not vary
    // between calls.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return order;
}

std::shared_ptr<BattlePositionContainer>
LocationBattlePositionContainer::GetClosestPositionContainerByDistance(Engine::Vector3 fromPosition) const {
    const auto order = CalculateClosestPositionsByDistance(fromPosition);
    return order.empty() ? nullptr : order.front().second;
}

std::shared_ptr<BattlePositionContainer> LocationBattlePositionContainer::GetClosestPositionContainer(
    Engine::Vector3 fromPosition) const {
    const Engine::NavMeshQueryFilter filter = InteractionSystem::GlobalConstants::PlayerNavMeshFilter();
    Engine::NavMeshHit hit;
    // The start moves to the mesh point found within the radius, or stays as given when there is
    // none. The moved point is then used for the ranking, the paths and the error text.
    if (_queries->SamplePosition(fromPosition, hit, NavMeshSampleRadius, filter)) fromPosition = hit.position;

    const auto order = CalculateClosestPositionsByDistance(fromPosition);
    if (order.empty()) return nullptr;
    // Path queries are limited to the first positions of the ranking, so one beyond the limit is
    // not considered even if its walk is shorter.
    const std::size_t count = std::min<std::size_t>(order.size(), PathLenghtCheckCount);
    std::shared_ptr<BattlePositionContainer> best;
    float bestLength = std::numeric_limits<float>::max();
    Engine::NavMeshPath path;
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Vector3 target = PositionOf(*order[i].second);
        if (_queries->SamplePosition(target, hit, NavMeshSampleRadius, filter)) target = hit.position;
        // Skipping an empty path also keeps the front and back corner reads below valid.
        if (!_queries->CalculatePath(fromPosition, target, filter, path) || path.Corners().empty()) continue;
        const auto& corners = path.Corners();
        // A partial path counts only if its last corner ends nearer to the target than the
        // tolerance; a complete one needs no such check.
        const bool counts = path.Status() == Engine::NavMeshPathStatus::PathComplete ||
                            (path.Status() == Engine::NavMeshPathStatus::PathPartial &&
                             Engine::Vector3::Distance(corners.back(), target) < PartitialCorrectDistance);
        if (!counts) continue;
        // The length is the gap from the start to the first corner plus each leg. From (0,0,0)
        // through corners (0,0,0), (3,0,0) and (3,0,4) it is 0 + 3 + 4 = 7.
        float length = Engine::Vector3::Distance(fromPosition, corners.front());
        for (std::size_t c = 1; c < corners.size(); ++c)
            length += Engine::Vector3::Distance(corners[c - 1], corners[c]);
        // A tie goes to the later position in the straight-line order.
        if (length <= bestLength) {
            // Lengths 7, 5 and 5, in that order, leave the third position as the best.
            bestLength = length;
            best = order[i].second;
        }
    }
    if (best) return best;
    std::ostringstream from;
    from << fromPosition;
    Engine::Debug::LogError("LocationBattlePositionContainer GetClosestPositionContainer not found from: " +
                            from.str());
    return order.front().second;
}

// The search runs again on each read, so the answer follows the start transform as it moves, at
// the cost of new path queries.
std::shared_ptr<BattlePositionContainer> LocationClosestBattlePositionValue::positionContainer() const {
    LocationBattlePositionContainer* container = LocationBattlePositionContainer::Instance();
    Engine::Transform* from = _fromTarget.Get();
    // Without a start there is nothing to search from.
    if (!container || !from) return nullptr;
    return container->GetClosestPositionContainer(from->Position());
}

bool LocationBattlePositionContainer::ValidatePositions() const {
    using Utils::Validation::FieldValidator;
    std::string error;
    bool valid = FieldValidator::ValidateArrayField(positions, error);
    // The loop stops at the first invalid record, so the logged error belongs to that one, and it
    // does not run when the list itself is rejected.
    for (std::size_t i = 0; valid && i < positions.size(); ++i) {
        const auto& position = positions[i];
        valid = position
                    ? FieldValidator::ValidateObjectField(position->battleTransform, GetGameObject(), error)
                    : FieldValidator::ValidateObjectField(nullptr, GetGameObject(), error);
    }
    if (!valid) Engine::Debug::LogError("LocationBattlePositionContainer ValidatePositions error: " + error);
    return valid;
}

}  // namespace Core::Gameplay::Fields
