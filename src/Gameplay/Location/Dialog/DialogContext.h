#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Core::MessageSystem {
class IMessageBus;
}
namespace Engine {
class Transform;
}
namespace Gameplay::Player {
class IPlayerCustomizationInfo;
}
namespace Gameplay::Progression::Quest {
class IQuestService;
}

namespace Gameplay::Location::Dialog {

class IDialogManager;

// What the conditions and actions of a dialog read: the dialog variables, the player's look, the quests
// and the message bus for sounds. Any of them may be missing; a condition that needs a missing one is false.
struct DialogContextServices {
    std::shared_ptr<IDialogManager> dialogManager;
    // The player's look; nullptr without customization data.
    std::function<const Player::IPlayerCustomizationInfo*()> customization;
    std::shared_ptr<Progression::Quest::IQuestService> quests;
    std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus;
};

// The state of one open dialog. The dialog manager fills the ids and the services when it opens the popup;
// the popup sets its transform and the line on screen.
struct DialogContext {
    std::string GroupId;
    std::string DialogId;
    // The server's location id under which location variables and used answers are stored.
    std::string LocationId;
    // The position source of dialog sounds; may be nullptr.
    Engine::Transform* PopupTransform = nullptr;
    // The speech line on screen, 0 for the first.
    int CurrentSpeechIndex = 0;

    DialogContextServices Services;
};

}  // namespace Gameplay::Location::Dialog
