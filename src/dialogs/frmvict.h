#pragma once

#include "platform/widgets/dialog.h"
#include "platform/widgets/texttable.h"

#include <QRect>
#include <cstdint>

class QTimer;

namespace platform {
class TBevel;
class TShadowLabel;
} // namespace platform

// The victory greeting: two lines of large shadowed lettering, the caption typed letter by
// letter, and a lower line that works as a button.
class TFormVict : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormVict(QWidget *parent = nullptr);
    platform::TextTable textTable();

    // Greets in `language` over the owner's outer rectangle; kind 1 letters the lower line anew.
    void pokaz(std::uint8_t language, int kind, const QRect &owner);

    void Timer1Timer();
    void Timer2Timer();

  protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void RxLabel3MouseDown();
    void RxLabel3MouseUp();

    platform::TBevel *Bevel1;
    platform::TBevel *Bevel2;
    platform::TShadowLabel *RxLabel1;
    platform::TBevel *Bevel3; // shown only while the mouse is over the lower line
    platform::TShadowLabel *RxLabel3;
    QTimer *Timer1; // types the caption
    QTimer *Timer2; // follows the mouse over the lower line

    QString titletext;
    int titlelen = 0;
    int typedcount = 0;
};
