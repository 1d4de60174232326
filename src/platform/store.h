#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QSettings;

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
// text values. On Windows it is the registry itself. Elsewhere a key `Software\A\B` is the file
// `<root>/A/B.conf` (one INI group per section) and the folder `<root>/A/B/` for deeper keys, so
// the maker's key `Software\A` is the folder `<root>/A`.
//
// Section and value names match without regard to case, as in the registry; a write replaces
// every spelling of its name by the one it is given.
//
// Writes are kept until Free, which stores them in one step: the file on disk is always either
// the old one or the new one, it keeps its permissions, and a file that is a symbolic link stays
// one (its target is replaced). A hand-edited file that does not parse is read as far as it goes,
// and the next store replaces it by a clean one: the values of the given layout that are text,
// or every named text value when the key has no layout. A key with a layout is stored clean as
// well when its file holds anything the layout does not name, in any spelling but its own.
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

    // Deletes the subkey with all its values and subkeys; a missing subkey is no error, one
    // that cannot be deleted raises StoreError.
    void EraseSection(const QString &name);
    bool HasSubKeys() const;
    QStringList sections() const;

    // Closes the key, storing what was written; throws StoreError when that fails.
    void Free();

  private:
    std::optional<QString> storedKey(const QString &section, const QString &name) const;
    bool holdsUnknownValues(const QSettings &source) const;
    void storeCleanCopy(QSettings &source) const;

    QString filePath;   // the key's own values
    QString folderPath; // the key's deeper subkeys
    KeyLayout layout;
    std::unique_ptr<QSettings> settings;
    bool written = false;
};

} // namespace platform
