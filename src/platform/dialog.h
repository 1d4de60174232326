#pragma once

#include <QDialog>
#include <QHash>

namespace platform {

struct TApplication;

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

    // The help topic of the window; a control may have one of its own.
    int HelpContext = 0;
    void setHelpContext(const QWidget *control, int context);
    // The topic of a control: its own, or that of the nearest enclosing control that has one,
    // or the window's.
    int helpContextOf(const QWidget *control) const;
    // The help file comes from the application object, the one help provider of the program.
    void setHelpProvider(const TApplication &application);
    // Opens the help topic `context` in the help file in force.
    void showHelp(int context) const;
    // Opens the topic of the focused control.
    void showFocusedHelp() const;

  private:
    QHash<const QWidget *, int> controlContexts;
    const TApplication *helpProvider = nullptr;
};

} // namespace platform
