#pragma once

#include "Gameplay/Lobby/Navigation/LobbyScreenType.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Lobby::Navigation {

// The lobby tab chosen now, shared by the tab bar and every tab button: the shown tab follows it.
class LobbyNavigationModel {
public:
    Utils::ObservableVars::Observable<LobbyScreenType> CurrentScreenType{"LobbyNavigationModel",
                                                                         LobbyScreenType::None};
};

}  // namespace Gameplay::Lobby::Navigation
