#pragma once

// The pack texts of deal numbers, hints, moves taken back, the best result of a deal and the
// statistics.
namespace packtext {

constexpr int hintItem = 400;
constexpr int replayDealItem = 401;
constexpr int dealNumberItem = 402;
constexpr int statisticsItem = 403;
constexpr int assistedNote = 404;
constexpr int dealNumber = 405;
constexpr int dealResultBest = 406;
constexpr int dealResultAtLeast = 407;
constexpr int dealResultPending = 408;
constexpr int dealCleared = 409;
constexpr int dealNumberCaption = 410;
constexpr int dealNumberPrompt = 411;
constexpr int dialogOk = 412;
constexpr int dialogCancel = 413;
constexpr int statisticsUnsaved = 414;
constexpr int dealClockShare = 415;

constexpr int statisticsCaption = 420;
constexpr int statisticsPlayer = 421;
constexpr int statDealsPlayed = 422;
constexpr int statDealsCleared = 423;
constexpr int statPeaksCleared = 424;
constexpr int statBestDealScore = 425;
constexpr int statLongestChain = 426;
constexpr int statBestReached = 427;
constexpr int statHintsTaken = 428;
constexpr int statisticsReset = 429;
constexpr int statisticsClose = 430;
constexpr int statisticsResetQuestion = 431;

// The menu items and the count of moves taken back.
constexpr int undoItem = 440;
constexpr int redoItem = 441;
constexpr int statUndosTaken = 442;

// The help topic of the deal number box and the statistics.
constexpr int dealHelpContext = 501;

} // namespace packtext
