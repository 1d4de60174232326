/*
 * Gives tests direct access to the settings file, as raw bytes or through QSettings, and a folder
 * that refuses writes for as long as an UnwritableFolder lives.
 */
#include "support/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

void writeStoreFile(const SeamFixture &seams, const QByteArray &content) {
    QDir().mkpath(QFileInfo(seams.storeFile()).path());
    QFile file(seams.storeFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray readStoreFile(const SeamFixture &seams) {
    QFile file(seams.storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QString> storedSection(const QString &file, const QString &section) {
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(section);
    QMap<QString, QString> values;
    for (const QString &key : settings.childKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

bool storeFileIsClean(const QString &file) {
    QSettings settings(file, QSettings::IniFormat);
    settings.allKeys();
    // QSettings reports no error for a missing file, so existence is checked as well.
    return QFileInfo::exists(file) && settings.status() == QSettings::NoError;
}

namespace {

constexpr quint32 overrideRights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Switches the two rights for the calling thread and returns false if either system call fails.
// Only permitted rights are switched on, because capset refuses others. Version 3 of the call
// fills two data words, and both rights lie in the first.
bool setOverrideRights(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    if (on)
        data[0].effective |= data[0].permitted & overrideRights;
    else
        data[0].effective &= ~overrideRights;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

// Permissions alone don't stop a process with override rights, such as one run by root, so those
// are dropped as well, after the folder has been made.
UnwritableFolder::UnwritableFolder(const QString &path) : path(path) {
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    capabilitiesDropped = setOverrideRights(false);
}

UnwritableFolder::~UnwritableFolder() {
    if (capabilitiesDropped)
        setOverrideRights(true);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
