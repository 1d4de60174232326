#pragma once

#include "platform/dialog.h"
#include "platform/texttable.h"

class QLabel;

namespace platform {
class TBevel;
class TCaptionPanel;
} // namespace platform

// The about box, which also serves as the start-up splash.
class Taboutform : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit Taboutform(QWidget *parent = nullptr);
    void firstshow(int language, int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight);
    platform::TextTable textTable();

    int HelpContext = 201;

  private:
    platform::TBevel *Bevelabout;
    platform::TCaptionPanel *Panelabout;
    QLabel *Labelfor;
    QLabel *Labelver;
    platform::TCaptionPanel *PanelSecret; // below the visible area until uncovered
    QLabel *Labelnewv;
};
