/*
 * Switches the table between its designed size and one fitted to the client area, and answers for
 * places, card sizes and pictures in both. The optional fit is the mode itself: slotRect, cardSize
 * and pictureSize read it, so it must change before layOut() redraws.
 */
#include "pictures/Formbank.h"
#include "window/cardglide.h"
#include "window/tableview.h"

#include "platform/widgets/picture.h"
#include "table/layout.h"

using namespace Qt::StringLiterals;

void TTableView::setFitted(bool on, const QRect &area) {
    if (on == fitted())
        return;
    if (on) {
        fit = fitTable(area.size());
        setGeometry(area);
    } else {
        fit.reset();
        // The window places the designed panel again.
        resize(tablePanelWidth, tablePanelHeight);
    }
    layOut();
}

void TTableView::areaChanged(const QRect &area) {
    if (!fit)
        return;
    setGeometry(area);
    const TFittedTable now = fitTable(area.size());
    // Cards are laid out again only when the scale or the origin changed; otherwise the panel's
    // new geometry is enough.
    if (now.scale == fit->scale && now.origin == fit->origin)
        return;
    fit = now;
    layOut();
}

void TTableView::setGliding(bool on) {
    glides = on;
    if (!on)
        landGlide();
}

QRect TTableView::slotRect(int slot) const {
    if (fit)
        return fit->slotRects[std::size_t(slot)];
    const auto position = slotPosition(slot);
    // A slot without a designed position gives a card-sized rectangle at (0, 0).
    return QRect(position ? QPoint(position->left, position->top) : QPoint(), cardSize());
}

QSize TTableView::cardSize() const {
    return fit ? fit->card : QSize(cardWidth, cardHeight);
}

TPictureSize TTableView::pictureSize() const {
    return {fit ? fit->scale : 1.0, devicePixelRatioF()};
}

const QImage *TTableView::drawnPicture(TTablePicture picture) const {
    return renderer.picture(picture, pictureSize());
}

const QImage *TTableView::emptyStockPicture() const {
    return fit ? drawnPicture(TTablePicture::emptyStock()) : store->picture(u"impusto"_s);
}

void TTableView::layOut() {
    ImageNew->setGeometry(slotRect(stockSlot));
    showState();
}

void TTableView::landGlide() {
    Glide->land();
}
