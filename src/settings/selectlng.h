#pragma once

#include "platform/widgets/dialog.h"

#include <QGroupBox>

class QButtonGroup;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class TBevel;
} // namespace platform

// A group of radio buttons, one per item, laid out row by row in two columns; at most one
// item is selected. The arrow keys walk the items in their order, round from the last to the
// first, and select the item they reach, so that every item is one arrow key after another
// whatever the column.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    void clearItems();
    void addItem(const QString &text);
    int count() const;
    QRadioButton *item(int index) const;

    // The selected item, -1 for none.
    int itemIndex() const;
    void setItemIndex(int index);

  protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void arrange();
    void step(QObject *from, int by);

    QButtonGroup *buttons;
};

// The language dialog: offers every language pack present and returns the one chosen.
class TFormSelLang : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormSelLang(QWidget *parent = nullptr);

    void pokaz(int p, int &chosen);
    void BtnOKClick();
    void FormCreate();

  protected:
    void createControls() override;

  private:
    platform::TBevel *Bevel1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    TRadioGroup *RadioGroup1 = nullptr;
    QPushButton *BtnOK = nullptr;

    void fillPrompt();
    int fillPacks();
    void layOut();
};
