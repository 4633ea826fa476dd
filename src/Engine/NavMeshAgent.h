#pragma once

// A character that walks the navigation mesh, as game logic stops and resumes it. Headless: no path is
// followed; the stopped flag is kept for whoever moves the agent.

#include "Engine/Component.h"

namespace Engine {

class NavMeshAgent : public Component {
public:
    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped) { _isStopped = stopped; }

private:
    bool _isStopped = false;
};

}  // namespace Engine
