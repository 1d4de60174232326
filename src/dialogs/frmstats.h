#pragma once

#include "records/statistics.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

// The statistics of one player, with a reset that asks first.
class TFormStats : public QDialog {
    Q_OBJECT
  public:
    TFormStats(QWidget *owner, const std::function<QString(int)> &text);

    // Shows the counts of `player` modally; a reset clears them in `statistics` and in the file.
    void showFor(const QString &player, TStatistics &statistics);

  private:
    void fill(const TPlayerStats &stats);
    void resetClick();

    std::function<QString(int)> text;
    QString player;
    TStatistics *statistics = nullptr;
    QLabel *LabelPlayer;
    std::array<QLabel *, 7> values{};
    QPushButton *ButtonReset;
};
