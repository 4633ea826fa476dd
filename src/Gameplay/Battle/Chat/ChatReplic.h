#pragma once

#include <string>

#include "Core/Media/SoundId.h"

namespace Gameplay::Battle::Chat {

// One line of the PvP chat options.
struct ChatReplic {
    std::string Text;
    Core::Media::SoundId Sound{};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Text", self.Text);
        visit("Sound", self.Sound);
    }
    friend bool operator==(const ChatReplic&, const ChatReplic&) = default;
};

}  // namespace Gameplay::Battle::Chat
