#pragma once

#include "platform/dialog.h"
#include "platform/texttable.h"

class QCheckBox;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace platform {
class TBevel;
} // namespace platform

// The options dialog: two pages switched by a tab set below them.
class TFormOptions : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormOptions(QWidget *parent = nullptr);
    platform::TextTable textTable();

    // Help topics: the dialog's own comes from the language pack.
    int HelpContext = 101;
    int gamepageHelpContext = 101;
    int optpageHelpContext = 102;
    int BitBtn2HelpContext = 204;

  private:
    void createGamePage();
    void createOptPage();
    // A pack whose help context is no number keeps the context in force and says so.
    void setHelpContextText(const QString &text);

    platform::TBevel *Bevel1;
    QStackedWidget *Noteopt;
    QWidget *gamepage;
    QWidget *optpage;
    QTabBar *TabSet1;

    platform::TBevel *Bevel2;
    QCheckBox *CheckCur;
    QCheckBox *CheckShowMenu;
    QCheckBox *CheckShowDialog;
    QCheckBox *Checkscore;
    platform::TBevel *Bevel4;
    QPushButton *BitBtn1;
    QPushButton *BitBtn3;
    QPushButton *BitBtn2;

    platform::TBevel *Bevel5;
    QPushButton *BitBtn4;
    QPushButton *BtnDop;

    QPushButton *BtnUninst;
};
