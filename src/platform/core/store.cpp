#include "platform/core/store.h"

#include "platform/core/storedvalues.h"
#include "platform/core/storefile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace platform {

QString defaultStoreRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

namespace {

QStringList keyComponents(const QString &keyPath) {
    QStringList parts = keyPath.split(u'\\', Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(u"Software", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    return parts;
}

QString keyFolder(const QString &keyPath) {
    const QStringList parts = keyComponents(keyPath);
    return parts.isEmpty() ? storeRoot() : storeRoot() + u'/' + parts.join(u'/');
}

// The file of a key's own values; the root has none.
QString keyFile(const QString &keyPath) {
    return keyComponents(keyPath).isEmpty() ? QString() : keyFolder(keyPath) + u".conf"_s;
}

QString joinKey(const QString &section, const QString &name) {
    return section.isEmpty() ? name : section + u'/' + name;
}

// Values are text. A hand-edited value with commas reads as a list, whose text is the list joined
// back; a value of any other kind (an "@Rect(...)", say) is no text at all.
std::optional<QString> storedText(const QVariant &value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u", ");
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return value.toString();
    return std::nullopt;
}

// Every spelling of a name in a list, the given one first: names are not case-sensitive.
QStringList spellings(const QStringList &names, const QString &name) {
    QStringList found;
    for (const QString &candidate : names) {
        if (candidate.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (candidate == name)
            found.prepend(candidate);
        else
            found.append(candidate);
    }
    return found;
}

// The sections of a file's values, each spelling once.
QStringList groupsOf(const StoreValues &values) {
    QStringList groups;
    for (const QString &key : values.keys()) {
        const qsizetype slash = key.indexOf(u'/');
        if (slash > 0)
            groups << key.left(slash);
    }
    groups.removeDuplicates();
    return groups;
}

// The keys ("section/name") a file holds for a value, in every spelling: the given section's
// first, and in each section the given name's first. One pass over the keys, however many
// sections a hand-edited file holds.
QStringList storedKeys(const StoreValues &values, const QString &section, const QString &name) {
    struct Found {
        QString key;
        qsizetype slash;
        int rank; // 0 for the given section, then 1 for the given name
    };
    QList<Found> found;
    for (auto value = values.keyBegin(); value != values.keyEnd(); ++value) {
        const QStringView key(*value);
        const qsizetype slash = key.indexOf(u'/');
        if (slash <= 0 || key.indexOf(u'/', slash + 1) >= 0)
            continue;
        const QStringView group = key.left(slash);
        const QStringView stored = key.mid(slash + 1);
        if (group.compare(section, Qt::CaseInsensitive) == 0 &&
            stored.compare(name, Qt::CaseInsensitive) == 0)
            found.append({*value, slash, (group == section ? 0 : 2) + (stored == name ? 0 : 1)});
    }
    std::ranges::stable_sort(found, [](const Found &a, const Found &b) {
        if ((a.rank >= 2) != (b.rank >= 2))
            return a.rank < 2;
        const QStringView groupA = QStringView(a.key).left(a.slash);
        const QStringView groupB = QStringView(b.key).left(b.slash);
        if (groupA != groupB)
            return groupA < groupB;
        return a.rank < b.rank;
    });
    QStringList keys;
    for (const Found &entry : found)
        keys << entry.key;
    return keys;
}

void eraseGroup(StoreValues &values, const QString &group) {
    values.remove(group);
    const QString prefix = group + u'/';
    auto value = values.lowerBound(prefix);
    while (value != values.end() && value.key().startsWith(prefix))
        value = values.erase(value);
}

// Removes the folder of a subkey when it is a real one and empty: it holds nothing then that
// is not the game's, and a link is never followed into what it points to.
void removeEmptyFolder(const QString &path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode))
        ::rmdir(QFile::encodeName(path).constData());
}

} // namespace

TRegIniFile::TRegIniFile(const QString &keyPath, KeyLayout layout)
    : filePath(keyFile(keyPath)), folderPath(keyFolder(keyPath)), layout(std::move(layout)) {
    if (filePath.isEmpty())
        return;
    // What cannot be read is read as an empty key; storing into it fails aloud later.
    if (const std::optional<StoreContent> content = loadStoreFile(filePath))
        values = content->values;
}

TRegIniFile::~TRegIniFile() = default;

std::optional<QString> TRegIniFile::storedKey(const QString &section, const QString &name) const {
    const QString exact = section + u'/' + name;
    if (values.contains(exact))
        return exact;
    const QStringList keys = storedKeys(values, section, name);
    if (keys.isEmpty())
        return std::nullopt;
    return keys.first();
}

QString TRegIniFile::ReadString(const QString &section, const QString &name,
                                const QString &defaultValue) const {
    const std::optional<QString> key = storedKey(section, name);
    if (!key)
        return defaultValue;
    return storedText(values.value(*key)).value_or(defaultValue);
}

qint32 TRegIniFile::ReadInteger(const QString &section, const QString &name,
                                qint32 defaultValue) const {
    if (!storedKey(section, name))
        return defaultValue;
    return parseStoredInteger(ReadString(section, name, QString())).value_or(defaultValue);
}

bool TRegIniFile::ReadBool(const QString &section, const QString &name, bool defaultValue) const {
    return ReadInteger(section, name, defaultValue ? 1 : 0) != 0;
}

void TRegIniFile::apply(StoreValues &target, const Change &change) const {
    if (change.name.isEmpty()) {
        for (const QString &group : spellings(groupsOf(target), change.section))
            eraseGroup(target, group);
        return;
    }
    for (const QString &key : storedKeys(target, change.section, change.name))
        target.remove(key);
    target.insert(joinKey(change.section, change.name), change.value);
}

void TRegIniFile::record(const Change &change) {
    apply(values, change);
    changes << change;
}

void TRegIniFile::WriteString(const QString &section, const QString &name, const QString &value) {
    if (!filePath.isEmpty())
        record({section, name, value});
}

void TRegIniFile::WriteInteger(const QString &section, const QString &name, qint32 value) {
    WriteString(section, name, QString::number(value));
}

void TRegIniFile::WriteBool(const QString &section, const QString &name, bool value) {
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TRegIniFile::sections() const {
    QStringList names;
    for (const QString &group : groupsOf(values)) {
        if (!names.contains(group, Qt::CaseInsensitive))
            names << group;
    }
    const QDir folder(folderPath);
    for (const QFileInfo &entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot)) {
        if (isStoreWorkingFile(entry.fileName()))
            continue;
        const QString name = entry.isFile() && entry.suffix() == u"conf" ? entry.completeBaseName()
                                                                         : entry.fileName();
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

void TRegIniFile::EraseSection(const QString &name) {
    // Removing a group that is not there would still count as a change and create the file.
    if (!spellings(groupsOf(values), name).isEmpty())
        record({name, QString(), QString()});
    removeStoreFile(folderPath + u'/' + name + u".conf"_s);
    removeEmptyFolder(folderPath + u'/' + name);
}

bool TRegIniFile::HasSubKeys() const {
    return !sections().isEmpty();
}

void TRegIniFile::Free() {
    // A key that could only be read has nothing to store, and reading never fails aloud.
    if (changes.isEmpty())
        return;
    const StoreFileLock lock(filePath);
    std::optional<StoreContent> stored = loadStoreFile(filePath);
    if (!stored)
        throw StoreError("no settings file to write at " + filePath.toStdString());
    for (const Change &change : std::as_const(changes))
        apply(stored->values, change);
    changes.clear();
    // A file that did not parse may well hold lines that went unread, and lines that parse in a
    // key that holds more than its layout are no less garbage for it: either is stored clean.
    const bool clean = stored->damaged || holdsUnknownValues(stored->values);
    saveStoreFile(filePath, clean ? cleanCopy(stored->values) : stored->values);
}

bool TRegIniFile::holdsUnknownValues(const StoreValues &stored) const {
    if (layout.isEmpty())
        return false;
    for (const QString &key : stored.keys()) {
        const qsizetype slash = key.indexOf(u'/');
        const QString section = key.left(qMax<qsizetype>(slash, 0));
        const QString name = key.mid(slash + 1);
        const auto known = std::ranges::find(layout, section, &KnownSection::name);
        if (known == layout.end() || !known->values.contains(name))
            return true;
    }
    return false;
}

StoreValues TRegIniFile::cleanCopy(const StoreValues &stored) const {
    StoreValues copy;
    const auto keep = [&](const QString &key, const QString &section, const QString &name) {
        // Only text values survive; the rest is garbage from a hand edit.
        const std::optional<QString> text = storedText(stored.value(key));
        if (text && !name.isEmpty())
            copy.insert(joinKey(section, name), *text);
    };
    if (layout.isEmpty()) {
        for (const QString &key : stored.keys()) {
            const qsizetype slash = key.lastIndexOf(u'/');
            keep(key, key.left(qMax<qsizetype>(slash, 0)), key.mid(slash + 1));
        }
        return copy;
    }
    // A known key keeps its known values, each once and in its own spelling, and nothing else:
    // no garbage, however much of it the damaged file held.
    for (const KnownSection &section : layout) {
        for (const QString &name : section.values) {
            const QStringList keys = storedKeys(stored, section.name, name);
            if (!keys.isEmpty())
                keep(keys.first(), section.name, name);
        }
    }
    return copy;
}

StoreLock::StoreLock(const QString &keyPath)
    : lock(std::make_unique<StoreFileLock>(keyFile(keyPath))) {}

StoreLock::~StoreLock() = default;

} // namespace platform
