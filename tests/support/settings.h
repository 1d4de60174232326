#pragma once

#include "support/seams.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// All the bytes of a string literal, zero bytes included, but its closing zero.
template <qsizetype N> QByteArray literalBytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

// The product's store file in a fixture's temporary store.
void writeStoreFile(const SeamFixture &seams, const QByteArray &content);
QByteArray readStoreFile(const SeamFixture &seams);
// The values of one section of a store file, as text, read afresh.
QMap<QString, QString> storedSection(const QString &file, const QString &section);
// Whether a store file reads back without any format error.
bool storeFileIsClean(const QString &file);

// Makes a folder read-only for its lifetime, for root as well: the calling thread gives up the
// right to override file permissions until the folder is writable again.
class UnwritableFolder {
  public:
    explicit UnwritableFolder(const QString &path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

  private:
    QString path;
    bool capabilitiesDropped = false;
};
