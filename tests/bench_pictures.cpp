#include "pictures/picturerenderer.h"
#include "support/play.h"
#include "table/fittedlayout.h"
#include "window/tableview.h"

#include <QAction>

#include <QtTest>

Q_DECLARE_METATYPE(TPictureSize)

using namespace Qt::StringLiterals;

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

// What a table drawn whole asks of the renderer.
void drawEvery(TPictureRenderer &renderer, const QList<TTablePicture> &pictures,
               TPictureSize size) {
    for (const TTablePicture &picture : pictures)
        QVERIFY(renderer.picture(picture, size));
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

// Goals: the first drawing of a table's pictures at a new size within 100 ms, on the interface
// thread alone (`taskset -c 2,3` gives it the two processors of the goal), and a step of a window's
// resize within one frame (16 ms) once the pictures of its size are drawn.
class BenchPictures : public QObject {
    Q_OBJECT

  private slots:
    void drawingAFreshDealAtANewSize_data() { addSizes(); }
    void drawingAFreshDealAtANewSize();
    void drawingEveryFaceAtANewSize_data() { addSizes(); }
    void drawingEveryFaceAtANewSize();
    void askingForADrawnSizeAgain_data() { addSizes(); }
    void askingForADrawnSizeAgain();
    void oneStepOfAResize_data();
    void oneStepOfAResize();
};

void BenchPictures::drawingAFreshDealAtANewSize() {
    QFETCH(TPictureSize, size);
    QBENCHMARK {
        TPictureRenderer renderer;
        drawEvery(renderer, aFreshDeal(), size);
    }
}

void BenchPictures::drawingEveryFaceAtANewSize() {
    QFETCH(TPictureSize, size);
    QBENCHMARK {
        TPictureRenderer renderer;
        drawEvery(renderer, everyFace(), size);
    }
}

void BenchPictures::askingForADrawnSizeAgain() {
    QFETCH(TPictureSize, size);
    TPictureRenderer renderer;
    const QList<TTablePicture> pictures = everyFace();
    drawEvery(renderer, pictures, size);
    QBENCHMARK {
        drawEvery(renderer, pictures, size);
    }
}

// A window dragged to and fro: the table is fitted again, every card takes its new place and
// its picture (drawn already for both sizes, which the renderer holds) and the table is painted.
void BenchPictures::oneStepOfAResize_data() {
    QTest::addColumn<QSize>("other");
    QTest::newRow("the cards keep their size") << QSize(1598, 950);
    QTest::newRow("the cards change their size") << QSize(1560, 930);
}

void BenchPictures::oneStepOfAResize() {
    QFETCH(QSize, other);
    PlayTable table;
    table.form.resize(1600, 1000);
    QVERIFY(QTest::qWaitForWindowExposed(&table.form));
    child<QAction>(table.form, "menufit")->trigger();
    table.newGame();
    table.enter(u"S S"_s);
    // What the window does on each resize of its client area, the table's part of it.
    const QRect areas[] = {QRect(0, 0, 1600, 950), QRect(QPoint(0, 0), other)};
    TTableView &view = table.form.table();
    for (const QRect &area : areas)
        view.areaChanged(area);
    int step = 0;
    QBENCHMARK {
        const QRect &area = areas[step++ % 2];
        view.areaChanged(area);
        // Rendered into a picture of its own: painted whole, whatever the screen would spare.
        QCOMPARE(table.panel->grab().size(), area.size());
    }
}

QTEST_MAIN(BenchPictures)
#include "bench_pictures.moc"
