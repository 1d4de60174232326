/*
 * Shows the game's time and score in the status bar, and starts or stops TimerGame with the clock.
 */
#include "window/main_form.h"

#include "platform/widgets/statusbar.h"

#include <QTimer>

void TForm1::timeTextChanged(const QString &text) {
    StatusGameBar->setPanelText(clockPanel, text);
}

void TForm1::scoreTextChanged(const QString &text) {
    StatusGameBar->setPanelText(scorePanel, text);
}

void TForm1::clockRunning(bool on) {
    if (on)
        TimerGame->start();
    else
        TimerGame->stop();
}
