/*
 * Tests the victory dialog by putting each test's steps in seams.onModal, which runs while pokaz
 * has the dialog open. Those steps call Timer1Timer and Timer2Timer directly instead of waiting
 * for the timers, and place the mouse through seams.mouse, which must be set before the
 * Timer2Timer call that is to see it. What the steps observe goes into locals that are checked
 * once pokaz returns. The steps also close the dialog, by close() or by the input being tested.
 */
#include "dialogs/frmvict.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/shadowlabel.h"
#include "support/play.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Looked up by object name, which must match the dialog's own: findChild gives null for an unknown
// name.
platform::TShadowLabel *lowerLine(QDialog &dialog) {
    return dialog.findChild<platform::TShadowLabel *>(u"RxLabel3"_s);
}

QFrame *hoverFrame(QDialog &dialog) {
    return dialog.findChild<QFrame *>(u"Bevel3"_s);
}

// A point of the lower line on the screen, relative to its top-left corner.
QPoint onLine(QDialog &dialog, QPoint offset) {
    // The position is taken at the moment of the call, so call this from onModal, when the dialog
    // has been placed.
    return lowerLine(dialog)->mapToGlobal(QPoint(0, 0)) + offset;
}

} // namespace

class VictoryTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs a test with its rows by the _data suffix, so the two slots have to be renamed
    // together.
    void theCaptionIsTypedLetterByLetterThenBlankForOneStep_data();
    void theCaptionIsTypedLetterByLetterThenBlankForOneStep();
    void theTimersRunOnlyWhileTheDialogIsOpen();
    void theHoverFrameShowsExactlyWhileTheMouseIsInsideTheLowerLine_data();
    void theHoverFrameShowsExactlyWhileTheMouseIsInsideTheLowerLine();
    void aPressAndReleaseOnTheLowerLineClosesTheDialog();
    void releasingAfterMovingOffTheLowerLineKeepsTheDialogOpen();
    void anyKeyClosesTheDialog_data();
    void anyKeyClosesTheDialog();
    void theDialogStaysOnScreenOverAMainWindowPartlyOffIt();
    void theLinesAreDrawnWithAGreyShadowOverTheDialogsBackground();
};

void VictoryTest::theCaptionIsTypedLetterByLetterThenBlankForOneStep_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("greeting");
    QTest::addColumn<QString>("lowerText");
    QTest::newRow("Russian") << 1 << u"Поздравляю!"_s << u"Ваш результат один из лучших!"_s;
    QTest::newRow("English") << 2 << u"Congratulation!"_s << u"Your result one of best!"_s;
}

void VictoryTest::theCaptionIsTypedLetterByLetterThenBlankForOneStep() {
    QFETCH(int, language);
    QFETCH(QString, greeting);
    QFETCH(QString, lowerText);
    SeamFixture seams;
    TFormVict dialog;
    QStringList captions;
    QString lower;
    seams.onModal = [&](QDialog &) {
        // One tick per letter, one for the blank and one to see the typing start over: the 15
        // characters of the English greeting take 17 ticks and end in " ", "C".
        for (int tick = 0; tick < greeting.size() + 2; ++tick) {
            dialog.Timer1Timer();
            captions << dialog.windowTitle();
        }
        lower = lowerLine(dialog)->text();
        dialog.close();
    };
    dialog.pokaz(static_cast<std::uint8_t>(language), 1, QRect(100, 100, 600, 400));
    QStringList expected;
    for (int n = 1; n <= greeting.size(); ++n)
        expected << greeting.left(n);
    // The step between two typings is a blank: an empty title would show the program's name.
    expected << u" "_s << greeting.left(1);
    QCOMPARE(captions, expected);
    QVERIFY(!captions.contains(QGuiApplication::applicationDisplayName()));
    QCOMPARE(lower, lowerText);
}

void VictoryTest::theTimersRunOnlyWhileTheDialogIsOpen() {
    SeamFixture seams;
    TFormVict dialog;
    auto *typing = dialog.findChild<QTimer *>(u"Timer1"_s);
    auto *following = dialog.findChild<QTimer *>(u"Timer2"_s);
    QVERIFY(!typing->isActive() && !following->isActive());
    // Only recorded in the callback: a failing QVERIFY there would return from the lambda alone
    // and skip the key press that closes the dialog.
    bool runningWhileOpen = false;
    seams.onModal = [&](QDialog &) {
        // QTimer intervals are in milliseconds, so 16 caption steps (15 characters and the blank)
        // at 300 each last 4.8 seconds.
        runningWhileOpen = typing->isActive() && following->isActive() &&
                           typing->interval() == 300 && following->interval() == 10;
        QTest::keyClick(&dialog, Qt::Key_Space);
    };
    dialog.pokaz(2, 1, QRect(100, 100, 600, 400));
    QVERIFY(runningWhileOpen);
    // The dialog object outlives its showing, so destruction cannot be what stops the timers here.
    QVERIFY(!typing->isActive() && !following->isActive());
}

// The rows pin both sides of each bound: x from 1 to 336 and y from 1 to 28 count as inside, while
// 0, 337 and 29 do not. Resizing the label means changing these numbers.
void VictoryTest::theHoverFrameShowsExactlyWhileTheMouseIsInsideTheLowerLine_data() {
    QTest::addColumn<QPoint>("offset"); // from the lower line's top-left corner
    QTest::addColumn<bool>("shown");
    QTest::newRow("middle") << QPoint(168, 14) << true;
    QTest::newRow("just inside the top left") << QPoint(1, 1) << true;
    QTest::newRow("just inside the bottom right") << QPoint(336, 28) << true;
    QTest::newRow("on the left edge") << QPoint(0, 14) << false;
    QTest::newRow("on the top edge") << QPoint(168, 0) << false;
    QTest::newRow("right of it") << QPoint(337, 14) << false;
    QTest::newRow("below it") << QPoint(168, 29) << false;
    QTest::newRow("over the upper line") << QPoint(168, -30) << false;
}

void VictoryTest::theHoverFrameShowsExactlyWhileTheMouseIsInsideTheLowerLine() {
    QFETCH(QPoint, offset);
    QFETCH(bool, shown);
    SeamFixture seams;
    TFormVict dialog;
    // Starts as the wrong answer, so the test fails if the callback does not run.
    bool visible = !shown;
    bool hiddenAtFirst = false;
    seams.onModal = [&](QDialog &) {
        hiddenAtFirst = hoverFrame(dialog)->isHidden();
        seams.mouse = onLine(dialog, offset);
        dialog.Timer2Timer();
        // Read before close(), because isVisible is false for a child of a closed dialog whatever
        // its own state.
        visible = hoverFrame(dialog)->isVisible();
        dialog.close();
    };
    dialog.pokaz(2, 1, QRect(100, 100, 600, 400));
    QVERIFY(hiddenAtFirst);
    QCOMPARE(visible, shown);
}

void VictoryTest::aPressAndReleaseOnTheLowerLineClosesTheDialog() {
    SeamFixture seams;
    TFormVict dialog;
    QFrame::Shadow pressedLook = QFrame::Raised;
    bool open = true;
    seams.onModal = [&](QDialog &) {
        // The polled position and the position in the mouse events are separate inputs; both name
        // the point (100, 10) here.
        seams.mouse = onLine(dialog, {100, 10});
        dialog.Timer2Timer();
        QTest::mousePress(lowerLine(dialog), Qt::LeftButton, {}, {100, 10});
        // Must be read between press and release, as the frame is raised again afterwards.
        pressedLook = hoverFrame(dialog)->frameShadow();
        QTest::mouseRelease(lowerLine(dialog), Qt::LeftButton, {}, {100, 10});
        open = dialog.isVisible();
    };
    dialog.pokaz(2, 1, QRect(100, 100, 600, 400));
    QCOMPARE(pressedLook, QFrame::Sunken);
    QCOMPARE(hoverFrame(dialog)->frameShadow(), QFrame::Raised);
    QVERIFY(!open);
}

void VictoryTest::releasingAfterMovingOffTheLowerLineKeepsTheDialogOpen() {
    SeamFixture seams;
    TFormVict dialog;
    bool frameAfterLeaving = true;
    bool open = false;
    seams.onModal = [&](QDialog &) {
        seams.mouse = onLine(dialog, {100, 10});
        dialog.Timer2Timer();
        QTest::mousePress(lowerLine(dialog), Qt::LeftButton, {}, {100, 10});
        seams.mouse = onLine(dialog, {100, -20});
        dialog.Timer2Timer();
        frameAfterLeaving = hoverFrame(dialog)->isVisible();
        // Sent to the label although the point lies 20 pixels above it, as Qt keeps delivering to
        // the widget that took the press.
        QTest::mouseRelease(lowerLine(dialog), Qt::LeftButton, {}, {100, -20});
        open = dialog.isVisible();
        dialog.close();
    };
    dialog.pokaz(2, 1, QRect(100, 100, 600, 400));
    QVERIFY(!frameAfterLeaving);
    QVERIFY(open);
    QCOMPARE(hoverFrame(dialog)->frameShadow(), QFrame::Raised);
}

// QDialog closes on Escape by itself; the arrow and letter rows show that other keys do so too.
void VictoryTest::anyKeyClosesTheDialog_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("arrow") << int(Qt::Key_Left);
    QTest::newRow("letter") << int(Qt::Key_X);
}

void VictoryTest::anyKeyClosesTheDialog() {
    QFETCH(int, key);
    SeamFixture seams;
    TFormVict dialog;
    bool open = true;
    seams.onModal = [&](QDialog &) {
        QTest::keyClick(&dialog, Qt::Key(key));
        open = dialog.isVisible();
    };
    dialog.pokaz(2, 1, QRect(100, 100, 600, 400));
    QVERIFY(!open);
}

void VictoryTest::theDialogStaysOnScreenOverAMainWindowPartlyOffIt() {
    SeamFixture seams;
    TFormVict dialog;
    QRect shown;
    seams.onModal = [&](QDialog &) {
        shown = dialog.frameGeometry();
        dialog.close();
    };
    // The frame's size is known from the first showing on.
    dialog.pokaz(2, 1, QRect(100, 100, 600, 400));
    // This main window spans x from -500 to 99 and y from 600 to 999; the second showing
    // overwrites the rectangle kept from the first.
    dialog.pokaz(2, 1, QRect(-500, 600, 600, 400));
    QCOMPARE(shown.left(), 10);
    // QRect::bottom() is the last row inside, hence the + 1: on a screen 768 high it has to be
    // 757.
    QCOMPARE(shown.bottom() + 1, seams.screen.height() - 10);
}

void VictoryTest::theLinesAreDrawnWithAGreyShadowOverTheDialogsBackground() {
    SeamFixture seams;
    TFormVict dialog;
    QImage picture;
    QRect upper;
    seams.onModal = [&](QDialog &) {
        picture = dialog.grab().toImage();
        // Used below as coordinates in the dialog's picture, which holds while the label's parent
        // has its origin at the dialog's.
        upper = dialog.findChild<QWidget *>(u"RxLabel1"_s)->geometry();
        dialog.close();
    };
    dialog.pokaz(2, 1, QRect(100, 100, 600, 400));
    // The grabbed image is in device pixels: at a ratio of 2, the point (10, 20) is read from
    // pixel (20, 40).
    const qreal scale = picture.devicePixelRatio();
    const auto at = [&](int x, int y) { return QColor(picture.pixel(x * scale, y * scale)); };
    // The label fills nothing: its corner shows the dialog's silver.
    QCOMPARE(at(upper.left() + 1, upper.bottom() - 1), platform::clSilver);
    // Counts navy pixels with grey two to the right and two below. The loops stop short so that
    // the shifted point stays inside the label. Letter pixels whose shadow is hidden under another
    // stroke do not count, so a minimum is asked for, not an exact number.
    int shadowed = 0;
    for (int y = upper.top(); y < upper.bottom() - 2; ++y)
        for (int x = upper.left(); x < upper.right() - 2; ++x)
            if (at(x, y) == platform::clNavy && at(x + 2, y + 2) == QColor(128, 128, 128))
                ++shadowed;
    QVERIFY(shadowed > 20);
}

QTEST_MAIN(VictoryTest)
#include "tst_victory.moc"
