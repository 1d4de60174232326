#pragma once

#include "pictures/picturerenderer.h"
#include "platform/widgets/accessible.h"
#include "platform/widgets/panel.h"
#include "play/focusorder.h"
#include "play/game.h"
#include "table/fittedlayout.h"

#include <QColor>

#include <array>
#include <optional>

class TBankForm;
class TCardGlide;
class TFocusMark;

namespace platform {
class TAnnouncer;
class TImage;
} // namespace platform

// What the table view hands on to the window around it: the model's reports that show beside
// the table (status bar, clock, menus, notes), and the player's moves made from the keyboard.
class TTableShell {
  public:
    virtual ~TTableShell() = default;

    virtual void timeTextChanged(const QString &text) = 0;
    virtual void scoreTextChanged(const QString &text) = 0;
    virtual void clockRunning(bool on) = 0;
    virtual void gameOnChanged(bool on) = 0;
    virtual void dealDealt() = 0;
    virtual void dealEnded(const TDealOutcome &outcome) = 0;
    virtual void assistedMarked() = 0;
    // Whether a move can be taken back now, and whether one taken back can be made again.
    virtual void undoAvailable(bool undo, bool redo) = 0;
    // The player acts on the table: what the window said about the last deal is done with.
    virtual void moveMade() = 0;
};

// The colour the table is painted in, and the client area around it.
inline const QColor tableGreen{0, 128, 0};

// The green card table, PanelMain: the 52 card controls, the stock image, the edge marks, the
// keyboard's focus mark and the names assistive technology reads. It is the game model's view:
// it carries the model's reports out on its controls and hands the rest to its shell.
class TTableView : public platform::TPanel, public TGameView {
    Q_OBJECT
  public:
    TTableView(QWidget *client, TTableShell &shell);

    // The model whose state the table shows and whose moves the keys make; bound once, right
    // after the model is made.
    void showGame(TGame &model);
    // The picture store, once it exists; the empty stock place then shows its ring.
    void usePictures(TBankForm &store);
    // What a move changed is told to a screen reader through `voice`, in the order the player
    // needs it: the card that came onto the waste, the stock's count after a draw, a peak's
    // bonus, each card turned face up, the score after a play, the pause and its end, and
    // where the mark went when the move took its card away.
    void announceBy(platform::TAnnouncer &voice);

    const TGameState &state() const { return *played; }
    // The colour the edge marks paint the table in.
    QColor tableColor() const;
    platform::TImage *stockImage() const { return ImageNew; }

    // The card controls and what they show (cardcontrols.cpp): control n, 1..52, is shown from
    // the first deal on, and made hidden before it once the window is idle.
    const platform::TImage *cardimage(int n) const { return cards[n]; }
    void postanowka(int card, int slot);
    void makeCardControls();
    void createcard();
    const QImage *imageOfMD(int suit, int rank) const;
    // The face last fetched for control n, and the back in force: the picture store's, or
    // for a fitted table those drawn for its size.
    const QImage *cardpicture(int n) const { return faces[n]; }
    const QImage *backpicture() const { return back; }
    void loaddeckimage(int deck);
    void loadfrontimage(int n);
    void loadalldeck();
    void loadallimage();
    // The cursor of every card control after the setting in force: the arrow over covered cards.
    void cursorsShown();
    // The store's pictures and the hand cursor drawn for a screen of `ratio`: the table's picture
    // controls take theirs again at that density, with the marks painted on them.
    void picturesForRatio(qreal ratio);

    // The table fitted to the client area (tablefit.cpp): while fitted, it fills `area` (in its
    // parent's coordinates), and every place, card, picture, edge mark and click area takes the
    // size of the table fitted to it; otherwise it is the designed panel, which the window
    // places. The pictures are drawn for the size in force and the screen's ratio.
    void setFitted(bool on, const QRect &area);
    bool fitted() const { return fit.has_value(); }
    // The client area changed: a fitted table fits itself to it again.
    void areaChanged(const QRect &area);
    // Cards played or turned glide to the waste instead of jumping there; the next move, a new
    // deal, the pause and every whole redraw land a gliding card first.
    void setGliding(bool on);
    bool gliding() const { return glides; }
    TCardGlide &glide() const { return *Glide; }

    // Draws the game state whole, from the state alone, as the deal and the moves that led to it
    // left the table (wholetable.cpp): every card control's place, showing, stacking order,
    // picture, edge marks and cursor, the stock image and the focus mark.
    void showState();

    // Card edge marks (edgemarks.cpp).
    void ugol(int card, int state);
    void greenugol(bool left, bool right, int card);
    void deckugol(bool left, bool right, int card);
    void ugolall();
    // The top corners of control n after the plan of the slot it was dealt to.
    void topCornersAfterPlan(int n);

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
    // True when the mark moved to another control.
    bool showMark(int place);
    void hideMark();
    // After the game moved on without the focus keys: the mark follows to the nearest place.
    void followFocus();
    // Says what the mark frames, for a reader that hears nothing new of a focus it has already.
    void tellMark();
    // The window has the player's attention again (a dialog closed): the reader's focus goes to
    // the mark, not only to the window.
    void refocusMark();

  signals:
    // A click on card control `card` (its tag is its number), and on the stock image.
    void cardClicked(QObject *card);
    void stockImageClicked();

  private:
    // The rectangle of a slot, and the size of every card, as the table is laid out now.
    QRect slotRect(int slot) const;
    QSize cardSize() const;
    TPictureSize pictureSize() const;
    const QImage *drawnPicture(TTablePicture picture) const;
    // The ring the empty stock place shows.
    const QImage *emptyStockPicture() const;
    // Places the stock image and draws the whole table again at the size in force.
    void layOut();
    // Lands a gliding card, and hides the cards its landing uncovers only then.
    void landGlide();

    void drawCard(int n);
    std::int16_t cursorOf(int n) const;
    bool showsCard(int n) const;

    void focusAfterAct(int place);
    QWidget *controlOfPlace(int place) const;
    bool hasMark(const QWidget *control) const;

    // What a move changed, told to a screen reader (announcements.cpp).
    void say(const QString &part);
    void tellWaste(int card);
    void tellRestored();
    void forgetAfterInput();

    // Names and states for assistive technology (accessiblenames.cpp).
    void describeStock();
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
    void positionRestored() override;
    void undoAvailable(bool undo, bool redo) override;

    TTableShell &shell;
    TGame *model = nullptr;
    const TGameState *played = nullptr;
    const TGameState &game() const { return *played; }
    TBankForm *store = nullptr;

    platform::TImage *ImageNew;
    std::array<platform::TImage *, cardCount + 1> cards{}; // 1..52, see makeCardControls
    std::array<const QImage *, cardCount + 1> faces{};
    const QImage *back = nullptr;
    TFocusMark *FocusMark;
    int focus = noPlace;

    platform::TAnnouncer *voice = nullptr;
    // Within the input being handled: a table card came onto the waste, so a card turned face
    // up is the play's doing; the score that follows is the play's, or the restored position's.
    // Both are forgotten once the input has been handled, as the score may never follow (the
    // score hidden).
    bool cardPlayed = false;
    bool scoreDue = false;
    bool forgetQueued = false;
    bool toldPaused = false;

    std::optional<TFittedTable> fit;
    // Draws a fitted table's pictures when they are first asked for: a cache, hence mutable.
    mutable TPictureRenderer renderer;
    TCardGlide *Glide;
    bool glides = false;
    // Cards the model hid while a card glides over them to the waste: hidden once it lands.
    QList<int> hiddenOnLanding;
};
