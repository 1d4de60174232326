#pragma once

#include "platform/texttable.h"
#include "table/gamestate.h"

#include <QMainWindow>
#include <array>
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

// The main window: menu, status bar and the green card table. Its methods are spread over the
// files of the subsystems that own them; this header groups them the same way.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(platform::TApplication &application);
    ~TForm1() override;

    // Joins the other windows in; the empty stock place then shows the store's ring.
    void attachWindows(const TWindows &others);

    // The whole game state; the main window owns the one instance.
    TGameState game;
    platform::TApplication &Application;
    TWindows windows;

    // Components.
    QMenu *N1, *N12, *N4;
    QAction *menuopt, *menudeck, *N8, *N13, *N11, *N2, *N3;
    QAction *N21, *N17, *menurozd, *menupause, *N14, *menunewgamer, *N20, *menuwinn, *menupscore,
        *menunilscore;
    QAction *N131;
    QMenu *Popup1;
    QAction *poppause, *N15, *N9;
    platform::TStatusBar *StatusGameBar;
    QTimer *TimerGame;
    platform::TPanel *PanelMain;
    platform::TImage *ImageNew;
    std::array<platform::TImage *, cardCount + 1> cardimage{}; // 1..52, created by the first deal

    // The table colour that the window and its panel are painted in.
    QColor tableColor() const;
    // The window's outer rectangle in screen coordinates, frame included.
    QRect outerRect() const;
    void setOuterRect(const QRect &rect);
    // The client area below the menu bar, status bar included.
    QSize clientSize() const;

    // Start-up and window (main_form.cpp).
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    void N3Click();
    void setpopup();

    // Table layout (layout.cpp).
    void razmetka();
    void postanowka(int card, int slot);

    // Shuffle and deal (deal.cpp).
    void N21Click();
    void newgame(int mode);
    void randomsort();
    void razdacha();
    // The question about giving up the running deal; false when the player keeps it.
    bool confirmNewGame(int mode);

    // Card pictures (cardcontrols.cpp).
    void createcard();
    const QImage *imageOfMD(int suit, int rank) const;
    void loaddeckimage(int back);
    void loadfrontimage(int n);
    void loadalldeck();
    void loadallimage();
    // The store's pictures and the hand cursor drawn for a screen of `ratio`: the table's picture
    // controls take theirs again at that density, with the marks painted on them.
    void picturesForRatio(qreal ratio);

    // Move rules and clicks (play/moves.cpp).
    void ImageClick(QObject *Sender);
    void checkdown(int slot);
    void checkfree(int other, int covered);
    void PanelMainClick(QObject *Sender);
    void Image2Click();
    void menurozdClick();
    void N131Click();
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void FormKeyUp(int Key, Qt::KeyboardModifiers Shift);
    // The branches of a click: turning the top stock card, playing a table card, and the end
    // step that every click but a resume runs.
    void drawFromStock();
    void playCard(int n);
    void finishClick();

    // Card edge marks (play/edgemarks.cpp).
    void ugol(int card, int state);
    void greenugol(bool left, bool right, int card);
    void deckugol(bool left, bool right, int card);
    void ugolall();

    // Scoring (play/scoring.cpp).
    void showscore();
    void gambol(bool on);

    // Game clock and pause (play/clock.cpp).
    void TimerGameTimer();
    void showtime();
    void menupauseClick();
    void gamepause();
    void nopause();

    // Settings store (settings/settingsstore.cpp).
    void readwriteini(int mode);
    void uninstall();

    // Language packs (settings/languages.cpp); the window's own texts (main_form.cpp).
    platform::TextTable textTable();
    void loadmyres();
    void changelang();
    QString packString(int n) const;

    // Options, player and help (settings/).
    void menuoptClick();
    void newgamer(int mode);
    void menunewgamerClick();
    void menunilscoreClick();
    void N13Click();

    // Winners, card backs and about box (dialogs/).
    void checkscore(int mode);
    void menuwinnClick();
    void menudeckClick();
    void N11Click();
    // The winners table loads itself early, when the first deal of a run asks for the player.
    void preparewinners();
    // The about box shows itself as the start-up splash.
    void showsplash();

  signals:
    // The main window has closed: the program ends, whatever other windows are still open.
    void closed();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void createMenus();
    void createPopup();
    void createTable();
    void fitToKnownFrame();

    std::optional<QRect> pendingOuterRect;
};
