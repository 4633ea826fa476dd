#pragma once

// Waits on the frame clock in scaled game time: a paused or slowed game slows them, and the token never
// cuts them short (a cancelled sequence notices after the wait).

#include "Core/Gameplay/Actions/ActionBase.h"

namespace Core::Gameplay::Actions {

class TimeDelayAction final : public ActionBase {
public:
    int m_milliseconds = 0;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// A whole number of milliseconds from m_millisecondsMin (inclusive) to m_millisecondsMax (exclusive), drawn
// from the engine's random generator.
class TimeRandomDelayAction final : public ActionBase {
public:
    int m_millisecondsMin = 0;
    int m_millisecondsMax = 0;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

}  // namespace Core::Gameplay::Actions
