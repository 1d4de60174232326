#include "table/layout.h"

#include "table/cards.h"
#include "table/main_form.h"

#include "platform/picture.h"

QPoint tablePanelPosition(QSize client, int statusBarHeight) {
    // Integer division truncates toward zero, as the placement wants for narrow windows too.
    const int left = (client.width() - tablePanelWidth) / 2;
    const int top = client.height() < tablePanelHeight
                        ? 0
                        : (client.height() - tablePanelHeight - statusBarHeight) / 2;
    return {left, top};
}

void TForm1::razmetka() {
    for (int slot = 0; slot <= cardCount; ++slot)
        if (const auto position = slotPosition(slot))
            game.place[slot] = {position->left, position->top};
}

void TForm1::postanowka(int card, int slot) {
    cardimage[card]->move(game.place[slot].left, game.place[slot].top);
}
