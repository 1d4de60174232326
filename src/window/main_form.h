#pragma once

#include "platform/startup/firstframe.h"
#include "platform/widgets/accessible.h"
#include "platform/widgets/texttable.h"
#include "play/game.h"
#include "records/settings.h"
#include "records/statistics.h"
#include "records/tablechoices.h"
#include "window/tableview.h"

#include <QKeySequence>
#include <QMainWindow>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QTimer;
class TBankForm;
class TFormsmena;
class Taboutform;
class TFormOptions;
class TFormwin;
class TFormEnter;
class TFormVict;
class TFormSelLang;
class DealSolver;
struct DealBest;
namespace solver {
struct Move;
struct Position;
} // namespace solver

namespace platform {
struct TApplication;
class TAnnouncer;
class TStatusBar;
} // namespace platform

// The program's other windows as the main window reaches them. The program root creates them
// after the main window and hands them over once they all exist; only the files that define the
// main window's calls into a window include that window's header.
struct TWindows {
    TBankForm *BankForm = nullptr;
    TFormsmena *Formsmena = nullptr;
    Taboutform *aboutform = nullptr;
    TFormOptions *FormOptions = nullptr;
    TFormwin *Formwin = nullptr;
    TFormEnter *FormEnter = nullptr;
    TFormVict *FormVict = nullptr;
    TFormSelLang *FormSelLang = nullptr;
};

// The main window, the shell around the card table: menu, status bar and dialogs. Its handlers
// pass the player's input to the model; the table view draws what the model reports and hands
// the rest here, and the window answers the model's questions with its dialogs.
class TForm1 : public QMainWindow, private TTableShell, private TGameQuestions {
    Q_OBJECT
    // Made first, in this order: the model draws on the table, and the reference `game` below
    // is bound to the model's state.
    TTableView *const tableview;
    TGame gamemodel;

  public:
    explicit TForm1(platform::TApplication &application);
    ~TForm1() override;

    // Joins the other windows in; the empty stock place then shows the store's ring.
    void attachWindows(const TWindows &others);

    TGame &model() { return gamemodel; }
    TTableView &table() const { return *tableview; }
    // The game state as the model keeps it; the window reads it and changes settings only.
    const TGameState &game;
    platform::TApplication &Application;

    // The table colour that the window and its panel are painted in.
    QColor tableColor() const;
    // The window's outer rectangle in screen coordinates, frame included.
    QRect outerRect() const;
    void setOuterRect(const QRect &rect);
    // The client area below the menu bar, status bar included.
    QSize clientSize() const;

    // Start-up and window (main_form.cpp). The first showing reads the settings (FormShow) and
    // then shows the splash.
    void setVisible(bool visible) override;
    void FormShow();
    void FormResize();
    void FormClose();
    void N3Click();
    void setpopup();

    // The player's input (handlers.cpp).
    void N21Click();
    void ImageClick(QObject *Sender);
    void PanelMainClick(QObject *Sender);
    void Image2Click();
    void menurozdClick();
    void N131Click();
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void FormKeyUp(int Key, Qt::KeyboardModifiers Shift);
    void TimerGameTimer();
    void menupauseClick();
    void menunewgamerClick();
    void menunilscoreClick();

    // Settings store (settingsstore.cpp).
    void readwriteini(int mode);
    void uninstall();

    // Language packs (languages.cpp).
    platform::TextTable textTable();
    void loadmyres();
    void changelang();
    QString packString(int n) const;

    // Options and help (commands.cpp).
    void menuoptClick();
    void N13Click();

    // Winners, card backs and about box (dialogs.cpp).
    void checkscore(int mode);
    void menuwinnClick();
    void menudeckClick();
    void N11Click();
    // The winners table loads itself early, when the first deal of a run asks for the player.
    void preparewinners() override;

    // Deal numbers, the deal's best result and the statistics (dealinfo.cpp).
    void menureplayClick();
    void menudealnumberClick();
    void menustatsClick();
    // The middle panel of the status bar: the note of the last deal's end or of help taken, or
    // else the running deal's number.
    void showDealInfo();
    DealSolver &dealSolver() { return *dealsolver; }
    const TStatistics &statistics() const { return stats; }

    // The hint (hints.cpp): the next move of the best line, shown by the focus mark, which
    // moves there.
    void menuhintClick();

    // Undo and redo (undo.cpp): a move of the running deal taken back or made again.
    void menuundoClick();
    void menuredoClick();
    // The about box shows itself as the start-up splash.
    void showsplash();

    // How the table is shown (tableshown.cpp): fitted to the window, and with cards
    // that glide; the choice is kept in its own file.
    void menufitClick();
    void menuglideClick();

  signals:
    // The main window has closed: the program ends, whatever other windows are still open.
    void closed();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    // The status bar's panels: the clock, the notes on deals and help taken, the score.
    static constexpr int clockPanel = 0;
    static constexpr int notePanel = 1;
    static constexpr int scorePanel = 2;

    // One row of the menus (menutable.cpp): a menu of the bar or the pop-up, or an item or a
    // separator of the menu above it, with its given name, its caption before a pack is put on,
    // its step and text in the language loader (step 0: none), its shortcuts and handler, when it
    // is available and the member that holds it.
    struct TMenuRow {
        enum class Kind { Bar, Popup, Item, Check, Separator };
        // Undoable and Redoable: while a move can be taken back, or one taken back made again.
        enum class When { Always, InGame, ShownInGame, Never, Undoable, Redoable };
        Kind kind = Kind::Item;
        const char16_t *name = nullptr;
        const char16_t *caption = u"";
        int step = 0;
        int text = 0;
        QKeySequence shortcut{};
        QKeySequence otherShortcut{}; // a second key for the same item, not shown beside it
        void (TForm1::*handler)() = nullptr;
        When when = When::Always;
        QAction *TForm1::*action = nullptr;
        QMenu *TForm1::*menu = nullptr;
    };
    static const std::vector<TMenuRow> &menuTable();
    void createMenus();
    platform::TextTable menuTexts();
    // The client area, table-green, and the table view on it.
    static TTableView *createTable(TForm1 &form);
    void createStatusBar();
    void fitToKnownFrame();
    // Puts the settings read from the store in force.
    void applySettings(const TStoredSettings &stored);

    // The status bar's names for assistive technology (accessiblenames.cpp).
    void describeStatusBar();

    // What the table view hands on (shellreports.cpp, dealinfo.cpp).
    void timeTextChanged(const QString &text) override;
    void scoreTextChanged(const QString &text) override;
    void clockRunning(bool on) override;
    void gameOnChanged(bool on) override;
    void dealDealt() override;
    void dealEnded(const TDealOutcome &outcome) override;
    void assistedMarked() override;
    void moveMade() override;
    void undoAvailable(bool undo, bool redo) override;
    void endedDealSolved(const DealBest &best);
    void hintFound(const solver::Position &asked, solver::Move move);
    void keepStatistics();
    void statisticsUnsaved();
    void showDealNote(const TDealOutcome &outcome, const std::optional<DealBest> &best);

    // What the model asks (commands.cpp, dialogs.cpp).
    bool confirm(const QString &text, const QString &caption) override;
    QString askPlayerName() override;
    void offerResult() override;

    TWindows windows;

    // Components.
    QMenu *N1, *N12, *N4;
    QAction *menuopt, *menudeck, *N8, *N13, *N11, *N2, *N3;
    QAction *N21, *N17, *menurozd, *menupause, *N14, *menunewgamer, *N20, *menuwinn, *menupscore,
        *menunilscore;
    QAction *N40, *menuhint, *menureplay, *menudealnumber, *menustats;
    QAction *N41, *menuundo, *menuredo;
    QAction *N42, *menufit, *menuglide;
    QAction *N131;
    QMenu *Popup1;
    QAction *poppause, *N15, *N9;
    platform::TStatusBar *StatusGameBar;
    // What a move changed, told to a screen reader from the status bar.
    platform::TAnnouncer *announcer;
    QTimer *TimerGame;

    std::optional<QRect> pendingOuterRect;

    DealSolver *dealsolver;
    TStatistics stats;
    TTableChoices tablechoices;
    // The notes of the middle panel, until the next move. Each is worded when shown, so that a
    // change of language rewords it.
    std::function<QString()> dealnote; // how the last deal ended
    unsigned dealnotes = 0;            // deal notes made so far, to tell a late result's own
    bool assistednote = false;         // said once, when the run becomes assisted
    bool storenote = false;            // said once, when the statistics could not be saved
    bool storetold = false;
    bool splashDue = false;           // FormShow has run; the splash is to show
    bool firstFrameReadied = false;   // see setVisible
    platform::TTask firstFramePaging; // ended before the window goes
    // A deal that ended before its best result was known: counted and shown when it comes.
    struct TAwaitedBest {
        TDealOutcome outcome;
        QString gamer;
        unsigned note;
    };
    std::optional<TAwaitedBest> awaited;
};
