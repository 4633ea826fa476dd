#pragma once

// A battle chat whose dialog the test starts and ends: it records the calls of the battle and of the chat
// panel, and offers the lines and phrases the test gives it.

#include <cstdint>
#include <vector>

#include "Gameplay/Battle/Chat/IBattleChatManager.h"

namespace TestSupport {

class BattleChatDouble final : public Gameplay::Battle::Chat::IBattleChatManager {
public:
    using Replic = Gameplay::Battle::Chat::Replic;
    using Replics = Gameplay::Battle::Chat::Replics;
    using OfferedPhrases = Gameplay::Battle::Chat::OfferedPhrases;

    bool IsEnabled() const override { return enabled; }
    bool IsPlayingDialog() const override { return playing; }
    float DialogShowDuration() const override { return showDuration; }
    const Replics& PlayerChatOptions() const override { return options; }
    void Start(std::uint32_t turnIndex) override { started.push_back(turnIndex); }
    void SetPlayerChatOption(const Replic& option) override {
        picked.push_back(option);
        OnPlayerSelectedPhrase.Invoke(option, answer);
    }
    void SetIsPlayingDialog(bool value) override { playing = value; }
    void UpdateChat(std::uint32_t currentRound) override { updates.push_back(currentRound); }
    OfferedPhrases GetActionPhrases(std::uint32_t currentRound) override {
        phraseRounds.push_back(currentRound);
        return phrases;
    }
    void Dispose() override {}

    bool enabled = true;
    bool playing = false;
    float showDuration = 1.0f;
    Replics options;
    Replic answer;
    OfferedPhrases phrases;
    std::vector<std::uint32_t> started;
    std::vector<std::uint32_t> updates;
    std::vector<std::uint32_t> phraseRounds;
    std::vector<Replic> picked;
};

}  // namespace TestSupport
