/*
 * Turns animator names into integer constants at compile time, so that callers pass or compare a
 * ready hash instead of hashing text at run time. There is no state and no order of calls. The
 * quoted text alone decides a value; the field name is only a handle and often differs from it in
 * case, punctuation or wording. A misspelt text still compiles and simply gives another hash, so
 * each one must match the animation asset letter for letter.
 */
#pragma once

// The animation parameter and state names that screens, actors, battle views and effects set or compare,
// each as the animation system's hash of the name (computed at compile time). Names differ by case where
// the animations do ("Out" and "out"); fields that name the same parameter hold the same value.

#include "Engine/Animator.h"

namespace Utils {

// The members are constant expressions, so they can serve as case labels; two fields made from the
// same text cannot both be labels in one switch, because their values are equal.
struct AnimatorHashes {
    static constexpr int StateShown = Engine::Animator::StringToHash("Shown");
    static constexpr int StateHidden = Engine::Animator::StringToHash("Hidden");
    // One of three close texts: "Visible" here, "visible" in VisibleParameterId and "isVisible" in
    // IsVisible. They hash differently and cannot stand in for one another.
    static constexpr int VisibleAnimation = Engine::Animator::StringToHash("Visible");
    static constexpr int ResetAnimation = Engine::Animator::StringToHash("Reset");
    static constexpr int Clicked = Engine::Animator::StringToHash("Clicked");
    static constexpr int PlayParameterId = Engine::Animator::StringToHash("play");
    static constexpr int IsActive = Engine::Animator::StringToHash("isActive");
    // Differs from IsOpened in more than case: this text is "open", the other "IsOpened".
    static constexpr int Open = Engine::Animator::StringToHash("open");
    // Same text as MoveParameterId, so the two are interchangeable in value; if the name changes
    // in the animations, both must change. The speed factor below is paired with
    // MoveSpeedFactorParameterId in the same way.
    static constexpr int MoveAnimatorHash = Engine::Animator::StringToHash("move");
    static constexpr int MoveSpeedFactorAnimatorHash = Engine::Animator::StringToHash("MoveSpeedFactor");
    // InitTriggerId further down is made from the same text and must be kept in step with it.
    static constexpr int InitAnimatorHash = Engine::Animator::StringToHash("Init");
    // Capitalised, unlike AlarmTrigger, which hashes "alarm".
    static constexpr int AlarmAnimatorHash = Engine::Animator::StringToHash("Alarm");
    static constexpr int OutAnimatorHash = Engine::Animator::StringToHash("Out");
    static constexpr int OutLowercaseAnimatorHash = Engine::Animator::StringToHash("out");
    static constexpr int IsOpened = Engine::Animator::StringToHash("IsOpened");
    // The capitalised "Show" and "Hide" are distinct from the lowercase "show" and "hide" of
    // ShowTrigger and HideTrigger, and "Show" is also distinct from the "Shown" of StateShown.
    static constexpr int ShowAnimatorHash = Engine::Animator::StringToHash("Show");
    static constexpr int HideAnimatorHash = Engine::Animator::StringToHash("Hide");
    static constexpr int ShowTrigger = Engine::Animator::StringToHash("show");
    static constexpr int HideTrigger = Engine::Animator::StringToHash("hide");
    // The text carries a verb that the field name lacks: "showClaws".
    static constexpr int Claws = Engine::Animator::StringToHash("showClaws");
    static constexpr int IsCalculating = Engine::Animator::StringToHash("isCalculating");
    // The text is "isForceComplete", not "isComplete", which belongs to the next field. Two more
    // fields come close: CompletedParameterId with "Completed" and IsCompleted with "isCompleted".
    // Check the text, not the field name, before choosing among the four.
    static constexpr int CompleteAnimatorHash = Engine::Animator::StringToHash("isForceComplete");
    static constexpr int IsCompleteAnimatorHash = Engine::Animator::StringToHash("isComplete");
    static constexpr int CollectLeftAnimatorHash = Engine::Animator::StringToHash("collectLeft");
    static constexpr int CollectRightAnimatorHash = Engine::Animator::StringToHash("collectRight");
    static constexpr int SavingAnimatorHash = Engine::Animator::StringToHash("Saving");
    static constexpr int MoveParameterId = Engine::Animator::StringToHash("move");
    static constexpr int MoveSpeedFactorParameterId = Engine::Animator::StringToHash("MoveSpeedFactor");
    static constexpr int HealthRatio = Engine::Animator::StringToHash("HealthRatio");
    // The bare "Lose" is separate from the lowercase parameters such as "win" and "death" and from
    // the longer "Ready-to-Lose" and "Lose-loop" below.
    static constexpr int Lose = Engine::Animator::StringToHash("Lose");
    static constexpr int Hit = Engine::Animator::StringToHash("Hit");
    // Not a shortened form of HealingAnimatorHash, whose text is "Healing".
    static constexpr int Heal = Engine::Animator::StringToHash("Heal");
    static constexpr int LockedParameterId = Engine::Animator::StringToHash("Locked");
    static constexpr int CompletedParameterId = Engine::Animator::StringToHash("Completed");
    static constexpr int NewParameterId = Engine::Animator::StringToHash("New");
    static constexpr int InitTriggerId = Engine::Animator::StringToHash("Init");
    // The three visibility texts here start with a lowercase "is", while "IsOpened" and
    // "IsCollected" start with a capital; neither spelling can be assumed for a new name.
    static constexpr int IsVisible = Engine::Animator::StringToHash("isVisible");
    static constexpr int IsForceVisible = Engine::Animator::StringToHash("isForceVisible");
    static constexpr int IsForceHidden = Engine::Animator::StringToHash("isForceHidden");
    static constexpr int SlideLeft = Engine::Animator::StringToHash("slideLeft");
    static constexpr int SlideRight = Engine::Animator::StringToHash("slideRight");
    static constexpr int SlideDown = Engine::Animator::StringToHash("slideDown");
    static constexpr int SlapLeft = Engine::Animator::StringToHash("slapLeft");
    static constexpr int SlapRight = Engine::Animator::StringToHash("slapRight");
    static constexpr int Tap = Engine::Animator::StringToHash("tap");
    // These two texts use an underscore, where most of the multi-word battle names below use
    // hyphens.
    static constexpr int StartBuffTrigger = Engine::Animator::StringToHash("start_buff");
    static constexpr int StartDebuffTrigger = Engine::Animator::StringToHash("start_debuff");
    static constexpr int FinishTrigger = Engine::Animator::StringToHash("finish");
    static constexpr int TurnTrigger = Engine::Animator::StringToHash("turn");
    static constexpr int IdleTrigger = Engine::Animator::StringToHash("idle");
    // The hyphen and the capitals belong to the text. The neighbouring "idle" is a different name,
    // not a prefix that would match this one: hashes compare whole names only.
    static constexpr int IdleUITrigger = Engine::Animator::StringToHash("idle-UI");
    // The field speaks of a type, but the text hashed is "idleRandom".
    static constexpr int IdleTypeParameterId = Engine::Animator::StringToHash("idleRandom");
    static constexpr int VisibleParameterId = Engine::Animator::StringToHash("visible");
    static constexpr int IsCollectedAnimatorHash = Engine::Animator::StringToHash("IsCollected");
    static constexpr int ProcessCollectedAnimatorHash = Engine::Animator::StringToHash("ProcessCollected");
    static constexpr int MoveLeftAnimatorHash = Engine::Animator::StringToHash("MoveLeft");
    static constexpr int MoveRightAnimatorHash = Engine::Animator::StringToHash("MoveRight");
    // In this group the field name is the text plus "ParameterId", with the lowercase first letter
    // kept.
    static constexpr int inUIParameterId = Engine::Animator::StringToHash("inUI");
    static constexpr int introUIParameterId = Engine::Animator::StringToHash("introUI");
    static constexpr int profileUIParameterId = Engine::Animator::StringToHash("profileUI");
    static constexpr int outUIParameterId = Engine::Animator::StringToHash("outUI");
    static constexpr int viewUIParameterId = Engine::Animator::StringToHash("viewUI");
    static constexpr int HealingAnimatorHash = Engine::Animator::StringToHash("Healing");
    static constexpr int StateAnimatorHash = Engine::Animator::StringToHash("State");
    static constexpr int IsShowingRewardHash = Engine::Animator::StringToHash("isShowingReward");
    static constexpr int AlarmTrigger = Engine::Animator::StringToHash("alarm");
    static constexpr int ReadyParameterId = Engine::Animator::StringToHash("ready");
    // The space and the parentheses are part of the name; leaving either out gives a hash that
    // matches neither this name nor the "ready" above.
    static constexpr int ReadyFight = Engine::Animator::StringToHash("Ready (Fight)");
    static constexpr int ActionParameterId = Engine::Animator::StringToHash("Action");
    static constexpr int DamageParameterId = Engine::Animator::StringToHash("damage");
    // Lowercase "stun" here and "Stun-loop" in the next field are unrelated values, though the
    // field names differ only by a suffix.
    static constexpr int StunParameterId = Engine::Animator::StringToHash("stun");
    static constexpr int Stun = Engine::Animator::StringToHash("Stun-loop");
    static constexpr int DeathParameterId = Engine::Animator::StringToHash("death");
    static constexpr int WinParameterId = Engine::Animator::StringToHash("win");
    static constexpr int DamageGet = Engine::Animator::StringToHash("DamageGet");
    // C++ identifiers cannot hold hyphens, so the underscores here stand for the hyphens of
    // "DamageGet-to-Lose". The same holds for the other "_to_" fields.
    static constexpr int DamageGet_to_Lose = Engine::Animator::StringToHash("DamageGet-to-Lose");
    static constexpr int DamageGet_to_Ready = Engine::Animator::StringToHash("DamageGet-to-Ready");
    static constexpr int Ready_to_Win = Engine::Animator::StringToHash("Ready-to-Win");
    static constexpr int WinLoop = Engine::Animator::StringToHash("Win-loop");
    static constexpr int Ready_to_Lose = Engine::Animator::StringToHash("Ready-to-Lose");
    static constexpr int LoseLoop = Engine::Animator::StringToHash("Lose-loop");
    static constexpr int TakeDamage = Engine::Animator::StringToHash("TakeDamage");
    // Here the underscore is in the text itself, unlike in the "_to_" fields above. The hashes of
    // numbered names do not follow one another, so Action_1 + 1 is not Action_2: code that goes
    // from a number to an action has to choose among the fields.
    static constexpr int Action_1 = Engine::Animator::StringToHash("Action_1");
    static constexpr int Action_2 = Engine::Animator::StringToHash("Action_2");
    static constexpr int Action_3 = Engine::Animator::StringToHash("Action_3");
    static constexpr int Action_4 = Engine::Animator::StringToHash("Action_4");
    static constexpr int Action_5 = Engine::Animator::StringToHash("Action_5");
    static constexpr int Action_6 = Engine::Animator::StringToHash("Action_6");
    static constexpr int Action_7 = Engine::Animator::StringToHash("Action_7");
    static constexpr int Action_8 = Engine::Animator::StringToHash("Action_8");
    // The block fields are worded apart from their texts: Blocking is "Block-loop", and the two
    // outcomes are "Block-exit-Success" and "Block-exit-Fail", the last without the "ed" of its
    // field.
    static constexpr int Blocking = Engine::Animator::StringToHash("Block-loop");
    static constexpr int BlockSuccess = Engine::Animator::StringToHash("Block-exit-Success");
    static constexpr int BlockFailed = Engine::Animator::StringToHash("Block-exit-Fail");
    static constexpr int EmoteParameterId = Engine::Animator::StringToHash("Emote");
    // The number is padded to two digits after a hyphen, so 1 becomes "Emote-01" and 10 becomes
    // "Emote-10". A name built at run time without the padding, such as "Emote-1", would not
    // match.
    static constexpr int Emote_1 = Engine::Animator::StringToHash("Emote-01");
    static constexpr int Emote_2 = Engine::Animator::StringToHash("Emote-02");
    static constexpr int Emote_3 = Engine::Animator::StringToHash("Emote-03");
    static constexpr int Emote_4 = Engine::Animator::StringToHash("Emote-04");
    static constexpr int Emote_5 = Engine::Animator::StringToHash("Emote-05");
    static constexpr int Emote_6 = Engine::Animator::StringToHash("Emote-06");
    static constexpr int Emote_7 = Engine::Animator::StringToHash("Emote-07");
    static constexpr int Emote_8 = Engine::Animator::StringToHash("Emote-08");
    static constexpr int Emote_9 = Engine::Animator::StringToHash("Emote-09");
    static constexpr int Emote_10 = Engine::Animator::StringToHash("Emote-10");
    // The pattern changes here: fields 11 and 12 map to "Emote-Dance-01" and "Emote-Dance-02",
    // with the count starting again at 1. Formatting the field's number into "Emote-11" would
    // miss.
    static constexpr int Emote_11 = Engine::Animator::StringToHash("Emote-Dance-01");
    static constexpr int Emote_12 = Engine::Animator::StringToHash("Emote-Dance-02");
    // Each dodge has two fields whose texts differ only by case: "dodge-back" for the ParameterId
    // field and "Dodge-Back" for the other. Swapping them compiles, since both are plain integers,
    // but gives a hash of the wrong name.
    static constexpr int DodgeBackParameterId = Engine::Animator::StringToHash("dodge-back");
    static constexpr int DodgeBack = Engine::Animator::StringToHash("Dodge-Back");
    static constexpr int DodgeForwardParameterId = Engine::Animator::StringToHash("dodge-forward");
    static constexpr int DodgeForward = Engine::Animator::StringToHash("Dodge-Forward");
    static constexpr int AttackParameterId = Engine::Animator::StringToHash("Attack");
    // Each of the three light phases has a pair of names, the phase itself and the same text
    // followed by "-to-Ready". Code that compares against the phase alone does not recognise the
    // longer name.
    static constexpr int AttackLightPhase1 = Engine::Animator::StringToHash("Attack-Light-Phase1");
    static constexpr int AttackLightPhase1ToReady =
        Engine::Animator::StringToHash("Attack-Light-Phase1-to-Ready");
    static constexpr int AttackLightPhase2 = Engine::Animator::StringToHash("Attack-Light-Phase2");
    static constexpr int AttackLightPhase2ToReady =
        Engine::Animator::StringToHash("Attack-Light-Phase2-to-Ready");
    static constexpr int AttackLightPhase3 = Engine::Animator::StringToHash("Attack-Light-Phase3");
    static constexpr int AttackLightPhase3ToReady =
        Engine::Animator::StringToHash("Attack-Light-Phase3-to-Ready");
    static constexpr int UpdateProgress = Engine::Animator::StringToHash("updateProgress");
    // Close to IsCompleteAnimatorHash, whose text "isComplete" lacks the final "d".
    static constexpr int IsCompleted = Engine::Animator::StringToHash("isCompleted");
    static constexpr int Expanded = Engine::Animator::StringToHash("expanded");
    // A name of its own, not a combination of the IsCompleted and UpdateProgress values.
    static constexpr int CompletedUpdateProgress = Engine::Animator::StringToHash("completedUpdateProgress");
    static constexpr int IsOut = Engine::Animator::StringToHash("isOut");
    static constexpr int LongText = Engine::Animator::StringToHash("longText");
    static constexpr int TextScrollSpeed = Engine::Animator::StringToHash("textScrollSpeed");
    // Capitalised, unlike the lowercase-initial texts just above.
    static constexpr int Animate = Engine::Animator::StringToHash("Animate");
};

}  // namespace Utils
