#include "platform/panel.h"
#include "platform/picture.h"
#include "play/dealsolver.h"
#include "play/gameposition.h"
#include "window/main_form.h"

#include <QPainter>

namespace {

// A frame drawn around a card, outside its pixels, that lets every click through.
class HintFrame : public QWidget {
  public:
    static constexpr int width = 3;

    explicit HintFrame(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("HintMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        QPen pen(QColor(255, 215, 0), width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(
            QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    }
};

// The card control a move of the best line touches: the table card of its slot, or the top
// stock card.
int cardOfMove(const TGameState &game, solver::Move move) {
    return move.isDraw() ? tableCardCount + game.stockcount : move.slot;
}

} // namespace

void TForm1::menuhintClick() {
    if (!game.gameon || game.paused)
        return;
    const auto move = dealsolver->nextMove(solver::positionOf(game));
    if (!move)
        return;
    ++stats[game.gamer].hintsTaken;
    saveStatistics(stats);
    gamemodel.markAssisted();
    showHintMark(cardOfMove(game, *move));
}

void TForm1::showHintMark(int card) {
    if (!hintmark)
        hintmark = new HintFrame(PanelMain);
    if (card == 0 || !cards[card]) {
        hintmark->hide();
        return;
    }
    const int w = HintFrame::width;
    hintmark->setGeometry(cards[card]->geometry().adjusted(-w, -w, w, w));
    hintmark->raise();
    hintmark->show();
}
