#pragma once

#include "records/statistics.h"

#include "platform/widgets/dialog.h"

#include <array>
#include <functional>

class QLabel;
class QPushButton;

// The statistics of one player, with a reset that asks first.
class TFormStats : public platform::TDialogWindow {
    Q_OBJECT
  public:
    TFormStats(QWidget *owner, const std::function<QString(int)> &text);

    // Shows the counts of `player` modally, centred over the owner's outer rectangle; a reset
    // clears them in `statistics` and in the file.
    void showFor(const QString &player, TStatistics &statistics, const QRect &ownerRect);

  private:
    // The fixed size that shows every row; the player's name may widen it.
    void fitContents();
    void fill(const TPlayerStats &stats);
    void resetClick();

    std::function<QString(int)> text;
    QString player;
    TStatistics *statistics = nullptr;
    QLabel *LabelPlayer;
    std::array<QLabel *, 8> values{};
    QPushButton *ButtonReset;
    QPushButton *ButtonClose;
};
