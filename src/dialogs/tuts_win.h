#pragma once

#include "platform/dialog.h"
#include "platform/texttable.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

class QPushButton;

namespace platform {
class TBevel;
class TCaptionPanel;
} // namespace platform

constexpr int winnerPlaces = 5;
// The score of an empty place; it sorts below every real score.
constexpr qint32 emptyScore = -1000000;

// The five best results, place 1 the best; element 0 belongs to no place. An empty place has an
// empty name and the score emptyScore.
struct TWinners {
    std::array<QString, winnerPlaces + 1> winname;
    std::array<qint32, winnerPlaces + 1> winscore{0,          emptyScore, emptyScore,
                                                  emptyScore, emptyScore, emptyScore};
};

// Whether a result enters the table: at least the fifth place's score (0 while that place is
// empty), and never a result of 0.
bool qualifies(const TWinners &table, qint32 points);
// Puts a result into place 5 and lets it rise above every lower score; an older equal score
// keeps the better place.
void insertwinner(TWinners &table, qint32 score, const QString &name);
// Orders a table read from a hand-edited store: named places by descending score, the empty
// ones after them. Places with equal scores keep their order.
void putinorder(TWinners &table);

// Where the winners dialog goes: centred over its owner, halves truncated toward zero each, and
// pulled 4 pixels inside a screen edge it crosses (right and bottom edges tested first).
QPoint centerform(const QRect &owner, QSize size, QSize screen);

// The winners table: the five best results, kept in the store's section "Winners".
class TFormwin : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormwin(QWidget *parent = nullptr);
    platform::TextTable textTable();

    void showpage(std::uint8_t language, int ownerTop, int ownerLeft, int ownerHeight,
                  int ownerWidth);
    void firstcreate();
    void showscore();
    // Throws platform::StoreError when the table cannot be stored; the table in memory then
    // stays as it was.
    void newwinner(qint32 score, const QString &name);
    void clearscore();
    void centerform(int ownerTop, int ownerLeft, int ownerHeight, int ownerWidth);
    // Reads the table from the store, as every showing does.
    void loadtable();
    const TWinners &table() const { return winners; }

    int HelpContext = 401;

  protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void buildpanels();
    QString tableString(int n) const;

    platform::TBevel *Bevel1;
    platform::TCaptionPanel *Panelcapt; // its hint is the tooltip
    QPushButton *SpeedButton1;

    TWinners winners;
    std::uint8_t tablelang = 2;
    bool panelsbuilt = false;
    std::array<platform::TCaptionPanel *, 13> tablepanel{}; // 1..12
};
