#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace platform {

// The program's string table: numbered texts. Each data file under `:/lang` holds one block of
// ids, `{"base": 2000, "strings": {"0": ..., "101": ...}}`, so a language pack is one file.
class StringTable {
  public:
    static const StringTable &program();

    void addFile(const QString &path);
    QString text(int id) const { return texts.value(id); }

  private:
    QHash<int, QString> texts;
};

QString programString(int id);

// Looks a text up by id; an id without an entry yields the empty text.
inline std::function<QString(int)> loadStr = programString;

} // namespace platform
