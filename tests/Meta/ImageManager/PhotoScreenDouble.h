#pragma once
// A photo screen that renders a plain square after a few frames and records what it was asked, and a
// counter of avatar refresh messages.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/GameObject.h"
#include "Engine/Texture.h"
#include "Gameplay/Wallet/NftPhotoScreen.h"
#include "Meta/Messages/AvatarRefreshedMessage.h"
#include "Tasks/Waits.h"

namespace ImageTests {

// What the photo screens did, shared by every screen of a test.
struct PhotoStudio {
    std::vector<std::string> calls;  // "<screen> <size> <alpha>"
    int active = 0;
    int maxActive = 0;
    int failures = 0;  // the next captures that fail
    int frames = 2;    // frames each capture takes
};

// Renders a square texture of the asked size, filled with the size's low byte, after a few frames.
class FakePhotoScreen final : public Gameplay::Wallet::NftPhotoScreen {
public:
    Tasks::Task<std::shared_ptr<Engine::Texture2D>> CapturePhoto(
        int size, bool useAlpha, std::shared_ptr<Gameplay::Player::ICustomizationInfo>) override {
        auto studio = this->studio;
        studio->calls.push_back(GetGameObject()->Name() + " " + std::to_string(size) +
                                (useAlpha ? " alpha" : " opaque"));
        studio->maxActive = std::max(studio->maxActive, ++studio->active);
        for (int i = 0; i < studio->frames; ++i) co_await Tasks::NextFrame();
        --studio->active;
        if (studio->failures > 0) {
            --studio->failures;
            throw std::runtime_error("camera broke");
        }
        auto photo = std::make_shared<Engine::Texture2D>(size, size);
        const auto shade = static_cast<std::uint8_t>(size & 0xff);
        photo->SetPixels32(std::vector<Engine::Color32>(
            static_cast<std::size_t>(size) * size, Engine::Color32(shade, 10, 20, useAlpha ? 128 : 255)));
        co_return photo;
    }
    std::shared_ptr<PhotoStudio> studio;
};

class AvatarListener final
    : public Core::MessageSystem::IMessageListener<Meta::Messages::AvatarRefreshedMessage> {
public:
    void OnMessage(const Meta::Messages::AvatarRefreshedMessage&) override { ++count; }
    int count = 0;
};

}  // namespace ImageTests
