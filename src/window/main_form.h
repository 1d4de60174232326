#pragma once

#include "platform/startup/firstframe.h"
#include "platform/widgets/accessible.h"
#include "platform/widgets/texttable.h"
#include "play/focusorder.h"
#include "play/game.h"
#include "records/settings.h"
#include "records/statistics.h"

#include <QMainWindow>
#include <array>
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
class TFocusMark;
class DealSolver;
struct DealBest;

namespace platform {
struct TApplication;
class TImage;
class TPanel;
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

// The main window: menu, status bar and the green card table. It is the view of the game
// model: its handlers pass the player's input to the model, and it draws what the model reports
// and answers the model's questions with its dialogs.
class TForm1 : public QMainWindow, private TGameView, private TGameQuestions {
    Q_OBJECT
    // Made first: the reference `game` below is bound to its state.
    TGame gamemodel;

  public:
    explicit TForm1(platform::TApplication &application);
    ~TForm1() override;

    // Joins the other windows in; the empty stock place then shows the store's ring.
    void attachWindows(const TWindows &others);

    TGame &model() { return gamemodel; }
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

    // The card controls and what they show (cardcontrols.cpp): control n, 1..52, is shown from
    // the first deal on, and made hidden before it once the window is idle.
    const platform::TImage *cardimage(int n) const { return cards[n]; }
    void postanowka(int card, int slot);
    void makeCardControls();
    void createcard();
    const QImage *imageOfMD(int suit, int rank) const;
    // The face last fetched for control n, and the back in force; both live in the picture store.
    const QImage *cardpicture(int n) const { return faces[n]; }
    const QImage *backpicture() const { return back; }
    void loaddeckimage(int deck);
    void loadfrontimage(int n);
    void loadalldeck();
    void loadallimage();
    // The store's pictures and the hand cursor drawn for a screen of `ratio`: the table's picture
    // controls take theirs again at that density, with the marks painted on them.
    void picturesForRatio(qreal ratio);

    // Card edge marks (edgemarks.cpp).
    void ugol(int card, int state);
    void greenugol(bool left, bool right, int card);
    void deckugol(bool left, bool right, int card);
    void ugolall();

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

    // Play from the keyboard (keyboardfocus.cpp). The focus rests on a place of the table (see
    // focusPlaces); its mark frames that place's card while the player uses the keys.
    int focusplace() const { return focus; }
    // A key meant for the table: moves the focus, acts on it or turns a stock card; the repeats
    // of a key held down only move the focus. False for every other key.
    bool tableKey(int Key, Qt::KeyboardModifiers Shift, bool autoRepeat);
    // What Enter and Space do: act on the marked place, or show the mark when it is away.
    void actOnMark();
    // The click on a place, made for the keyboard.
    void actOnPlace(int place);
    // Frames the card of a place (the focus moves there and is announced), or hides the frame.
    void showMark(int place);
    void hideMark();
    // After the game moved on without the focus keys: the mark follows to the nearest place.
    void followFocus();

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
    // The about box shows itself as the start-up splash.
    void showsplash();

  signals:
    // The main window has closed: the program ends, whatever other windows are still open.
    void closed();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void workAhead();
    // The status bar's panels: the clock, the notes on deals and help taken, the score.
    static constexpr int clockPanel = 0;
    static constexpr int notePanel = 1;
    static constexpr int scorePanel = 2;

    void createMenus();
    void createPopup();
    void createTable();
    void fitToKnownFrame();
    // Puts the settings read from the store in force.
    void applySettings(const TStoredSettings &stored);

    void focusAfterAct(int place);
    QWidget *controlOfPlace(int place) const;
    bool hasMark(const QWidget *control) const;

    // Names and states for assistive technology (accessiblenames.cpp).
    void describeTable();
    // Before the control first shows, as assistive technology may ask about it from then on.
    void describeCard(int n);
    platform::AccessibleText cardText(int n) const;

    // What the model reports (tableview.cpp).
    void cardsCreated() override;
    void cardShown(int card, bool shown) override;
    void cardPlaced(int card, int slot) override;
    void cardRaised(int card) override;
    void cardCursorChanged(int card, std::int16_t cursor) override;
    void cardTurned(int card, bool faceup) override;
    void cornersRounded(int card, int state) override;
    void topCornersCleared(int card) override;
    void allCornersRepainted() override;
    void backChosen(int deck) override;
    void backsShown(bool everyCard) override;
    void stockImageShown(bool empty) override;
    void timeTextChanged(const QString &text) override;
    void scoreTextChanged(const QString &text) override;
    void clockRunning(bool on) override;
    void gameOnChanged(bool on) override;
    void dealStarting() override;
    void dealDealt() override;
    void dealEnded(const TDealOutcome &outcome) override;
    void assistedMarked() override;
    // The player moves: what the middle panel said about the last deal is done with.
    void moveMade();
    void endedDealSolved(const DealBest &best);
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
    QAction *N131;
    QMenu *Popup1;
    QAction *poppause, *N15, *N9;
    platform::TStatusBar *StatusGameBar;
    QTimer *TimerGame;
    platform::TPanel *PanelMain;
    platform::TImage *ImageNew;
    std::array<platform::TImage *, cardCount + 1> cards{}; // 1..52, see makeCardControls
    std::array<const QImage *, cardCount + 1> faces{};
    const QImage *back = nullptr;
    TFocusMark *FocusMark;
    int focus = noPlace;

    std::optional<QRect> pendingOuterRect;

    DealSolver *dealsolver;
    TStatistics stats;
    // The notes of the middle panel, until the next move. Each is worded when shown, so that a
    // change of language rewords it.
    std::function<QString()> dealnote; // how the last deal ended
    unsigned dealnotes = 0;            // deal notes made so far, to tell a late result's own
    bool assistednote = false;         // said once, when the run becomes assisted
    bool storenote = false;            // said once, when the statistics could not be saved
    bool storetold = false;
    bool splashDue = false;         // FormShow has run; the splash is to show
    bool workedAhead = false;       // see workAhead
    bool firstFrameReadied = false; // see setVisible
    std::jthread firstFramePaging;  // joined before the window goes
    // A deal that ended before its best result was known: counted and shown when it comes.
    struct TAwaitedBest {
        TDealOutcome outcome;
        QString gamer;
        unsigned note;
    };
    std::optional<TAwaitedBest> awaited;
};
