#include "table/layout.h"

#include "table/cards.h"

QPoint tablePanelPosition(QSize client, int statusBarHeight) {
    // Integer division truncates toward zero, as the placement wants for narrow windows too.
    const int left = (client.width() - tablePanelWidth) / 2;
    const int top = client.height() < tablePanelHeight
                        ? 0
                        : (client.height() - tablePanelHeight - statusBarHeight) / 2;
    return {left, top};
}
