#include "pictures/Formbank.h"

#include "platform/widgets/picture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QScreen>

TBankForm::TBankForm(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BankForm"));
    // The main window sets the ratio of the screen it shows on; until then the primary one's.
    Density = platform::pictureDensity(screen() ? screen()->devicePixelRatio() : 1.0);
    // The program's own pictures are compiled in: each is read, or found unreadable, when it is
    // first asked for, and a start does not even look at the headers of those it never shows.
    const QDir dir(QStringLiteral(":/pictures"));
    const QStringList names = pictureNames();
    for (const QString &name : names)
        pictures.insert(name, {dir.filePath(name + QStringLiteral(".png")), {}, false});
    indexFaces();
}

bool TBankForm::load(const QString &folder) {
    ++Generation;
    pictures.clear();
    const QDir dir(folder);
    const QStringList names = pictureNames();
    for (const QString &name : names) {
        const QString file = dir.filePath(name + QStringLiteral(".png"));
        // Only the header is read here; the pixels when the picture is first asked for.
        if (QImageReader(file).canRead())
            pictures.insert(name, {file, {}, false});
    }
    indexFaces();
    return pictures.size() == names.size();
}

QHash<qint64, const QImage *> TBankForm::useRatio(qreal ratio) {
    const int density = platform::pictureDensity(ratio);
    if (density == Density)
        return {};
    Density = density;
    QHash<qint64, const QImage *> renewed;
    for (Slot &slot : pictures) {
        if (!slot.read || slot.image.isNull())
            continue;
        // A picture that cannot be read at the new density keeps the one it has.
        const QImage now = readSlot(slot);
        if (now.isNull())
            continue;
        renewed.insert(slot.image.cacheKey(), &slot.image);
        slot.image = now;
    }
    return renewed;
}

QImage TBankForm::readSlot(const Slot &slot) const {
    return readFile(slot.file, Density);
}

// One pixel format for every picture, so that painting marks on a copy works the same on all.
QImage TBankForm::readFile(const QString &file, int density) {
    QImage image = platform::readPicture(file, density);
    if (!image.isNull() && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    return image;
}

void TBankForm::readAhead() {
    if (reader.active())
        return;
    QList<std::pair<QString, QString>> unread;
    for (auto slot = pictures.cbegin(); slot != pictures.cend(); ++slot)
        if (!slot->read)
            unread.append({slot.key(), slot->file});
    if (unread.isEmpty())
        return;
    auto read = std::make_shared<QList<std::pair<QString, QImage>>>();
    reader = platform::TTask(
        [unread, density = Density, read](const std::atomic<bool> &cancelled) {
            for (const auto &[name, file] : unread) {
                if (cancelled)
                    return;
                read->append({name, readFile(file, density)});
            }
        },
        this,
        [this, read, density = Density, generation = Generation] {
            takeReadAhead(generation, density, *read);
        },
        // Whatever the window does meanwhile comes first.
        platform::TPriority::low, pictureReaders());
}

void TBankForm::takeReadAhead(int generation, int density,
                              const QList<std::pair<QString, QImage>> &read) {
    // Pictures of another filling or density are stale; a slot read meanwhile keeps its picture,
    // whose pointer has been handed out.
    if (generation != Generation || density != Density)
        return;
    for (const auto &[name, image] : read) {
        const auto slot = pictures.find(name);
        if (slot != pictures.end() && !slot->read) {
            slot->image = image;
            slot->read = true;
        }
    }
}

int TBankForm::faceIndex(int suit, int picno) {
    if (suit < 1 || suit > faceSuits || picno < firstFace || picno >= firstFace + facesPerSuit)
        return -1;
    return (suit - 1) * facesPerSuit + picno - firstFace;
}

void TBankForm::indexFaces() {
    for (int suit = 1; suit <= faceSuits; ++suit)
        for (int picno = firstFace; picno < firstFace + facesPerSuit; ++picno) {
            const auto found = pictures.find(faceName(suit, picno));
            faces[std::size_t(faceIndex(suit, picno))] =
                found == pictures.end() ? nullptr : &found.value();
        }
}

const QImage *TBankForm::imageOf(Slot &slot) const {
    if (!slot.read) {
        slot.image = readSlot(slot);
        slot.read = true;
    }
    return slot.image.isNull() ? nullptr : &slot.image;
}

const QImage *TBankForm::picture(const QString &name) const {
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : imageOf(found.value());
}

const QImage *TBankForm::face(int suit, int picno) const {
    const int index = faceIndex(suit, picno);
    Slot *slot = index < 0 ? nullptr : faces[std::size_t(index)];
    return slot ? imageOf(*slot) : nullptr;
}

const QImage *TBankForm::back(int n) const {
    return picture(QStringLiteral("ImRub") + QString::number(n));
}

QString TBankForm::faceName(int suit, int picno) {
    return QStringLiteral("Imcard") + QString::number(suit) + QString::number(picno);
}

// The store holds the pictures its list names, the same list the artwork is drawn from.
QStringList TBankForm::pictureNames() {
    QFile list(QStringLiteral(":/art/store-pictures.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
