/*
 * Checks the help from the file name in a language pack to the text a screen reader is told of.
 * Most tests open the real window through platform::showHelpWindow and then look for it among the
 * visible top-level widgets, so a window left open would be taken for the next test's; it is
 * closed after each one. The F1 test instead runs the whole program with seams that record the
 * dialogs shown and the help asked for. The screen reader tests put a recorder in place of the
 * accessibility updates before the window opens, so that what is told on opening is heard as well.
 */
#include "app/program.h"
#include "platform/widgets/help.h"
#include "support/seams.h"
#include "support/settings.h"
#include "table/packtexts.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace {

QTextBrowser *helpWindow() {
    // Hidden browsers are skipped, since a closed window may still exist as an object. With two
    // visible ones the choice would be arbitrary, so at most one may be open at a time.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *browser = qobject_cast<QTextBrowser *>(window); browser && browser->isVisible())
            return browser;
    return nullptr;
}

// The help window opened for `request` and active, as the player's keys reach it; null when
// none opened.
QTextBrowser *activeHelpWindow(const platform::HelpRequest &request) {
    platform::showHelpWindow(request);
    QTextBrowser *window = helpWindow();
    if (!window)
        return nullptr;
    // Keyboard focus needs an active window, and activation arrives later through the event loop.
    // The wait ends in null if the window has not become active in time, so callers check the
    // result before sending keys.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// Each text selection a screen reader is told of, by the text it selects, into `told`.
void hearSelections(QStringList &told) {
    // The handler keeps a reference to the list, so the list must live as long as selections can
    // still be reported.
    platform::updateAccessibility = [&told](QAccessibleEvent *event) {
        if (event->type() != QAccessible::TextSelectionChanged)
            return;
        // The cast is valid only because the event type was checked above.
        auto *selected = static_cast<QAccessibleTextSelectionEvent *>(event);
        // The event carries only the start and end offsets; the words come from the text interface
        // of the object it concerns. An empty selection is recorded as an empty string.
        told << event->accessibleInterface()->textInterface()->text(selected->selectionStart(),
                                                                    selected->selectionEnd());
    };
}

} // namespace

// Private slots are the tests, each fed by the slot of the same name ending in _data where there
// is one. Only cleanup is not a test: Qt Test calls it by that name.
class HelpTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void helpFilesMapToTheirCompiledTexts_data();
    void helpFilesMapToTheirCompiledTexts();
    void contentsOpenTheHelpWindowAtTheTop_data();
    void contentsOpenTheHelpWindowAtTheTop();
    void theHelpWindowGoesBesideOrOverTheGameOnTheScreen_data();
    void theHelpWindowGoesBesideOrOverTheGameOnTheScreen();
    void f1OpensTheTopicOfEachDialog_data();
    void f1OpensTheTopicOfEachDialog();
    void aTopicOpensAtItsContextNumber_data();
    void aTopicOpensAtItsContextNumber();
    void anEmptyOrUnknownHelpFileOpensNothing_data();
    void anEmptyOrUnknownHelpFileOpensNothing();
    void escapeClosesTheHelpWindow();
    void eachLinkTheTabKeyReachesIsToldAsSelected_data();
    void eachLinkTheTabKeyReachesIsToldAsSelected();
    void aTopicOpensWithTheReaderOnItsHeading_data();
    void aTopicOpensWithTheReaderOnItsHeading();
};

// Runs after each row of data, also after one that failed halfway, so the next row starts without
// a help window.
void HelpTest::cleanup() {
    if (QTextBrowser *window = helpWindow())
        window->close();
}

void HelpTest::helpFilesMapToTheirCompiledTexts_data() {
    QTest::addColumn<int>("pack");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Russian") << 1 << "Brenmoor (rus).hlp"
                             << "Правила игры";
    QTest::newRow("English") << 2 << "Brenmoor (eng).hlp"
                             << "Rules of the game";
    QTest::newRow("German") << 3 << "Brenmoor (deu).hlp"
                            << "Spielregeln";
    QTest::newRow("French") << 4 << "Brenmoor (fra).hlp"
                            << "Règles du jeu";
    QTest::newRow("Spanish") << 5 << "Brenmoor (spa).hlp"
                             << "Reglas del juego";
    QTest::newRow("Ukrainian") << 6 << "Brenmoor (ukr).hlp"
                               << "Правила гри";
}

// Each pack names its help file, which the program carries.
void HelpTest::helpFilesMapToTheirCompiledTexts() {
    QFETCH(int, pack);
    QFETCH(QString, file);
    QFETCH(QString, heading);
    // The name is looked up in the strings of the given pack, so a pack that names another
    // language's file fails here.
    QCOMPARE(platform::loadStr(packtext::id(pack, packtext::helpFile)), file);
    QFile text(platform::helpResource(file));
    QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(text.fileName()));
    // The text is decoded as UTF-8 explicitly, as the headings include Cyrillic and accented
    // letters.
    const QString html = QString::fromUtf8(text.readAll());
    QVERIFY(html.contains(heading));
    // Every topic the windows and controls point at has its anchor, and every link of the
    // contents leads to one.
    for (const int topic : {101, 102, 201, 204, 301, 401, 501})
        QVERIFY2(html.contains(QString("<a name=\"%1\">").arg(topic)),
                 qPrintable(QString::number(topic)));
    // Captures the target of each link within the document: for a link to #101 the text must also
    // hold an anchor named 101. The pattern is static, so it is built once for all rows.
    static const QRegularExpression link(u"<a href=\"#([^\"]+)\">"_s);
    for (const QRegularExpressionMatch &match : link.globalMatch(html))
        QVERIFY2(html.contains(u"<a name=\"%1\">"_s.arg(match.captured(1))),
                 qPrintable(match.captured(1)));
}

void HelpTest::contentsOpenTheHelpWindowAtTheTop_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("contents");
    QTest::newRow("English") << "Brenmoor (eng).hlp"
                             << "Brenmoor help"
                             << "Contents";
    QTest::newRow("Russian") << "Brenmoor (rus).hlp"
                             << "Справка Бренмур"
                             << "Содержание";
    QTest::newRow("German") << "Brenmoor (deu).hlp"
                            << "Brenmoor – Hilfe"
                            << "Inhalt";
    QTest::newRow("French") << "Brenmoor (fra).hlp"
                            << "Aide de Brenmoor"
                            << "Sommaire";
    QTest::newRow("Spanish") << "Brenmoor (spa).hlp"
                             << "Ayuda de Brenmoor"
                             << "Contenido";
    QTest::newRow("Ukrainian") << "Brenmoor (ukr).hlp"
                               << "Довідка Бренмур"
                               << "Зміст";
}

// The window is titled with its document's title, never with the file's name.
void HelpTest::contentsOpenTheHelpWindowAtTheTop() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, contents);
    // The contents need no topic number, so the last field is 0.
    platform::showHelpWindow({file, platform::HelpCommand::Contents, 0});
    QTextBrowser *window = helpWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(window->toPlainText().contains(contents));
    // A topic would show as the fragment of the source address; none means the document is shown
    // from its top.
    QVERIFY(window->source().fragment().isEmpty());
}

void HelpTest::theHelpWindowGoesBesideOrOverTheGameOnTheScreen_data() {
    QTest::addColumn<QRect>("game");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1024, 768);
    // The same size stands in the test itself; the expected places hold only while both agree.
    const QSize help(530, 460);
    // The game ends at x = 400, and 400 + 530 = 930 fits in 1024, so the help starts there, level
    // with the top of the game.
    QTest::newRow("room on the right") << QRect(0, 50, 400, 300) << screen << QPoint(400, 50);
    // The limit case: 494 + 530 = 1024 fills the screen exactly and still counts as room.
    QTest::newRow("just room on the right") << QRect(0, 50, 494, 300) << screen << QPoint(494, 50);
    // On the right 1000 + 530 is too wide; on the left 600 - 530 = 70 fits.
    QTest::newRow("room on the left only") << QRect(600, 50, 400, 300) << screen << QPoint(70, 50);
    // Neither 735 + 530 nor 5 - 530 stays on the screen, so the right edges are lined up: 735 -
    // 530 = 205.
    QTest::newRow("no room beside: over the right edge")
        << QRect(5, 20, 730, 440) << screen << QPoint(735 - help.width(), 20);
    // At y = 600 the help would end at 1060, so it moves up to 768 - 460 = 308 while x stays
    // beside the game.
    QTest::newRow("game low on the screen: help lifted")
        << QRect(0, 600, 400, 150) << screen << QPoint(400, 768 - help.height());
    // The game's right edge is at 1100, and lining up with it gives x = 570, which is too far
    // right. The help is held at 1024 - 530 = 494, and the top of -40 becomes 0.
    QTest::newRow("game off the top left: help on the screen")
        << QRect(-300, -40, 1400, 900) << screen << QPoint(1024 - help.width(), 0);
    // The area starts at x = 32, not 0. The game's right edge is 1020, there is no room on either
    // side, and 1020 - 530 = 490.
    QTest::newRow("a panel on the left of the work area")
        << QRect(40, 100, 980, 500) << QRect(32, 0, 992, 740) << QPoint(490, 100);
}

void HelpTest::theHelpWindowGoesBesideOrOverTheGameOnTheScreen() {
    QFETCH(QRect, game);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    const QSize help(530, 460);
    const QPoint at = platform::helpPlace(game, help, area);
    QCOMPARE(at, place);
    // Whatever place a row expects, the whole help window must lie within the work area.
    QVERIFY(area.contains(QRect(at, help)));
}

void HelpTest::f1OpensTheTopicOfEachDialog_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("topic");
    QTest::newRow("card backs") << 2 << "Formsmena"
                                << "Brenmoor (eng).hlp" << 301;
    QTest::newRow("about box") << 1 << "aboutform"
                               << "Brenmoor (rus).hlp" << 201;
    QTest::newRow("options") << 2 << "FormOptions"
                             << "Brenmoor (eng).hlp" << 101;
    QTest::newRow("German options") << 3 << "FormOptions"
                                    << "Brenmoor (deu).hlp" << 101;
    QTest::newRow("Ukrainian about box") << 6 << "aboutform"
                                         << "Brenmoor (ukr).hlp" << 201;
}

// F1 goes to the focused control as a player's key would and reaches the dialog's topic.
void HelpTest::f1OpensTheTopicOfEachDialog() {
    QFETCH(int, language);
    QFETCH(QString, dialog);
    QFETCH(QString, file);
    QFETCH(int, topic);
    SeamFixture seams;
    // The settings must be written before the program is built below, as the language in them
    // decides which help file F1 asks for.
    writeStoreFile(seams, "[Format]\nFrstHlp=2\nLanguage=" + QByteArray::number(language) + '\n');
    TProgram program;
    program.Form1.show();
    // The start-up splash is gone by the time a player opens a dialog.
    program.aboutform.hide();
    // Set before the dialog is opened, because the click that opens it is what leads to this call.
    // It presses F1 and closes the dialog again.
    seams.onModal = [](QDialog &shown) {
        // Without a focused control the key goes to the dialog itself.
        QWidget *focused = shown.focusWidget() ? shown.focusWidget() : &shown;
        QTest::keyClick(focused, Qt::Key_F1);
        shown.close();
    };
    // Picks the handler that opens the dialog of the row; any name other than the first two leads
    // to the options.
    if (dialog == u"Formsmena")
        program.Form1.menudeckClick();
    else if (dialog == u"aboutform")
        program.Form1.N11Click();
    else
        program.Form1.menuoptClick();
    // Exactly one dialog and one request for help: a key handled by both the control and its
    // dialog would record two.
    QCOMPARE(seams.modalShown.size(), 1);
    QCOMPARE(seams.helps.size(), 1);
    QCOMPARE(seams.helps.first().file, file);
    QCOMPARE(seams.helps.first().command, platform::HelpCommand::Context);
    QCOMPARE(seams.helps.first().data, topic);
}

void HelpTest::aTopicOpensAtItsContextNumber_data() {
    QTest::addColumn<int>("topic");
    QTest::newRow("options") << 101;
    QTest::newRow("player name") << 401;
}

void HelpTest::aTopicOpensAtItsContextNumber() {
    QFETCH(int, topic);
    platform::showHelpWindow({"Brenmoor (rus).hlp", platform::HelpCommand::Context, topic});
    QTextBrowser *window = helpWindow();
    QVERIFY(window);
    // The topic number serves as the anchor name, so topic 101 shows as the fragment "101".
    QCOMPARE(window->source().fragment(), QString::number(topic));
}

void HelpTest::anEmptyOrUnknownHelpFileOpensNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("no help file in the language") << "";
    QTest::newRow("a file the program does not carry") << "Brenmoor (ita).hlp";
}

void HelpTest::anEmptyOrUnknownHelpFileOpensNothing() {
    QFETCH(QString, file);
    platform::showHelpWindow({file, platform::HelpCommand::Contents, 0});
    // Holds only because cleanup has closed the windows of earlier tests.
    QVERIFY(!helpWindow());
}

void HelpTest::escapeClosesTheHelpWindow() {
    QTextBrowser *window =
        activeHelpWindow({u"Brenmoor (eng).hlp"_s, platform::HelpCommand::Contents, 0});
    QVERIFY(window);
    QTest::keyClick(window, Qt::Key_Escape);
    // The window is searched for again and the old pointer is not used, as closing may have
    // deleted the object.
    QVERIFY(!helpWindow());
}

void HelpTest::eachLinkTheTabKeyReachesIsToldAsSelected_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("no link reached yet") << 0 << QStringList{};
    // Opening the window alone must not tell of a selection, so the list stays empty without a
    // Tab.
    QTest::newRow("first link") << 1 << QStringList{u"Rules of the game"_s};
    QTest::newRow("two links") << 2 << QStringList{u"Rules of the game"_s, u"Score and clock"_s};
}

void HelpTest::eachLinkTheTabKeyReachesIsToldAsSelected() {
    QFETCH(int, tabs);
    QFETCH(QStringList, told);
    SeamFixture seams;
    QStringList selections;
    // Set before the window opens, so that a selection told too early would be in the list.
    hearSelections(selections);
    QTextBrowser *window =
        activeHelpWindow({u"Brenmoor (eng).hlp"_s, platform::HelpCommand::Contents, 0});
    QVERIFY(window);
    for (int tab = 0; tab < tabs; ++tab)
        QTest::keyClick(window, Qt::Key_Tab);
    // The whole list is compared: each link is told once, in the order Tab reaches them.
    QCOMPARE(selections, told);
}

void HelpTest::aTopicOpensWithTheReaderOnItsHeading_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("topic"); // a dialog's context number, 0 for the contents
    QTest::addColumn<int>("tabs");  // links selected by Tab before Enter follows the last
    QTest::addColumn<QString>("heading");
    QTest::newRow("the contents") << "Brenmoor (eng).hlp" << 0 << 0 << "";
    // Three Tabs reach the third link of the contents, and Enter follows it to its heading.
    QTest::newRow("a link followed") << "Brenmoor (eng).hlp" << 0 << 3 << "Keys and commands";
    QTest::newRow("a link followed, Russian") << "Brenmoor (rus).hlp" << 0 << 1 << "Правила игры";
    QTest::newRow("a dialog's topic") << "Brenmoor (eng).hlp" << 401 << 0 << "Player and winners";
}

// A reader reads on from the text cursor, and Tab goes on from it to the next link: both start
// at the topic shown.
void HelpTest::aTopicOpensWithTheReaderOnItsHeading() {
    QFETCH(QString, file);
    QFETCH(int, topic);
    QFETCH(int, tabs);
    QFETCH(QString, heading);
    SeamFixture seams;
    QStringList selections;
    hearSelections(selections);
    // A topic of 0 asks for the contents; any other number goes as a context number.
    QTextBrowser *window = activeHelpWindow(
        {file, topic ? platform::HelpCommand::Context : platform::HelpCommand::Contents, topic});
    QVERIFY(window);
    for (int tab = 0; tab < tabs; ++tab)
        QTest::keyClick(window, Qt::Key_Tab);
    // Enter follows the link that the last Tab selected. Without a Tab there is none, so the key
    // is not sent.
    if (tabs > 0)
        QTest::keyClick(window, Qt::Key_Return);
    // The heading, not the link of the contents that bears the same words.
    QCOMPARE(window->textCursor().selectedText(), heading);
    // The words alone could also be those of the link; a block with heading level 2 shows that the
    // cursor is in the topic. The contents row expects no selection and has no heading to check.
    if (!heading.isEmpty())
        QCOMPARE(window->textCursor().block().blockFormat().headingLevel(), 2);
    // The last the reader was told of.
    QCOMPARE(selections.value(selections.size() - 1), heading);
}

// Supplies main with the application object that the windows and key events of these tests need.
QTEST_MAIN(HelpTest)
#include "tst_help.moc"
