#pragma once

#include <string>

namespace Gameplay::Lobby::Feedback {

// What the player typed into the feedback popup.
struct FeedbackData {
    std::string Message;
    std::string Contact;
};

}  // namespace Gameplay::Lobby::Feedback
