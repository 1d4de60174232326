#pragma once

#include "platform/widgets/dialog.h"
#include "platform/widgets/texttable.h"
#include "records/winners.h"

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

class QPushButton;

namespace platform {
class TBevel;
class TCaptionPanel;
} // namespace platform

// The winners table: the five best results, kept in the store's section "Winners".
class TFormwin : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormwin(QWidget *parent = nullptr);
    platform::TextTable textTable();

    // Lays the table out in `language` over the owner's outer rectangle and shows it modally.
    void showpage(std::uint8_t language, const QRect &owner);
    void firstcreate();
    // The table's rows of panels, made once: by the first firstcreate, or ahead of it while the
    // game waits for its first deal.
    void buildpanels();
    void showscore();
    // Throws platform::StoreError when the table cannot be stored; the table in memory then
    // stays as it was.
    void newwinner(qint32 score, const QString &name);
    void clearscore();
    void centerform(const QRect &owner);
    // Reads the table from the store, as every showing does.
    void loadtable();
    const TWinners &table() const { return winners; }

  protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    QString tableString(int n) const;

    platform::TBevel *Bevel1;
    platform::TCaptionPanel *Panelcapt; // its hint is the tooltip
    QPushButton *SpeedButton1;

    TWinners winners;
    std::uint8_t tablelang = 2;
    bool panelsbuilt = false;
    std::array<platform::TCaptionPanel *, 13> tablepanel{}; // 1..12
};
