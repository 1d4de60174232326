#include "support/play.h"

#include "platform/panel.h"
#include "platform/picture.h"

#include <QAction>
#include <QtTest>

using namespace Qt::StringLiterals;

PlayTable::PlayTable(QTime seedTime)
    : program(std::make_unique<TProgram>()), form(program->Form1), game(program->Form1.game) {
    seams.time = seedTime;
    form.show();
    game.Score = 0;
    game.ShowDialog = true;
    game.SaveScore = true;
    game.NewCards = true;
    game.Cursor = true;
    game.cardcursor = handCursor;
    game.Deck = 1;
    game.Language = 2;
    form.loaddeckimage(game.Deck);
}

PlayTable::~PlayTable() = default;

void PlayTable::newGame() {
    form.N21->trigger();
}

void PlayTable::clickAt(QPoint onTable) {
    // As the window system does: the click goes to the topmost shown control under the pointer,
    // or to the table itself.
    QWidget *hit = form.PanelMain->childAt(onTable);
    if (!hit)
        hit = form.PanelMain;
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(form.PanelMain, onTable));
}

QPoint PlayTable::spotOf(const QWidget *control) const {
    // The player aims at the middle of a card; where that lies under another control, at the
    // first part of it that shows. A control that shows nowhere is hit in the middle all the
    // same, and the click lands on whatever covers it.
    const QPoint middle(control->width() / 2, control->height() * 5 / 8);
    const auto shows = [&](QPoint at) {
        return form.PanelMain->childAt(control->mapTo(form.PanelMain, at)) == control;
    };
    if (!shows(middle)) {
        for (int y = 0; y < control->height(); y += 4)
            for (int x = 0; x < control->width(); x += 4)
                if (shows(QPoint(x, y)))
                    return control->mapTo(form.PanelMain, QPoint(x, y));
    }
    return control->mapTo(form.PanelMain, middle);
}

void PlayTable::clickCard(int n) {
    clickAt(spotOf(form.cardimage[n]));
}

void PlayTable::clickStock() {
    clickCard(topStockControl());
}

void PlayTable::clickTable() {
    clickAt(QPoint(5, 300));
}

void PlayTable::clickStockImage() {
    clickAt(spotOf(form.ImageNew));
}

void PlayTable::switchTestModeOn() {
    if (!form.N131->isChecked())
        form.N131->trigger();
}

void PlayTable::togglePause() {
    form.menupause->trigger();
}

QTime findDeal(const std::function<bool(const DealNumbers &)> &wanted) {
    for (int ms = 0; ms < 24 * 3600 * 1000; ++ms) {
        const QTime time = QTime(0, 0).addMSecs(ms);
        if (wanted(dealFromTime(time)))
            return time;
    }
    return {};
}

namespace {

QString permutationBreach(const TGameState &game) {
    QList<bool> seen(cardCount + 1, false);
    for (int n = 1; n <= cardCount; ++n) {
        const TCardRec &card = game.cardrec[n];
        if (card.number < 1 || card.number > cardCount || seen[card.number])
            return u"1: numbers are no permutation at control %1"_s.arg(n);
        seen[card.number] = true;
        if (card.suit != suitOfNumber(card.number) || card.rank != rankOfNumber(card.number))
            return u"1: suit or rank off at control %1"_s.arg(n);
    }
    return {};
}

QString stockBreach(const TGameState &game) {
    for (int n = 1; n <= cardCount; ++n) {
        const bool inStock = n > tableCardCount && n <= tableCardCount + game.stockcount;
        if ((game.cardrec[n].state == stateStock) != inStock)
            return u"2: control %1 and stock %2"_s.arg(n).arg(game.stockcount);
    }
    return {};
}

QString wasteBreach(const TGameState &game) {
    QList<int> onWaste;
    for (int n = 1; n <= cardCount; ++n)
        if (game.cardrec[n].state == stateWaste)
            onWaste << n;
    QList<int> entries;
    int fromStock = 0;
    for (int i = 1; i <= game.wastecount; ++i) {
        entries << game.waste[i];
        fromStock += game.waste[i] > tableCardCount ? 1 : 0;
    }
    std::sort(entries.begin(), entries.end());
    if (entries != onWaste || std::adjacent_find(entries.begin(), entries.end()) != entries.end())
        return u"3: waste entries differ from the cards on the waste"_s;
    if (fromStock != stockSize - game.stockcount)
        return u"3: %1 waste cards from the stock, stock %2"_s.arg(fromStock).arg(game.stockcount);
    return {};
}

QString faceBreach(const TGameState &game) {
    for (int n = 1; n <= cardCount; ++n) {
        const TCardRec &card = game.cardrec[n];
        const bool up = card.state == stateWaste || card.state == stateFree;
        if (card.faceup != up)
            return u"4: control %1 state %2 faceup %3"_s.arg(n).arg(card.state).arg(card.faceup);
    }
    return {};
}

QString freeBreach(const TGameState &game) {
    for (int n = 1; n <= tableCardCount; ++n) {
        const auto covers = coversOf(n);
        const bool uncovered = !covers || (game.cardrec[covers->first].state == stateWaste &&
                                           game.cardrec[covers->second].state == stateWaste);
        const bool gone = game.cardrec[n].state == stateWaste;
        if ((game.cardrec[n].state == stateFree) != (uncovered && !gone))
            return u"5: table card %1 has state %2"_s.arg(n).arg(game.cardrec[n].state);
    }
    return {};
}

QString topsBreach(const TGameState &game) {
    int gone = 0;
    for (int n = 1; n <= 3; ++n)
        gone += game.cardrec[n].state == stateWaste ? 1 : 0;
    if (gone != game.topsdone)
        return u"6: topsdone %1, peak tops gone %2"_s.arg(game.topsdone).arg(gone);
    return {};
}

} // namespace

QString invariantBreach(const TGameState &game) {
    for (const auto &check :
         {permutationBreach, stockBreach, wasteBreach, faceBreach, freeBreach, topsBreach}) {
        const QString breach = check(game);
        if (!breach.isEmpty())
            return breach;
    }
    return {};
}

bool showsPicture(const QImage &shown, const QImage &picture) {
    if (shown.size() != picture.size())
        return false;
    const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    const int w = shown.width() - 1, h = shown.height() - 1;
    const auto isCorner = [w, h](int x, int y) {
        const int dx = std::min(x, w - x), dy = std::min(y, h - y);
        return dx + dy <= 1;
    };
    for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x)
            if (!isCorner(x, y) && shown.pixel(x, y) != expected.pixel(x, y))
                return false;
    return true;
}
