/*
 * Lays out the star popup and the feedback form in code and fills the references their views work
 * with. Both methods write into a view that already exists and put their objects beneath it. They
 * have to run before the view subscribes, since the star popup attaches click listeners only to
 * the buttons it finds at that moment.
 */
#include "Gameplay/Lobby/RateUs/RateUsLayouts.h"

#include <string>

#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Gameplay/Lobby/RateUs/RateUsPopup.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Lobby::RateUs {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::Under;

Engine::InputField* Field(Engine::Transform* parent, const std::string& name) {
    auto* field = ChildWith<Engine::InputField>(parent, name);
    field->SetTextComponent(ChildWith<Engine::Text>(Under(*field), "Text"));
    return field;
}

}  // namespace

void RateUsLayouts::RateUsPopup(RateUsPopupView& view) {
    auto* stars = Child(Under(view), "Stars");
    // The order matters: the popup takes a star's rating from its position in the list, so Star1
    // goes in at index 0 and counts as 1, Star5 at index 4 and counts as 5.
    for (int i = 1; i <= 5; ++i) {
        auto* button = Button(Under(stars), "Star" + std::to_string(i));
        auto* star = button->GetGameObject()->AddComponent<RateUsStar>();
        star->button = button;
        star->activeState = Child(Under(*button), "Active");
        view._rateButtons.emplace_back(star);
    }
    view._yesButton = Button(Under(view), "YesButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void RateUsLayouts::SendFeedbackPopup(Feedback::SendFeedbackPopupView& view) {
    view._feedbackInput = Field(Under(view), "FeedbackInput");
    view._contactInput = Field(Under(view), "ContactInput");
    view._yesButton = Button(Under(view), "SendButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Lobby::RateUs
