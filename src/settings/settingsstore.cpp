/*
 * Loads the game's settings and window position from a store, saves them back and removes them on
 * request. readwriteini picks loading or saving by its mode, and both work on the TGameState held
 * by the main window. Loading checks numbers against their ranges, fits the window to the screen
 * and then applies the values to the window, asking for a language during the first runs. FrstHlp
 * counts those runs and is raised by each save until it reaches 2. uninstall erases the stored
 * keys and closes the window.
 */
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "settings/windowfit.h"
#include "table/layout.h"
#include "table/main_form.h"
#include "table/packtexts.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The product and maker names appear both inside these paths and on their own, since
// removeProductKey erases a key by its name below its parent. A changed name has to be changed in
// each constant that holds it.
const QString productKey = QStringLiteral("Software\\Halvorix\\Brenmoor");
const QString makerKey = QStringLiteral("software\\Halvorix");
const QString softwareKey = QStringLiteral("software");
const QString productName = QStringLiteral("Brenmoor");
const QString makerName = QStringLiteral("Halvorix");
const QString format = QStringLiteral("Format");
const QString form = QStringLiteral("Form");

// Used when no valid language is stored. The language dialog always offers packs 1 and 2, so this
// one can be preselected there.
constexpr std::uint8_t defaultLanguage = 2;

// Everything the product keeps under its key, the winners table included: when a damaged file is
// stored clean again, these values are kept and nothing else.
const platform::KeyLayout productLayout{
    {format,
     {u"Score"_s, u"Cards"_s, u"Deck"_s, u"Time"_s, u"Cursor"_s, u"SaveScore"_s,
      u"NewCards"_s, u"ShowPopUp"_s, u"ShowDialog"_s, u"Language"_s, u"FrstHlp"_s}},
    {form, {u"Left"_s, u"Top"_s, u"Height"_s, u"Width"_s}},
    {u"Winners"_s,
     {u"Name1"_s, u"Score1"_s, u"Name2"_s, u"Score2"_s, u"Name3"_s, u"Score3"_s, u"Name4"_s,
      u"Score4"_s, u"Name5"_s, u"Score5"_s}},
};

// A stored number outside its range is replaced by its default.
qint32 readRanged(const platform::TRegIniFile &reg, const QString &name, qint32 defaultValue,
                  qint32 lowest, qint32 highest) {
    // Values are not moved to the nearest bound: a stored deck of 13 becomes the default 2, not
    // 12.
    const qint32 value = reg.ReadInteger(format, name, defaultValue);
    return value < lowest || value > highest ? defaultValue : value;
}

std::uint8_t readByte(const platform::TRegIniFile &reg, const QString &name,
                      std::uint8_t defaultValue) {
    // The range is checked before the cast narrows the value. Otherwise a stored 258 would wrap
    // round to 2 and pass for a real setting.
    return static_cast<std::uint8_t>(
        readRanged(reg, name, defaultValue, 0, std::numeric_limits<std::uint8_t>::max()));
}

// Both bounds given to readRanged are allowed values, so decks run from 1 to 12. Language is held
// only to the range of a byte; whether such a pack exists is not checked here.
void readFormat(const platform::TRegIniFile &reg, TGameState &game) {
    game.Score = readRanged(reg, u"Score"_s, 0, 0, 2);
    game.Cards = readRanged(reg, u"Cards"_s, 0, 0, 1);
    game.Deck = readRanged(reg, u"Deck"_s, 2, 1, 12);
    game.Time = reg.ReadBool(format, u"Time"_s, true);
    game.Cursor = reg.ReadBool(format, u"Cursor"_s, true);
    game.SaveScore = reg.ReadBool(format, u"SaveScore"_s, true);
    game.NewCards = reg.ReadBool(format, u"NewCards"_s, true);
    game.ShowPopUp = reg.ReadBool(format, u"ShowPopUp"_s, true);
    game.ShowDialog = reg.ReadBool(format, u"ShowDialog"_s, true);
    game.Language = readByte(reg, u"Language"_s, defaultLanguage);
}

// Returns the numbers as stored, without judging them; fitWindowToScreen deals with a position or
// size that does not suit the present screen.
StoredWindow readWindow(const platform::TRegIniFile &reg) {
    StoredWindow window;
    window.left = reg.ReadInteger(form, u"Left"_s, 5);
    window.top = reg.ReadInteger(form, u"Top"_s, 20);
    window.height = reg.ReadInteger(form, u"Height"_s, defaultWindowHeight);
    window.width = reg.ReadInteger(form, u"Width"_s, defaultWindowWidth);
    return window;
}

// Leaves out Language and FrstHlp, which saveSettings writes itself. A new setting needs a line
// here, one in readFormat and its name in productLayout, or it is lost when a damaged file is
// stored clean.
void writeFormat(platform::TRegIniFile &reg, const TGameState &game) {
    reg.WriteInteger(format, u"Score"_s, game.Score);
    reg.WriteInteger(format, u"Cards"_s, game.Cards);
    reg.WriteInteger(format, u"Deck"_s, game.Deck);
    reg.WriteBool(format, u"Time"_s, game.Time);
    reg.WriteBool(format, u"Cursor"_s, game.Cursor);
    reg.WriteBool(format, u"SaveScore"_s, game.SaveScore);
    reg.WriteBool(format, u"NewCards"_s, game.NewCards);
    reg.WriteBool(format, u"ShowPopUp"_s, game.ShowPopUp);
    reg.WriteBool(format, u"ShowDialog"_s, game.ShowDialog);
}

// Takes the outer rectangle, the same one loadSettings restores with setOuterRect; mixing in the
// client size would make the window change size from run to run.
void writeWindow(platform::TRegIniFile &reg, const QRect &window) {
    reg.WriteInteger(form, u"Left"_s, window.left());
    reg.WriteInteger(form, u"Top"_s, window.top());
    reg.WriteInteger(form, u"Height"_s, window.height());
    reg.WriteInteger(form, u"Width"_s, window.width());
}

// Removes the product's key, and the maker's as well when nothing else of the maker is left.
void removeProductKey() {
    platform::TRegIniFile reg(makerKey);
    reg.EraseSection(productName);
    // Asked only after the product's key is erased, as that key would itself count as one still in
    // use.
    const bool makerInUse = reg.HasSubKeys();
    reg.Free();
    if (makerInUse)
        return;
    platform::TRegIniFile software(softwareKey);
    software.EraseSection(makerName);
    software.Free();
}

void loadSettings(TForm1 &window) {
    TGameState &game = window.game;
    platform::TRegIniFile reg(productKey, productLayout);
    readFormat(reg, game);
    window.setOuterRect(fitWindowToScreen(readWindow(reg), platform::screenSize()));
    game.iniloaded = true;
    game.FrstHlp = readByte(reg, u"FrstHlp"_s, 0);
    // The store is released before the language dialog can open, so it is not held while the user
    // decides.
    reg.Free();
    // With nothing stored the counter is 0, so the dialog appears; the save makes it 1 and it
    // appears once more; the next save makes it 2 and it stays away.
    if (game.FrstHlp < 2)
        window.changelang();
    // The cursor number is derived from the Cursor setting and is not stored; 0 stands for the
    // setting being off.
    game.cardcursor = game.Cursor ? handCursor : 0;
    window.setpopup();
    window.loaddeckimage(game.Deck);
    // Needed for the runs that skip changelang; after a language choice it merely loads the same
    // texts again.
    window.loadmyres();
}

// Throws platform::StoreError when the settings cannot be stored; the old ones then stay.
void saveSettings(TForm1 &window) {
    TGameState &game = window.game;
    platform::TRegIniFile reg(productKey, productLayout);
    writeFormat(reg, game);
    writeWindow(reg, window.outerRect());
    // Raised before it is written, so the stored count is one ahead of the loaded one until it
    // stops at 2. It counts saves, so a second save in the same run raises it again.
    if (game.FrstHlp < 2)
        ++game.FrstHlp;
    reg.WriteInteger(format, u"FrstHlp"_s, game.FrstHlp);
    reg.WriteInteger(format, u"Language"_s, game.Language);
    reg.Free();
}

} // namespace

// Any mode other than 0 and 1 does nothing. An exception from saving passes through to the caller,
// who has to handle it.
void TForm1::readwriteini(int mode) {
    if (mode == 0)
        loadSettings(*this);
    else if (mode == 1)
        saveSettings(*this);
}

void TForm1::uninstall() {
    // The two texts are joined by a line break into one question, and any answer but Yes returns
    // with nothing changed.
    const QString question =
        packString(packtext::removalQuestion) + u"\r\n"_s + packString(packtext::removalWarning);
    if (platform::messageBox(question, packString(packtext::removalCaption),
                             platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                             platform::MsgResult::No) != platform::MsgResult::Yes)
        return;
    try {
        removeProductKey();
        platform::messageBox(packString(packtext::removalDone),
                             packString(packtext::removalCaption), platform::MsgButtons::Ok,
                             platform::MsgIcon::Information, platform::MsgResult::Ok);
        // Set only once the keys are gone, and before close(), so that code run by the closing can
        // see it. If removal throws, the flag keeps its value, the failure is reported and the
        // window stays open.
        game.uninstalled = true;
        close();
    } catch (const std::exception &) {
        platform::messageBox(packString(packtext::removalFailed),
                             packString(packtext::removalCaption), platform::MsgButtons::Ok,
                             platform::MsgIcon::Stop, platform::MsgResult::Ok);
    }
}
