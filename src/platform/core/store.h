#pragma once

#include "platform/core/storefile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace platform {

// Raised by TRegIniFile::Free when what was written could not be stored.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

QString defaultStoreRoot();

// A section a key is known to hold, with the names of its values.
struct KnownSection {
    QString name;
    QStringList values;
};
using KeyLayout = QList<KnownSection>;

// Where the current user's tree lives when there is no registry: `$XDG_CONFIG_HOME`, or
// `~/.config`. Tests point it at a folder of their own.
inline std::function<QString()> storeRoot = defaultStoreRoot;

// The registry-as-INI store: a key below the current user's root whose subkeys are sections of
// text values. A key `Software\A\B` is the file `<root>/A/B.conf` (one INI group per section) and
// the folder `<root>/A/B/` for deeper keys, so the maker's key `Software\A` is the folder
// `<root>/A`.
//
// Section and value names match without regard to case, as in the registry; a write replaces
// every spelling of its name by the one it is given.
//
// The key is read once, when it is opened. Writes are kept until Free, which takes the store's
// lock, reads the file afresh and stores the writes over what it then holds, in one step: a
// value another instance wrote in the meantime stays, and the file on disk is always either the
// old one or the new one. It keeps its mode and owner, and a file that is a symbolic link stays
// one (its target is replaced).
//
// Only a regular file is read or written. Anything else at the key's path (a folder, FIFO,
// socket or device, a link to one, a link to nothing) reads as an empty key and is never
// replaced: Free raises instead. A file too large to be a store, or one that does not parse,
// is read as far as it goes (a large one not at all), and the next store replaces it by a clean
// one: the values of the given layout that are text, or every named text value when the key has
// no layout. A key with a layout is stored clean as well when its file holds anything the layout
// does not name, in any spelling but its own.
class TRegIniFile {
  public:
    explicit TRegIniFile(const QString &keyPath, KeyLayout layout = {});
    ~TRegIniFile();
    TRegIniFile(const TRegIniFile &) = delete;
    TRegIniFile &operator=(const TRegIniFile &) = delete;

    QString ReadString(const QString &section, const QString &name,
                       const QString &defaultValue) const;
    qint32 ReadInteger(const QString &section, const QString &name, qint32 defaultValue) const;
    bool ReadBool(const QString &section, const QString &name, bool defaultValue) const;

    void WriteString(const QString &section, const QString &name, const QString &value);
    void WriteInteger(const QString &section, const QString &name, qint32 value);
    void WriteBool(const QString &section, const QString &name, bool value);

    // Deletes the subkey: its file and, when empty, its folder. A missing subkey is no error;
    // one that cannot be deleted, or whose file is none the game could have written, raises
    // StoreError. A link is deleted, never followed, and nothing else in a folder is touched.
    void EraseSection(const QString &name);
    bool HasSubKeys() const;
    QStringList sections() const;

    // Closes the key, storing what was written; throws StoreError when that fails. What was
    // written and never stored by Free is dropped.
    void Free();

  private:
    // A write or the erasure of a section, kept so that Free can apply it to the file as it then
    // is.
    struct Change {
        QString section;
        QString name; // empty when the section is erased
        QString value;
    };
    std::optional<QString> storedKey(const QString &section, const QString &name) const;
    void apply(StoreValues &values, const Change &change) const;
    void record(const Change &change);
    bool holdsUnknownValues(const StoreValues &values) const;
    StoreValues cleanCopy(const StoreValues &values) const;

    QString filePath;   // the key's own values; empty for the root
    QString folderPath; // the key's deeper subkeys
    KeyLayout layout;
    StoreValues values; // as read, with this key's writes
    QList<Change> changes;
};

// Holds the key's exclusive lock for its lifetime, so that a step that reads the key and then
// writes it cannot interleave with the same step of another instance; writes inside it store
// without waiting again. Raises StoreError when another instance keeps the lock beyond a short
// wait, or when something that is no lock file lies in its place.
class StoreLock {
  public:
    explicit StoreLock(const QString &keyPath);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

  private:
    std::unique_ptr<StoreFileLock> lock;
};

} // namespace platform
