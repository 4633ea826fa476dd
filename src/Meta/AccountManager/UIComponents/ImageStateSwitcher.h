#pragma once

// A three-look image: the PIN keypad's background and gradient follow the entry (normal, correct,
// incorrect). Main thread.

#include <cstdint>
#include <memory>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Image.h"

namespace Meta::AccountManager::UIComponents {

enum class ImageState : std::int32_t { Normal = 0, Correct = 1, Incorrect = 2 };

class ImageStateSwitcher : public Engine::Component {
public:
    // Editor data.
    Engine::Ref<Engine::Image> icon;
    std::shared_ptr<Engine::Sprite> normal;
    std::shared_ptr<Engine::Sprite> correct;
    std::shared_ptr<Engine::Sprite> incorrect;

    // Any value outside the three states shows the normal look.
    void SetState(ImageState newState);
};

}  // namespace Meta::AccountManager::UIComponents
