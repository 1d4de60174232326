#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

// The picture store: a window that is never shown and holds the 52 faces, the 12 backs and the
// three table pictures. Card controls take copies of these pictures; the store's own never change.
class TBankForm : public QWidget {
    Q_OBJECT
  public:
    explicit TBankForm(QWidget *parent = nullptr);

    // Refills the store from <folder>/<name>.png. A picture that cannot be read is left out;
    // true when all 67 were read. Pointers handed out before a refill are no longer valid.
    bool load(const QString &folder);

    const QImage *picture(const QString &name) const;
    const QImage *face(int suit, int picno) const;
    const QImage *back(int n) const;

    static QString faceName(int suit, int picno);
    static QStringList pictureNames();

  private:
    QHash<QString, QImage> pictures;
};
