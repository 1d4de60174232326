#include "table/Formbank.h"

#include <QDir>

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

QStringList TBankForm::pictureNames() {
    QStringList names;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int picno = 2; picno <= 14; ++picno)
            names.append(faceName(suit, picno));
    }
    for (int n = 1; n <= 12; ++n)
        names.append(QStringLiteral("ImRub") + QString::number(n));
    names.append({QStringLiteral("ImJoker"), QStringLiteral("impusto"), QStringLiteral("Imkrest")});
    return names;
}
