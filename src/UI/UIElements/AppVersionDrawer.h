/*
 * Writes the application version into the referenced text once, in Awake, and does nothing when
 * the reference yields no text.
 */
#pragma once

#include "Engine/Application.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"

namespace UI::UIElements {

// Shows "v. " and the application's version.
class AppVersionDrawer : public Engine::Component {
public:
    Engine::Ref<Engine::Text> appVersion;

protected:
    void Awake() override {
        if (auto* text = appVersion.Get()) text->SetText("v. " + Engine::Application::Version());
    }
};

}  // namespace UI::UIElements
