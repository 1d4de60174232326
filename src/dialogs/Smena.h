#pragma once

#include "platform/widgets/accessible.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/texttable.h"

#include <QRect>
#include <array>

class QPushButton;
class TBankForm;

namespace platform {
class TBevel;
class TImage;
} // namespace platform

constexpr int backCount = 12;
constexpr int backsPerRow = 6;

// The card-back chooser: the twelve backs of the picture store in two rows of six.
class TFormsmena : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormsmena(const TBankForm &bank, QWidget *parent = nullptr);
    platform::TextTable textTable();

    // Shows the twelve backs over the owner's outer rectangle, back `current` highlighted.
    void firstrub(const QRect &owner, int current);
    void whatrub(int &chosen) const;
    void stayramka(int k);
    void clickdeck(QObject *Sender);
    void BitBtn1Click();
    void BitBtn2Click();

  protected:
    void createControls() override;
    platform::TextTable controlTextTable() override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void FormShow();
    // The arrow keys move the highlight; true when the key was one of them.
    bool FormKeyDown(int key);
    void createthumbnails(QSize back);
    void arrange();
    // What a screen reader hears of back k: its name, a choice among the twelve.
    platform::AccessibleText backText(int k) const;
    void announceChoice();

    const TBankForm &bank;
    platform::TBevel *Bevel1 = nullptr; // the highlight frame around the chosen back
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    std::array<platform::TImage *, backCount + 1> rubimage{}; // 1..12, made at the first showing

    QString backname = QStringLiteral("Рубашка %1");
    // The arrows have moved the choice, so a screen reader follows the chosen back rather than
    // the focused button, until a button takes the focus again.
    bool choicefocused = false;
    int selrub = 1;
    int startrub = 1;
    QRect ownerrect;
};

// The back an arrow key moves the highlight to: Up and Down switch rows in the same column,
// Left and Right go round within the row. Any other key leaves it.
int arrowrub(int selected, int key);
