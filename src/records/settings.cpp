/*
 * Carries the settings and the main window's rectangle between memory and the store, and deletes
 * the product's keys. Two tables pair a stored name with a pointer to the member that holds it;
 * reading and writing loop over the same tables, so both cover the same values. Kind, default and
 * range come from storedValue, so a name added here needs a row in the store layout too.
 */
#include "records/settings.h"

#include "records/storelayout.h"

using namespace Qt::StringLiterals;
using namespace records;

namespace {

const QString makerKey = QStringLiteral("software\\Halvorix");
const QString softwareKey = QStringLiteral("software");
const QString productName = QStringLiteral("Brenmoor");
const QString makerName = QStringLiteral("Halvorix");

// The members of the settings by the names of their stored values.
struct Member {
    QString name;
    // Each row sets just one of the three pointers. get and set try them in this order and fall
    // through to the byte, so a row with none set would go through a null pointer.
    qint32 TSettings::*number = nullptr;
    bool TSettings::*flag = nullptr;
    std::uint8_t TSettings::*byte = nullptr;

    qint32 get(const TSettings &settings) const {
        if (number)
            return settings.*number;
        return flag ? qint32(settings.*flag) : qint32(settings.*byte);
    }
    // A flag takes any nonzero value as true. A byte keeps the low eight bits, so 256 would become
    // 0; on reading, the layout's range of 0 to 255 for these members stops such a number first.
    void set(TSettings &settings, qint32 value) const {
        if (number)
            settings.*number = value;
        else if (flag)
            settings.*flag = value != 0;
        else
            settings.*byte = static_cast<std::uint8_t>(value);
    }
};

const std::vector<Member> &members() {
    static const std::vector<Member> all{{u"Score"_s, &TSettings::Score},
                                         {u"Cards"_s, &TSettings::Cards},
                                         {u"Deck"_s, &TSettings::Deck},
                                         {u"Time"_s, nullptr, &TSettings::Time},
                                         {u"Cursor"_s, nullptr, &TSettings::Cursor},
                                         {u"SaveScore"_s, nullptr, &TSettings::SaveScore},
                                         {u"NewCards"_s, nullptr, &TSettings::NewCards},
                                         {u"ShowPopUp"_s, nullptr, &TSettings::ShowPopUp},
                                         {u"ShowDialog"_s, nullptr, &TSettings::ShowDialog},
                                         {u"Language"_s, nullptr, nullptr, &TSettings::Language},
                                         {u"FrstHlp"_s, nullptr, nullptr, &TSettings::FrstHlp}};
    return all;
}

// A side is read into a 32-bit field but written from a QRect getter, so a row names both.
struct WindowSide {
    QString name;
    qint32 StoredWindow::*side;
    int (QRect::*of)() const;
};

const std::vector<WindowSide> &windowSides() {
    static const std::vector<WindowSide> all{{u"Left"_s, &StoredWindow::left, &QRect::left},
                                             {u"Top"_s, &StoredWindow::top, &QRect::top},
                                             {u"Height"_s, &StoredWindow::height, &QRect::height},
                                             {u"Width"_s, &StoredWindow::width, &QRect::width}};
    return all;
}

} // namespace

TStoredSettings readsettings() {
    TStoredSettings stored;
    platform::TRegIniFile reg(productKey, productLayout());
    for (const Member &member : members())
        member.set(stored.format, readNumber(reg, storedValue(formatSection, member.name)));
    // The sides go out as stored: nothing here checks them against a screen.
    for (const WindowSide &side : windowSides())
        stored.window.*side.side = readNumber(reg, storedValue(formSection, side.name));
    reg.Free();
    return stored;
}

void writesettings(const TSettings &settings, const QRect &window) {
    platform::TRegIniFile reg(productKey, productLayout());
    for (const Member &member : members())
        writeNumber(reg, storedValue(formatSection, member.name), member.get(settings));
    for (const WindowSide &side : windowSides())
        writeNumber(reg, storedValue(formSection, side.name), (window.*side.of)());
    reg.Free();
}

void removeProductKey() {
    platform::TRegIniFile reg(makerKey);
    reg.EraseSection(productName);
    // Asked only after the product's section is erased: until then that section is itself a subkey
    // of the maker, and the maker's key would always look in use.
    const bool makerInUse = reg.HasSubKeys();
    reg.Free();
    if (makerInUse)
        return;
    platform::TRegIniFile software(softwareKey);
    software.EraseSection(makerName);
    software.Free();
}
