/*
 * Turns a click on a text into a web page: the click position picks a link, the link's id picks a
 * url from the client configuration, and the system browser opens it.
 */
#include "UI/UIElements/TextLinkOpener.h"

#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/SystemBrowser.h"

namespace UI::UIElements {

void TextLinkOpener::OnPointerClick(const Engine::PointerEventData& eventData) {
    const auto* label = text.Get();
    if (label == nullptr) return;
    const int index = label->FindIntersectingLink(eventData.position, eventData.pressEventCamera);
    // A negative index means that the click hit no link. It has to be ruled out before the cast
    // below, which would turn -1 into a huge index.
    if (index < 0) return;
    const std::string& id = label->Links()[static_cast<std::size_t>(index)].id;
    if (id.empty()) return;
    auto config = Core::App::GlobalConfig();
    if (!config) {
        Engine::Debug::LogError("TextLinkOpener: there is no GlobalConfig to look up the link " + id);
        return;
    }
    std::string url;
    try {
        url = config->ClientConfigUrls().GetAttribute(id);
    } catch (const std::out_of_range&) {
        return;  // an id that names no link opens nothing
    }
    Engine::Debug::Log("Open in text link: " + url);
    Engine::SystemBrowser::OpenURL(url);
}

}  // namespace UI::UIElements
