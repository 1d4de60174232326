#include "records/statisticsjson.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// A count is a whole number, of at least 0 unless the field may be negative; anything else
// counts as 0.
qint64 countOf(const QJsonValue &value, const TStatField &field) {
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    const double lowest = field.mayBeNegative ? -double(mostStatCount) : 0;
    if (number < lowest || number > double(mostStatCount) ||
        number != static_cast<double>(static_cast<qint64>(number)))
        return 0;
    return static_cast<qint64>(number);
}

TPlayerStats playerFrom(const QJsonObject &object) {
    TPlayerStats stats;
    for (const TStatField &field : statFields)
        stats.*field.count = countOf(object.value(field.name), field);
    return stats;
}

// Finds where the parts of a JSON text end without building them, in one pass over it, so that
// the salvage of a damaged text parses each record once and takes time in proportion to the
// text. Brackets are only counted: whether a record is well formed is for the parser to say.
class Scanner {
  public:
    explicit Scanner(const QByteArray &text) : text(text) {}

    qsizetype place() const { return at; }
    char next() {
        skipBlanks();
        return at < text.size() ? text[at] : '\0';
    }
    bool take(char c) {
        if (next() != c)
            return false;
        ++at;
        return true;
    }
    // Moves past the string that starts here; false when there is none or it never ends.
    bool skipString() {
        if (!take('"'))
            return false;
        for (; at < text.size(); ++at) {
            if (text[at] == '\\')
                ++at;
            else if (text[at] == '"')
                return ++at, true;
        }
        return false;
    }
    // Moves past the value that starts here; false when it never ends.
    bool skipValue() {
        const char first = next();
        if (first == '"')
            return skipString();
        if (first != '{' && first != '[')
            return skipWord();
        for (int depth = 0; at < text.size();) {
            const char c = text[at];
            if (c == '"') {
                if (!skipString())
                    return false;
                continue;
            }
            ++at;
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return true;
        }
        return false;
    }

  private:
    void skipBlanks() {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
            ++at;
    }
    // A number, true, false or null.
    bool skipWord() {
        const qsizetype start = at;
        while (at < text.size() && !QByteArrayView(",}] \t\r\n").contains(text[at]))
            ++at;
        return at > start;
    }

    const QByteArray &text;
    qsizetype at = 0;
};

// The players of the object that `scan` stands at, up to the first that is not whole.
void salvageMembers(const QByteArray &text, Scanner &scan, QJsonObject &players) {
    if (!scan.take('{'))
        return;
    for (;;) {
        scan.next();
        const qsizetype start = scan.place();
        if (!scan.skipString() || !scan.take(':') || !scan.skipValue())
            return;
        QJsonParseError error;
        const QJsonObject member =
            QJsonDocument::fromJson('{' + text.mid(start, scan.place() - start) + '}', &error)
                .object();
        if (error.error != QJsonParseError::NoError)
            return;
        players.insert(member.begin().key(), member.begin().value());
        if (!scan.take(','))
            return;
    }
}

// The players a damaged text holds whole before its damage.
QJsonObject salvagedPlayers(const QByteArray &text) {
    Scanner scan(text);
    QJsonObject players;
    if (!scan.take('{'))
        return players;
    for (;;) {
        scan.next();
        const qsizetype start = scan.place();
        if (!scan.skipString())
            return players;
        const QByteArrayView key = QByteArrayView(text).sliced(start, scan.place() - start);
        if (!scan.take(':'))
            return players;
        if (key == "\"players\"" && scan.next() == '{') {
            salvageMembers(text, scan, players);
            return players;
        }
        if (!scan.skipValue() || !scan.take(','))
            return players;
    }
}

} // namespace

QByteArray statisticsToJson(const TStatistics &statistics) {
    QJsonObject players;
    for (auto it = statistics.cbegin(); it != statistics.cend(); ++it) {
        QJsonObject counts;
        for (const TStatField &field : statFields)
            counts.insert(field.name, static_cast<double>(it.value().*field.count));
        players.insert(it.key(), counts);
    }
    return QJsonDocument(QJsonObject{{u"players"_s, players}}).toJson();
}

TStatistics statisticsFromJson(const QByteArray &text, bool *whole) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const bool parsed = error.error == QJsonParseError::NoError;
    if (whole)
        *whole = parsed || text.trimmed().isEmpty();
    const QJsonObject players =
        parsed ? document.object().value(u"players"_s).toObject() : salvagedPlayers(text);
    TStatistics statistics;
    for (auto it = players.constBegin(); it != players.constEnd(); ++it)
        if (it.value().isObject())
            statistics.insert(it.key(), playerFrom(it.value().toObject()));
    return statistics;
}
