#include "pictures/picturerenderer.h"
#include "table/cards.h"

#include <QTest>

Q_DECLARE_METATYPE(TTablePicture)
Q_DECLARE_METATYPE(TPictureSize)

namespace {

// The picture of the artwork compiled in at 1x, which the build drew with the same drawing.
const QImage &designed(const QString &name) {
    static QHash<QString, QImage> read;
    auto found = read.find(name);
    if (found == read.end())
        found = read.insert(name, QImage(QStringLiteral(":/pictures/%1.png").arg(name))
                                      .convertToFormat(QImage::Format_RGB32));
    return *found;
}

// Each device pixel block of `factor` x `factor` averaged into one pixel.
QImage averagedDown(const QImage &image, int factor) {
    QImage small(image.width() / factor, image.height() / factor, QImage::Format_RGB32);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb pixel = image.pixel(x * factor + dx, y * factor + dy);
                    r += qRed(pixel), g += qGreen(pixel), b += qBlue(pixel);
                }
            const int n = factor * factor;
            small.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    return small;
}

// The mean difference of two pictures of one size, over all pixels and channels, 0 to 255.
double meanDifference(const QImage &a, const QImage &b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The name of the designed picture that `image` (71 x 96) comes nearest to.
QString nearestDesigned(const QImage &image, const QStringList &names) {
    QString nearest;
    double least = 256;
    for (const QString &name : names)
        if (const double difference = meanDifference(image, designed(name)); difference < least) {
            least = difference;
            nearest = name;
        }
    return nearest;
}

QList<std::pair<QString, TTablePicture>> everyTablePicture() {
    QList<std::pair<QString, TTablePicture>> pictures;
    for (int suit = 1; suit <= 4; ++suit)
        for (int picno = 2; picno <= 14; ++picno)
            pictures.append({QStringLiteral("Imcard%1%2").arg(suit).arg(picno),
                             TTablePicture::face(suit, picno)});
    for (int n = 1; n <= 12; ++n)
        pictures.append({QStringLiteral("ImRub%1").arg(n), TTablePicture::back(n)});
    pictures.append({QStringLiteral("impusto"), TTablePicture::emptyStock()});
    return pictures;
}

QStringList designedNames() {
    QStringList names;
    for (const auto &[name, picture] : everyTablePicture())
        names.append(name);
    return names;
}

} // namespace

class PictureRendererTest : public QObject {
    Q_OBJECT
  private slots:
    void aPictureDrawnTwiceAsLargeAveragesDownToTheDesignedOne_data();
    void aPictureDrawnTwiceAsLargeAveragesDownToTheDesignedOne();
    void everyPictureIsDrawnAtFractionalSizesToo_data();
    void everyPictureIsDrawnAtFractionalSizesToo();
    void picturesOfTwoSizesAtMostAreKept();
    void aPictureTheArtworkLacksIsNull();
};

void PictureRendererTest::aPictureDrawnTwiceAsLargeAveragesDownToTheDesignedOne_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<TTablePicture>("picture");
    QTest::addColumn<TPictureSize>("size");
    const TPictureSize twiceAsLarge{2, 1}, twiceAsDense{1, 2};
    for (const auto &[name, picture] : everyTablePicture()) {
        QTest::addRow("%s twice as large", qPrintable(name)) << name << picture << twiceAsLarge;
        QTest::addRow("%s twice as dense", qPrintable(name)) << name << picture << twiceAsDense;
    }
}

void PictureRendererTest::aPictureDrawnTwiceAsLargeAveragesDownToTheDesignedOne() {
    QFETCH(QString, name);
    QFETCH(TTablePicture, picture);
    QFETCH(TPictureSize, size);
    TPictureRenderer renderer;
    const QImage drawn = *renderer.picture(picture, size);
    QCOMPARE(drawn.size(), QSize(142, 192));
    QCOMPARE(drawn.devicePixelRatio(), size.ratio);
    QCOMPARE(drawn.format(), QImage::Format_RGB32);
    // Lettering is hinted to each size's own pixels, so only a small difference is fair; the
    // designed picture nearest is the picture itself, not another of the pack.
    const QImage averaged = averagedDown(drawn, 2);
    QCOMPARE_LE(meanDifference(averaged, designed(name)), 5.0);
    QCOMPARE(nearestDesigned(averaged, designedNames()), name);
}

void PictureRendererTest::everyPictureIsDrawnAtFractionalSizesToo_data() {
    QTest::addColumn<TPictureSize>("size");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("a screen at 125 %") << TPictureSize{1, 1.25} << QSize(89, 120);
    QTest::newRow("a screen at 150 %") << TPictureSize{1, 1.5} << QSize(107, 144);
    QTest::newRow("a screen at 175 %") << TPictureSize{1, 1.75} << QSize(124, 168);
    QTest::newRow("a table shrunk to 0.8") << TPictureSize{0.8, 1} << QSize(57, 77);
    QTest::newRow("a table grown to 1.9 at 150 %") << TPictureSize{1.9, 1.5} << QSize(202, 274);
}

void PictureRendererTest::everyPictureIsDrawnAtFractionalSizesToo() {
    QFETCH(TPictureSize, size);
    QFETCH(QSize, pixels);
    TPictureRenderer renderer;
    for (const auto &[name, picture] : everyTablePicture()) {
        const QImage drawn = *renderer.picture(picture, size);
        QCOMPARE(drawn.size(), pixels);
        QCOMPARE(drawn.devicePixelRatio(), size.ratio);
        // Smoothed to the designed size, a picture drawn at another size comes out blurred, so
        // only its likeness is asked: of all designed pictures it is most like its own.
        const QImage back =
            drawn.scaled(cardWidth, cardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(nearestDesigned(back, designedNames()), name);
    }
}

// A picture handed out stays where it is, unchanged, while its size is one of the two held.
void PictureRendererTest::picturesOfTwoSizesAtMostAreKept() {
    const TPictureSize small{0.8, 1}, large{2.5, 1}, dense{1, 1.5};
    const TTablePicture ace = TTablePicture::face(4, 14);
    TPictureRenderer renderer;
    const QImage *smallAce = renderer.picture(ace, small);
    const qint64 drawnSmall = smallAce->cacheKey();
    renderer.picture(ace, large);
    QCOMPARE(renderer.picture(ace, small), smallAce);
    renderer.picture(TTablePicture::back(3), dense);
    QCOMPARE(renderer.sizesHeld(), (QList<TPictureSize>{dense, small}));
    QCOMPARE(renderer.picture(ace, small), smallAce);
    QCOMPARE(smallAce->cacheKey(), drawnSmall);
    renderer.picture(ace, large);
    QCOMPARE(renderer.sizesHeld(), (QList<TPictureSize>{large, small}));
    QCOMPARE(smallAce->cacheKey(), drawnSmall);
}

void PictureRendererTest::aPictureTheArtworkLacksIsNull() {
    TPictureRenderer renderer;
    QVERIFY(!renderer.picture(TTablePicture::face(5, 2), {}));
    QVERIFY(!renderer.picture(TTablePicture::face(1, 15), {}));
    QVERIFY(!renderer.picture(TTablePicture::back(13), {}));
}

QTEST_MAIN(PictureRendererTest)
#include "tst_picturerenderer.moc"
