/*
 * Drives the winners table from both ends: a result goes in through the main form, and what comes
 * out is checked in the store file, in the table in memory and in the cells of the dialog. Helpers
 * build the two sides of a comparison from one list of entries, as file text or as the expected
 * key and value map. Dialogs and message boxes run through the fixture's seams, so a test queues
 * its answers and its modal handler before the call that opens anything. Where a name has to have
 * come from the file, a second dialog is created and read instead of the program's own.
 */
#include "dialogs/tuts_win.h"
#include "platform/widgets/bevel.h"
#include "support/play.h"
#include "support/settings.h"
#include "table/failures.h"

#include <QAction>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Entries = QList<QPair<QString, int>>; // the named places, best first

// Writes every place, named or not, as a complete store would have it: places beyond the list get
// an empty name and `emptyScore`. With two entries, Name3 to Name5 are present but blank. The text
// is raw, with no escaping, so names holding INI syntax are not for this helper.
QByteArray storeWith(const Entries &entries) {
    QByteArray content = "[Winners]\n";
    for (int n = 1; n <= winnerPlaces; ++n) {
        const bool named = n <= entries.size();
        content += "Name" + QByteArray::number(n) + "=" +
                   (named ? entries[n - 1].first.toUtf8() : QByteArray()) + "\n";
        content += "Score" + QByteArray::number(n) + "=" +
                   QByteArray::number(named ? entries[n - 1].second : emptyScore) + "\n";
    }
    return content;
}

// The ten stored values a table of these entries is written as.
QMap<QString, QString> storedForm(const Entries &entries) {
    QMap<QString, QString> values;
    for (int n = 1; n <= winnerPlaces; ++n) {
        const bool named = n <= entries.size();
        values.insert(u"Name"_s + QString::number(n), named ? entries[n - 1].first : QString());
        values.insert(u"Score"_s + QString::number(n),
                      QString::number(named ? entries[n - 1].second : emptyScore));
    }
    return values;
}

// Reads the places from 1 upward and skips the nameless ones, so the result can be compared
// directly with an `Entries` list. A gap in the table would be closed up here; only the order of
// the named places is kept.
Entries named(const TWinners &table) {
    Entries entries;
    for (int n = 1; n <= winnerPlaces; ++n)
        if (!table.winname[n].isEmpty())
            entries << qMakePair(table.winname[n], int(table.winscore[n]));
    return entries;
}

// Panels are numbered down the columns: 1 heads the names, 2 to 6 hold them, 7 heads the scores
// and 8 to 12 hold those. Place p is therefore in panels p + 1 and p + 7. The result of the lookup
// is used unchecked, so the dialog must have built its panels first.
QString cell(const TFormwin &dialog, int panel) {
    return dialog.findChild<platform::TCaptionPanel *>(u"tablepanel"_s + QString::number(panel))
        ->caption();
}

// A name in its cell: one isolated run, U+2068 ... U+2069.
QString isolated(const QString &text) {
    return u'\u2068' + text + u'\u2069';
}

// The scores are 100 apart, so a test's result has one clear position: 900 is above all, 300 and
// 100 tie with a place, and 99 just misses the last one.
const Entries fullTable{
    {u"Ann"_s, 500}, {u"Bob"_s, 400}, {u"Cid"_s, 300}, {u"Dan"_s, 200}, {u"Eve"_s, 100}};

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in `_data` fills the rows
// for the test of the same name, which then runs once per row. The class has no fields: each test
// builds its own fixture, so rows and tests hand nothing on through it.
class WinnersTest : public QObject {
    Q_OBJECT
  private slots:
    void aResultAtExitEntersTheTableByItsRules_data();
    void aResultAtExitEntersTheTableByItsRules();
    void aNameComesBackFromTheStoreExactlyAndShowsAsPlainText_data();
    void aNameComesBackFromTheStoreExactlyAndShowsAsPlainText();
    void aHandEditedStoreIsReadInOrderAndShownOnOneLinePerPlace();
    void aNameShowsAsOneIsolatedLineAndIsStoredAsTyped_data();
    void aNameShowsAsOneIsolatedLineAndIsStoredAsTyped();
    void aNameThatStartsRightToLeftStaysAtTheLeftOfItsCell_data();
    void aNameThatStartsRightToLeftStaysAtTheLeftOfItsCell();
    void clearingAskedInThePlayersLanguageAnsweredNoKeepsEverything_data();
    void clearingAskedInThePlayersLanguageAnsweredNoKeepsEverything();
    void clearingAnsweredYesEmptiesStoreAndTableAndCloses();
    void theTablePanelsAreBuiltOnceHoweverOftenTheTableIsShown();
    void anyKeyClosesTheWinnersDialog_data();
    void anyKeyClosesTheWinnersDialog();
    void theWinnersCommandShowsTheStoredTableCentredOverTheMainWindow();
    void aResultOnAChangeOfPlayerIsGreetedThenShownInTheTable();
    void aResultThatDoesNotEnterShowsNeitherDialog();
    void anUnwritableStoreAtExitIsReportedOnceAndKeepsTheOldFile();
};

void WinnersTest::aResultAtExitEntersTheTableByItsRules_data() {
    QTest::addColumn<Entries>("before");
    QTest::addColumn<int>("points");
    QTest::addColumn<Entries>("after"); // empty with `stored` false: nothing is written
    QTest::addColumn<bool>("stored");
    QTest::newRow("empty table, 150 takes place 1")
        << Entries{} << 150 << Entries{{u"Zed"_s, 150}} << true;
    // A tie ranks the newcomer after the one already there: Zed's 300 lands in place 4 under
    // Cid's, Dan moves to place 5 and Eve's 100 falls off the end.
    QTest::newRow("300 goes below the older 300, 100 drops out") << fullTable << 300
                                                                 << Entries{{u"Ann"_s, 500},
                                                                            {u"Bob"_s, 400},
                                                                            {u"Cid"_s, 300},
                                                                            {u"Zed"_s, 300},
                                                                            {u"Dan"_s, 200}}
                                                                 << true;
    // To enter a full table a result needs to equal the fifth score, not beat it. Together with
    // the row above this fixes both halves of the tie rule: 100 gets in, yet an equal score higher
    // up keeps its rank.
    QTest::newRow("equal to the fifth place replaces it") << fullTable << 100
                                                          << Entries{{u"Ann"_s, 500},
                                                                     {u"Bob"_s, 400},
                                                                     {u"Cid"_s, 300},
                                                                     {u"Dan"_s, 200},
                                                                     {u"Zed"_s, 100}}
                                                          << true;
    QTest::newRow("a new best rises to the top") << fullTable << 900
                                                 << Entries{{u"Zed"_s, 900},
                                                            {u"Ann"_s, 500},
                                                            {u"Bob"_s, 400},
                                                            {u"Cid"_s, 300},
                                                            {u"Dan"_s, 200}}
                                                 << true;
    QTest::newRow("below the fifth place stays out") << fullTable << 99 << Entries{} << false;
    QTest::newRow("0 never enters") << Entries{} << 0 << Entries{} << false;
    // An empty place doesn't take just any result: a negative one is refused here, while 1 is
    // accepted in the next row.
    QTest::newRow("negative stays out of an empty place") << Entries{} << -5 << Entries{} << false;
    QTest::newRow("a small result fills an empty place")
        << Entries{{u"Ann"_s, 500}, {u"Bob"_s, 400}} << 1
        << Entries{{u"Ann"_s, 500}, {u"Bob"_s, 400}, {u"Zed"_s, 1}} << true;
    // Negative results are not barred as such. With no empty place left the comparison is with the
    // fifth score, so -25 beats -50, settles between -20 and -30 and pushes E out.
    QTest::newRow("negatives enter a full table of negatives")
        << Entries{{u"A"_s, -10}, {u"B"_s, -20}, {u"C"_s, -30}, {u"D"_s, -40}, {u"E"_s, -50}} << -25
        << Entries{{u"A"_s, -10}, {u"B"_s, -20}, {u"Zed"_s, -25}, {u"C"_s, -30}, {u"D"_s, -40}}
        << true;
}

void WinnersTest::aResultAtExitEntersTheTableByItsRules() {
    QFETCH(Entries, before);
    QFETCH(int, points);
    QFETCH(Entries, after);
    QFETCH(bool, stored);
    PlayTable table;
    writeStoreFile(table.seams, storeWith(before));
    table.form.preparewinners();
    table.alter([&](TGameState &state) { state.points = points; });
    table.alter([&](TGameState &state) { state.gamer = u"Zed"_s; });
    // Forgets dialogs recorded during the set-up, so the last check of this test speaks only for
    // `checkscore(0)`, the form that stores a result without showing anything.
    table.seams.modalShown.clear();
    table.form.checkscore(0);
    const QMap<QString, QString> section = storedSection(table.seams.storeFile(), u"Winners"_s);
    // The whole section is compared as a map, so a missing key or an extra one fails as well as a
    // wrong value. When nothing should be stored, the expected content is the table as it was
    // before, not the row's empty `after`.
    QCOMPARE(section, storedForm(stored ? after : before));
    QCOMPARE(named(table.program->Formwin.table()), stored ? after : before);
    QVERIFY(table.seams.modalShown.isEmpty());
}

// The names hold characters to which an INI file gives a meaning (equals sign, semicolon, comma,
// brackets, quotes, backslash, hash, outer blanks), letters outside ASCII, and markup that a rich
// text label would interpret.
void WinnersTest::aNameComesBackFromTheStoreExactlyAndShowsAsPlainText_data() {
    QTest::addColumn<QString>("name");
    for (const QString &name : {u"a=b"_s, u"x;y"_s, u"one, two"_s, u"[Winners]"_s, u"say \"hi\""_s,
                                u"  blanks  "_s, u"Пётр Ильич"_s, QString(30, u'w'), u"<b>x</b>"_s,
                                u"&amp;"_s, u"back\\slash"_s, u"#hash"_s})
        QTest::newRow(name.toUtf8().constData()) << name;
}

void WinnersTest::aNameComesBackFromTheStoreExactlyAndShowsAsPlainText() {
    QFETCH(QString, name);
    PlayTable table;
    table.alter([&](TGameState &state) { state.points = 120; });
    table.alter([&](TGameState &state) { state.gamer = name; });
    table.form.checkscore(0);

    // This dialog was never given the name by the program, so finding it in place 1 shows that it
    // went through the store and back.
    TFormwin fresh;
    fresh.firstcreate();
    QCOMPARE(fresh.table().winname[1], name);
    QCOMPARE(fresh.table().winscore[1], 120);
    auto *panel = fresh.findChild<platform::TCaptionPanel *>(u"tablepanel2"_s);
    QCOMPARE(panel->caption(), isolated(name));
    // The caption check alone can't prove this: the string `<b>x</b>` stays the same under a rich
    // text format and would merely be painted as a bold x.
    QCOMPARE(panel->textFormat(), Qt::PlainText);
}

void WinnersTest::aHandEditedStoreIsReadInOrderAndShownOnOneLinePerPlace() {
    SeamFixture seams;
    const QString longName(10000, u'L');
    // The entries are out of order and partly broken. Place 3 has a score but no name and is
    // dropped in spite of its 999; the score "lots" reads as 0. Sorting the rest gives 300, 50,
    // 10, 0. The doubled backslash puts a backslash and an n into the file, which reading turns
    // into a line break.
    writeStoreFile(seams, "[Winners]\n"
                          "Name1=Low\nScore1=10\n"
                          "Name2=Two\\nLines\nScore2=300\n"
                          "Score3=999\n"
                          "Name4=Word\nScore4=lots\n"
                          "Name5=" +
                              longName.toUtf8() + "\nScore5=50\n");
    TFormwin dialog;
    dialog.firstcreate();
    QCOMPARE(named(dialog.table()),
             (Entries{{u"Two\nLines"_s, 300}, {longName, 50}, {u"Low"_s, 10}, {u"Word"_s, 0}}));
    QCOMPARE(cell(dialog, 2), isolated(u"Two Lines"_s));
    QCOMPARE(cell(dialog, 3), isolated(longName));
    // Four names survive, so place 5 is empty in both columns: panel 6 for the name and panel 12
    // for the score. Panel 11 differs, since a named place with 0 points does show its 0.
    QCOMPARE(cell(dialog, 6), QString());
    QCOMPARE(cell(dialog, 8), u"300"_s);
    QCOMPARE(cell(dialog, 11), u"0"_s);
    QCOMPARE(cell(dialog, 12), QString());
    // The long name is cut by its cell, which keeps its place and size.
    auto *longCell = dialog.findChild<platform::TCaptionPanel *>(u"tablepanel3"_s);
    QCOMPARE(longCell->geometry(), QRect(8, 89, 240, 24));
    QVERIFY(!longCell->wordWrap());
}

// Each control or directional character becomes one blank of its own. Nothing is merged or
// trimmed, so the return and line feed in "b\r\nc" leave two blanks, and a mark at the end of a
// name leaves a trailing one.
void WinnersTest::aNameShowsAsOneIsolatedLineAndIsStoredAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << u"Ann"_s << isolated(u"Ann"_s);
    QTest::newRow("line separator") << u"two\u2028lines"_s << isolated(u"two lines"_s);
    QTest::newRow("paragraph separator") << u"two\u2029paras"_s << isolated(u"two paras"_s);
    QTest::newRow("vertical tab and form feed") << u"a\vb\fc"_s << isolated(u"a b c"_s);
    QTest::newRow("line feed, return, tab") << u"a\nb\r\nc\td"_s << isolated(u"a b  c d"_s);
    QTest::newRow("other C0 controls and DEL") << u"\u0001x\u001by\u007f"_s << isolated(u" x y "_s);
    QTest::newRow("C1 controls, next line among them")
        << u"a\u0085b\u009bc"_s << isolated(u"a b c"_s);
    QTest::newRow("right-to-left override") << u"\u202Eexe.txt"_s << isolated(u" exe.txt"_s);
    QTest::newRow("embeddings and their end")
        << u"\u202Ab\u202Bc\u202Cd\u202De"_s << isolated(u" b c d e"_s);
    // A U+2069 inside the name would end the isolate that the cell wraps round it, and the rest of
    // the name would then affect the layout outside. That is why a name's own isolates are blanked
    // too.
    QTest::newRow("isolates of its own")
        << u"\u2067x\u2069y\u2066z\u2068w"_s << isolated(u" x y z w"_s);
    QTest::newRow("directional marks") << u"\u200Fright\u200E\u061C"_s << isolated(u" right  "_s);
    QTest::newRow("right-to-left letters") << u"سامي"_s << isolated(u"سامي"_s);
    // The joiner U+200D is invisible as well but has to stay: replaced by a blank, the single
    // emoji would fall apart into a woman and a laptop.
    QTest::newRow("joined emoji") << u"\U0001F469\u200D\U0001F4BB"_s
                                  << isolated(u"\U0001F469\u200D\U0001F4BB"_s);
}

void WinnersTest::aNameShowsAsOneIsolatedLineAndIsStoredAsTyped() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    PlayTable table;
    table.alter([&](TGameState &state) {
        state.points = 120;
        state.gamer = name;
    });
    table.form.checkscore(0);
    // The replacement belongs to the display alone. The file, and below it the table read back
    // from the file, keep the name with its control characters.
    QCOMPARE(storedSection(table.seams.storeFile(), u"Winners"_s).value(u"Name1"_s), name);

    TFormwin fresh;
    fresh.firstcreate();
    QCOMPARE(fresh.table().winname[1], name);
    QCOMPARE(cell(fresh, 2), shown);
    // Every other cell of the column stays empty: an empty place shows nothing at all.
    QCOMPARE(cell(fresh, 3), QString());
}

void WinnersTest::aNameThatStartsRightToLeftStaysAtTheLeftOfItsCell_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("right-to-left mark first") << u"\u200FAnn"_s;
    QTest::newRow("right-to-left letters") << u"سامي"_s;
    QTest::newRow("right-to-left override") << u"\u202EAnn"_s;
}

void WinnersTest::aNameThatStartsRightToLeftStaysAtTheLeftOfItsCell() {
    QFETCH(QString, name);
    SeamFixture seams;
    writeStoreFile(seams, storeWith({{name, 300}}));
    TFormwin dialog;
    dialog.firstcreate();
    auto *panel = dialog.findChild<platform::TCaptionPanel *>(u"tablepanel2"_s);
    // Whether the text sits left or right can't be read from the caption, so the cell is rendered
    // to an image and searched for dark pixels.
    const QImage shown = panel->grab().toImage();
    // The letters are black on the panel's grey: find the leftmost column inside the frame that
    // holds one.
    const int frame = panel->frameWidth() + 1;
    // Columns are scanned from the left. The inner break leaves just the current column; the outer
    // loop then stops because `firstInk` is no longer negative. It stays -1 if no dark pixel turns
    // up.
    int firstInk = -1;
    for (int x = frame; x < shown.width() - frame && firstInk < 0; ++x)
        for (int y = frame; y < shown.height() - frame; ++y)
            if (qGray(shown.pixel(x, y)) < 64) {
                firstInk = x;
                break;
            }
    // A blank cell fails through the first condition, text pushed to the right through the second.
    // In a cell 240 pixels wide the first letter has to begin before pixel 60.
    QVERIFY2(firstInk >= 0 && firstInk < shown.width() / 4, qPrintable(QString::number(firstInk)));
}

void WinnersTest::clearingAskedInThePlayersLanguageAnsweredNoKeepsEverything_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Russian") << 1
                             << u"Вы действительно хотите удалить лучший счет и уничтожить "
                                u"результаты Ваших трудов?"_s
                             << u"Удаление лучшего счета"_s;
    QTest::newRow("English")
        << 2 << u"You really want to remove best score and to destroy results of your works?"_s
        << u"Removal best scores"_s;
}

void WinnersTest::clearingAskedInThePlayersLanguageAnsweredNoKeepsEverything() {
    QFETCH(int, language);
    QFETCH(QString, question);
    QFETCH(QString, caption);
    PlayTable table;
    writeStoreFile(table.seams, storeWith(fullTable));
    // The file is kept as raw bytes, so the later comparison also notices a rewrite that leaves
    // the values alone but changes their order or layout.
    const QByteArray before = readStoreFile(table.seams);
    table.settings.Language = static_cast<std::uint8_t>(language);
    table.seams.answers << platform::MsgResult::No;
    bool openAfterNo = false;
    // Runs while the dialog is up. The click on the caption panel raises the question, the queued
    // No answers it, and visibility is recorded before the handler closes the dialog itself.
    table.seams.onModal = [&](QDialog &dialog) {
        QTest::mouseClick(dialog.findChild<QWidget *>(u"Panelcapt"_s), Qt::LeftButton);
        openAfterNo = dialog.isVisible();
        dialog.close();
    };
    table.form.menuwinnClick();
    QVERIFY(openAfterNo);
    QCOMPARE(table.seams.messages.size(), 1);
    const platform::MessageRequest &asked = table.seams.messages.first();
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.caption, caption);
    QCOMPARE(asked.buttons, platform::MsgButtons::YesNo);
    QCOMPARE(asked.icon, platform::MsgIcon::Question);
    QCOMPARE(asked.defaultButton, platform::MsgResult::No);
    QCOMPARE(readStoreFile(table.seams), before);
    QCOMPARE(named(table.program->Formwin.table()), fullTable);
}

void WinnersTest::clearingAnsweredYesEmptiesStoreAndTableAndCloses() {
    PlayTable table;
    writeStoreFile(table.seams, storeWith(fullTable));
    table.seams.answers << platform::MsgResult::Yes;
    // Starts at the failing value, so the test can't pass if the modal handler is never run.
    bool openAfterYes = true;
    table.seams.onModal = [&](QDialog &dialog) {
        QTest::mouseClick(dialog.findChild<QWidget *>(u"Panelcapt"_s), Qt::LeftButton);
        openAfterYes = dialog.isVisible();
    };
    table.form.menuwinnClick();
    QVERIFY(!openAfterYes);
    // Clearing leaves all ten keys in the section, with blank names and empty scores, and does not
    // remove them.
    QCOMPARE(storedSection(table.seams.storeFile(), u"Winners"_s), storedForm({}));
    QCOMPARE(named(table.program->Formwin.table()), Entries{});
    for (int panel = 2; panel <= 6; ++panel)
        QCOMPARE(cell(table.program->Formwin, panel), QString());

    // A result after the clearing is the table's only entry.
    table.alter([&](TGameState &state) { state.points = 40; });
    table.alter([&](TGameState &state) { state.gamer = u"New"_s; });
    table.form.checkscore(0);
    QCOMPARE(storedSection(table.seams.storeFile(), u"Winners"_s), storedForm({{u"New"_s, 40}}));
}

void WinnersTest::theTablePanelsAreBuiltOnceHoweverOftenTheTableIsShown() {
    PlayTable table;
    table.form.preparewinners();
    for (int i = 0; i < 4; ++i)
        table.form.menuwinnClick();
    const auto panels = table.program->Formwin.findChildren<platform::TCaptionPanel *>();
    // Cells built twice would already make this 25.
    QCOMPARE(panels.size(), 13); // the caption panel and the twelve cells
    QCOMPARE(table.program->Formwin.width(), 321);
    QCOMPARE(cell(table.program->Formwin, 1), u"Best five"_s);
    QCOMPARE(cell(table.program->Formwin, 7), u"Sum"_s);
}

void WinnersTest::anyKeyClosesTheWinnersDialog_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("letter") << int(Qt::Key_Q);
    QTest::newRow("arrow") << int(Qt::Key_Down);
    QTest::newRow("F9") << int(Qt::Key_F9);
}

void WinnersTest::anyKeyClosesTheWinnersDialog() {
    QFETCH(int, key);
    PlayTable table;
    bool open = true;
    table.seams.onModal = [&](QDialog &dialog) {
        QTest::keyClick(&dialog, Qt::Key(key));
        open = dialog.isVisible();
    };
    table.form.menuwinnClick();
    QVERIFY(!open);
}

void WinnersTest::theWinnersCommandShowsTheStoredTableCentredOverTheMainWindow() {
    PlayTable table;
    writeStoreFile(table.seams, storeWith({{u"Ann"_s, 500}}));
    table.form.setOuterRect({100, 50, 500, 400});
    table.settings.Language = 1;
    QPoint shownAt;
    QSize shownSize;
    QString firstName, heading;
    // Runs at both showings and overwrites the captured values, so the checks below see the second
    // one. The casts are unchecked and rely on the command opening no dialog but the winners
    // table.
    table.seams.onModal = [&](QDialog &dialog) {
        shownAt = dialog.pos();
        shownSize = static_cast<platform::TDialogWindow &>(dialog).outerSize();
        firstName = cell(static_cast<TFormwin &>(dialog), 2);
        heading = cell(static_cast<TFormwin &>(dialog), 1);
        dialog.close();
    };
    table.seams.modalShown.clear();
    // The frame's size is known from the first showing on.
    child<QAction>(table.form, "menuwinn")->trigger();
    child<QAction>(table.form, "menuwinn")->trigger();
    QCOMPARE(table.seams.modalShown, (QList<QString>{u"TFormwin"_s, u"TFormwin"_s}));
    const QRect outer = table.form.outerRect();
    QCOMPARE(shownAt, platform::centerform(outer, shownSize, table.seams.screen));
    QCOMPARE(firstName, isolated(u"Ann"_s));
    QCOMPARE(heading, u" Великолепная пятерка"_s);
}

void WinnersTest::aResultOnAChangeOfPlayerIsGreetedThenShownInTheTable() {
    PlayTable table;
    table.alter([&](TGameState &state) { state.points = 150; });
    table.alter([&](TGameState &state) { state.gamer = u"Ann"_s; });
    QString shownFirst;
    // Called for the greeting too. The cast gives null for that dialog, so the cell is read only
    // from the winners table, at a moment when the new result must already be in it.
    table.seams.onModal = [&](QDialog &dialog) {
        if (auto *winners = qobject_cast<TFormwin *>(&dialog))
            shownFirst = cell(*winners, 2);
        dialog.close();
    };
    table.seams.modalShown.clear();
    table.form.checkscore(1);
    QCOMPARE(table.seams.modalShown, (QList<QString>{u"TFormVict"_s, u"TFormwin"_s}));
    QCOMPARE(shownFirst, isolated(u"Ann"_s));
    QCOMPARE(storedSection(table.seams.storeFile(), u"Winners"_s), storedForm({{u"Ann"_s, 150}}));
}

void WinnersTest::aResultThatDoesNotEnterShowsNeitherDialog() {
    PlayTable table;
    writeStoreFile(table.seams, storeWith(fullTable));
    table.alter([&](TGameState &state) { state.points = 99; });
    table.seams.modalShown.clear();
    // Uses the argument with which the test above gets both dialogs, so their absence here is due
    // to the 99 points, one short of the fifth place.
    table.form.checkscore(1);
    QVERIFY(table.seams.modalShown.isEmpty());
}

void WinnersTest::anUnwritableStoreAtExitIsReportedOnceAndKeepsTheOldFile() {
    PlayTable table;
    // The second section is there to show that a failed save leaves the rest of the file alone
    // too, not just the winners.
    writeStoreFile(table.seams, storeWith(fullTable) + "[Format]\nDeck=3\n");
    const QByteArray before = readStoreFile(table.seams);
    // 1000 beats every stored score, so closing the form has something to write and does run into
    // the folder.
    table.alter([&](TGameState &state) { state.points = 1000; });
    table.alter([&](TGameState &state) { state.gamer = u"Zed"_s; });
    bool closed = false;
    QObject::connect(&table.form, &TForm1::closed, [&] { closed = true; });
    {
        // Lives just for this block, so the form closes while the folder refuses writes, and the
        // file is read back after the object is gone.
        UnwritableFolder folder(QFileInfo(table.seams.storeFile()).path());
        table.form.close();
    }
    // A failed save is reported but doesn't hold the form open.
    QVERIFY(closed);
    QCOMPARE(table.seams.messages.size(), 1);
    QCOMPARE(table.seams.messages.first().text, failures::saveText);
    QCOMPARE(readStoreFile(table.seams), before);
}

// Supplies `main()` with the application object that widgets need. The moc output is included
// below because the class with `Q_OBJECT` is declared in this source file and not in a header.
QTEST_MAIN(WinnersTest)
#include "tst_winners.moc"
