#pragma once

#include "platform/widgets/dialog.h"

#include <cstdint>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// Asks for the number of a deal to play. OK is available only while the text is a deal number.
class TDealNumberBox : public platform::TDialogWindow {
    Q_OBJECT
  public:
    TDealNumberBox(QWidget *owner, const std::function<QString(int)> &text);

    std::optional<std::uint32_t> number() const;

  private:
    QLineEdit *EditNumber;
    QPushButton *ButtonOk;
};

// Shows the box modally, centred over the owner's outer rectangle; the number chosen, or none
// when the player cancelled.
std::optional<std::uint32_t> askDealNumber(QWidget *owner, const QRect &ownerRect,
                                           const platform::TApplication &application,
                                           const std::function<QString(int)> &text);
