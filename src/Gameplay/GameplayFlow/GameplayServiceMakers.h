#pragma once

#include <memory>

namespace Gameplay::Lobby::Map {
class MapService;
}
namespace Gameplay::Player::Power {
class PowerService;
}
namespace Gameplay::Tutorial {
class TutorialManager;
}
namespace Gameplay::Lobby::Skills {
class SkillsManager;
}
namespace Gameplay::Equipment {
class EquipmentManager;
}
namespace Gameplay::Lobby::Emotes {
class EmoteManager;
}
namespace Gameplay::Battle {
class ChatActionPhrasesManager;
}
namespace Gameplay::Mail {
class MailService;
}
namespace Gameplay::Online::Chat {
class ChatService;
}
namespace Gameplay::DailyCheckIn {
class DailyCheckInService;
}
namespace Gameplay::Ads {
class AdsService;
}

namespace Gameplay::GameplayFlow {

// The gameplay services that the services factory makes with their neighbours: each is built, not yet
// initialised, from the running session's services registered before it and the app's configuration;
// those registered after it are looked up at each use, while the session lives. A neighbour it cannot do
// without fails the making with std::logic_error outside a session and std::out_of_range naming its type
// when the session lacks it. Main thread.
std::shared_ptr<Lobby::Map::MapService> MakeSessionMapService();
std::shared_ptr<Player::Power::PowerService> MakeSessionPowerService();
std::shared_ptr<Tutorial::TutorialManager> MakeSessionTutorialManager();
std::shared_ptr<Lobby::Skills::SkillsManager> MakeSessionSkillsManager();
std::shared_ptr<Equipment::EquipmentManager> MakeSessionEquipmentManager();
std::shared_ptr<Lobby::Emotes::EmoteManager> MakeSessionEmoteManager();
std::shared_ptr<Battle::ChatActionPhrasesManager> MakeSessionChatActionPhrasesManager();
std::shared_ptr<Mail::MailService> MakeSessionMailService();
std::shared_ptr<Online::Chat::ChatService> MakeSessionChatService();
std::shared_ptr<DailyCheckIn::DailyCheckInService> MakeSessionDailyCheckInService();
std::shared_ptr<Ads::AdsService> MakeSessionAdsService();

}  // namespace Gameplay::GameplayFlow
