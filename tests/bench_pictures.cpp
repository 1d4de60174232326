#include "pictures/picturerenderer.h"
#include "platform/widgets/picture.h"
#include "table/fittedlayout.h"

#include <QtTest>

Q_DECLARE_METATYPE(TPictureSize)

namespace {

// What a table shows at the start of a deal: the bottom row's faces, the back of every other
// card and the empty stock's ring.
QList<TTablePicture> aFreshDeal() {
    QList<TTablePicture> pictures{TTablePicture::back(1), TTablePicture::emptyStock()};
    for (int picno = 5; picno <= 14; ++picno)
        pictures.append(TTablePicture::face(picno % 4 + 1, picno));
    return pictures;
}

// Every face, as a table asked for any card at a new size needs at most.
QList<TTablePicture> everyFace() {
    QList<TTablePicture> pictures{TTablePicture::back(1), TTablePicture::emptyStock()};
    for (int suit = 1; suit <= 4; ++suit)
        for (int picno = 2; picno <= 14; ++picno)
            pictures.append(TTablePicture::face(suit, picno));
    return pictures;
}

TPictureSize fittedTo(QSize area, qreal ratio) {
    return {fitTable(area).scale, ratio};
}

void addSizes() {
    QTest::addColumn<TPictureSize>("size");
    QTest::newRow("the default window") << fittedTo({722, 360}, 1);
    QTest::newRow("maximised on 1600 x 1000") << fittedTo({1600, 950}, 1);
    QTest::newRow("maximised on 1600 x 1000 at 150 %") << fittedTo({1600, 950}, 1.5);
    QTest::newRow("maximised on 3200 x 1800 at 200 %") << fittedTo({1600, 850}, 2);
}

} // namespace

// Goals: the first drawing of a table's pictures at a new size within 100 ms on two
// processors (`taskset -c 2,3`), and a step of a window's resize within one frame (16 ms) once
// the pictures of its size are drawn.
class BenchPictures : public QObject {
    Q_OBJECT

  private slots:
    void drawingAFreshDealAtANewSize_data() { addSizes(); }
    void drawingAFreshDealAtANewSize();
    void drawingEveryFaceAtANewSize_data() { addSizes(); }
    void drawingEveryFaceAtANewSize();
    void askingForADrawnSizeAgain_data() { addSizes(); }
    void askingForADrawnSizeAgain();
    void oneStepOfAResize();
};

void BenchPictures::drawingAFreshDealAtANewSize() {
    QFETCH(TPictureSize, size);
    QBENCHMARK {
        TPictureRenderer renderer;
        renderer.prepare(aFreshDeal(), size);
    }
}

void BenchPictures::drawingEveryFaceAtANewSize() {
    QFETCH(TPictureSize, size);
    QBENCHMARK {
        TPictureRenderer renderer;
        renderer.prepare(everyFace(), size);
    }
}

void BenchPictures::askingForADrawnSizeAgain() {
    QFETCH(TPictureSize, size);
    TPictureRenderer renderer;
    const QList<TTablePicture> pictures = everyFace();
    renderer.prepare(pictures, size);
    QBENCHMARK {
        for (const TTablePicture &picture : pictures)
            QVERIFY(renderer.picture(picture, size));
    }
}

// A window dragged a few pixels larger: the table is fitted again, its 52 cards take their new
// places and pictures (drawn already) and the table is painted whole.
void BenchPictures::oneStepOfAResize() {
    QWidget table;
    table.resize(1600, 950);
    QList<platform::TImage *> cards;
    for (int n = 1; n <= cardCount; ++n)
        cards.append(new platform::TImage(&table));
    const QList<TTablePicture> pictures = everyFace();
    TPictureRenderer renderer;
    const TPictureSize size = fittedTo(table.size(), 1);
    renderer.prepare(pictures, size);
    QImage frame(table.size(), QImage::Format_RGB32);
    int step = 0;
    QBENCHMARK {
        // Two pixels more or less across: the cards keep their size, the table moves.
        const TFittedTable fitted = fitTable(table.size() - QSize(step++ % 2 * 2, 0));
        QCOMPARE(fitted.scale, size.scale);
        for (int n = 1; n <= cardCount; ++n) {
            platform::TImage *card = cards[n - 1];
            card->setGeometry(fitted.slotRects[std::size_t(n <= tableCardCount ? n : stockSlot)]);
            card->setPicture(*renderer.picture(pictures[n % pictures.size()], size));
        }
        table.render(&frame);
    }
}

QTEST_MAIN(BenchPictures)
#include "bench_pictures.moc"
