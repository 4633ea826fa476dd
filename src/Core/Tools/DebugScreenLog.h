#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/SingletonCrossScene.h"

namespace Core::Tools {

// A scene-surviving single component whose own operations do nothing; only its singleton base acts.
class DebugScreenLog final : public Patterns::SingletonCrossScene<DebugScreenLog>, public IDisposable {
public:
    void OnRuntimeInitialization() override { SingletonCrossScene::OnRuntimeInitialization(); }
    void OnEnteredPlayMode() override {}
    void OnExitingPlayMode() override {}
    void Dispose() override {}
};

}  // namespace Core::Tools
