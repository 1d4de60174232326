#include "platform/store.h"

#include "platform/storedvalues.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>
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

} // namespace

TRegIniFile::TRegIniFile(const QString &keyPath) {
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

bool TRegIniFile::hasValue(const QString &section, const QString &name) const {
    return settings && settings->contains(section + u'/' + name);
}

QString TRegIniFile::ReadString(const QString &section, const QString &name,
                                const QString &defaultValue) const {
    if (!hasValue(section, name))
        return defaultValue;
    return storedText(settings->value(section + u'/' + name)).value_or(defaultValue);
}

qint32 TRegIniFile::ReadInteger(const QString &section, const QString &name,
                                qint32 defaultValue) const {
    if (!hasValue(section, name))
        return defaultValue;
    return parseStoredInteger(ReadString(section, name, QString())).value_or(defaultValue);
}

bool TRegIniFile::ReadBool(const QString &section, const QString &name, bool defaultValue) const {
    return ReadInteger(section, name, defaultValue ? 1 : 0) != 0;
}

void TRegIniFile::WriteString(const QString &section, const QString &name, const QString &value) {
    if (!settings)
        return;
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
    QStringList names = settings ? settings->childGroups() : QStringList();
#ifndef Q_OS_WIN
    const QDir folder(folderPath);
    for (const QFileInfo &entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString name = entry.isFile() && entry.suffix() == u"conf" ? entry.completeBaseName()
                                                                         : entry.fileName();
        if (!names.contains(name))
            names << name;
    }
#endif
    return names;
}

void TRegIniFile::EraseSection(const QString &name) {
    // Removing a group that is not there would still count as a change and create the file.
    if (settings && settings->childGroups().contains(name)) {
        settings->remove(name);
        written = true;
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
    // went through is unknown: store a clean copy instead, in one step as well.
    if (status == QSettings::FormatError && !filePath.isEmpty())
        storeCleanCopy(*closed);
}

void TRegIniFile::storeCleanCopy(const QSettings &source) const {
    const auto failed = [this] {
        return StoreError("the settings could not be written to " + filePath.toStdString());
    };
    QTemporaryFile copyFile(filePath + QStringLiteral(".XXXXXX"));
    if (!copyFile.open())
        throw failed();
    copyFile.close();
    {
        QSettings copy(copyFile.fileName(), QSettings::IniFormat);
        for (const QString &key : source.allKeys()) {
            // Only named text values survive; the rest is garbage from a hand edit.
            const std::optional<QString> text = storedText(source.value(key));
            if (text && !key.endsWith(u'/'))
                copy.setValue(key, *text);
        }
        copy.sync();
        if (copy.status() != QSettings::NoError)
            throw failed();
    }
    if (std::rename(QFile::encodeName(copyFile.fileName()).constData(),
                    QFile::encodeName(filePath).constData()) != 0)
        throw failed();
}

} // namespace platform
