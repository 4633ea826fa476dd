#pragma once

#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Data::AssetsManager {
class AssetsManager;
}

namespace Gameplay::ArcadeGames {

// A row of background copies, edge to edge from the view's left edge and resting on its bottom, that scrolls
// left at its own speed; the copy that leaves on the left goes behind the rightmost one.
class ParallaxController : public Engine::Component {
public:
    // parent nullptr: the copies go under this component's transform.
    void Initialize(const std::string& assetId, Engine::Camera* arcadeGameCamera, float speed,
                    float bottomOffset, Engine::Transform* parent,
                    Core::Data::AssetsManager::AssetsManager* assetsManager);
    // ceil(view width / copy width) + 1, at least 2.
    int CalculateOptimalObjectCount() const;
    void Reset();
    void SetIsMoving(bool isMoving) { _isMoving = isMoving; }
    bool IsMoving() const { return _isMoving; }
    const std::vector<Engine::Ref<Engine::Transform>>& ParalaxTransforms() const {
        return _paralaxTransforms;
    }
    float ParalaxObjectWidth() const { return _paralaxObjectWidth; }

    // The frame step (also run by Update).
    void Step(float deltaTime);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void MoveParalaxObjects(float deltaTime);
    void CheckAndRepositionParalax();

    std::vector<Engine::Ref<Engine::Transform>> _paralaxTransforms;
    float _paralaxObjectWidth = 0.0f;
    float _paralaxObjectHeight = 0.0f;
    float _paralaxSpeed = 0.0f;
    float _bottomOffset = 0.0f;
    bool _isMoving = false;
    Engine::Ref<Engine::Camera> _arcadeGameCamera;
    Core::Data::AssetsManager::AssetsManager* _assetsManager = nullptr;
};

}  // namespace Gameplay::ArcadeGames
