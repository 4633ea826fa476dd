/*
 * Finds the next destination for a walking actor in three ways: a draw among the nearest points of
 * interest of one category, the position of a pursued actor, or a random spot around the start.
 * Each provider zeroes the output before anything can fail, so a false result leaves the zero
 * point. A manager, target lookup or random source set on a provider wins over the shared one,
 * which is looked up at each call.
 */
#include "Core/Gameplay/Fields/TargetPointProviders.h"

#include <algorithm>
#include <vector>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Pursuing/PursuingManager.h"

namespace Core::Gameplay::Fields {

namespace {

Engine::RandomSource& SourceOr(Engine::RandomSource* random) {
    return random ? *random : Engine::Random::Default();
}

// A uniform point of the unit disc, by rejection from the square around it.
Engine::Vector2 InsideUnitCircle(Engine::RandomSource& random) {
    // Rejection keeps every direction equally likely; normalising points of the whole square would
    // favour its diagonals. About 79% of draws (pi/4) are accepted, so the loop rarely runs long.
    for (;;) {
        // Braces evaluate left to right, so x is drawn before y and a seeded source gives
        // repeatable points.
        const Engine::Vector2 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // For example, (0.9, 0.9) has squared length 1.62 and is drawn again, while (0.6, 0.6)
        // with 0.72 is kept.
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace

bool LocationPointOfInterestTargetPointProvider::TryGetTargetPoint(Engine::Vector3 fromPosition,
                                                                   const PositionSet& ignorePositions,
                                                                   Engine::Vector3& position) {
    position = Engine::Vector3::Zero();
    auto manager =
        locationManager
            ? locationManager
            : ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Location::LocationManager>();
    std::vector<std::pair<float, Engine::Vector3>> candidates;
    if (manager) {
        const auto& points = manager->PointsOfInterest();
        if (points) {
            for (const auto& point : *points) {
                if (!point || point->Category() != m_selectType || !point->NavMeshPoint) continue;
                const Engine::Vector3 navPoint = *point->NavMeshPoint;
                // The set compares coordinates exactly, so it must hold the mesh point returned
                // earlier; the spot where an actor actually stopped would not match.
                if (ignorePositions.contains(navPoint)) continue;
                candidates.emplace_back((navPoint - fromPosition).SqrMagnitude(), navPoint);
            }
        }
    }
    if (candidates.empty()) {
        Engine::Debug::LogError("available POI count == 0");
        return false;
    }
    // Only distances are compared, so equally distant points keep the manager's order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Clamped to between 1 and the number of candidates: a count of 3 with two candidates gives 2,
    // and a count of 0 gives 1, the nearest alone.
    const int nearest = std::min(std::max(m_nearestCount, 1), static_cast<int>(candidates.size()));
    position = candidates[static_cast<std::size_t>(SourceOr(random).Range(0, nearest))].second;
    return true;
}

bool PursuitTargetPointProvider::TryGetTargetPoint(Engine::Vector3 /*fromPosition*/,
                                                   const PositionSet& /*ignorePositions*/,
                                                   Engine::Vector3& position) {
    position = Engine::Vector3::Zero();
    std::shared_ptr<IPursuitTargets> targets = pursuitTargets;
    if (!targets)
        if (const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession())
            targets = services->Services().TryGetService<::Gameplay::Pursuing::PursuingManager>();
    if (!_actor || !targets) return false;
    ActorSystem::IActor* target = targets->TryGetTarget(_actor->Id());
    Engine::GameObject* object = target ? target->ActorObject() : nullptr;
    if (!object) return false;
    // A snapshot: following a moving target takes a new call.
    position = object->GetTransform()->Position();
    return true;
}

bool RandomTargetPointProvider::TryGetTargetPoint(Engine::Vector3 fromPosition,
                                                  const PositionSet& /*ignorePositions*/,
                                                  Engine::Vector3& position) {
    position = Engine::Vector3::Zero();
    Engine::RandomSource& source = SourceOr(random);
    // Only the direction of the disc point is used; the distance is drawn separately.
    const Engine::Vector2 direction = InsideUnitCircle(source).Normalized();
    // The integer draw excludes the upper bound, so 10 and 30 give 10 to 29. Direction (0.6, 0.8)
    // at distance 20 moves the start by (12, 0, 16), its height unchanged.
    const int distance = source.Range(m_minDistance, m_maxDistance);
    const Engine::Vector3 candidate =
        fromPosition + Engine::Vector3(direction.x * static_cast<float>(distance), 0.0f,
                                       direction.y * static_cast<float>(distance));
    Engine::NavMeshHit hit;
    if (!queries->SamplePosition(candidate, hit, NavMeshSampleRadius,
                                 InteractionSystem::GlobalConstants::NPCNavMeshFilter()))
        return false;
    // Snapping can shift the point, so its final distance may differ from the one drawn.
    position = hit.position;
    return true;
}

}  // namespace Core::Gameplay::Fields
