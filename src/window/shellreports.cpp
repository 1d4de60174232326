#include "window/main_form.h"

#include "platform/widgets/statusbar.h"

#include <QAction>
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

void TForm1::gameOnChanged(bool on) {
    menupause->setEnabled(on);
    poppause->setEnabled(on);
    menupscore->setVisible(on);
    menunilscore->setVisible(on);
    menuhint->setEnabled(on);
    menureplay->setEnabled(on);
    menudealnumber->setEnabled(on);
}
