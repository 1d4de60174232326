/*
 * Checks the main window and its companion windows as the program builds them, before and just
 * after the first deal: start values, menus, status bar, table panel, cursor, timer, popup menu,
 * keys, closing and help. Each test makes a SeamFixture, then a TProgram that owns the windows,
 * and reaches the controls by object name through child(). The fixture comes first because locals
 * are destroyed in reverse order, so it outlives the program and can still be asked what was
 * stored or which help was requested. Tests that depend on layout, focus or visibility show the
 * form and often process events before they look.
 */
#include "app/program.h"
#include "platform/widgets/cursors.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/statusbar.h"
#include "support/controls.h"
#include "support/seams.h"
#include "support/steppedexecutor.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace {

// Maps object names to actions and is read both ways: by name to test one item, and by action to
// turn a menu's contents back into names. A submenu enters through menuAction(), because that is
// the action its parent menu lists. An item added to a menu must be added here too, or the reverse
// lookup yields an empty name and the order test fails.
QHash<QString, QAction *> menuItems(TForm1 &form) {
    return {{"N1", child<QMenu>(form, "N1")->menuAction()},
            {"menuopt", child<QAction>(form, "menuopt")},
            {"menudeck", child<QAction>(form, "menudeck")},
            {"N8", child<QAction>(form, "N8")},
            {"N13", child<QAction>(form, "N13")},
            {"N11", child<QAction>(form, "N11")},
            {"N2", child<QAction>(form, "N2")},
            {"N3", child<QAction>(form, "N3")},
            {"N12", child<QMenu>(form, "N12")->menuAction()},
            {"N21", child<QAction>(form, "N21")},
            {"N17", child<QAction>(form, "N17")},
            {"menurozd", child<QAction>(form, "menurozd")},
            {"menupause", child<QAction>(form, "menupause")},
            {"N14", child<QAction>(form, "N14")},
            {"N40", child<QAction>(form, "N40")},
            {"menuhint", child<QAction>(form, "menuhint")},
            {"menureplay", child<QAction>(form, "menureplay")},
            {"menudealnumber", child<QAction>(form, "menudealnumber")},
            {"menustats", child<QAction>(form, "menustats")},
            {"N41", child<QAction>(form, "N41")},
            {"menuundo", child<QAction>(form, "menuundo")},
            {"menuredo", child<QAction>(form, "menuredo")},
            {"N42", child<QAction>(form, "N42")},
            {"menufit", child<QAction>(form, "menufit")},
            {"menuglide", child<QAction>(form, "menuglide")},
            {"menunewgamer", child<QAction>(form, "menunewgamer")},
            {"N20", child<QAction>(form, "N20")},
            {"menuwinn", child<QAction>(form, "menuwinn")},
            {"menupscore", child<QAction>(form, "menupscore")},
            {"menunilscore", child<QAction>(form, "menunilscore")},
            {"N4", child<QMenu>(form, "N4")->menuAction()},
            {"N131", child<QAction>(form, "N131")},
            {"poppause", child<QAction>(form, "poppause")},
            {"N15", child<QAction>(form, "N15")},
            {"N9", child<QAction>(form, "N9")}};
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void theNineWindowsAreCreatedOnceInOrderWithTheirDesign_data();
    void theNineWindowsAreCreatedOnceInOrderWithTheirDesign();
    void aFreshWindowHoldsTheStartValuesOfTheGame();
    void theWindowWorksAheadOnceItHasDrawnItsFirstFrame();
    void menuItemsStartWithTheirCaptionShortcutAndState_data();
    void menuItemsStartWithTheirCaptionShortcutAndState();
    void menusHoldTheirItemsInOrder();
    void statusBarHasThreeEmptyPanels();
    void tableIsAGreenPanelWithTheEmptyStockRing();
    void gameTimerWaitsForTheFirstDeal();
    void showingRegistersTheHandCursor();
    void resizingKeepsTheTablePanelCentred_data();
    void resizingKeepsTheTablePanelCentred();
    void setpopupAttachesAndDetachesTheContextMenu();
    void aClickBesideTheTableCountsAsAClickOnTheTable();
    void theWindowSeesTheTestKeysBeforeTheFocusedControl();
    void exitCommandAndCloseBoxCloseTheWindow_data();
    void exitCommandAndCloseBoxCloseTheWindow();
    void helpCommandOpensTheContentsOfTheHelpFile();
};

// The index is the position in the test's windows array. Index 0, the main window, has no row of
// its own and serves as the predecessor of row 1. The picture store passes an invalid QSize and a
// null QString, which switch off the size and caption checks; the single blank of the victory
// window is not null, so it is compared.
void MainWindowTest::theNineWindowsAreCreatedOnceInOrderWithTheirDesign_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QString>("caption");
    QTest::newRow("picture store") << 1 << "TBankForm" << QSize() << QString();
    QTest::newRow("card-back chooser") << 2 << "TFormsmena" << QSize(195, 84) << "Выбор рубашки";
    QTest::newRow("about box") << 3 << "Taboutform" << QSize(275, 188) << "О программе";
    QTest::newRow("options") << 4 << "TFormOptions" << QSize(301, 211) << "Настройка";
    QTest::newRow("winners") << 5 << "TFormwin" << QSize(323, 223) << "Победители";
    QTest::newRow("player name") << 6 << "TFormEnter" << QSize(234, 83) << "Новый игрок";
    QTest::newRow("victory") << 7 << "TFormVict" << QSize(353, 108) << " ";
    QTest::newRow("language choice") << 8 << "TFormSelLang" << QSize(286, 133) << "Select Language";
}

void MainWindowTest::theNineWindowsAreCreatedOnceInOrderWithTheirDesign() {
    QFETCH(int, index);
    QFETCH(QSize, clientSize);
    QFETCH(QString, caption);
    SeamFixture seams;
    TProgram program;
    QWidget *windows[] = {&program.Form1,     &program.BankForm,    &program.Formsmena,
                          &program.aboutform, &program.FormOptions, &program.Formwin,
                          &program.FormEnter, &program.FormVict,    &program.FormSelLang};
    QWidget *window = windows[index];
    QTEST(QString::fromLatin1(window->metaObject()->className()), "className");
    QVERIFY(!window->isVisible());
    if (clientSize.isValid())
        QCOMPARE(window->size(), clientSize);
    if (!caption.isNull())
        QCOMPARE(window->windowTitle(), caption);
    // C++ builds members in declaration order: each window exists before the next one.
    QVERIFY(reinterpret_cast<char *>(windows[index - 1]) < reinterpret_cast<char *>(window));
}

// Follows the work done ahead of the first deal: nothing exists before the window is shown, card
// controls and winners rows exist but stay unused after the first frame, and the deal then takes
// over those same controls. The picture reading goes through a stepped seam, so the test decides
// when it runs. The seam is declared before the program and therefore outlives it.
void MainWindowTest::theWindowWorksAheadOnceItHasDrawnItsFirstFrame() {
    SeamFixture seams;
    SteppedSeam readers{pictureReaders};
    TProgram program;
    // Searched anew on each call, since the row does not exist at the first check and findChild
    // then returns null.
    auto winnersRow = [&] {
        return program.Formwin.findChild<QWidget *>(QStringLiteral("tablepanel1"));
    };
    QVERIFY(!program.Form1.table().cardimage(1) && !winnersRow());
    program.Form1.show();
    // The work ahead hangs on the first frame, so the window must really be exposed and its
    // pending events handled before the held reads are run. Checking straight after show() could
    // look too early.
    QVERIFY(QTest::qWaitForWindowExposed(&program.Form1));
    QCoreApplication::processEvents();
    readers.runAll();
    // The card controls are made, and wait hidden for the first deal.
    std::array<const platform::TImage *, cardCount + 1> made{};
    for (int n = 1; n <= cardCount; ++n) {
        made[n] = program.Form1.table().cardimage(n);
        // isVisibleTo tells whether the control itself is hidden relative to the form, which keeps
        // the answer independent of the state of the window on the screen.
        QVERIFY(made[n] && !made[n]->isVisibleTo(&program.Form1));
    }
    // Having controls is not the same as having dealt: the flag stays down after the work ahead
    // and is up only after newgame.
    QVERIFY(!program.Form1.game.cardscreated);
    // So are the winners table's rows, which the first deal fills.
    QVERIFY(winnersRow());
    // Every picture is in: another ratio renews them all.
    QCOMPARE(program.BankForm.useRatio(2).size(), TBankForm::pictureNames().size());

    // The first deal shows the controls made ahead, on their places.
    program.Form1.model().newgame(0);
    const TGameState &game = program.Form1.game;
    QVERIFY(game.cardscreated);
    for (int n = 1; n <= cardCount; ++n) {
        // The same pointers as before prove that the deal reused the controls instead of making a
        // second set.
        QCOMPARE(program.Form1.table().cardimage(n), made[n]);
        QVERIFY(made[n]->isVisibleTo(&program.Form1));
        // A table card lies on the slot of its own number, so card 5 is at place[5]. The cards
        // above tableCardCount share the single stock place.
        const TPlace place = game.place[n <= tableCardCount ? n : stockSlot];
        QCOMPARE(made[n]->pos(), QPoint(place.left, place.top));
    }
}

// Looks at the game before anything is shown or dealt, so what it reads comes from construction
// alone. Card pictures, card controls and the back picture must still be null; code that runs
// before the first deal has to allow for that.
void MainWindowTest::aFreshWindowHoldsTheStartValuesOfTheGame() {
    SeamFixture seams;
    TProgram program;
    const TGameState &game = program.Form1.game;
    QCOMPARE(game.gamer, QString("none"));
    QVERIFY(!game.gamerasked && !game.cardscreated && !game.iniloaded && !game.gameon &&
            !game.uninstalled && !game.paused && !game.fielddraw && !game.alwaysright);
    QCOMPARE(game.points, 0);
    QCOMPARE(game.stockcount, 0);
    QCOMPARE(game.wastecount, 0);
    // Capacity, not length, is tested: the strings may be empty but must already have room for 250
    // characters, so that filling them up to there needs no new allocation.
    QVERIFY(game.msgtext.capacity() >= 250 && game.msgcaption.capacity() >= 250);
    for (const TCardRec &card : game.cardrec)
        QVERIFY(card.number == 0 && card.state == 0 && !card.faceup);
    for (int n = 1; n <= cardCount; ++n)
        QVERIFY(!program.Form1.table().cardpicture(n) && !program.Form1.table().cardimage(n));
    QVERIFY(!program.Form1.table().backpicture());
    QCOMPARE(program.Application.Title, QString("Brenmoor (alpha version)"));
}

void MainWindowTest::menuItemsStartWithTheirCaptionShortcutAndState_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("visible");
    // This column holds the item's own state, the one it reports once visible, not what
    // isEnabled() says while it is hidden.
    QTest::addColumn<bool>("enabled");
    QTest::newRow("N1") << "N1"
                        << "&Файл" << QKeySequence() << true << true;
    QTest::newRow("menuopt") << "menuopt"
                             << "&Настройки" << QKeySequence() << true << true;
    QTest::newRow("menudeck") << "menudeck"
                              << "&Рубашка" << QKeySequence() << true << true;
    QTest::newRow("N13") << "N13"
                         << "&Помощь" << QKeySequence(Qt::Key_F1) << true << true;
    QTest::newRow("N11") << "N11"
                         << "&О программе" << QKeySequence(Qt::Key_F12) << true << true;
    QTest::newRow("N3") << "N3"
                        << "В&ыход" << QKeySequence() << true << true;
    QTest::newRow("N12") << "N12"
                         << "&Игра" << QKeySequence() << true << true;
    QTest::newRow("N21") << "N21"
                         << "&Новая игра" << QKeySequence(Qt::Key_F2) << true << true;
    QTest::newRow("menurozd") << "menurozd"
                              << "&Вернуть в колоду" << QKeySequence(Qt::Key_F4) << false << false;
    QTest::newRow("menupause") << "menupause"
                               << "&Пауза" << QKeySequence(Qt::Key_F5) << true << false;
    QTest::newRow("menunewgamer") << "menunewgamer"
                                  << "Новый игрок" << QKeySequence() << true << true;
    QTest::newRow("menuwinn") << "menuwinn"
                              << "Побе&дители" << QKeySequence(Qt::Key_F9) << true << true;
    // A separator that starts hidden, hence the empty caption. It stands directly before
    // menunilscore, which is hidden as well.
    QTest::newRow("menupscore") << "menupscore"
                                << "" << QKeySequence() << false << true;
    QTest::newRow("menunilscore") << "menunilscore"
                                  << "&Обнулить счёт" << QKeySequence() << false << true;
    QTest::newRow("menuhint") << "menuhint"
                              << "Подс&казка" << QKeySequence(Qt::Key_H) << true << false;
    QTest::newRow("menureplay") << "menureplay"
                                << "Сыграть &расклад снова" << QKeySequence() << true << false;
    QTest::newRow("menudealnumber") << "menudealnumber"
                                    << "Расклад по но&меру..." << QKeySequence() << true << false;
    QTest::newRow("menustats") << "menustats"
                               << "&Статистика..." << QKeySequence() << true << true;
    QTest::newRow("menuundo") << "menuundo"
                              << "О&тменить ход" << QKeySequence(Qt::CTRL | Qt::Key_Z) << true
                              << false;
    QTest::newRow("menuredo") << "menuredo"
                              << "Повтор&ить ход" << QKeySequence(Qt::CTRL | Qt::Key_Y) << true
                              << false;
    QTest::newRow("menufit") << "menufit"
                             << "Стол по ра&змеру окна" << QKeySequence(Qt::Key_F11) << true
                             << true;
    QTest::newRow("menuglide") << "menuglide"
                               << "Плавное перем&ещение карт" << QKeySequence() << true << true;
    QTest::newRow("N4") << "N4"
                        << "Тест" << QKeySequence() << true << true;
    QTest::newRow("N131") << "N131"
                          << "Всегда правильно" << QKeySequence() << true << true;
    // The popup menu repeats the caption, key and state of the matching menu bar item: this row
    // mirrors menupause, and N9 mirrors N21. A change to one of a pair needs the same change to
    // the other.
    QTest::newRow("poppause") << "poppause"
                              << "&Пауза" << QKeySequence(Qt::Key_F5) << true << false;
    QTest::newRow("N9") << "N9"
                        << "&Новая игра" << QKeySequence(Qt::Key_F2) << true << true;
}

void MainWindowTest::menuItemsStartWithTheirCaptionShortcutAndState() {
    QFETCH(QString, item);
    SeamFixture seams;
    TProgram program;
    // An unknown name gives a null action, so a row whose item is absent from the map stops at the
    // next check instead of crashing.
    QAction *action = menuItems(program.Form1).value(item);
    QVERIFY(action);
    QTEST(action->text(), "caption");
    QTEST(action->shortcut(), "shortcut");
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QCOMPARE(action->isVisible(), visible);
    // A hidden item keeps its shortcut from firing, so it reads as disabled until shown; shown,
    // it tells its own state.
    QCOMPARE(action->isEnabled(), visible && enabled);
    // Showing the item separates the two reasons for reading as disabled. menunilscore starts
    // hidden but enabled, so it reads false above and true here; menurozd is hidden and disabled,
    // so it reads false both times.
    action->setVisible(true);
    QCOMPARE(action->isEnabled(), enabled);
    // The table's choices start off: the table and its cards look as designed.
    QCOMPARE(action->isCheckable(), QStringList({"N131", "menufit", "menuglide"}).contains(item));
    QVERIFY(!action->isChecked());
}

void MainWindowTest::menusHoldTheirItemsInOrder() {
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
    // Translates actions to names so that a failure prints readable lists. The map is built once
    // per call, and QHash::key searches it by value, which works because each action occurs there
    // under one name.
    const auto names = [&](const QList<QAction *> &actions) {
        QStringList result;
        const auto items = menuItems(form);
        for (QAction *action : actions)
            result << items.key(action);
        return result;
    };
    QCOMPARE(names(form.menuBar()->actions()), QStringList({"N1", "N12", "N4"}));
    QCOMPARE(names(child<QMenu>(form, "N1")->actions()),
             QStringList({"menuopt", "menudeck", "N8", "N13", "N11", "N2", "N3"}));
    QCOMPARE(names(child<QMenu>(form, "N12")->actions()),
             QStringList({"N21",        "N17",
                          "menurozd",   "menupause",
                          "N14",        "menunewgamer",
                          "N20",        "menuwinn",
                          "menupscore", "menunilscore",
                          "N40",        "menuhint",
                          "menureplay", "menudealnumber",
                          "menustats",  "N41",
                          "menuundo",   "menuredo",
                          "N42",        "menufit",
                          "menuglide"}));
    QCOMPARE(names(child<QMenu>(form, "N4")->actions()), QStringList({"N131"}));
    QCOMPARE(names(child<QMenu>(form, "Popup1")->actions()),
             QStringList({"poppause", "N15", "N9"}));
    // The order lists above would accept an ordinary item in a separator's place, as they compare
    // names only. This loop checks that those entries really are separators, the hidden menupscore
    // included.
    for (const char *separator :
         {"N8", "N2", "N17", "N14", "N20", "menupscore", "N40", "N41", "N42", "N15"})
        QVERIFY2(menuItems(form).value(separator)->isSeparator(), qPrintable(separator));
}

void MainWindowTest::statusBarHasThreeEmptyPanels() {
    SeamFixture seams;
    TProgram program;
    program.Form1.show();
    platform::TStatusBar *bar = child<platform::TStatusBar>(program.Form1, "StatusGameBar");
    QCOMPARE(bar->panelCount(), 3);
    // The panels add up to 100 + 200 + 50 = 350 pixels, yet the hint tested below must stay under
    // 150. The panel widths therefore must not count toward the window's minimum width.
    const int widths[] = {100, 200, 50};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(bar->panelWidth(i), widths[i]);
        QCOMPARE(bar->panelText(i), QString());
    }
    QVERIFY(!bar->isSizeGripEnabled());
    // The panels never hold the window wider than the narrowest width a stored size may ask.
    QVERIFY(program.Form1.minimumSizeHint().width() < 150);
}

void MainWindowTest::tableIsAGreenPanelWithTheEmptyStockRing() {
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
    QCOMPARE(child<platform::TPanel>(form, "PanelMain")->size(), QSize(743, 357));
    QCOMPARE(form.tableColor(), QColor(0, 128, 0));
    QCOMPARE(child<platform::TPanel>(form, "PanelMain")->palette().color(QPalette::Window),
             QColor(0, 128, 0));
    QCOMPARE(child<platform::TImage>(form, "ImageNew")->parentWidget(),
             child<platform::TPanel>(form, "PanelMain"));
    // The geometry is relative to the panel, the image's parent, so the ring lies at (250, 250),
    // exactly on the stock place of the slot table. It also moves along when the panel is centred
    // anew.
    QCOMPARE(child<platform::TImage>(form, "ImageNew")->geometry(), QRect(250, 250, 71, 96));
    const QImage *ring = program.BankForm.picture("impusto");
    QVERIFY(ring);
    // QImage equality also compares the pixel format, so the stored ring is first converted to the
    // format the control holds. Without that, equal pixels in different formats would count as
    // different.
    QCOMPARE(child<platform::TImage>(form, "ImageNew")->picture(),
             ring->convertToFormat(child<platform::TImage>(form, "ImageNew")->picture().format()));
}

// The interval is set from the start, one tick a second, but showing the window must not start the
// clock.
void MainWindowTest::gameTimerWaitsForTheFirstDeal() {
    SeamFixture seams;
    TProgram program;
    program.Form1.show();
    QCOMPARE(child<QTimer>(program.Form1, "TimerGame")->interval(), 1000);
    QVERIFY(!child<QTimer>(program.Form1, "TimerGame")->isActive());
}

void MainWindowTest::showingRegistersTheHandCursor() {
    SeamFixture seams;
    TProgram program;
    program.Form1.show();
    // The cursor is looked up by number after show(), since showing the form is what registers it.
    // Card controls refer to it by that number too.
    QVERIFY(platform::isRegisteredCursor(handCursor));
    const QCursor hand = platform::cursorByNumber(handCursor);
    QCOMPARE(hand.hotSpot(), QPoint(10, 6));
    QCOMPARE(hand.pixmap().size(), QSize(32, 32));
}

void MainWindowTest::resizingKeepsTheTablePanelCentred_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("wide and high") << QSize(1000, 700);
    QTest::newRow("narrower than the table") << QSize(600, 500);
    QTest::newRow("lower than the table") << QSize(900, 300);
}

void MainWindowTest::resizingKeepsTheTablePanelCentred() {
    QFETCH(QSize, windowSize);
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
    form.show();
    form.resize(windowSize);
    QCoreApplication::processEvents();
    // The client area reaches from below the menu bar to the window's bottom edge, the status
    // bar included.
    const QSize client(form.width(), form.height() - form.centralWidget()->y());
    QCOMPARE(form.clientSize(), client);
    const int status = child<platform::TStatusBar>(form, "StatusGameBar")->height();
    // A bar of height zero would drop out of the formula below, and the test could no longer tell
    // whether the bar is taken into account.
    QVERIFY(status > 0);
    // The same rule as in tablePanelPosition, fed with real window measures. For the 600 pixel
    // window the left edge is -143 / 2 = -71; for the window 300 high the client is lower than
    // 357, so the top is 0.
    const int top = client.height() < 357 ? 0 : (client.height() - 357 - status) / 2;
    QCOMPARE(child<platform::TPanel>(form, "PanelMain")->pos(),
             QPoint((client.width() - 743) / 2, top));
}

// The setting has no effect by itself: setpopup() turns it into a context menu policy and must be
// called after each change. The request goes to the table panel, where a user would click, so it
// also shows that the panel passes it on to the form.
void MainWindowTest::setpopupAttachesAndDetachesTheContextMenu() {
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
    form.show();
    form.model().settings().ShowPopUp = true;
    form.setpopup();
    QCOMPARE(form.contextMenuPolicy(), Qt::CustomContextMenu);
    QContextMenuEvent request(
        QContextMenuEvent::Mouse, QPoint(20, 40),
        child<platform::TPanel>(form, "PanelMain")->mapToGlobal(QPoint(20, 40)));
    QCoreApplication::sendEvent(child<platform::TPanel>(form, "PanelMain"), &request);
    // The menu may open only after control returns to the event loop, hence the retrying check.
    // Hiding it afterwards matters, because the last check would otherwise see the menu from this
    // first request.
    QTRY_VERIFY(child<QMenu>(form, "Popup1")->isVisible());
    child<QMenu>(form, "Popup1")->hide();

    form.model().settings().ShowPopUp = false;
    form.setpopup();
    QCOMPARE(form.contextMenuPolicy(), Qt::NoContextMenu);
    QCoreApplication::sendEvent(child<platform::TPanel>(form, "PanelMain"), &request);
    // Gives a delayed popup the chance to appear before its absence is checked.
    QCoreApplication::processEvents();
    QVERIFY(!child<QMenu>(form, "Popup1")->isVisible());
}

void MainWindowTest::aClickBesideTheTableCountsAsAClickOnTheTable() {
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
    form.show();
    // At 1000 pixels the panel starts at (1000 - 743) / 2 = 128, which leaves a bare margin for
    // the click at (5, 5). In a narrow window that point would lie on the panel, and the check
    // below would stop the test.
    form.resize(1000, 700);
    QCoreApplication::processEvents();
    form.model().settings().NewCards = true;
    QWidget *client = form.centralWidget();
    const QPoint beside(5, 5);
    QVERIFY(!child<platform::TPanel>(form, "PanelMain")->geometry().contains(beside));
    // Before the first deal a click on the bare table deals.
    QTest::mouseClick(client, Qt::LeftButton, {}, beside);
    QVERIFY(form.game.gameon);
    // Of 52 cards 28 lie on the table, which leaves 24. The full stock shows that this click only
    // dealt and did not draw a card as well, though NewCards is on.
    QCOMPARE(form.game.stockcount, 24);
}

void MainWindowTest::theWindowSeesTheTestKeysBeforeTheFocusedControl() {
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
    // The panel owns the line edit as its parent, so it is deleted with the window. It stands for
    // a control that would normally take the keys itself.
    auto *edit = new QLineEdit(child<platform::TPanel>(form, "PanelMain"));
    form.show();
    edit->show();
    edit->setFocus();
    const auto allThree = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    // The key goes to the edit, not to the form, yet the form must react. If key handling relied
    // on the form having the focus, the flag would stay down.
    QTest::keyPress(edit, Qt::Key_S, allThree);
    QVERIFY(form.game.alwaysright);
    QTest::keyRelease(edit, Qt::Key_S, allThree);
    QVERIFY(!form.game.alwaysright);
}

void MainWindowTest::exitCommandAndCloseBoxCloseTheWindow_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("exit command") << true;
    QTest::newRow("close box") << false;
}

// Both ways out must end in the same closing step. The window alone is not enough to judge that,
// so the stored settings file is checked too: hiding the form without closing it would leave no
// file.
void MainWindowTest::exitCommandAndCloseBoxCloseTheWindow() {
    QFETCH(bool, byMenu);
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
    form.show();
    if (byMenu)
        child<QAction>(form, "N3")->trigger();
    else
        form.close();
    QVERIFY(!form.isVisible());
    // Closing saves the settings.
    QVERIFY(QFile::exists(seams.storeFile()));
}

// The fixture records the help request instead of opening a viewer. The file name is set on the
// application just before the command, so the command must read it when triggered rather than keep
// an earlier value.
void MainWindowTest::helpCommandOpensTheContentsOfTheHelpFile() {
    SeamFixture seams;
    TProgram program;
    program.Application.HelpFile = "Brenmoor (eng).hlp";
    child<QAction>(program.Form1, "N13")->trigger();
    QCOMPARE(seams.helps.size(), 1);
    QCOMPARE(seams.helps.first().file, QString("Brenmoor (eng).hlp"));
    QCOMPARE(seams.helps.first().command, platform::HelpCommand::Contents);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
