#include "table/Formbank.h"

#include <QtTest>

// Filling the store is part of start-up; it should stay well under 20 ms for all 67 pictures.
class BenchFormbank : public QObject {
    Q_OBJECT

  private slots:
    void fillingTheStoreFromTheResources();
    void refillingAnExistingStore();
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

QTEST_MAIN(BenchFormbank)
#include "bench_formbank.moc"
