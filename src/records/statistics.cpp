#include "records/statistics.h"

#include "platform/filewriter.h"
#include "platform/store.h"
#include "platform/storefile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

using namespace Qt::StringLiterals;

namespace {

// Far more than the counts of every player a household has: a larger file is read as far as
// this goes.
constexpr qint64 statisticsSizeLimit = 1 << 20;

struct Field {
    QLatin1StringView name;
    qint64 TPlayerStats::*count;
    bool mayBeNegative = false; // a score, which a deal of draws alone takes below nought
};

constexpr Field fields[] = {
    {"dealsPlayed"_L1, &TPlayerStats::dealsPlayed},
    {"dealsCleared"_L1, &TPlayerStats::dealsCleared},
    {"peaksCleared"_L1, &TPlayerStats::peaksCleared},
    {"bestDealScore"_L1, &TPlayerStats::bestDealScore, true},
    {"longestChain"_L1, &TPlayerStats::longestChain},
    {"bestReached"_L1, &TPlayerStats::bestReached},
    {"hintsTaken"_L1, &TPlayerStats::hintsTaken},
};

// A count is a whole number, of at least 0 unless the field may be negative; anything else
// counts as 0.
qint64 countOf(const QJsonValue &value, const Field &field) {
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    const double lowest = field.mayBeNegative ? -1e15 : 0;
    if (number < lowest || number > 1e15 ||
        number != static_cast<double>(static_cast<qint64>(number)))
        return 0;
    return static_cast<qint64>(number);
}

TPlayerStats playerFrom(const QJsonObject &object) {
    TPlayerStats stats;
    for (const Field &field : fields)
        stats.*field.count = countOf(object.value(field.name), field);
    return stats;
}

// The longest start of a damaged text that still parses as the object of players: the text is
// cut back to the end of an object before the damage and closed again. A file of nothing but
// brackets gives up after a few tries instead of parsing itself over and over.
QJsonObject readAsFarAsItGoes(const QByteArray &text, bool *whole) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (whole)
        *whole = error.error == QJsonParseError::NoError || text.trimmed().isEmpty();
    if (error.error == QJsonParseError::NoError)
        return document.object();
    constexpr int maxTries = 64;
    qsizetype end = text.lastIndexOf('}', error.offset);
    for (int tries = 0; end > 0 && tries < maxTries; ++tries) {
        for (const char *closing : {"}", "}}"}) {
            const QJsonDocument part =
                QJsonDocument::fromJson(text.left(end + 1) + closing, &error);
            if (error.error == QJsonParseError::NoError && part.isObject())
                return part.object();
        }
        end = text.lastIndexOf('}', end - 1);
    }
    return {};
}

// One writer for the whole program, so that the file sees its writes in order. Started by the
// first write; at the program's end it makes the writes still waiting before it goes.
platform::TFileWriter &writer() {
    static platform::TFileWriter fileWriter;
    return fileWriter;
}

} // namespace

QByteArray statisticsToJson(const TStatistics &statistics) {
    QJsonObject players;
    for (auto it = statistics.cbegin(); it != statistics.cend(); ++it) {
        QJsonObject counts;
        for (const Field &field : fields)
            counts.insert(field.name, static_cast<double>(it.value().*field.count));
        players.insert(it.key(), counts);
    }
    return QJsonDocument(QJsonObject{{u"players"_s, players}}).toJson();
}

TStatistics statisticsFromJson(const QByteArray &text, bool *whole) {
    const QJsonObject root = readAsFarAsItGoes(text, whole);
    const QJsonObject players = root.value(u"players"_s).toObject();
    TStatistics statistics;
    for (auto it = players.constBegin(); it != players.constEnd(); ++it)
        if (it.value().isObject())
            statistics.insert(it.key(), playerFrom(it.value().toObject()));
    return statistics;
}

QString statisticsPath() {
    return platform::storeRoot() + u"/Halvorix/Brenmoor-statistics.json"_s;
}

TStatistics loadStatistics() {
    settleStatistics();
    const QString path = statisticsPath();
    const std::optional<QByteArray> text = platform::readRegularFile(path, statisticsSizeLimit);
    if (!text)
        return {};
    bool whole = true;
    TStatistics statistics = statisticsFromJson(*text, &whole);
    // The next write replaces the file by what could be read: the damaged text is kept aside
    // first, so that nothing the file held is lost.
    if (!whole) {
        try {
            platform::writeRegularFile(path + u".damaged"_s, *text);
        } catch (const platform::StoreError &) {
        }
    }
    return statistics;
}

bool saveStatistics(const TStatistics &statistics) {
    writer().write(statisticsPath(), statisticsToJson(statistics));
    return writer().settle();
}

void saveStatisticsLater(const TStatistics &statistics, QObject *receiver,
                         std::function<void()> failed) {
    writer().write(statisticsPath(), statisticsToJson(statistics), [receiver, failed] {
        QMetaObject::invokeMethod(receiver, failed, Qt::QueuedConnection);
    });
}

void settleStatistics() {
    writer().settle();
}
