#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "settings/windowfit.h"
#include "table/layout.h"
#include "table/main_form.h"
#include "table/packtexts.h"

#include <limits>

namespace {

const QString productKey = QStringLiteral("Software\\Halvorix\\Brenmoor");
const QString makerKey = QStringLiteral("software\\Halvorix");
const QString softwareKey = QStringLiteral("software");
const QString productName = QStringLiteral("Brenmoor");
const QString makerName = QStringLiteral("Halvorix");
const QString format = QStringLiteral("Format");
const QString form = QStringLiteral("Form");

constexpr std::uint8_t defaultLanguage = 2;

// Everything the product keeps under its key, the winners table included: when a damaged file is
// stored clean again, these values are kept and nothing else.
const platform::KeyLayout productLayout{
    {format,
     {u"Score"_qs, u"Cards"_qs, u"Deck"_qs, u"Time"_qs, u"Cursor"_qs, u"SaveScore"_qs,
      u"NewCards"_qs, u"ShowPopUp"_qs, u"ShowDialog"_qs, u"Language"_qs, u"FrstHlp"_qs}},
    {form, {u"Left"_qs, u"Top"_qs, u"Height"_qs, u"Width"_qs}},
    {u"Winners"_qs,
     {u"Name1"_qs, u"Score1"_qs, u"Name2"_qs, u"Score2"_qs, u"Name3"_qs, u"Score3"_qs, u"Name4"_qs,
      u"Score4"_qs, u"Name5"_qs, u"Score5"_qs}},
};

// A stored number outside its range is replaced by its default.
qint32 readRanged(const platform::TRegIniFile &reg, const QString &name, qint32 defaultValue,
                  qint32 lowest, qint32 highest) {
    const qint32 value = reg.ReadInteger(format, name, defaultValue);
    return value < lowest || value > highest ? defaultValue : value;
}

std::uint8_t readByte(const platform::TRegIniFile &reg, const QString &name,
                      std::uint8_t defaultValue) {
    return static_cast<std::uint8_t>(
        readRanged(reg, name, defaultValue, 0, std::numeric_limits<std::uint8_t>::max()));
}

void readFormat(const platform::TRegIniFile &reg, TGameState &game) {
    game.Score = readRanged(reg, u"Score"_qs, 0, 0, 2);
    game.Cards = readRanged(reg, u"Cards"_qs, 0, 0, 1);
    game.Deck = readRanged(reg, u"Deck"_qs, 2, 1, 12);
    game.Time = reg.ReadBool(format, u"Time"_qs, true);
    game.Cursor = reg.ReadBool(format, u"Cursor"_qs, true);
    game.SaveScore = reg.ReadBool(format, u"SaveScore"_qs, true);
    game.NewCards = reg.ReadBool(format, u"NewCards"_qs, true);
    game.ShowPopUp = reg.ReadBool(format, u"ShowPopUp"_qs, true);
    game.ShowDialog = reg.ReadBool(format, u"ShowDialog"_qs, true);
    game.Language = readByte(reg, u"Language"_qs, defaultLanguage);
}

StoredWindow readWindow(const platform::TRegIniFile &reg) {
    StoredWindow window;
    window.left = reg.ReadInteger(form, u"Left"_qs, 5);
    window.top = reg.ReadInteger(form, u"Top"_qs, 20);
    window.height = reg.ReadInteger(form, u"Height"_qs, defaultWindowHeight);
    window.width = reg.ReadInteger(form, u"Width"_qs, defaultWindowWidth);
    return window;
}

void writeFormat(platform::TRegIniFile &reg, const TGameState &game) {
    reg.WriteInteger(format, u"Score"_qs, game.Score);
    reg.WriteInteger(format, u"Cards"_qs, game.Cards);
    reg.WriteInteger(format, u"Deck"_qs, game.Deck);
    reg.WriteBool(format, u"Time"_qs, game.Time);
    reg.WriteBool(format, u"Cursor"_qs, game.Cursor);
    reg.WriteBool(format, u"SaveScore"_qs, game.SaveScore);
    reg.WriteBool(format, u"NewCards"_qs, game.NewCards);
    reg.WriteBool(format, u"ShowPopUp"_qs, game.ShowPopUp);
    reg.WriteBool(format, u"ShowDialog"_qs, game.ShowDialog);
}

void writeWindow(platform::TRegIniFile &reg, const QRect &window) {
    reg.WriteInteger(form, u"Left"_qs, window.left());
    reg.WriteInteger(form, u"Top"_qs, window.top());
    reg.WriteInteger(form, u"Height"_qs, window.height());
    reg.WriteInteger(form, u"Width"_qs, window.width());
}

// Removes the product's key, and the maker's as well when nothing else of the maker is left.
void removeProductKey() {
    platform::TRegIniFile reg(makerKey);
    reg.EraseSection(productName);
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
    game.FrstHlp = readByte(reg, u"FrstHlp"_qs, 0);
    reg.Free();
    if (game.FrstHlp < 2)
        window.changelang();
    game.cardcursor = game.Cursor ? handCursor : 0;
    window.setpopup();
    window.loaddeckimage(game.Deck);
    window.loadmyres();
}

// Throws platform::StoreError when the settings cannot be stored; the old ones then stay.
void saveSettings(TForm1 &window) {
    TGameState &game = window.game;
    platform::TRegIniFile reg(productKey, productLayout);
    writeFormat(reg, game);
    writeWindow(reg, window.outerRect());
    if (game.FrstHlp < 2)
        ++game.FrstHlp;
    reg.WriteInteger(format, u"FrstHlp"_qs, game.FrstHlp);
    reg.WriteInteger(format, u"Language"_qs, game.Language);
    reg.Free();
}

} // namespace

void TForm1::readwriteini(int mode) {
    if (mode == 0)
        loadSettings(*this);
    else if (mode == 1)
        saveSettings(*this);
}

void TForm1::uninstall() {
    const QString question =
        packString(packtext::removalQuestion) + u"\r\n"_qs + packString(packtext::removalWarning);
    if (platform::messageBox(question, packString(packtext::removalCaption),
                             platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                             platform::MsgResult::No) != platform::MsgResult::Yes)
        return;
    try {
        removeProductKey();
        platform::messageBox(packString(packtext::removalDone),
                             packString(packtext::removalCaption), platform::MsgButtons::Ok,
                             platform::MsgIcon::Information, platform::MsgResult::Ok);
        game.uninstalled = true;
        close();
    } catch (const std::exception &) {
        platform::messageBox(packString(packtext::removalFailed),
                             packString(packtext::removalCaption), platform::MsgButtons::Ok,
                             platform::MsgIcon::Stop, platform::MsgResult::Ok);
    }
}
