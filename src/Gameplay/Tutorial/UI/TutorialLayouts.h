#pragma once

// Builders of the shipped tours' editor data (see UI/uGUIManager/ViewPrefabs). Main thread.

#include <string>

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Tutorial/UI/TutorialTooltip.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Tutorial::UI::TutorialLayouts {

// A hidden tooltip named name under parent with its three buttons and the text of term.
inline TutorialTooltip* Tooltip(Engine::Transform* parent, const std::string& name, const std::string& term) {
    using namespace ::UI::uGUIManager::LayoutBuilders;
    auto* tooltip = ChildWith<TutorialTooltip>(parent, name);
    tooltip->previousButton = Button(Under(*tooltip), "Previous");
    tooltip->nextButton = Button(Under(*tooltip), "Next");
    tooltip->closeButton = Button(Under(*tooltip), "Close");
    tooltip->text = LocalizedLabel(Under(*tooltip), "Text");
    tooltip->UpdateLocalizationKey(term);
    tooltip->GetGameObject()->SetActive(false);
    return tooltip;
}

// The dimming, the root of the lifted elements and the screen the panel belongs to; the panel itself is
// what moves above the other screens while it plays.
template <class Panel>
void Frame(Panel& panel, Engine::GameObject* screen) {
    using namespace ::UI::uGUIManager::LayoutBuilders;
    Engine::GameObject* background = Child(Under(panel), "Background");
    background->AddComponent<Engine::Image>();
    panel.tutorialBackground = background;
    panel.highlightedElementRoot = RectOf(Child(Under(panel), "Highlighted"));
    panel.rootTransform = RectOf(screen);
    panel.transformToMove = RectOf(panel.GetGameObject());
}

}  // namespace Gameplay::Tutorial::UI::TutorialLayouts
