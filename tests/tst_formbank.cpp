#include "table/Formbank.h"

#include <QColor>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Red as the eye sees the pips of hearts and diamonds: a strong, saturated hue near 0 degrees.
// Browns and golds in the court figures are not red.
bool isRed(QRgb pixel) {
    const QColor colour = QColor::fromRgb(pixel);
    const int hue = colour.hsvHue();
    return (hue >= 345 || (hue >= 0 && hue <= 15)) && colour.hsvSaturation() >= 150 &&
           colour.value() >= 130;
}

bool hasRedPixel(const QImage &image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isRed(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

QSet<QRgb> opaqueColours(const QImage &image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0)
                colours.insert(pixel);
        }
    }
    return colours;
}

} // namespace

class TestFormbank : public QObject {
    Q_OBJECT

  private slots:
    void aFaceIsNamedBySuitAndPictureNumberWithoutSeparator_data();
    void aFaceIsNamedBySuitAndPictureNumberWithoutSeparator();
    void everyStorePictureIsThereAt71By96();
    void facesAndBacksAreFoundByNumberAndUnknownNamesByNothing();
    void loadingLeavesOutExactlyThePictureThatCannotBeRead_data();
    void loadingLeavesOutExactlyThePictureThatCannotBeRead();
    void loadingAFullFolderReadsEveryPicture();
    void aboutPicturesIconAndCursorHaveTheirSizes_data();
    void aboutPicturesIconAndCursorHaveTheirSizes();
    void theCursorHasTwoInksAndAnOpaqueFingertipAtItsHotSpot();
    void theTwelveBacksDifferFromEachOther();
    void redSuitsShowRedAndBlackSuitsNoRedAtAll_data();
    void redSuitsShowRedAndBlackSuitsNoRedAtAll();
    void theTablePicturesLieOnTheTableGreen_data();
    void theTablePicturesLieOnTheTableGreen();
    void thePlaceholderHasExactlyTwoColours();

  private:
    TBankForm bank;
};

void TestFormbank::aFaceIsNamedBySuitAndPictureNumberWithoutSeparator_data() {
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("picno");
    QTest::addColumn<QString>("name");
    QTest::newRow("ace of clubs") << 3 << 14 << "Imcard314";
    QTest::newRow("two of hearts") << 1 << 2 << "Imcard12";
    QTest::newRow("ten of hearts") << 1 << 10 << "Imcard110";
    QTest::newRow("ace of diamonds") << 2 << 14 << "Imcard214";
    QTest::newRow("jack of spades") << 4 << 11 << "Imcard411";
    QTest::newRow("king of diamonds") << 2 << 13 << "Imcard213";
}

void TestFormbank::aFaceIsNamedBySuitAndPictureNumberWithoutSeparator() {
    QFETCH(int, suit);
    QFETCH(int, picno);
    QFETCH(QString, name);
    QCOMPARE(TBankForm::faceName(suit, picno), name);
    QVERIFY(bank.face(suit, picno) != nullptr);
    QCOMPARE(bank.face(suit, picno), bank.picture(name));
}

void TestFormbank::everyStorePictureIsThereAt71By96() {
    const QStringList names = TBankForm::pictureNames();
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 67);
    for (const QString &name : names) {
        const QImage *image = bank.picture(name);
        QVERIFY2(image != nullptr, qPrintable(name));
        QCOMPARE(image->size(), QSize(71, 96));
    }
}

void TestFormbank::facesAndBacksAreFoundByNumberAndUnknownNamesByNothing() {
    QVERIFY(bank.back(1) != nullptr);
    QCOMPARE(bank.back(12), bank.picture("ImRub12"));
    QCOMPARE(bank.back(13), nullptr);
    QCOMPARE(bank.back(0), nullptr);
    QCOMPARE(bank.face(1, 1), nullptr);
    QCOMPARE(bank.face(5, 2), nullptr);
    QCOMPARE(bank.picture("Imcard"), nullptr);
}

void TestFormbank::loadingLeavesOutExactlyThePictureThatCannotBeRead_data() {
    QTest::addColumn<QString>("broken");
    QTest::addColumn<bool>("presentButUnreadable");
    QTest::newRow("missing face") << "Imcard12" << false;
    QTest::newRow("missing last back") << "ImRub12" << false;
    QTest::newRow("missing cross") << "Imkrest" << false;
    QTest::newRow("unreadable ace") << "Imcard414" << true;
    QTest::newRow("unreadable empty stock") << "impusto" << true;
}

void TestFormbank::loadingLeavesOutExactlyThePictureThatCannotBeRead() {
    QFETCH(QString, broken);
    QFETCH(bool, presentButUnreadable);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : TBankForm::pictureNames()) {
        const QString target = dir.filePath(name + ".png");
        if (name != broken) {
            QVERIFY(QFile::copy(":/pictures/" + name + ".png", target));
        } else if (presentButUnreadable) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
    }

    TBankForm store;
    QVERIFY(!store.load(dir.path()));
    QCOMPARE(store.picture(broken), nullptr);
    for (const QString &name : TBankForm::pictureNames()) {
        if (name != broken)
            QVERIFY2(store.picture(name) != nullptr, qPrintable(name));
    }
}

void TestFormbank::loadingAFullFolderReadsEveryPicture() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : TBankForm::pictureNames())
        QVERIFY(QFile::copy(":/pictures/" + name + ".png", dir.filePath(name + ".png")));
    TBankForm store;
    QVERIFY(store.load(dir.path()));
    QCOMPARE(*store.face(2, 14), *bank.face(2, 14));
}

void TestFormbank::aboutPicturesIconAndCursorHaveTheirSizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Cyrillic name") << ":/pictures/about/ImageNameR.png" << QSize(137, 22);
    QTest::newRow("Latin name") << ":/pictures/about/ImageNameE.png" << QSize(149, 22);
    QTest::newRow("Cyrillic credit") << ":/pictures/about/ImNamR.png" << QSize(178, 21);
    QTest::newRow("Latin credit") << ":/pictures/about/ImNamE.png" << QSize(175, 21);
    QTest::newRow("logo") << ":/pictures/about/Image1.png" << QSize(64, 64);
    QTest::newRow("window icon") << ":/icons/brenmoor.png" << QSize(128, 128);
    QTest::newRow("cursor") << ":/cursors/ruka.png" << QSize(32, 32);
}

void TestFormbank::aboutPicturesIconAndCursorHaveTheirSizes() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TestFormbank::theCursorHasTwoInksAndAnOpaqueFingertipAtItsHotSpot() {
    const QImage cursor = QImage(":/cursors/ruka.png").convertToFormat(QImage::Format_ARGB32);
    const QSet<QRgb> inks = opaqueColours(cursor);
    QCOMPARE(inks, (QSet<QRgb>{qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 255)}));
    QCOMPARE(qAlpha(cursor.pixel(10, 6)), 255);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < cursor.width(); ++x)
            QVERIFY2(qAlpha(cursor.pixel(x, y)) == 0, "nothing reaches above the fingertip");
    }
    QCOMPARE(qAlpha(cursor.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(cursor.pixel(31, 31)), 0);
}

void TestFormbank::theTwelveBacksDifferFromEachOther() {
    for (int a = 1; a <= 12; ++a) {
        for (int b = a + 1; b <= 12; ++b)
            QVERIFY2(*bank.back(a) != *bank.back(b), qPrintable(QString("%1 vs %2").arg(a).arg(b)));
    }
}

void TestFormbank::redSuitsShowRedAndBlackSuitsNoRedAtAll_data() {
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("picno");
    QTest::addColumn<bool>("red");
    const char *suits[] = {"hearts", "diamonds", "clubs", "spades"};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int picno = 2; picno <= 14; ++picno) {
            QTest::addRow("%s %d", suits[suit - 1], picno) << suit << picno << (suit <= 2);
        }
    }
}

void TestFormbank::redSuitsShowRedAndBlackSuitsNoRedAtAll() {
    QFETCH(int, suit);
    QFETCH(int, picno);
    QFETCH(bool, red);
    QCOMPARE(hasRedPixel(*bank.face(suit, picno)), red);
}

void TestFormbank::theTablePicturesLieOnTheTableGreen_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty stock") << "impusto";
    QTest::newRow("cross") << "Imkrest";
}

void TestFormbank::theTablePicturesLieOnTheTableGreen() {
    QFETCH(QString, name);
    const QImage &image = *bank.picture(name);
    const QRgb green = qRgb(0, 128, 0);
    for (const QPoint corner : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95)})
        QCOMPARE(image.pixel(corner), green);
    QVERIFY(opaqueColours(image).size() > 1);
}

void TestFormbank::thePlaceholderHasExactlyTwoColours() {
    QCOMPARE(opaqueColours(*bank.picture("ImJoker")).size(), 2);
}

QTEST_MAIN(TestFormbank)
#include "tst_formbank.moc"
