#pragma once

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RichText.h"

namespace UI::UIElements {

// Opens the web page of a clicked link of its text: the link's id names a field of the client
// configuration of links ("urls").
class TextLinkOpener : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::RichText> text;

    void OnPointerClick(const Engine::PointerEventData& eventData) override;
};

}  // namespace UI::UIElements
