#include "records/statistics.h"

#include "platform/core/filewriter.h"
#include "platform/core/store.h"
#include "platform/core/storefile.h"
#include "records/statisticsjson.h"
#include "records/statisticsmerge.h"
#include "records/storelayout.h"

#include <QObject>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// A read takes the file whole up to this size, and a write never makes a larger one (it fails
// instead): far more than the counts of every player a household has, some 250 000 of them. A
// larger file is none of the game's and is read as damaged.
constexpr qint64 statisticsSizeLimit = 64 << 20;

// This game's counts as the file last took them (or gave them): what a write adds is the
// difference. Reached by the writer's thread and by a read, which waits for the writer first.
struct TWritten {
    std::mutex lock;
    TStatistics counts;
};

TWritten &written() {
    static TWritten own;
    return own;
}

void storeMerged(const QString &path, const TStatistics &now) {
    const platform::StoreFileLock lock(path);
    const std::optional<platform::FileText> text =
        platform::readRegularFile(path, statisticsSizeLimit);
    if (!text)
        throw platform::StoreError("no statistics file to write at " + path.toStdString());
    bool whole = !text->tooLarge;
    const TStatistics stored = whole ? statisticsFromJson(text->bytes, &whole) : TStatistics{};
    // What the damaged file held beyond what could be read is kept before it is replaced.
    if (!whole)
        platform::keepAside(path, path + u".damaged"_s);
    const std::lock_guard guard(written().lock);
    const QByteArray bytes = statisticsToJson(mergeStatistics(stored, written().counts, now));
    if (bytes.size() > statisticsSizeLimit)
        throw platform::StoreError("the statistics would outgrow their file at " +
                                   path.toStdString());
    platform::writeRegularFile(path, bytes);
    written().counts = now;
}

// One writer for the whole program, so that the file sees its writes in order. Started by the
// first write; at the program's end it makes the writes still waiting before it goes.
platform::TFileWriter &writer() {
    static platform::TFileWriter fileWriter;
    return fileWriter;
}

} // namespace

QString statisticsPath() {
    return platform::storeRoot() + u'/' + records::makerName + u'/' + records::productName +
           u"-statistics.json"_s;
}

TStatistics loadStatistics() {
    settleStatistics();
    const std::optional<platform::FileText> text =
        platform::readRegularFile(statisticsPath(), statisticsSizeLimit);
    const TStatistics statistics =
        text && !text->tooLarge ? statisticsFromJson(text->bytes) : TStatistics{};
    const std::lock_guard guard(written().lock);
    written().counts = statistics;
    return statistics;
}

bool saveStatistics(const TStatistics &statistics) {
    const QString path = statisticsPath();
    writer().write(path, [path, statistics] { storeMerged(path, statistics); });
    return writer().settle();
}

void saveStatisticsLater(const TStatistics &statistics, QObject *receiver,
                         std::function<void()> failed) {
    const QString path = statisticsPath();
    writer().write(
        path, [path, statistics] { storeMerged(path, statistics); },
        [receiver, failed] { QMetaObject::invokeMethod(receiver, failed, Qt::QueuedConnection); });
}

void settleStatistics() {
    writer().settle();
}
