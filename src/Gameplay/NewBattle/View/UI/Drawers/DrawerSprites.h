#pragma once

// The sprite a drawer shows for a loaded sprite asset (the asset system resolves the picture by name).

#include <memory>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Math.h"
#include "Engine/Sprite.h"

namespace Gameplay::NewBattle::View::UI::Drawers {

// nullptr for no asset or one without a name.
inline std::shared_ptr<Engine::Sprite> ImageSprite(const Engine::Addressables::Sprite* sprite) {
    if (sprite == nullptr || sprite->Name().empty()) return nullptr;
    return std::make_shared<Engine::Sprite>(sprite->Name(), Engine::Rect{}, Engine::Vector2{});
}

}  // namespace Gameplay::NewBattle::View::UI::Drawers
