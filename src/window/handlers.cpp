#include "window/main_form.h"

#include "platform/widgets/picture.h"
#include "window/tableview.h"

#include <QAction>
#include <QKeyEvent>

namespace {

// The card controls carry their number as tag; the table and the window count as tag 0.
int tagOf(QObject *sender) {
    const auto *image = qobject_cast<platform::TImage *>(sender);
    return image ? image->tag() : 0;
}

} // namespace

void TForm1::N21Click() {
    gamemodel.newgame(0);
    tableview->followFocus();
}

// A click of the mouse puts the keyboard's mark away until the next focus key.
void TForm1::ImageClick(QObject *Sender) {
    tableview->hideMark();
    moveMade();
    gamemodel.ImageClick(tagOf(Sender));
}

void TForm1::PanelMainClick(QObject *) {
    tableview->hideMark();
    moveMade();
    gamemodel.PanelMainClick();
}

void TForm1::Image2Click() {
    tableview->hideMark();
    gamemodel.Image2Click();
}

// The item stays hidden and disabled: there is no way back into the stock.
void TForm1::menurozdClick() {}

void TForm1::N131Click() {
    // The item is a checkable action: it has already toggled its mark when this runs.
    gamemodel.setalwaysright(N131->isChecked());
}

void TForm1::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    if (Shift == all && Key == Qt::Key_S)
        gamemodel.setalwaysright(true);
}

void TForm1::FormKeyUp(int, Qt::KeyboardModifiers) {
    gamemodel.setalwaysright(false);
}

void TForm1::TimerGameTimer() {
    gamemodel.TimerGameTimer();
}

void TForm1::menupauseClick() {
    gamemodel.gamepause();
    tableview->followFocus();
}

void TForm1::menunewgamerClick() {
    gamemodel.newgamer(1);
    tableview->followFocus();
}

void TForm1::menunilscoreClick() {
    gamemodel.resetscore();
    tableview->followFocus();
}

void TForm1::keyPressEvent(QKeyEvent *event) {
    if (!tableview->tableKey(event->key(), event->modifiers(), event->isAutoRepeat()))
        QMainWindow::keyPressEvent(event);
}
