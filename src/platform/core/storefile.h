#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <chrono>
#include <optional>

namespace platform {

// The values of a store file, keyed "section/name" as an INI file names them.
using StoreValues = QMap<QString, QVariant>;

struct StoreContent {
    StoreValues values;
    // The file did not parse, or it was too large to be a store: what it held is not to be kept
    // as it stands.
    bool damaged = false;
};

// No store the game writes comes near this size; a larger file is read as damaged and never
// read at all, so that the start stays quick whatever lies at the store's path.
constexpr qint64 storeSizeLimit = 256 << 10;

// How long a close waits for another instance to finish its own write to the store before it
// gives up; tests shorten it.
inline std::chrono::milliseconds storeLockWait{2000};

// Reads the store file at `path`: nothing when it does not exist. Only a regular file, or a
// link to one, is ever opened; for anything else at the path (a folder, FIFO, socket, device,
// a link to one of these, a dangling link or a loop of links) there is no content at all.
std::optional<StoreContent> loadStoreFile(const QString &path);

// Replaces the store file at `path` (through a link, its target) by these values in one step:
// the file on disk is always the old one or the new one, and keeps its mode and owner. Throws
// StoreError when the path holds anything but a regular file or nothing, or when the file
// cannot be written; the old file then stays as it was.
void saveStoreFile(const QString &path, const StoreValues &values);

// What a regular file held: all of it, or none of it when it held more than the reader's limit.
struct FileText {
    QByteArray bytes;
    bool tooLarge = false;
};

// The bytes of the regular file at `path`, or of the one a link at it leads to, when it holds
// `limit` bytes at most: none for a missing file, and nothing at all for anything else there,
// which is never opened.
std::optional<FileText> readRegularFile(const QString &path, qint64 limit);
// Replaces the file at `path` by `bytes` in one step, as saveStoreFile replaces the store, and
// throws StoreError where it would.
void writeRegularFile(const QString &path, const QByteArray &bytes);
// Keeps the whole regular file at `path` (through a link, its target) under the first name of
// `aside`, `aside.1`, `aside.2`, … that is free, so that no older copy is ever replaced, and
// returns that name; a name that holds this very file already is taken again. Throws StoreError
// when no copy can be made.
QString keepAside(const QString &path, const QString &aside);

// Removes the store file at `path`, or the link at it, together with what writes of the game
// left beside it; a folder or special file at the path is not the game's and raises
// StoreError. A missing file is no error.
void removeStoreFile(const QString &path);

// Whether a folder entry is a working file of the store (a lock or a scratch copy), which is
// neither a key nor a value.
bool isStoreWorkingFile(const QString &fileName);

// Holds the exclusive lock of the store file at `path` for its lifetime. A lock the thread
// already holds is taken again at once, so that a write can run inside a longer locked step.
// Waits storeLockWait at most for another holder, and raises StoreError when the lock stays
// taken or its path holds something that is no lock file. Where no lock file can be made at
// all, nothing can be written either, and the step goes on without it.
class StoreFileLock {
  public:
    explicit StoreFileLock(const QString &path);
    ~StoreFileLock();
    StoreFileLock(const StoreFileLock &) = delete;
    StoreFileLock &operator=(const StoreFileLock &) = delete;

  private:
    QString lockPath;
};

} // namespace platform
