/*
 * Scrolls a row of identical background sprites to the left without a visible end. Initialize
 * creates the copies, measures one of them and lays the row out, but leaves it standing until
 * SetIsMoving(true). While moving, each step shifts the copies and then moves the leftmost one
 * behind the row once it is out of view. The measured copy width ties these parts together: it
 * decides the count, the spacing and the moment of the jump.
 */
#include "Gameplay/ArcadeGames/ParallaxController.h"

#include <algorithm>
#include <cmath>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Gameplay/ArcadeGames/ArcadeGameView.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"

namespace Gameplay::ArcadeGames {

void ParallaxController::Initialize(const std::string& assetId, Engine::Camera* arcadeGameCamera, float speed,
                                    float bottomOffset, Engine::Transform* parent,
                                    Core::Data::AssetsManager::AssetsManager* assetsManager) {
    _assetsManager = assetsManager;
    _arcadeGameCamera = arcadeGameCamera;
    _paralaxSpeed = speed;
    _bottomOffset = bottomOffset;
    if (!parent) parent = GetTransform();
    // The first copy is made ahead of the others because its sprite supplies the width from which
    // their number is calculated.
    auto* first = _assetsManager->CreateObject(assetId, parent);
    const auto size = FlappyBat::DrawnSpriteSize(first->GetComponentInChildren<Engine::SpriteRenderer>(true));
    _paralaxObjectWidth = size.x;
    _paralaxObjectHeight = size.y;
    const int count = CalculateOptimalObjectCount();
    _paralaxTransforms.reserve(static_cast<std::size_t>(count));
    _paralaxTransforms.push_back(first->GetTransform());
    for (int i = 1; i < count; ++i)
        _paralaxTransforms.push_back(_assetsManager->CreateObject(assetId, parent)->GetTransform());
    Reset();
    _isMoving = false;
}

int ParallaxController::CalculateOptimalObjectCount() const {
    const auto* camera = _arcadeGameCamera.Get();
    // Without a camera or a positive width there is nothing to divide by, so the smallest row that
    // can still wrap is used.
    if (!camera || _paralaxObjectWidth <= 0.0f) return 2;
    const float width = ArcadeGameViewBounds::Of(*camera).Width();
    // A view 10 wide and copies 4 wide give ceil(2.5) + 1 = 4. The extra copy covers the right
    // side while the leftmost one is sliding out.
    return std::max(2, static_cast<int>(std::ceil(width / _paralaxObjectWidth)) + 1);
}

void ParallaxController::Reset() {
    const auto* camera = _arcadeGameCamera.Get();
    if (!camera) return;
    const auto view = ArcadeGameViewBounds::Of(*camera);
    // Positions are sprite centres, hence the half width. With the view's left edge at -5 and
    // width 4 they are -3, 1, 5 and 9.
    for (std::size_t i = 0; i < _paralaxTransforms.size(); ++i) {
        auto* copy = _paralaxTransforms[i].Get();
        if (!copy) continue;
        const auto z = copy->Position().z;
        copy->SetPosition(
            {view.left + _paralaxObjectWidth / 2.0f + static_cast<float>(i) * _paralaxObjectWidth,
             _bottomOffset + view.bottom + _paralaxObjectHeight / 2.0f, z});
    }
}

void ParallaxController::Update() {
    Step(Engine::Time::DeltaTime());
}

void ParallaxController::Step(float deltaTime) {
    if (!_isMoving) return;
    MoveParalaxObjects(deltaTime);
    CheckAndRepositionParalax();
}

void ParallaxController::MoveParalaxObjects(float deltaTime) {
    for (const auto& ref : _paralaxTransforms) {
        if (auto* copy = ref.Get()) {
            auto p = copy->Position();
            p.x -= _paralaxSpeed * deltaTime;
            copy->SetPosition(p);
        }
    }
}

void ParallaxController::CheckAndRepositionParalax() {
    const auto* camera = _arcadeGameCamera.Get();
    if (!camera || _paralaxTransforms.empty()) return;
    const auto view = ArcadeGameViewBounds::Of(*camera);
    Engine::Transform* leftmost = nullptr;
    float maxX = 0.0f;
    for (const auto& ref : _paralaxTransforms) {
        auto* copy = ref.Get();
        if (!copy) continue;
        const float x = copy->Position().x;
        // The first live copy sets maxX directly; starting from 0 would give a wrong maximum when
        // the whole row lies at negative x.
        maxX = leftmost ? std::max(maxX, x) : x;
        if (!leftmost || x < leftmost->Position().x) leftmost = copy;
    }
    if (!leftmost) return;
    auto p = leftmost->Position();
    if (p.x + _paralaxObjectWidth / 2.0f > view.left) return;
    // The new place is measured from the rightmost copy and not from the view, so a step that
    // overshoots the edge opens no gap. With width 4 and centres -7, -3, 1 and 5, the first goes
    // to 9.
    p.x = maxX + _paralaxObjectWidth;
    leftmost->SetPosition(p);
}

void ParallaxController::OnDestroy() {
    _isMoving = false;
    if (_assetsManager)
        for (const auto& ref : _paralaxTransforms)
            if (auto* copy = ref.Get()) _assetsManager->DestroyObject(copy->GetGameObject());
    _paralaxTransforms.clear();
}

}  // namespace Gameplay::ArcadeGames
