#include "pictures/Formbank.h"

#include <QtTest>

// Filling the store is part of start-up; it should stay well under 20 ms for all 67 pictures.
// The store reads each picture's pixels when it is first asked for, so a start pays for the
// pictures it shows; reading all of them is measured at each density on its own.
class BenchFormbank : public QObject {
    Q_OBJECT

  private slots:
    void fillingTheStoreFromTheResources();
    void refillingAnExistingStore();
    void readingEveryPicture_data();
    void readingEveryPicture();
};

void BenchFormbank::fillingTheStoreFromTheResources() {
    QBENCHMARK {
        TBankForm bank;
        QVERIFY(bank.back(12) != nullptr);
    }
}

void BenchFormbank::refillingAnExistingStore() {
    TBankForm bank;
    QBENCHMARK {
        QVERIFY(bank.load(":/pictures"));
    }
}

void BenchFormbank::readingEveryPicture_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
}

void BenchFormbank::readingEveryPicture() {
    QFETCH(qreal, ratio);
    const QStringList names = TBankForm::pictureNames();
    QBENCHMARK {
        TBankForm bank;
        bank.useRatio(ratio);
        for (const QString &name : names)
            QVERIFY(bank.picture(name) != nullptr);
    }
}

QTEST_MAIN(BenchFormbank)
#include "bench_formbank.moc"
