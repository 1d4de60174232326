#include "platform/core/storefile.h"

#include "platform/core/store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSettings>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

StoreError failure(const char *what, const QString &path) {
    return StoreError(std::string(what) + ' ' + path.toStdString());
}

// A regular file at a path, or the one a chain of links at it leads to: its path, with what
// stat says of it. Nothing for a missing path; `other` for anything else that is there.
struct Found {
    enum Kind { Missing, Regular, Other } kind = Missing;
    QString file;
    struct stat status {};
};

Found lookAt(const QString &path) {
    Found found;
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &found.status) != 0) {
        found.kind = errno == ENOENT ? Found::Missing : Found::Other;
        return found;
    }
    found.file = path;
    // A link is followed by stat itself, which fails for a link to nothing or a loop of links.
    if (S_ISLNK(found.status.st_mode)) {
        if (::stat(native.constData(), &found.status) != 0) {
            found.kind = Found::Other;
            return found;
        }
        found.file = QFileInfo(path).canonicalFilePath();
    }
    found.kind =
        S_ISREG(found.status.st_mode) && !found.file.isEmpty() ? Found::Regular : Found::Other;
    return found;
}

// Reads at most `limit` bytes; a file that holds more yields more than `limit`.
std::optional<QByteArray> readUpTo(int fd, qint64 limit) {
    QByteArray bytes;
    char buffer[65536];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    return bytes;
}

// The bytes of the regular file that `found` names, unless something else has taken its place
// since it was looked at: it is opened without waiting, and must be the same file.
std::optional<QByteArray> readFound(const Found &found, qint64 limit = storeSizeLimit) {
    const int fd = ::open(QFile::encodeName(found.file).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat opened {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        opened.st_dev == found.status.st_dev && opened.st_ino == found.status.st_ino)
        bytes = readUpTo(fd, limit);
    ::close(fd);
    return bytes;
}

// A rename reaches the disk with its folder: until the folder is synced, a crash can bring back
// the old name or lose the new one. A folder that cannot be opened for it (one without read
// permission) leaves the file in place all the same, so this is done where it can be.
void syncFolderOf(const QString &file) {
    const int fd = ::open(QFile::encodeName(QFileInfo(file).path()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeAll(int fd, const char *data, qsizetype size) {
    for (qsizetype done = 0; done < size;) {
        const ssize_t put = ::write(fd, data + done, size_t(size - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

bool processAlive(qint64 pid) {
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// A scratch copy of a store file: a file of its own beside the store, named after the store
// and this process, and removed when the copy goes. What the copy leaves when the process is
// killed bears the same name, and the next write of the store removes it.
class Scratch {
  public:
    explicit Scratch(const QString &file)
        : path(file + scratchMark + QString::number(::getpid()) + u'-' +
               QString::number(QRandomGenerator::system()->generate64(), 16)) {}
    ~Scratch() { QFile::remove(path); }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    // Makes the file, which nothing else may have taken, with these bytes.
    bool create(const QByteArray &bytes, mode_t mode) const {
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0)
            return false;
        const bool written = writeAll(fd, bytes.constData(), bytes.size());
        return ::close(fd) == 0 && written;
    }

    static constexpr QLatin1StringView scratchMark{".scratch-"};
    const QString path;
};

void removeStaleScratches(const QString &file) {
    const QFileInfo info(file);
    const QString prefix = info.fileName() + Scratch::scratchMark;
    const QDir folder(info.path());
    for (const QString &name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!name.startsWith(prefix))
            continue;
        const QString rest = name.mid(prefix.size());
        bool number = false;
        const qint64 pid = rest.left(rest.indexOf(u'-')).toLongLong(&number);
        if (number && pid > 0 && !processAlive(pid))
            ::unlink(QFile::encodeName(folder.filePath(name)).constData());
    }
}

StoreContent parseIni(const QString &file) {
    QSettings ini(file, QSettings::IniFormat);
    StoreContent content;
    for (const QString &key : ini.allKeys())
        content.values.insert(key, ini.value(key));
    content.damaged = ini.status() == QSettings::FormatError;
    return content;
}

// QSettings reads a file only by its name, and keeps what it read under that name for the
// rest of the run, trusting it while the file's size and time stay the same. So the bytes are
// read from a copy of a name never used before: what is read is what was checked, and never
// an older file's values.
StoreContent parseStore(const QByteArray &bytes, const QString &file) {
    if (bytes.isEmpty())
        return {};
    const Scratch scratch(file);
    // Where no copy can be made, no other instance can replace the file either.
    return parseIni(scratch.create(bytes, 0600) ? scratch.path : file);
}

} // namespace

std::optional<StoreContent> loadStoreFile(const QString &path) {
    const Found found = lookAt(path);
    if (found.kind == Found::Missing)
        return StoreContent{};
    if (found.kind == Found::Other)
        return std::nullopt;
    if (found.status.st_size > storeSizeLimit)
        return StoreContent{{}, true};
    const std::optional<QByteArray> bytes = readFound(found);
    if (!bytes)
        return std::nullopt;
    if (bytes->size() > storeSizeLimit)
        return StoreContent{{}, true};
    return parseStore(*bytes, found.file);
}

namespace {

// Replaces the regular file at `path` (through a link, its target), or makes it, with a scratch
// file that `fill` writes, in one rename: the file on disk is always the old one or the new one,
// and keeps its mode and owner.
void replaceFile(const QString &path, const std::function<bool(const Scratch &)> &fill) {
    const Found found = lookAt(path);
    if (found.kind == Found::Other)
        throw failure("no regular file to write at", path);
    const bool replacing = found.kind == Found::Regular;
    const QString target = replacing ? found.file : path;
    // A file made read-only is left as it is, whoever runs the game.
    if (replacing && ::access(QFile::encodeName(target).constData(), W_OK) != 0)
        throw failure("the file is read-only:", target);
    if (!replacing && !QDir().mkpath(QFileInfo(path).path()))
        throw failure("no folder for the file at", path);
    removeStaleScratches(target);
    const Scratch scratch(target);
    if (!fill(scratch))
        throw failure("the file could not be written beside", target);
    const int fd =
        ::open(QFile::encodeName(scratch.path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    bool ready = fd >= 0;
    // The new file takes the old one's owner and mode (fchown first: it may clear mode bits).
    if (ready && replacing && ::geteuid() == 0)
        ready = ::fchown(fd, found.status.st_uid, found.status.st_gid) == 0;
    if (ready && replacing)
        ready = ::fchmod(fd, found.status.st_mode & 07777) == 0;
    ready = ready && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!ready || ::rename(QFile::encodeName(scratch.path).constData(),
                           QFile::encodeName(target).constData()) != 0)
        throw failure("the file could not be written to", target);
    syncFolderOf(target);
}

// Copies the regular file that `found` names into a new file at `target`, which nothing may
// have taken: 0 when done, else the error that stopped it (EEXIST when the name is taken).
int copyFound(const Found &found, const QByteArray &target) {
    const int in = ::open(QFile::encodeName(found.file).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           found.status.st_mode & 0666);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    bool copied = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        if (!writeAll(out, buffer, got)) {
            copied = false;
            break;
        }
    }
    copied = ::fsync(out) == 0 && copied;
    copied = ::close(out) == 0 && copied;
    ::close(in);
    if (copied)
        return 0;
    ::unlink(target.constData());
    return EIO;
}

} // namespace

void saveStoreFile(const QString &path, const StoreValues &values) {
    replaceFile(path, [&values](const Scratch &scratch) {
        if (!scratch.create({}, 0666))
            return false;
        QSettings ini(scratch.path, QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            ini.setValue(value.key(), value.value());
        ini.sync();
        return ini.status() == QSettings::NoError;
    });
}

std::optional<FileText> readRegularFile(const QString &path, qint64 limit) {
    const Found found = lookAt(path);
    if (found.kind == Found::Missing)
        return FileText{};
    if (found.kind == Found::Other)
        return std::nullopt;
    if (found.status.st_size > limit)
        return FileText{{}, true};
    std::optional<QByteArray> bytes = readFound(found, limit);
    if (!bytes)
        return std::nullopt;
    // The file grew since it was looked at.
    if (bytes->size() > limit)
        return FileText{{}, true};
    return FileText{*std::move(bytes)};
}

void writeRegularFile(const QString &path, const QByteArray &bytes) {
    replaceFile(path, [&bytes](const Scratch &scratch) { return scratch.create(bytes, 0666); });
}

QString keepAside(const QString &path, const QString &aside) {
    const Found found = lookAt(path);
    if (found.kind != Found::Regular)
        throw failure("no regular file to keep aside at", path);
    const QByteArray source = QFile::encodeName(found.file);
    // Bounded only so that a folder full of copies ends in a failure, not in a loop.
    constexpr int mostCopies = 100000;
    for (int n = 0; n < mostCopies; ++n) {
        const QString name = n == 0 ? aside : aside + u'.' + QString::number(n);
        const QByteArray target = QFile::encodeName(name);
        // A second name of the same file holds it whole at no cost; where the file system has
        // no such names, or the file lies on another one, a copy does.
        int error = ::link(source.constData(), target.constData()) == 0 ? 0 : errno;
        if (error != 0 && error != EEXIST)
            error = copyFound(found, target);
        if (error == 0) {
            syncFolderOf(name);
            return name;
        }
        // Kept already by a write that failed after it.
        struct stat taken {};
        if (::stat(target.constData(), &taken) == 0 && taken.st_dev == found.status.st_dev &&
            taken.st_ino == found.status.st_ino)
            return name;
        if (error != EEXIST)
            throw failure("no copy could be kept of", path);
    }
    throw failure("no free name for a copy of", path);
}

void removeStoreFile(const QString &path) {
    removeStaleScratches(path);
    struct stat status {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &status) != 0) {
        if (errno == ENOENT)
            return;
        throw failure("the key could not be removed at", path);
    }
    // A link goes, never what it leads to.
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
        throw failure("no key of the game's own at", path);
    if (::unlink(native.constData()) != 0 && errno != ENOENT)
        throw failure("the key could not be removed at", path);
}

bool isStoreWorkingFile(const QString &fileName) {
    return fileName.endsWith(u".conf.lock") || fileName.contains(u".conf.scratch-");
}

namespace {

struct HeldLock {
    int depth = 0;
    std::unique_ptr<QLockFile> file; // none where no lock file can be made
};

// The store locks this thread holds, by lock file: a lock file knows its holder by process
// only, so a second QLockFile of the same process would wait for the first. Another thread (the
// statistics' writer) takes its own locks; one that asked for a lock this thread holds would
// wait for it as another process would.
std::map<QString, HeldLock> &heldLocks() {
    thread_local std::map<QString, HeldLock> held;
    return held;
}

std::unique_ptr<QLockFile> takeLock(const QString &lockPath) {
    QDir().mkpath(QFileInfo(lockPath).path());
    // QLockFile waits for ever on a folder in its place, which it cannot remove, and on a FIFO,
    // which it reads to learn who holds the lock.
    struct stat status {};
    if (::lstat(QFile::encodeName(lockPath).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        throw failure("no lock file at", lockPath);
    auto lock = std::make_unique<QLockFile>(lockPath);
    // QLockFile's own wait sleeps 100 ms and then twice as long each time, so a lock held for a
    // few milliseconds would cost a tenth of a second, and a game that writes again and again
    // could keep it from the other for the whole wait. Asked often, it is taken soon after it
    // is free.
    const QDeadlineTimer deadline(storeLockWait);
    while (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            return nullptr;
        if (deadline.hasExpired())
            throw failure("the store stayed locked:", lockPath);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return lock;
}

} // namespace

StoreFileLock::StoreFileLock(const QString &path) : lockPath(path + QStringLiteral(".lock")) {
    HeldLock &held = heldLocks()[lockPath];
    if (held.depth++ > 0)
        return;
    try {
        held.file = takeLock(lockPath);
    } catch (...) {
        heldLocks().erase(lockPath);
        throw;
    }
}

StoreFileLock::~StoreFileLock() {
    const auto held = heldLocks().find(lockPath);
    if (held != heldLocks().end() && --held->second.depth == 0)
        heldLocks().erase(held);
}

} // namespace platform
