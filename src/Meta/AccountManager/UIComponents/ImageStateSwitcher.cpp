/*
 * Picks one of three sprites for a single image and does nothing when no icon is set.
 */
#include "Meta/AccountManager/UIComponents/ImageStateSwitcher.h"

namespace Meta::AccountManager::UIComponents {

void ImageStateSwitcher::SetState(ImageState newState) {
    auto* image = icon.Get();
    if (image == nullptr) return;
    switch (newState) {
        case ImageState::Incorrect:
            image->SetSprite(incorrect);
            break;
        case ImageState::Correct:
            image->SetSprite(correct);
            break;
        // Normal has no case of its own, so it shares this branch with out-of-range values.
        default:
            image->SetSprite(normal);
            break;
    }
}

}  // namespace Meta::AccountManager::UIComponents
