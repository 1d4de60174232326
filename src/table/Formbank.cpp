#include "table/Formbank.h"

#include <QDir>
#include <QFile>

TBankForm::TBankForm(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BankForm"));
    load(QStringLiteral(":/pictures"));
}

bool TBankForm::load(const QString &folder) {
    pictures.clear();
    const QDir dir(folder);
    const QStringList names = pictureNames();
    for (const QString &name : names) {
        QImage image(dir.filePath(name + QStringLiteral(".png")));
        if (image.isNull())
            continue;
        // One pixel format for every picture, so that painting marks on a copy works the same
        // on all of them.
        if (image.format() != QImage::Format_RGB32)
            image.convertTo(QImage::Format_RGB32);
        pictures.insert(name, image);
    }
    return pictures.size() == names.size();
}

const QImage *TBankForm::picture(const QString &name) const {
    const auto found = pictures.constFind(name);
    return found == pictures.cend() ? nullptr : &found.value();
}

const QImage *TBankForm::face(int suit, int picno) const {
    return picture(faceName(suit, picno));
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
