#include "platform/store.h"

#include "platform/storedvalues.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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

} // namespace

TRegIniFile::TRegIniFile(const QString &keyPath) {
#ifdef Q_OS_WIN
    settings =
        std::make_unique<QSettings>(u"HKEY_CURRENT_USER\\"_qs + keyPath, QSettings::NativeFormat);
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
    const QVariant value = settings->value(section + u'/' + name);
    // A hand-edited value with commas reads as a list; its text is the list joined back.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u", ");
    return value.toString();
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
    if (settings)
        settings->setValue(section + u'/' + name, value);
}

void TRegIniFile::WriteInteger(const QString &section, const QString &name, qint32 value) {
    WriteString(section, name, QString::number(value));
}

void TRegIniFile::WriteBool(const QString &section, const QString &name, bool value) {
    WriteString(section, name, value ? u"1"_qs : u"0"_qs);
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
    if (settings)
        settings->remove(name);
#ifndef Q_OS_WIN
    QFile::remove(folderPath + u'/' + name + QStringLiteral(".conf"));
    QDir(folderPath + u'/' + name).removeRecursively();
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
    if (status == QSettings::AccessError)
        throw StoreError("the settings could not be written to " + filePath.toStdString());
}

} // namespace platform
