/*
 * Measures the texts of the program's windows against the space their controls leave for them, in
 * each language. FitChecker goes through a window's controls, works out the room by the kind of
 * control and notes a Misfit where the laid-out text is larger; describe() turns the list into the
 * failure's message. The settings must be written before TProgram is made, since the program takes
 * its language from them. The sizes measured depend on the fonts in use, which the first test pins
 * down.
 */
#include "app/program.h"
#include "platform/core/strings.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/shadowlabel.h"
#include "platform/widgets/statusbar.h"
#include "support/seams.h"
#include "support/settings.h"
#include "table/dealtexts.h"
#include "table/packtexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A text that does not fit its control: where, what, and the room it needs and has.
struct Misfit {
    QString where;
    QString text;
    QSize needed;
    QSize room;
};

// The class name alone stands for a widget without an object name, so a report still says what
// kind of control it means.
QString nameOf(const QWidget &widget) {
    const QString name = widget.objectName();
    return QString::fromLatin1(widget.metaObject()->className()) +
           (name.isEmpty() ? QString() : u" "_s + name);
}

// The room a text of a line edit has: inside the frame, less the margins the edit keeps.
QRect lineEditTextRoom(const QLineEdit &edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    // An edit without a frame gets a line width of 0, so the style takes nothing off for a border
    // that is not drawn.
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    // The edit keeps two pixels free on either side of its text.
    return contents.marginsRemoved(margins).adjusted(2, 0, -2, 0);
}

// The style is asked for the contents of the button's own kind, because a check box or radio
// button gives up part of its width to the indicator. Any other button is treated as a push
// button.
QRect buttonTextRoom(const QAbstractButton &button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.text = button.text();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(&button))
        contents = QStyle::SE_RadioButtonContents;
    QRect room = button.style()->subElementRect(contents, &option, &button);
    if (contents == QStyle::SE_PushButtonContents) {
        // Inside the contents the button keeps its margin free on either side.
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
        // Half the margin goes on each side: a margin of 6 takes 3 from the left and 3 from the
        // right.
        room.adjust(margin / 2, 0, -margin / 2, 0);
    }
    return room;
}

// Checks the texts of one window's controls, each against the room its control gives it.
class FitChecker {
  public:
    explicit FitChecker(const QString &language) : language(language) {}

    // Each window is checked once, the first time it is met.
    void checkWindow(QWidget &window) {
        // A dialog met while it was shown can turn up again among the program's windows, and this
        // keeps its misfits from being reported twice. It also means that a text changed later
        // needs a new checker.
        if (checked.contains(&window))
            return;
        checked << &window;
        // Every control counts, also those a dialog makes only when first shown.
        if (auto *dialog = qobject_cast<platform::TDialogWindow *>(&window))
            dialog->ensureBuilt();
        // A window that has not been shown may still lack the style's and the application's fonts.
        // Polishing settles them before anything is measured.
        window.ensurePolished();
        const QString title = nameOf(window);
        // The search goes down through all levels, so controls inside panels and notebook pages
        // are found too.
        for (QWidget *control : window.findChildren<QWidget *>())
            if (shownWithItsWindow(*control, window))
                checkControl(title, *control);
    }

    QList<Misfit> misfits;

  private:
    // A control shows when its window does, or when its page of a notebook is turned up.
    static bool shownWithItsWindow(const QWidget &control, const QWidget &window) {
        // Goes up from the control to the window, the window itself left out, so a window that is
        // not on screen can be checked as well. One hidden widget on the way rules the control
        // out, unless it is a page of a QStackedWidget, which is hidden just because another page
        // is turned up.
        for (const QWidget *w = &control; w && w != &window; w = w->parentWidget())
            if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
                return false;
        return true;
    }

    // The first kind that matches decides the room and the way the text is laid out. Controls of
    // other kinds are passed over, so a new kind of lettered control needs a branch here.
    void checkControl(const QString &window, QWidget &control) {
        const QString where = language + u": "_s + window + u" / "_s + nameOf(control);
        // Each control is measured in its own font, which may differ from its window's.
        const QFontMetrics metrics(control.font());
        if (auto *label = qobject_cast<QLabel *>(&control)) {
            // Without wrapping the text still breaks at its own line ends, so a label of several
            // lines is measured by its longest line and its full height.
            const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
            checkText(where, label->text(), metrics, label->contentsRect(), flags);
        } else if (auto *lettering = qobject_cast<platform::TShadowLabel *>(&control)) {
            // The shadow takes its size off the text's box.
            const int shadow = lettering->shadowSize();
            checkText(where, lettering->text(), metrics,
                      lettering->rect().adjusted(0, 0, -shadow, -shadow), Qt::TextSingleLine);
        } else if (auto *button = qobject_cast<QAbstractButton *>(&control)) {
            // With this flag the "&" of a shortcut takes no width, as on the screen: "&File" is
            // measured as "File".
            checkText(where, button->text(), metrics, buttonTextRoom(*button),
                      Qt::TextShowMnemonic);
        } else if (auto *edit = qobject_cast<QLineEdit *>(&control)) {
            checkText(where, edit->text(), metrics, lineEditTextRoom(*edit), 0);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(&control)) {
            const bool wraps = memo->lineWrapMode() != QPlainTextEdit::NoWrap;
            // The document's margin is a fraction in general; rounding up, as from 4.5 to 5, keeps
            // the room from coming out too large.
            const int margin = qCeil(memo->document()->documentMargin());
            // Empty lines at the end show nothing, so they may be cut.
            QString text = memo->toPlainText();
            while (text.endsWith(u'\n'))
                text.chop(1);
            checkText(where, text, metrics,
                      memo->viewport()->rect().adjusted(margin, margin, -margin, -margin),
                      wraps ? Qt::TextWordWrap : 0);
        } else if (auto *group = qobject_cast<QGroupBox *>(&control)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.rect = group->rect();
            option.text = group->title();
            // The label's rectangle is worked out by the style from the parts named here. Cutting
            // it to the group's own rectangle below makes a title that runs past the border count
            // as a misfit.
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect room =
                group->style()
                    ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group)
                    .intersected(group->rect());
            checkText(where, group->title(), metrics, room, Qt::TextShowMnemonic);
        } else if (auto *tabs = qobject_cast<QTabBar *>(&control)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // Only the part of a tab that lies within the bar counts, so tabs pushed past the
                // bar's end are reported.
                const QRect tab = tabs->tabRect(i);
                checkText(where, tabs->tabText(i), metrics, tab.intersected(tabs->rect()),
                          Qt::TextShowMnemonic);
            }
        }
    }

    void checkText(const QString &where, const QString &text, const QFontMetrics &metrics,
                   const QRect &room, int flags) {
        if (text.isEmpty())
            return;
        // The text is laid out in a box as wide as the room and all but endless in height, so a
        // wrapping text grows downwards and a single long word sideways. In a room of 100 x 26, a
        // text wrapped into two lines of 14 needs a height of 28 and is a misfit; one that needs
        // exactly 26 fits.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags | Qt::AlignLeft, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            misfits << Misfit{where, text, needed.size(), room.size()};
    }

    QString language;
    QSet<const QWidget *> checked;
};

// The program's own windows, the pop-up menus aside.
QList<QWidget *> programWindows() {
    QList<QWidget *> windows;
    // Qt lists hidden top-level windows too, so dialogs that have been made but not opened are
    // included.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (!qobject_cast<QMenu *>(widget))
            windows << widget;
    return windows;
}

// The main window's status panels, left to right.
constexpr int clockPanel = 0, notePanel = 1, scorePanel = 2;

// Each misfit starts on a new line, and an empty list gives an empty text.
QString describe(const QList<Misfit> &misfits) {
    QString report;
    for (const Misfit &misfit : misfits)
        report += QStringLiteral("\n  %1: \"%2\" needs %3 x %4, has %5 x %6")
                      .arg(misfit.where, misfit.text)
                      .arg(misfit.needed.width())
                      .arg(misfit.needed.height())
                      .arg(misfit.room.width())
                      .arg(misfit.room.height());
    return report;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT
  private slots:
    void theDesignedFamiliesAreLetteredWithTheirMetricTwins_data();
    void theDesignedFamiliesAreLetteredWithTheirMetricTwins();
    void everyTextFitsItsControlInEveryWindow_data();
    void everyTextFitsItsControlInEveryWindow();
    void theStatusBarsLongestTextsFitItsPanels_data();
    void theStatusBarsLongestTextsFitItsPanels();
};

void TextFitTest::theDesignedFamiliesAreLetteredWithTheirMetricTwins_data() {
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("twin");
    QTest::newRow("MS Sans Serif") << platform::msSansSerif << u"Liberation Sans"_s;
    QTest::newRow("Arial") << platform::arial << u"Liberation Sans"_s;
    QTest::newRow("Arial Cyr") << platform::arialCyr << u"Liberation Sans"_s;
    QTest::newRow("Times New Roman") << platform::timesNewRoman << u"Liberation Serif"_s;
}

void TextFitTest::theDesignedFamiliesAreLetteredWithTheirMetricTwins() {
    QFETCH(QString, designed);
    QFETCH(QString, twin);
    SeamFixture seams;
    // QFontInfo names the family that is really drawn with, where QFont itself would only repeat
    // the name asked for. With some other family in its place, texts could fit or overflow by the
    // wrong widths in the tests below.
    QCOMPARE(QFontInfo(QFont(designed)).family(), twin);
}

void TextFitTest::everyTextFitsItsControlInEveryWindow_data() {
    QTest::addColumn<int>("language");
    // The row's name also goes into the reports as the language, and the number is what the
    // settings file gets.
    QTest::newRow("Russian") << 1;
    QTest::newRow("English") << 2;
    QTest::newRow("German") << 3;
    QTest::newRow("French") << 4;
    QTest::newRow("Spanish") << 5;
    QTest::newRow("Ukrainian") << 6;
}

// A first run, so that the language dialog shows as well; every other window is checked with
// the texts the language put on it.
void TextFitTest::everyTextFitsItsControlInEveryWindow() {
    QFETCH(int, language);
    SeamFixture seams;
    // Written before the program is made, which reads it on starting; the comparison of Language
    // below proves that it did.
    writeStoreFile(seams, QByteArray("[Format]\nFrstHlp=0\nLanguage=") +
                              QByteArray::number(language) + '\n');
    FitChecker checker(QString::fromLatin1(QTest::currentDataTag()));
    // Set before the program starts, so that dialogs opened on the way are caught. Each is checked
    // while it is up and then closed, without which the program would go on waiting for an answer.
    seams.onModal = [&](QDialog &dialog) {
        checker.checkWindow(dialog);
        dialog.close();
    };
    TProgram program;
    program.Form1.show();
    QCOMPARE(program.Form1.game.Language, language);
    // Makes sure that a dialog was really shown; otherwise the handler above would have checked
    // nothing and nobody would notice.
    QVERIFY(!seams.modalShown.isEmpty());
    for (QWidget *window : programWindows())
        checker.checkWindow(*window);
    QVERIFY2(checker.misfits.isEmpty(), qPrintable(describe(checker.misfits)));
}

void TextFitTest::theStatusBarsLongestTextsFitItsPanels_data() {
    // The same languages, under the same row names, serve both tests.
    everyTextFitsItsControlInEveryWindow_data();
}

// The widest the status bar's panels show in a language: a long clock, the deal's number, the
// notes at the end of a deal drawn through without a card played, the clock's share taken, and
// the note the statistics leave.
void TextFitTest::theStatusBarsLongestTextsFitItsPanels() {
    QFETCH(int, language);
    SeamFixture seams;
    writeStoreFile(seams, QByteArray("[Format]\nFrstHlp=2\nLanguage=") +
                              QByteArray::number(language) + '\n');
    TProgram program;
    program.Form1.show();
    // packtext::id() joins the language and a text's index into the id that loadStr wants.
    auto text = [&](int n) { return platform::loadStr(packtext::id(language, n)); };
    // The clock's share is filled in first, because the finished phrase then becomes a part of the
    // deal's result texts.
    const QString own = text(packtext::dealClockShare).arg(u"-120"_s, u"-4"_s);
    const QString cleared = text(packtext::dealCleared);
    // Each line goes with the panel it appears on. The values are chosen long: 4294967295 is the
    // largest number that 32 bits hold, and the minus signs take room too.
    const QList<QPair<int, QString>> shown{
        {clockPanel, text(packtext::timePrefix) + u"99999"_s},
        {clockPanel, text(packtext::pauseText)},
        {notePanel, text(packtext::dealNumber).arg(4294967295u)},
        {notePanel, text(packtext::dealResultBest).arg(own, u"91"_s) + cleared},
        {notePanel, text(packtext::dealResultAtLeast).arg(own, u"91"_s) + cleared},
        {notePanel, text(packtext::dealResultPending).arg(own)},
        {notePanel, text(packtext::assistedNote)},
        {notePanel, text(packtext::statisticsUnsaved)},
        {scorePanel, u"$ -1250"_s}};
    auto *status = program.Form1.findChild<platform::TStatusBar *>(u"StatusGameBar"_s);
    QList<Misfit> misfits;
    for (const auto &[panel, line] : shown) {
        // The lines are put on the real status bar one after another, each replacing the one
        // before on its panel, so each is measured with the panel's own font and width.
        status->setPanelText(panel, line);
        // A new checker for each line, since one checker looks at a window only once and would
        // pass over the later texts.
        FitChecker checker(QString::fromLatin1(QTest::currentDataTag()));
        checker.checkWindow(program.Form1);
        misfits << checker.misfits;
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(describe(misfits)));
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
