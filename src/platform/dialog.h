#pragma once

#include <QDialog>

namespace platform {

enum class BorderStyle { Dialog, ToolWindow };

// A fixed-size window of the program: its designed client size, caption and border.
class TDialogWindow : public QDialog {
    Q_OBJECT
  public:
    TDialogWindow(const QString &caption, int clientWidth, int clientHeight, BorderStyle border,
                  QWidget *parent = nullptr);

    void setClientSize(int width, int height);
    // The outer size, title bar and borders included, as the window manager reports it; before
    // the first showing the frame is not known and the client size stands for it.
    QSize outerSize() const;
};

} // namespace platform
