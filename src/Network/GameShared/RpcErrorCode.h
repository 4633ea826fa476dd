/*
 * Keeps the error codes in one X-macro list, from which the enumeration is generated. The list
 * macro stays defined after this header, so another file can expand it with its own X, for
 * instance to build a name table that cannot drift from the values. ToString and IsDefined exist
 * because a code is only a byte: one received from outside can hold a number that matches no
 * entry. RpcException carries the code in an answer and falls back to UnhandledException when an
 * exception brings no code of its own.
 */
#pragma once
// Why the server refused a call. Codes that name no member travel through the client as numbers.

#include <cstdint>
#include <string>

namespace GameShared {

// X(name, value): one line per member, in value order.
#define GAMESHARED_RPC_ERROR_CODES(X)        \
    X(UnhandledException, 0)                 \
    X(NotAuthorized, 1)                      \
    X(InvalidSignature, 2)                   \
    X(NotFoundProgress, 3)                   \
    X(TargetWalletAlreadyHaveNftProgress, 4) \
    X(ProgressAlreadyExists, 5)              \
    X(ProgressNotFound, 6)                   \
    X(AlreadyMinted, 7)                      \
    X(TransferInProgress, 8)                 \
    X(TryingToMintWithoutImage, 9)           \
    X(NotFound, 10)                          \
    X(NameAlreadySet, 11)                    \
    X(NameIsNotUnique, 12)                   \
    X(NameLengthInvalid, 13)                 \
    X(NameRegexInvalid, 14)                  \
    X(CanNotDeleteNftProgress, 17)           \
    X(LocationEntityDisabled, 18)            \
    X(LocationEntityDestroyed, 19)           \
    X(LocationNotInitialized, 20)            \
    X(NotEnoughResources, 21)                \
    X(CanNotHealAboveMax, 22)                \
    X(LocationEntityNotFoundInConfigs, 23)   \
    X(LocationEntityNotFound, 24)            \
    X(LocationNotFound, 25)                  \
    X(CanNotHealDuringBattle, 26)            \
    X(AboveStatsLimit, 27)                   \
    X(NotMinted, 28)                         \
    X(ImpossibleException, 29)               \
    X(AlreadyTransferred, 30)                \
    X(NotReadyToTransferIdAboveMinted, 31)   \
    X(ProfileNotReadyToMint, 32)             \
    X(PlayerNotInRoom, 33)                   \
    X(PlayerDontHaveFullProfile, 34)         \
    X(RoomIsFull, 35)                        \
    X(PlayerAlreadyInRoom, 36)               \
    X(EnemyPlayerNotInRoom, 37)              \
    X(PlayerAlreadyInPvp, 38)                \
    X(NotAllowedToSpendInPvp, 39)            \
    X(PlayerNotInPvp, 40)                    \
    X(NotFoundSkill, 42)                     \
    X(CanNotCallRpcTwice, 43)                \
    X(EnumOutOfRange, 44)                    \
    X(HpAlreadyMax, 45)                      \
    X(ProtectionAlreadySet, 46)              \
    X(UnionAlreadyInProgress, 50)            \
    X(UnionNotExist, 51)                     \
    X(UnionNotReady, 52)                     \
    X(NotAllowed, 53)                        \
    X(PvpFinished, 54)                       \
    X(HpNotMax, 55)                          \
    X(AlreadyBought, 56)                     \
    X(WrongScenario, 58)                     \
    X(LocationEntityNotSpawned, 59)          \
    X(LocationExpired, 60)                   \
    X(ScenarioRewardAlreadyTaken, 61)        \
    X(LocationIsNotCompleted, 62)            \
    X(DungeonNotExist, 63)                   \
    X(DungeonNotHaveStation, 64)             \
    X(DungeonAlreadyFinishedStation, 65)     \
    X(DungeonNotFinishedStation, 66)         \
    X(DungeonRewardAlreadyTaken, 67)         \
    X(UnionLimitExceeded, 68)                \
    X(ScenarioFullInfoAlreadyBought, 69)     \
    X(WalletIsBanned, 71)                    \
    X(DungeonClosed, 72)                     \
    X(LocationIsNotReady, 73)                \
    X(ReferrerAlreadyExist, 74)              \
    X(NotNewUser, 75)                        \
    X(DeckMismatch, 76)                      \
    X(ManaAboveMax, 78)                      \
    X(DuplicateInDeck, 81)                   \
    X(DeckSizeLimitExceeded, 82)             \
    X(MailRewardAlreadyTaken, 100)           \
    X(MailNotFound, 101)                     \
    X(MailNotBelongToUser, 102)              \
    X(MailHasNoReward, 103)                  \
    X(SpecialEventLocationNotAvailable, 110) \
    X(FacilityRequirementNotFound, 120)      \
    X(LairZoneBlockerDidNotDestroyed, 121)   \
    X(FacilityNotBroken, 122)                \
    X(TrapAlreadySet, 123)                   \
    X(LairZoneLevelNotEnough, 124)           \
    X(AlreadyMaxLevel, 125)                  \
    X(ZoneOccupiedByGuard, 126)              \
    X(MessageTooLong, 130)                   \
    X(RewardAlreadyTaken, 141)               \
    X(MexcNotFoundUid, 142)                  \
    X(MexcAlreadyUsedUid, 143)               \
    X(MissingArgument, 144)                  \
    X(FailToExternalAuth, 145)               \
    X(TargetAuthAlreadyUsed, 146)            \
    X(ZylRewardIsExpired, 147)               \
    X(EquipmentMaxLevel, 160)                \
    X(CanNotSkipTutorialDungeon, 161)        \
    X(NoPredictedScenario, 162)              \
    X(ScenarioAlreadyStarted, 163)           \
    X(NotAvailable, 170)                     \
    X(VipRequired, 171)                      \
    X(ArgumentMismatch, 172)                 \
    X(NullArgument, 173)                     \
    X(TemporaryDisabled, 174)                \
    X(CannotDeleteLastStrategyOfType, 180)   \
    X(PowerAlreadyUpgraded, 190)             \
    X(NotEnoughPower, 191)                   \
    X(SerializationError, 200)               \
    X(SmartContractError, 210)               \
    X(AdWatchCheckNotCompleted, 220)

// The fixed one-byte underlying type makes each number from 0 to 255 a valid value of this type,
// even one without an enumerator such as 15, 41 or 255, so code that switches on it needs a
// default branch. A new entry must fit in that range; 256 would not compile. A value-initialised
// code is 0 and therefore equals UnhandledException, so zero cannot be read as "no error".
enum class RpcErrorCode : std::uint8_t {
// Turns one list entry into one enumerator: X(NotAuthorized, 1) becomes "NotAuthorized = 1,". The
// comma left after the last entry is legal in an enumeration.
#define GAMESHARED_X(name, value) name = value,
    // Passing the macro's name makes the list apply it to each entry. A repeated name fails to
    // compile here, but a repeated number would quietly make two names for one value and would
    // break a switch generated from the same list. The helper is undefined right afterwards, so
    // that its short-lived meaning does not leak into files that include this header.
    GAMESHARED_RPC_ERROR_CODES(GAMESHARED_X)
#undef GAMESHARED_X
};

// The member's name, or its number when it names no member.
std::string ToString(RpcErrorCode code);
// Comparing a code with the lowest and highest entries cannot replace this test, since the list
// has gaps: 16, 57 and 70 lie between 0 and 220 but name no member.
bool IsDefined(RpcErrorCode code);

}  // namespace GameShared
