/*
 * Small lobby widgets that reach the running game only when they need it, by looking up the
 * current session instead of holding on to it. The two navigation buttons pass a tab to the
 * session's panel and do nothing while there is no session or panel. The items panel keeps a level
 * subscription from Start to OnDestroy.
 */
#include "Gameplay/Lobby/Navigation/LobbyWidgets.h"

#include <string>

#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace Gameplay::Lobby::Navigation {

namespace {

// Whether the session has a 3D location open behind the lobby.
bool HasCurrentLocation() {
    // Without a session, a location manager or a current location id, the answer is false.
    const auto session = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    const auto locations = session ? session->Services().TryGetService<Location::LocationManager>() : nullptr;
    return locations && !locations->CurrentLocationId().empty();
}

NavigationPanel* SessionPanel() {
    const auto session = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return session ? session->NavigationPanel() : nullptr;
}

}  // namespace

void SimpleNavigationButton::Execute() {
    if (auto* panel = SessionPanel()) panel->SetNavigationScreen(screenType);
}

// The container's visibility is decided only here, so a location opened or closed later shows at
// the next enable. The click itself asks again.
void BackToLocationButton::OnEnable() {
    if (auto* live = button.Get()) live->OnClick().AddListener(_clicked);
    if (isMapWindow)
        if (auto* object = container.Get()) object->SetActive(HasCurrentLocation());
}

void BackToLocationButton::OnDisable() {
    if (auto* live = button.Get()) live->OnClick().RemoveListener(_clicked);
}

void BackToLocationButton::OnClick() {
    auto* panel = SessionPanel();
    if (!panel) return;
    // None closes the shown tab and leaves the location in view.
    panel->SetNavigationScreen(HasCurrentLocation() ? LobbyScreenType::None : LobbyScreenType::Map);
}

void CharacterItemsPanel::Start() {
    if (auto* live = switchButton.Get()) live->OnClick().AddListener(_switchClicked);
    // Switch flips each panel separately, so the two alternate only if the current panel is active
    // when this one is turned off.
    if (auto* archive = archiveItemsPanel.Get()) archive->SetActive(false);
    // Draws the level at once, so the label does not wait for the first change; without player
    // info it keeps its text.
    if (const auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>()) {
        DrawLevel(player->Level());
        _level = player->LevelObservable.OnValueChanged.Subscribe(
            [this](const std::int32_t& level) { DrawLevel(level); });
    }
    _started = true;
}

void CharacterItemsPanel::Switch() {
    if (auto* current = currentItemsPanel.Get()) current->SetActive(!current->ActiveSelf());
    if (auto* archive = archiveItemsPanel.Get()) archive->SetActive(!archive->ActiveSelf());
}

void CharacterItemsPanel::DrawLevel(int level) {
    if (auto* text = levelText.Get()) text->SetText(std::to_string(level));
}

void CharacterItemsPanel::OnDestroy() {
    _level.Unsubscribe();
    // The click listener exists only if Start ran.
    if (_started)
        if (auto* live = switchButton.Get()) live->OnClick().RemoveListener(_switchClicked);
    Engine::Component::OnDestroy();
}

}  // namespace Gameplay::Lobby::Navigation
