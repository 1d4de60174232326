#pragma once

#include "platform/dialog.h"
#include "platform/texttable.h"

class QLineEdit;
class QPushButton;

namespace platform {
class TBevel;
class TCaptionPanel;
struct TApplication;
} // namespace platform

// The player name dialog. However it closes, the text of its edit box is the name: it has no
// way to cancel, and Escape does nothing.
class TFormEnter : public platform::TDialogWindow {
    Q_OBJECT
  public:
    // The application object names the help file that the help key opens.
    explicit TFormEnter(const platform::TApplication &application, QWidget *parent = nullptr);
    platform::TextTable textTable();

    // Centres the dialog over the main window's outer rectangle and shows it modally.
    void frmshow(int top, int left, int height, int width);
    void getentername(QString &name) const;

    void FormShow();
    void Edit1KeyDown(int Key);
    void FormKeyDown(int Key);
    void BitBtn1Click();

    int HelpContext = 401;

  protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    const platform::TApplication &Application;
    platform::TBevel *Bevel1;
    platform::TCaptionPanel *Panelcapt;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;
};
