#include "platform/store.h"

#include "platform/storedvalues.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <optional>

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

// The keys ("section/name") a file holds for a value, in every spelling, the given one first.
QStringList storedKeys(QSettings &settings, const QString &section, const QString &name) {
    QStringList keys;
    for (const QString &group : spellings(settings.childGroups(), section)) {
        settings.beginGroup(group);
        const QStringList names = spellings(settings.childKeys(), name);
        settings.endGroup();
        for (const QString &stored : names)
            keys << group + u'/' + stored;
    }
    return keys;
}

} // namespace

TRegIniFile::TRegIniFile(const QString &keyPath, KeyLayout layout) : layout(std::move(layout)) {
#ifdef Q_OS_WIN
    settings =
        std::make_unique<QSettings>(u"HKEY_CURRENT_USER\\"_s + keyPath, QSettings::NativeFormat);
#else
    const QStringList parts = keyComponents(keyPath);
    const QString root = storeRoot();
    folderPath = parts.isEmpty() ? root : root + u'/' + parts.join(u'/');
    filePath = parts.isEmpty() ? QString() : folderPath + QStringLiteral(".conf");
    if (!filePath.isEmpty())
        settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
#endif
}

TRegIniFile::~TRegIniFile() {
    if (settings)
        settings->sync();
}

std::optional<QString> TRegIniFile::storedKey(const QString &section, const QString &name) const {
    if (!settings)
        return std::nullopt;
    const QString exact = section + u'/' + name;
    if (settings->contains(exact))
        return exact;
    const QStringList keys = storedKeys(*settings, section, name);
    if (keys.isEmpty())
        return std::nullopt;
    return keys.first();
}

QString TRegIniFile::ReadString(const QString &section, const QString &name,
                                const QString &defaultValue) const {
    const std::optional<QString> key = storedKey(section, name);
    if (!key)
        return defaultValue;
    return storedText(settings->value(*key)).value_or(defaultValue);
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

void TRegIniFile::WriteString(const QString &section, const QString &name, const QString &value) {
    if (!settings)
        return;
    for (const QString &key : storedKeys(*settings, section, name))
        settings->remove(key);
    settings->setValue(section + u'/' + name, value);
    written = true;
}

void TRegIniFile::WriteInteger(const QString &section, const QString &name, qint32 value) {
    WriteString(section, name, QString::number(value));
}

void TRegIniFile::WriteBool(const QString &section, const QString &name, bool value) {
    WriteString(section, name, value ? u"1"_s : u"0"_s);
}

QStringList TRegIniFile::sections() const {
    QStringList names;
    if (settings) {
        for (const QString &group : settings->childGroups()) {
            if (!names.contains(group, Qt::CaseInsensitive))
                names << group;
        }
    }
#ifndef Q_OS_WIN
    const QDir folder(folderPath);
    for (const QFileInfo &entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString name = entry.isFile() && entry.suffix() == u"conf" ? entry.completeBaseName()
                                                                         : entry.fileName();
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
#endif
    return names;
}

void TRegIniFile::EraseSection(const QString &name) {
    // Removing a group that is not there would still count as a change and create the file.
    if (settings) {
        for (const QString &group : spellings(settings->childGroups(), name)) {
            settings->remove(group);
            written = true;
        }
    }
#ifndef Q_OS_WIN
    const QString subkeyFile = folderPath + u'/' + name + QStringLiteral(".conf");
    const QString subkeyFolder = folderPath + u'/' + name;
    QFile::remove(subkeyFile);
    QDir(subkeyFolder).removeRecursively();
    if (QFileInfo::exists(subkeyFile) || QFileInfo::exists(subkeyFolder))
        throw StoreError("the key could not be removed from " + folderPath.toStdString());
#endif
}

bool TRegIniFile::HasSubKeys() const {
    return !sections().isEmpty();
}

void TRegIniFile::Free() {
    if (!settings)
        return;
    settings->sync();
    const QSettings::Status status = settings->status();
    const std::unique_ptr<QSettings> closed = std::move(settings);
    // A key that could only be read has nothing to store, and reading never fails aloud.
    if (!written)
        return;
    if (status == QSettings::AccessError)
        throw StoreError("the settings could not be written to " + filePath.toStdString());
    // After a format error the status never turns to an access error, so whether the write
    // went through is unknown: store a clean copy instead, in one step as well. So for a key
    // that holds more than its layout: lines that parse are no less garbage for it.
    if (!filePath.isEmpty() && (status == QSettings::FormatError || holdsUnknownValues(*closed)))
        storeCleanCopy(*closed);
}

bool TRegIniFile::holdsUnknownValues(const QSettings &source) const {
    if (layout.isEmpty())
        return false;
    for (const QString &key : source.allKeys()) {
        const qsizetype slash = key.indexOf(u'/');
        const QString section = key.left(qMax<qsizetype>(slash, 0));
        const QString name = key.mid(slash + 1);
        const auto known = std::ranges::find(layout, section, &KnownSection::name);
        if (known == layout.end() || !known->values.contains(name))
            return true;
    }
    return false;
}

void TRegIniFile::storeCleanCopy(QSettings &source) const {
    const auto failed = [this] {
        return StoreError("the settings could not be written to " + filePath.toStdString());
    };
    // The copy is laid out in a scratch file by the store's own rules, then its bytes replace the
    // file's through QSaveFile: in one step, with the file's permissions, and through a symbolic
    // link to its target rather than over the link.
    QTemporaryFile scratch;
    if (!scratch.open())
        throw failed();
    scratch.close();
    {
        QSettings copy(scratch.fileName(), QSettings::IniFormat);
        const auto keep = [&](const QString &key, const QString &section, const QString &name) {
            // Only text values survive; the rest is garbage from a hand edit.
            const std::optional<QString> text = storedText(source.value(key));
            if (text && !name.isEmpty())
                copy.setValue(section + u'/' + name, *text);
        };
        if (layout.isEmpty()) {
            for (const QString &key : source.allKeys()) {
                const qsizetype slash = key.lastIndexOf(u'/');
                keep(key, key.left(qMax<qsizetype>(slash, 0)), key.mid(slash + 1));
            }
        } else {
            // A known key keeps its known values, each once and in its own spelling, and nothing
            // else: no garbage, however much of it the damaged file held.
            for (const KnownSection &section : layout) {
                for (const QString &name : section.values) {
                    const QStringList keys = storedKeys(source, section.name, name);
                    if (!keys.isEmpty())
                        keep(keys.first(), section.name, name);
                }
            }
        }
        copy.sync();
        if (copy.status() != QSettings::NoError)
            throw failed();
    }
    // The store replaced the scratch file in writing it; read what now bears its name.
    QFile laidOut(scratch.fileName());
    if (!laidOut.open(QIODevice::ReadOnly))
        throw failed();
    QSaveFile target(filePath);
    if (!target.open(QIODevice::WriteOnly) || target.write(laidOut.readAll()) < 0 ||
        !target.commit())
        throw failed();
}

} // namespace platform
