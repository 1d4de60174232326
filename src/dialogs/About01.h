#pragma once

#include "platform/widgets/dialog.h"
#include "platform/widgets/texttable.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace platform {
class TBevel;
class TCaptionPanel;
class TFramePanel;
class TImage;
} // namespace platform

// The about box, which also serves as the start-up splash. In the about box the product name
// slides down into place, the logo grows out of its frame's centre and the OK button rises from
// below; a double-click on the logo uncovers the panel with the address of the home page.
class Taboutform : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit Taboutform(QWidget *parent = nullptr);
    platform::TextTable textTable();

    // Shows the borderless splash, centred on the screen, without waiting; it closes itself
    // after two seconds. It is drawn once its owner's window has drawn its first frame.
    void firstshow(int language);
    // Lays the about box out from the start of its animation over the owner's rectangle and
    // shows it modally; a splash still on screen becomes the about box in place instead.
    void aboutshow(int language, const QRect &owner);
    // Shows the pictures lettered in the script of the language's pack, Cyrillic (Russian,
    // Ukrainian) or Latin; a language without a pack changes nothing.
    void vis(int language);

    void TimerstopTimer();
    void TimerNameTimer();
    void TimerbuttonTimer();
    void TimerflyformTimer();
    void Image1DblClick();

  protected:
    void createControls() override;
    platform::TextTable controlTextTable() override;
    void hideEvent(QHideEvent *event) override;

  private:
    void setDialogBorder(bool on);
    bool hasDialogBorder() const;

    platform::TBevel *Bevelabout;
    platform::TCaptionPanel *Panelabout;
    platform::TImage *ImageNameR;
    platform::TImage *ImageNameE;
    platform::TFramePanel *Panel1;
    platform::TImage *Image1;
    QLabel *Labelfor;
    QLabel *Labelver;
    platform::TImage *ImNamR;
    platform::TImage *ImNamE;
    QPushButton *BitBtn1;
    // Below the visible area until uncovered, and made then.
    platform::TCaptionPanel *PanelSecret = nullptr;
    QLabel *Labelnewv = nullptr;
    QLineEdit *Edit1 = nullptr;
    QTimer *Timerstop;
    QTimer *TimerName;
    QTimer *Timerbutton;
    QTimer *Timerflyform;
    // Changing the border hides the window for a moment; that is no closing.
    bool changingBorder = false;
};
