#pragma once

#include "platform/widgets/dialog.h"
#include "platform/widgets/texttable.h"

class QCheckBox;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace platform {
class TBevel;
} // namespace platform

// The options dialog: two pages switched by a tab set below them. It edits four settings in
// memory only; the main window reads the outcome of a showing through its query routines.
class TFormOptions : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormOptions(QWidget *parent = nullptr);
    platform::TextTable textTable();

    // Fills the check boxes, hides the removal button, centres the dialog over the main
    // window's outer rectangle and shows it modally.
    void setopt(const QRect &owner, bool cursor, bool newcards, bool popup, bool dialog);
    void getopt(bool &cursor, bool &uninstall, bool &newcards, bool &popup, bool &dialog) const;
    // True when the last closing by OK, Cancel or the removal button was not by Cancel.
    bool ischang() const { return optaccepted; }
    // True when the last showing was left through the language button.
    bool newlang() const { return optnewlang; }

    void FormShow();
    void TabSet1Change(int NewTab);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BtnDopClick();
    void BtnUninstClick();

    // Help topics: the dialog's own comes from the language pack; the pages and the help
    // button have their own.
    static constexpr int gamepageHelpContext = 101;
    static constexpr int optpageHelpContext = 102;
    static constexpr int BitBtn2HelpContext = 204;

  protected:
    void createControls() override;
    platform::TextTable controlTextTable() override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void createGamePage();
    void createOptPage();
    // A pack whose help context is no number keeps the context in force and says so.
    void setHelpContextText(const QString &text);
    // Kept across showings: the outcome of the last closing by OK, Cancel or removal.
    bool optaccepted = false;
    bool optuninstall = false;
    bool optnewlang = false;

    platform::TBevel *Bevel1 = nullptr;
    QStackedWidget *Noteopt = nullptr;
    QWidget *gamepage = nullptr;
    QWidget *optpage = nullptr;
    QTabBar *TabSet1 = nullptr;

    platform::TBevel *Bevel2 = nullptr;
    QCheckBox *CheckCur = nullptr;
    QCheckBox *CheckShowMenu = nullptr;
    QCheckBox *CheckShowDialog = nullptr;
    QCheckBox *Checkscore = nullptr;
    platform::TBevel *Bevel4 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn2 = nullptr;

    platform::TBevel *Bevel5 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QPushButton *BtnDop = nullptr;

    QPushButton *BtnUninst = nullptr;
};
