#pragma once

// The numbers of the language pack texts the program shows: text n of the pack in force has the
// string id Language * 1000 + n. The prompt texts of the language dialog are outside the packs.
namespace packtext {

// The string id of text n of pack `pack` (1 Russian, 2 English, up to 6).
constexpr int id(int pack, int n) {
    return pack * 1000 + n;
}

constexpr int packName = 0;
constexpr int helpFile = 1;
// The pack's language as a locale name ("ru"): Qt's own texts follow it.
constexpr int qtLocale = 350;

constexpr int applicationTitle = 101;
constexpr int mainCaption = 102;
constexpr int fileMenu = 103;
constexpr int optionsItem = 104;
constexpr int deckItem = 105;
constexpr int helpItem = 106;
constexpr int aboutItem = 107;
constexpr int exitItem = 108;
constexpr int gameMenu = 109;
constexpr int returnItem = 110;
constexpr int pauseItem = 111;
constexpr int winnersItem = 112;
constexpr int resetScoreItem = 113;
constexpr int newGameQuestion = 114;
constexpr int newGameCaption = 115;
constexpr int timePrefix = 116;
constexpr int pauseText = 117;
constexpr int resetScoreQuestion = 122;
constexpr int resetScoreCaption = 123;
constexpr int removalQuestion = 124;
constexpr int removalWarning = 125;
constexpr int removalCaption = 126;
constexpr int removalDone = 127;
constexpr int removalFailed = 128;
constexpr int newGameItem = 129;
constexpr int newPlayer = 130;
constexpr int enterName = 131;
constexpr int defaultName = 132;

constexpr int sumHeading = 140;
constexpr int bestFiveHeading = 143;
constexpr int bestScore = 144;
constexpr int scores = 146;
constexpr int clearQuestionStart = 149;
constexpr int clearQuestionEnd = 150;
constexpr int clearCaptionStart = 151;

constexpr int optionsCaption = 160;
constexpr int gameTab = 161;
constexpr int parametersTab = 162;
constexpr int showDialogBox = 167;
constexpr int optionsOk = 171;
constexpr int optionsCancel = 172;
constexpr int optionsHelp = 173;
constexpr int optionsHelpContext = 174;
constexpr int removeRecords = 175;
constexpr int cursorBox = 176;
constexpr int newCardsBox = 177;
constexpr int popupBox = 178;
constexpr int changeLanguage = 179;
constexpr int removalPage = 180;

constexpr int deckCaption = 190;
constexpr int deckOk = 191;
constexpr int deckCancel = 192;
constexpr int clearScoreHint = 193;

constexpr int victoryTitle = 200;
constexpr int victoryUpperLine = 201;
constexpr int victoryLowerLine = 203;
constexpr int aboutCaption = 205;
constexpr int aboutPlatform = 206;
constexpr int aboutVersion = 207;
constexpr int aboutNewVersions = 208;
constexpr int winnersCaption = 213;
constexpr int penaltyStart = 214;
constexpr int penaltyEnd = 215;

constexpr int fitItem = 450;
constexpr int glideItem = 451;

// What a screen reader hears and the screen does not show as a text.
constexpr int deckBackName = 460;
constexpr int turnedFaceUp = 461;
constexpr int peakBonus = 462;
constexpr int resumed = 463;
constexpr int dealOver = 464;
constexpr int moveTakenBack = 465;
constexpr int moveMadeAgain = 466;

} // namespace packtext
