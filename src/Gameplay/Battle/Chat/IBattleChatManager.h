#pragma once

// The scripted chat of a running battle, as the battle manager and the battle view use it. Implemented by
// the battle chat (PveBattleChatManager for location and dungeon battles, PvpBattleChatManager for PvP).
// Main thread only.

#include <cstdint>
#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/Placeholder.h"

namespace Gameplay::Battle::Chat {

class IBattleChatManager : public ::Core::IDisposable {
public:
    // The chat panel is set up only when true.
    virtual bool IsEnabled() const = 0;
    // An exchange is on screen: the battle view shows no new turn meanwhile.
    virtual bool IsPlayingDialog() const = 0;
    // Seconds a line stays on screen.
    virtual float DialogShowDuration() const = 0;
    // Once when the battle has started, with the current round (every battle but PvP).
    virtual void Start(std::uint32_t turnIndex) = 0;
    virtual void SetIsPlayingDialog(bool value) = 0;
    // Re-evaluates the dialog after a shown turn.
    virtual void UpdateChat(std::uint32_t currentRound) = 0;
};

// Stand-ins until the battle chat is built: no chat, never a dialog on screen.
template <class Self>
class BattleChatManagerPlaceholder : public IBattleChatManager, public ::Core::Placeholder {
public:
    bool IsEnabled() const override { return false; }
    bool IsPlayingDialog() const override { return false; }
    float DialogShowDuration() const override { return 0.0f; }
    void Start(std::uint32_t) override {}
    void SetIsPlayingDialog(bool) override {}
    void UpdateChat(std::uint32_t) override {}
    void Dispose() override {}

protected:
    explicit BattleChatManagerPlaceholder(const char* missing) : Placeholder(typeid(Self), missing) {}
};

class PveBattleChatManager final : public BattleChatManagerPlaceholder<PveBattleChatManager> {
public:
    PveBattleChatManager()
        : BattleChatManagerPlaceholder("the PvE battle chat is not built: no battle chat") {}
};

class PvpBattleChatManager final : public BattleChatManagerPlaceholder<PvpBattleChatManager> {
public:
    PvpBattleChatManager()
        : BattleChatManagerPlaceholder("the PvP battle chat is not built: no battle chat") {}
};

}  // namespace Gameplay::Battle::Chat
