/*
 * Plays emotes by counting frames instead of running clips, and registers the battle visuals of
 * the two character models. The emote component polls the animator's "Emote" number, and Enter
 * passes each state change to both the animator and the event handler.
 */
#include "Gameplay/Customization/CharacterModelPrefabs.h"

#include <memory>
#include <string>

#include "Engine/Addressables/Addressables.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"

namespace Gameplay::Customization {

namespace {

// Emote states by emote number 1 to 12.
const char* const EmoteStates[] = {"Emote-01", "Emote-02", "Emote-03",       "Emote-04",
                                   "Emote-05", "Emote-06", "Emote-07",       "Emote-08",
                                   "Emote-09", "Emote-10", "Emote-Dance-01", "Emote-Dance-02"};

}  // namespace

// With emoteFrames 3, an emote 2 seen in frame N enters "Emote-02" at once, and frame N+3 returns
// to "Idle". If the number is still 2 in frame N+4, the emote starts over. A change from 2 to 5
// also passes through "Idle" for one frame.
void ScriptedEmoteAnimator::Update() {
    auto* a = animator.Get();
    if (a == nullptr) return;
    const int emote = a->GetInteger("Emote");
    if (_playing == 0) {
        // The range matches the EmoteStates table, which is indexed with emote - 1 below.
        if (emote < 1 || emote > 12) return;
        _playing = emote;
        _frame = 0;
        Enter(EmoteStates[emote - 1]);
        return;
    }
    // A reset emote (walking off, a stop) leaves the state at once.
    if (emote != _playing || ++_frame >= emoteFrames) {
        _playing = 0;
        Enter("Idle");
    }
}

void ScriptedEmoteAnimator::Enter(const std::string& state) {
    if (auto* a = animator.Get()) a->Play(state);
    if (auto* handler = eventActionsHandler.Get())
        handler->OnAnimationStateEnter(Engine::Animator::StringToHash(state));
}

void CharacterModelPrefabs::RegisterBattleVisuals() {
    for (auto [id, battleModel] :
         {std::pair{MaleModel, MaleBattleModel}, std::pair{FemaleModel, FemaleBattleModel}}) {
        // The factory captures its own copy of the id, so it can run long after this loop. Each
        // run makes a new visual.
        const std::string model = battleModel;
        Engine::Addressables::AddressableAssets::RegisterAsset(
            std::string("CharacterVisualConfig/") + id,
            [model] {
                auto visual = std::make_shared<Battle::CharacterVisualConfig>();
                visual->_battlePrefabReference = model;
                return visual;
            },
            "CharacterVisualConfig");
    }
}

}  // namespace Gameplay::Customization
