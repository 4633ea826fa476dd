#pragma once

#include <memory>
#include <string>

#include "Core/App.h"
#include "Engine/Math.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Button.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TimerTool.h"

namespace Gameplay::Items::View {

// Opens the tooltip "InfoTooltipPopupView" at the button's world position for the subject (an item pair, a
// skill or an equipment), open until it is closed. Nothing without a screen manager.
template <class Subject>
void ShowInfoTooltip(Engine::Button* button, Subject subject) {
    auto ui = Core::App::UIManager();
    if (!ui) return;
    const Engine::Vector3 point = button ? button->GetTransform()->Position() : Engine::Vector3{};
    using ::UI::UIElements::Popups::InfoTooltipPopupView;
    using ::UI::UIElements::Popups::InfoTooltipPopupViewModel;
    ui->ViewShow<InfoTooltipPopupView, InfoTooltipPopupViewModel>(
        "InfoTooltipPopupView",
        std::make_shared<InfoTooltipPopupViewModel>(point, std::move(subject), Utils::TimeSpan::zero()));
}

// A sprite known by its name (the asset system resolves the picture); nullptr for an empty name.
inline std::shared_ptr<Engine::Sprite> NamedSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    return std::make_shared<Engine::Sprite>(name, Engine::Rect{}, Engine::Vector2{});
}

}  // namespace Gameplay::Items::View
