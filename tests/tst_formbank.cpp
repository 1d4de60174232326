/*
 * Checks the picture store, TBankForm, and the platform functions that read a picture at a given
 * density, against the pictures compiled into the program. Tests that only look pictures up share
 * one store, which none of them refills or moves to another ratio, so it also serves as the 1x
 * reference. Tests that load a folder, change the ratio or read ahead make a store of their own,
 * and the folder ones first copy the compiled pictures to a temporary folder. Where pictures are
 * read ahead, a stepped executor holds the work back until the test runs it, which fixes the order
 * of reading and changing.
 */
#include "pictures/Formbank.h"
#include "platform/widgets/picture.h"
#include "support/steppedexecutor.h"

#include <QColor>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Red as the eye sees the pips of hearts and diamonds: a strong, saturated hue near 0 degrees.
// Browns and golds in the court figures are not red.
bool isRed(QRgb pixel) {
    // Hue is an angle, so red lies on both sides of 0 and needs two ranges, 345 to 359 and 0 to
    // 15. Greys, black and white have the hue -1, which the test for hue >= 0 keeps out. Pure red
    // has hue 0, saturation 255 and value 255 and passes; the table green has hue 120 and does
    // not.
    const QColor colour = QColor::fromRgb(pixel);
    const int hue = colour.hsvHue();
    return (hue >= 345 || (hue >= 0 && hue <= 15)) && colour.hsvSaturation() >= 150 &&
           colour.value() >= 130;
}

// Copies the store's own pictures into `folder`, a folder the store can be filled from.
bool copyStoreTo(const QTemporaryDir &folder) {
    // A temporary folder that could not be created has no usable path, so nothing is copied.
    if (!folder.isValid())
        return false;
    // QFile::copy does not overwrite, so a file of the same name already in the folder counts as a
    // failure. The first failure ends the copying and leaves the folder partly filled. Only the
    // plain 1x files are copied, which the test of missing densities relies on.
    for (const QString &name : TBankForm::pictureNames())
        if (!QFile::copy(":/pictures/" + name + ".png", folder.filePath(name + ".png")))
            return false;
    return true;
}

// One red pixel is enough, so a single stray one in a black suit is found. An image without pixels
// gives false.
bool hasRedPixel(const QImage &image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isRed(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

// Collects the distinct values of all pixels that are not fully transparent. Half-transparent
// pixels count too, and as alpha is part of the value, one ink at two alphas makes two entries.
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

// Every picture file by its logical size: the store's, the about box's, the icon and the cursor.
QList<std::pair<QString, QSize>> allPictureFiles() {
    // The sizes are those at 1x; a caller multiplies them by the density to get device pixels.
    // Each store picture has the same size, while the seven files added below have their own.
    QList<std::pair<QString, QSize>> files;
    for (const QString &name : TBankForm::pictureNames())
        files.append({":/pictures/" + name + ".png", QSize(71, 96)});
    files.append({{":/pictures/about/ImageNameR.png", QSize(137, 22)},
                  {":/pictures/about/ImageNameE.png", QSize(149, 22)},
                  {":/pictures/about/ImNamR.png", QSize(178, 21)},
                  {":/pictures/about/ImNamE.png", QSize(175, 21)},
                  {":/pictures/about/Image1.png", QSize(64, 64)},
                  {":/icons/brenmoor.png", QSize(128, 128)},
                  {":/cursors/ruka.png", QSize(32, 32)}});
    return files;
}

// A picture of a higher density brought down to 1x, each logical pixel the mean of its device
// pixels, as the eye sees it from afar.
QImage averagedDown(const QImage &picture) {
    // The density comes from the picture itself, so the picture must carry its device pixel ratio.
    // Its sides must be whole multiples of that density, so that the blocks cover it exactly: 213
    // by 288 at density 3 gives 71 by 96.
    const int density = qRound(picture.devicePixelRatio());
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage down(argb.size() / density, QImage::Format_ARGB32);
    for (int y = 0; y < down.height(); ++y) {
        for (int x = 0; x < down.width(); ++x) {
            // Sums for red, green, blue and alpha over one block of density by density pixels. At
            // density 3 a sum is at most 9 * 255 = 2295.
            int sum[4] = {};
            for (int j = 0; j < density; ++j) {
                for (int i = 0; i < density; ++i) {
                    const QRgb p = argb.pixel(x * density + i, y * density + j);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
                }
            }
            // Whole-number division drops the fraction, so a channel may come out up to one level
            // low: at density 2, 255 + 255 + 0 + 0 = 510 gives 127. The colours are not weighted
            // by alpha.
            const int n = density * density;
            down.setPixel(x, y, qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n));
        }
    }
    return down;
}

// The mean difference of the colour channels of two pictures where they overlap, 0 to 255.
double meanDifference(const QImage &a, const QImage &b) {
    // Only the shared top left part is compared, so pictures of different widths can be measured
    // too: 175 by 21 against 178 by 21 compares 175 by 21.
    const QSize common = a.size().boundedTo(b.size());
    // Both sides are brought to one format so that the same colour yields the same channel values
    // whatever format the files were stored in.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    double total = 0;
    for (int y = 0; y < common.height(); ++y) {
        for (int x = 0; x < common.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    // The 4 stands for the four channels: pixels that differ by 40 in red alone have a mean
    // difference of 10. Without any overlap this is 0 / 0, not a number, and the comparisons the
    // caller makes with it come out false.
    return total / (4.0 * common.width() * common.height());
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data supplies
// the rows for the slot of the same name without that ending, so the two must be renamed together.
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
    void everyPictureIsDrawnAtEachDensityInItsLogicalSize_data();
    void everyPictureIsDrawnAtEachDensityInItsLogicalSize();
    void everyDensityShowsTheSameDesign_data();
    void everyDensityShowsTheSameDesign();
    void aScreenTakesTheLowestDensityAtOrAboveItsRatio_data();
    void aScreenTakesTheLowestDensityAtOrAboveItsRatio();
    void aDensityNotDrawnGivesWayToTheHighestBelow();
    void anotherRatioChangesThePicturesHandedOutInPlace();
    void picturesAreReadOnlyWhenFirstAskedFor();
    void readingAheadFillsTheStoreWithTheSamePictures();
    void picturesReadAheadForAnEarlierStoreAreDropped_data();
    void picturesReadAheadForAnEarlierStoreAreDropped();

  private:
    // Lives for the whole run and is shared by the tests. It has to stay at density 1 with the
    // compiled pictures, since other stores are compared with it; a test that changes a store
    // makes its own.
    TBankForm bank;
};

// The suit is a single digit, so the names stay distinct without a separator: Imcard12 is the two
// of hearts and Imcard112 would be suit 1, number 12. The rows mix one-digit and two-digit numbers
// to cover both.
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
    // Checked before the comparison below, where two null pointers would count as equal.
    QVERIFY(bank.face(suit, picno) != nullptr);
    // Compares addresses: a lookup by number and one by name must hand out the same object.
    QCOMPARE(bank.face(suit, picno), bank.picture(name));
}

void TestFormbank::everyStorePictureIsThereAt71By96() {
    const QStringList names = TBankForm::pictureNames();
    // 4 suits of 13 faces, 12 backs and the three pictures ImJoker, impusto and Imkrest make 67.
    // Going through a set means that a name listed twice lowers the count and fails here.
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
    // 13 and 0 are the numbers just outside the backs, 1 to 12.
    QCOMPARE(bank.back(13), nullptr);
    QCOMPARE(bank.back(0), nullptr);
    // Picture numbers run from 2 to 14 with the ace at 14, so 1 is not another way to ask for an
    // ace. Suit 5 lies just past the last one.
    QCOMPARE(bank.face(1, 1), nullptr);
    QCOMPARE(bank.face(5, 2), nullptr);
    QCOMPARE(bank.picture("Imcard"), nullptr);
}

// A picture can fail in two ways: its file is absent, or the file is there but does not decode.
// The rows take faces, a back and table pictures, so that no group of names is skipped when
// loading.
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
            // The file closes at the end of this block, so the text is on disk before the store
            // loads the folder.
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
    }

    TBankForm store;
    // One bad picture makes load return false, yet the others are kept. The broken one gives null
    // and is not replaced by the compiled picture of that name.
    QVERIFY(!store.load(dir.path()));
    QCOMPARE(store.picture(broken), nullptr);
    for (const QString &name : TBankForm::pictureNames()) {
        if (name != broken)
            QVERIFY2(store.picture(name) != nullptr, qPrintable(name));
    }
}

void TestFormbank::loadingAFullFolderReadsEveryPicture() {
    QTemporaryDir dir;
    QVERIFY(copyStoreTo(dir));
    TBankForm store;
    QVERIFY(store.load(dir.path()));
    // Compares pixels, not addresses, since each store owns its own image objects.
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
    // Read straight from the path and not through platform::readPicture, so this is the pixel size
    // of the plain file.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TestFormbank::theCursorHasTwoInksAndAnOpaqueFingertipAtItsHotSpot() {
    // One known format makes the pixel values comparable with the qRgba values below.
    const QImage cursor = QImage(":/cursors/ruka.png").convertToFormat(QImage::Format_ARGB32);
    const QSet<QRgb> inks = opaqueColours(cursor);
    // Both inks are fully opaque, so a smoothed edge with partial alpha would add a third value
    // and fail.
    QCOMPARE(inks, (QSet<QRgb>{qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 255)}));
    QCOMPARE(qAlpha(cursor.pixel(10, 6)), 255);
    // Rows 0 to 5 must be empty, which makes row 6, that of the hot spot (10, 6), the topmost row
    // with ink.
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < cursor.width(); ++x)
            QVERIFY2(qAlpha(cursor.pixel(x, y)) == 0, "nothing reaches above the fingertip");
    }
    QCOMPARE(qAlpha(cursor.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(cursor.pixel(31, 31)), 0);
}

void TestFormbank::theTwelveBacksDifferFromEachOther() {
    // Starting b at a + 1 compares each of the 66 pairs once and no back with itself. The images
    // are dereferenced so that pixels are compared, not addresses.
    for (int a = 1; a <= 12; ++a) {
        for (int b = a + 1; b <= 12; ++b)
            QVERIFY2(*bank.back(a) != *bank.back(b), qPrintable(QString("%1 vs %2").arg(a).arg(b)));
    }
}

void TestFormbank::redSuitsShowRedAndBlackSuitsNoRedAtAll_data() {
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("picno");
    QTest::addColumn<bool>("red");
    // The order must follow the suit numbers 1 to 4; the row names are picked with suit - 1.
    const char *suits[] = {"hearts", "diamonds", "clubs", "spades"};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int picno = 2; picno <= 14; ++picno) {
            // Makes 52 rows, named for example "hearts 2". Suits 1 and 2 are the red ones.
            QTest::addRow("%s %d", suits[suit - 1], picno) << suit << picno << (suit <= 2);
        }
    }
}

void TestFormbank::redSuitsShowRedAndBlackSuitsNoRedAtAll() {
    QFETCH(int, suit);
    QFETCH(int, picno);
    QFETCH(bool, red);
    // Works both ways: a red card needs at least one red pixel, and a black card, its court
    // figures included, may not have a single one.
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
    // qRgb sets alpha to 255, so the corners must be opaque as well as green.
    const QRgb green = qRgb(0, 128, 0);
    // 70 and 95 are the last column and row of a picture of 71 by 96.
    for (const QPoint corner : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95)})
        QCOMPARE(image.pixel(corner), green);
    // Rules out a picture that is nothing but plain green.
    QVERIFY(opaqueColours(image).size() > 1);
}

void TestFormbank::thePlaceholderHasExactlyTwoColours() {
    QCOMPARE(opaqueColours(*bank.picture("ImJoker")).size(), 2);
}

void TestFormbank::everyPictureIsDrawnAtEachDensityInItsLogicalSize_data() {
    QTest::addColumn<int>("density");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
    QTest::newRow("3x") << 3;
}

void TestFormbank::everyPictureIsDrawnAtEachDensityInItsLogicalSize() {
    QFETCH(int, density);
    for (const auto &[path, size] : allPictureFiles()) {
        // When a density is not drawn, readPicture falls back to a lower one, so the ratio check
        // below is what shows that the file for this density exists.
        const QImage picture = platform::readPicture(path, density);
        QVERIFY2(!picture.isNull(), qPrintable(path));
        QCOMPARE(picture.devicePixelRatio(), qreal(density));
        // QImage::size counts device pixels: a card of 71 by 96 is 213 by 288 at density 3.
        QCOMPARE(picture.size(), size * density);
    }
}

// Each row pairs a picture with a different one, mostly a near relative such as the king for the
// ace, to make telling them apart hard. The cursor has no such partner and names itself.
void TestFormbank::everyDensityShowsTheSameDesign_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("other");
    QTest::newRow("ace of spades") << ":/pictures/Imcard414.png"
                                   << ":/pictures/Imcard413.png";
    QTest::newRow("king of hearts") << ":/pictures/Imcard113.png"
                                    << ":/pictures/Imcard112.png";
    QTest::newRow("seven of clubs") << ":/pictures/Imcard37.png"
                                    << ":/pictures/Imcard38.png";
    QTest::newRow("castle back") << ":/pictures/ImRub11.png"
                                 << ":/pictures/ImRub12.png";
    QTest::newRow("woven back") << ":/pictures/ImRub1.png"
                                << ":/pictures/ImRub2.png";
    QTest::newRow("placeholder") << ":/pictures/ImJoker.png"
                                 << ":/pictures/ImRub1.png";
    QTest::newRow("empty stock") << ":/pictures/impusto.png"
                                 << ":/pictures/Imkrest.png";
    QTest::newRow("lettering") << ":/pictures/about/ImNamE.png"
                               << ":/pictures/about/ImNamR.png";
    QTest::newRow("cursor") << ":/cursors/ruka.png"
                            << ":/cursors/ruka.png";
}

// Brought down to 1x, a denser picture is the 1x picture but for its smoother edges; a picture
// of another design is not, which shows that the measure tells them apart.
void TestFormbank::everyDensityShowsTheSameDesign() {
    QFETCH(QString, path);
    QFETCH(QString, other);
    const QImage single = platform::readPicture(path, 1);
    for (const int density : {2, 3}) {
        // Averaging gives the denser picture the size of the 1x one, so the two can be compared
        // pixel by pixel.
        const QImage down = averagedDown(platform::readPicture(path, density));
        QCOMPARE(down.size(), single.size());
        const double same = meanDifference(down, single);
        // 4 on a scale of 0 to 255 leaves room for smoother edges only.
        QVERIFY2(same < 4, qPrintable(QString("%1x differs by %2").arg(density).arg(same)));
        // A picture paired with itself would measure the same difference twice and could not
        // exceed double, so the second half is left out for it.
        if (other != path) {
            const QImage otherDown = averagedDown(platform::readPicture(other, density));
            // The other picture is averaged from the same density, so its edges are softened
            // alike. With a difference of 1.5 for the same design, the other one must differ by
            // more than 3.
            QVERIFY(meanDifference(otherDown, single) > 2 * same);
        }
    }
}

void TestFormbank::aScreenTakesTheLowestDensityAtOrAboveItsRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("density");
    // Below 1 there is no lower density to take, so 1 is used.
    QTest::newRow("0.75") << 0.75 << 1;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("1.25") << 1.25 << 2;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2") << 2.0 << 2;
    // A ratio that is 2 but for a rounding error must stay at 2; plain rounding up would give 3.
    QTest::newRow("2 with a rounding error") << 2.0000000001 << 2;
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("3") << 3.0 << 3;
}

void TestFormbank::aScreenTakesTheLowestDensityAtOrAboveItsRatio() {
    QFETCH(qreal, ratio);
    QFETCH(int, density);
    QCOMPARE(platform::pictureDensity(ratio), density);
}

void TestFormbank::aDensityNotDrawnGivesWayToTheHighestBelow() {
    // Density 5 is not drawn, so the 3x picture comes back, marked with its true ratio: 71 * 3 =
    // 213 and 96 * 3 = 288.
    const QImage finest = platform::readPicture(":/pictures/ImRub3.png", 5);
    QCOMPARE(finest.devicePixelRatio(), 3.0);
    QCOMPARE(finest.size(), QSize(213, 288));

    QTemporaryDir dir;
    QVERIFY(copyStoreTo(dir));
    TBankForm store;
    QVERIFY(store.load(dir.path()));
    // The folder holds 1x files only, so at ratio 2 the store keeps to the folder's 1x picture and
    // marks it with ratio 1.
    store.useRatio(2);
    QCOMPARE(store.back(3)->devicePixelRatio(), 1.0);
    QCOMPARE(*store.back(3), *bank.back(3));
}

void TestFormbank::anotherRatioChangesThePicturesHandedOutInPlace() {
    TBankForm store;
    QCOMPARE(store.density(), 1);
    const QImage *ace = store.face(2, 14);
    // Taken before the ratio changes, because the same object has another key once its pixels are
    // replaced.
    const qint64 aceAtOne = ace->cacheKey();
    // The density is already 1, so nothing is read again and nothing is reported.
    QVERIFY(store.useRatio(1).isEmpty());

    // The result maps the old cache key of each renewed picture to its image, so that whoever kept
    // something under the old key can find the new pixels.
    const QHash<qint64, const QImage *> renewed = store.useRatio(1.5);
    QCOMPARE(store.density(), 2);
    // The image object stays at its address, so pointers handed out earlier remain valid and show
    // the new density.
    QCOMPARE(store.face(2, 14), ace);
    QCOMPARE(ace->size(), QSize(142, 192));
    QCOMPARE(ace->devicePixelRatio(), 2.0);
    QCOMPARE(renewed.value(aceAtOne), ace);
    // Only the ace had been asked for; pictures not yet read are not renewed.
    QCOMPARE(renewed.size(), 1);
    // 1.5 and 2 both lead to density 2, so this is no change.
    QVERIFY(store.useRatio(2).isEmpty());
    // A picture first asked for after the change is read at the density now in force.
    QCOMPARE(store.back(5)->devicePixelRatio(), 2.0);

    // Going back down renews both pictures read so far, the ace and back 5.
    store.useRatio(1);
    QCOMPARE(*store.face(2, 14), *bank.face(2, 14));
    QCOMPARE(store.back(5)->size(), QSize(71, 96));
}

void TestFormbank::picturesAreReadOnlyWhenFirstAskedFor() {
    TBankForm store;
    // A start that shows only the empty stock place reads that one picture and no other.
    QVERIFY(store.picture("impusto") != nullptr);
    // The count of renewed pictures tells how many the store held.
    QCOMPARE(store.useRatio(2).size(), 1);
}

void TestFormbank::readingAheadFillsTheStoreWithTheSamePictures() {
    // Takes the place of the picture readers: work handed to them waits here until runAll.
    SteppedSeam readers{pictureReaders};
    TBankForm store;
    // A picture asked for before keeps its place and its pixels: cards show it already.
    const QImage *ace = store.face(2, 14);
    // The key changes when the pixels are replaced, so an equal key later proves that reading
    // ahead left this picture alone.
    const qint64 aceKey = ace->cacheKey();
    store.readAhead();
    // A single entry: all the reading ahead is handed over as one piece of work, at low priority.
    QCOMPARE(readers.priorities, QList{platform::TPriority::low});
    readers.runAll();
    QCOMPARE(store.face(2, 14), ace);
    QCOMPARE(ace->cacheKey(), aceKey);
    for (const QString &name : TBankForm::pictureNames())
        QCOMPARE(*store.picture(name), *bank.picture(name));

    // Every picture is in: another ratio renews them all.
    TBankForm other;
    other.readAhead();
    readers.runAll();
    // Comparing pictures one by one cannot show that they were read ahead, as asking for a missing
    // one would read it. The renewed count can, since it covers only pictures already held.
    QCOMPARE(other.useRatio(2).size(), TBankForm::pictureNames().size());
}

void TestFormbank::picturesReadAheadForAnEarlierStoreAreDropped_data() {
    QTest::addColumn<bool>("refill");
    QTest::newRow("refilled from a folder") << true;
    QTest::newRow("another ratio") << false;
}

void TestFormbank::picturesReadAheadForAnEarlierStoreAreDropped() {
    QFETCH(bool, refill);
    QTemporaryDir dir;
    QVERIFY(copyStoreTo(dir));
    // Plain red differs from the compiled back 3, so its pixels tell which source a picture came
    // from.
    QImage red(71, 96, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The copy of a compiled file is read-only, so it is removed before another is saved under its
    // name.
    QVERIFY(QFile::remove(dir.filePath("ImRub3.png")));
    QVERIFY(red.save(dir.filePath("ImRub3.png")));

    SteppedSeam readers{pictureReaders};
    TBankForm store;
    // The order matters: the work is queued for the store as it is now, the store then changes,
    // and only after that does the work run, with results that are out of date.
    store.readAhead();
    if (refill)
        QVERIFY(store.load(dir.path()));
    else
        store.useRatio(2);
    readers.runAll();
    if (refill) {
        // PNG keeps the colour exactly. Had the late result been taken in, the compiled back would
        // be here.
        QCOMPARE(store.back(3)->pixel(0, 0), QColor(Qt::red).rgb());
    } else {
        // A late 1x result would be 71 by 96 with ratio 1.
        QCOMPARE(store.back(3)->size(), QSize(142, 192));
        QCOMPARE(store.back(3)->devicePixelRatio(), 2.0);
    }
}

// Provides main. The moc file is included below because a class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_MAIN(TestFormbank)
#include "tst_formbank.moc"
