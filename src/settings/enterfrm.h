#pragma once

#include "platform/widgets/dialog.h"
#include "platform/widgets/texttable.h"

class QLineEdit;
class QPushButton;

namespace platform {
class TBevel;
class TCaptionPanel;
} // namespace platform

// The player name dialog. However it closes, the text of its edit box is the name: it has no
// way to cancel, and Escape does nothing.
class TFormEnter : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormEnter(QWidget *parent = nullptr);
    platform::TextTable textTable();

    // Centres the dialog over the main window's outer rectangle and shows it modally.
    void frmshow(const QRect &owner);
    void getentername(QString &name) const;

    void FormShow();
    void Edit1KeyDown(int Key);
    void FormKeyDown(int Key);
    void BitBtn1Click();

  protected:
    void createControls() override;
    platform::TextTable controlTextTable() override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    platform::TBevel *Bevel1 = nullptr;
    platform::TCaptionPanel *Panelcapt = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};
