#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/core/task.h"

#include <array>
#include <functional>

// Where the store reads ahead: the program's workers, unless a test steps the reading by hand.
inline std::function<platform::TExecutor &()> pictureReaders = platform::workers;

// The picture store: a window that is never shown and holds the 52 faces, the 12 backs and the
// three table pictures. Card controls take copies of these pictures; the store's own never change
// but for their density. It hands out the pictures drawn for the screen's ratio, each read from
// its file when it is first asked for, so a start pays only for the pictures it shows.
class TBankForm : public QWidget {
    Q_OBJECT
  public:
    explicit TBankForm(QWidget *parent = nullptr);

    // Refills the store from <folder>/<name>.png (and <name>@2x.png ... for the higher
    // densities). A picture that cannot be read is left out; true when all 67 can be read.
    // Pointers handed out before a refill are no longer valid.
    bool load(const QString &folder);

    // From now on hands out the pictures drawn for a screen of `ratio`. The pictures handed out
    // so far change their density in place, so their pointers stay valid; the result maps the
    // cacheKey of each of them as it was to the picture now. Empty when the density stays.
    QHash<qint64, const QImage *> useRatio(qreal ratio);
    int density() const { return Density; }

    const QImage *picture(const QString &name) const;
    const QImage *face(int suit, int picno) const;
    const QImage *back(int n) const;

    static QString faceName(int suit, int picno);
    static QStringList pictureNames();

    // Reads every picture not read yet on a thread of its own, at low priority, so that the
    // first deal finds its pictures ready; they come back to the store in one piece when all
    // are read. A picture asked for before then is read at once, as ever. Called once the main
    // window has shown its first frame.
    void readAhead();

  private:
    struct Slot {
        QString file;
        QImage image;
        bool read = false;
    };
    const QImage *imageOf(Slot &slot) const;
    QImage readSlot(const Slot &slot) const;
    // Finds the faces' slots once a filling is made.
    void indexFaces();
    static QImage readFile(const QString &file, int density);
    void takeReadAhead(int generation, int density, const QList<std::pair<QString, QImage>> &read);

    // Filled by load(); later only the pictures in the slots change, never the slots themselves.
    mutable QHash<QString, Slot> pictures;
    // The faces' slots by suit (1 to 4) and picture number (2 to 14), so that a deal looks its
    // 52 faces up without making their names; null where the filling lacks the face.
    static constexpr int faceSuits = 4, firstFace = 2, facesPerSuit = 13;
    std::array<Slot *, faceSuits * facesPerSuit> faces{};
    // The place of a face in `faces`; -1 for no face.
    static int faceIndex(int suit, int picno);
    int Density = 1;
    // Counts the fillings, so that pictures read ahead for an earlier one are dropped.
    int Generation = 0;
    // Called off when the store goes; what it read is dropped.
    platform::TTask reader;
};
