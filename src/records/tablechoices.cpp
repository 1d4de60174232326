/*
 * Turns the two table choices into a small JSON object and back, and keeps it in a file of its
 * own. Loading falls back to the defaults field by field, while saving reports a store failure as
 * false.
 */
#include "records/tablechoices.h"

#include "platform/core/store.h"
#include "platform/core/storefile.h"
#include "records/storelayout.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// Far more than the two choices take; a larger file is none of the game's.
constexpr qint64 tableChoicesSizeLimit = 4096;

const QString fittedKey = u"fitToWindow"_s;
const QString glidingKey = u"cardsGlide"_s;

// The type must be a real JSON boolean: the number 1 or the text "true" gives `otherwise`.
bool flag(const QJsonObject &object, const QString &key, bool otherwise) {
    const QJsonValue value = object.value(key);
    return value.isBool() ? value.toBool() : otherwise;
}

} // namespace

QString tableChoicesPath() {
    return platform::storeRoot() + u'/' + records::makerName + u'/' + records::productName +
           u"-table.json"_s;
}

TTableChoices tableChoicesFromJson(const QByteArray &text) {
    // Text that does not parse gives an empty object, so both flags below take their defaults.
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    const TTableChoices defaults;
    return {flag(object, fittedKey, defaults.fitted), flag(object, glidingKey, defaults.gliding)};
}

QByteArray tableChoicesToJson(const TTableChoices &choices) {
    const QJsonObject object{{fittedKey, choices.fitted}, {glidingKey, choices.gliding}};
    return QJsonDocument(object).toJson();
}

TTableChoices loadTableChoices() {
    const std::optional<platform::FileText> text =
        platform::readRegularFile(tableChoicesPath(), tableChoicesSizeLimit);
    return text && !text->tooLarge ? tableChoicesFromJson(text->bytes) : TTableChoices{};
}

bool saveTableChoices(const TTableChoices &choices) {
    try {
        const QString path = tableChoicesPath();
        // Held until the try block is left, so it covers the whole write; a StoreError thrown
        // while taking it also ends in false.
        const platform::StoreFileLock lock(path);
        platform::writeRegularFile(path, tableChoicesToJson(choices));
        return true;
    } catch (const platform::StoreError &) {
        return false;
    }
}
