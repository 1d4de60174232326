#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// Asks for the number of a deal to play. OK is available only while the text is a deal number.
class TDealNumberBox : public QDialog {
    Q_OBJECT
  public:
    TDealNumberBox(QWidget *owner, const std::function<QString(int)> &text);

    std::optional<std::uint32_t> number() const;

  private:
    QLineEdit *EditNumber;
    QPushButton *ButtonOk;
};

// Shows the box modally; the number chosen, or none when the player cancelled.
std::optional<std::uint32_t> askDealNumber(QWidget *owner, const std::function<QString(int)> &text);
