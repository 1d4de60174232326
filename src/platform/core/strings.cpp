/*
 * Gathers the numbered texts of the JSON files under `:/lang` into one table, built on the first
 * call of `program()` and only read from there on. Files load in name order, so when two give the
 * same id the later name wins.
 */
#include "platform/core/strings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace platform {

namespace {
// The longest text a string resource holds.
constexpr int maxTextLength = 1023;
} // namespace

void StringTable::addFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A file that does not parse gives an empty object and so adds nothing; a missing base counts
    // as 0.
    const QJsonObject block = QJsonDocument::fromJson(file.readAll()).object();
    const int base = block.value(u"base").toInt();
    const QJsonObject strings = block.value(u"strings").toObject();
    for (auto it = strings.begin(); it != strings.end(); ++it) {
        bool ok = false;
        const int n = it.key().toInt(&ok);
        // With base 2000, key "101" is stored as id 2101; a key that is no number is skipped.
        if (ok && it.value().isString())
            texts.insert(base + n, it.value().toString().left(maxTextLength));
    }
}

const StringTable &StringTable::program() {
    static const StringTable table = [] {
        StringTable loaded;
        const QDir folder(u":/lang"_s);
        for (const QString &name : folder.entryList({u"*.json"_s}, QDir::Files, QDir::Name))
            loaded.addFile(folder.filePath(name));
        return loaded;
    }();
    return table;
}

QString programString(int id) {
    return StringTable::program().text(id);
}

} // namespace platform
