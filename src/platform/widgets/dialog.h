#pragma once

#include "platform/widgets/texttable.h"

#include <QDialog>
#include <QHash>
#include <functional>

namespace platform {

struct TApplication;

enum class BorderStyle { Dialog, ToolWindow };

// A dialog's frame with a close box only: a window that waits for an answer is not to be
// minimised or maximised.
inline constexpr Qt::WindowFlags closeBoxOnly =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A fixed-size window of the program: its designed client size, caption and border. With an
// owner it is the owner's dialog: the window manager keeps it over the owner, and shown modally
// it blocks the owner alone, so a help window opened from it takes input all the while. Its
// frame offers a close box only.
class TDialogWindow : public QDialog {
    Q_OBJECT
  public:
    TDialogWindow(const QString &caption, int clientWidth, int clientHeight, BorderStyle border,
                  QWidget *parent = nullptr);

    void setClientSize(int width, int height);
    // The outer size, title bar and borders included, as the window manager reports it. Before
    // the window is first framed it is the frame it is expected to get: the owner's, without the
    // resize grip that a fixed-size window does not get.
    QSize outerSize() const;

    // Moves the window's outer top-left corner where `rule` puts its outer size. A window not
    // framed yet is placed by the frame it is expected to get, and once more by its own as
    // soon as the window manager has framed it, should the two differ.
    void placeBy(std::function<QPoint(QSize outer)> rule);
    // Centred over the owner's outer rectangle and kept on the screen, the dialogs' rule.
    void placeOver(const QRect &owner);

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

    // Makes the controls that the dialog leaves until they are first needed, so that a start
    // does not pay for dialogs the player may never open. Its showing routine calls this, and
    // so may anything that reaches the controls before; only the first call makes them.
    void ensureBuilt();

  protected:
    // Makes the controls ensureBuilt() asks for; a dialog that makes all of them at once
    // leaves it empty.
    virtual void createControls() {}
    // The text steps of the controls createControls() makes. Until they exist, the texts a
    // language pack gives them are kept, and they take them when ensureBuilt() has made them.
    virtual TextTable controlTextTable() { return {}; }
    // The steps of controlTextTable() for the language loader, keeping or applying as fits; a
    // dialog's textTable() adds the steps of what it makes at once.
    TextTable keptTextTable() { return controlTexts.textTable(); }
    // F1 opens the topic of the focused control.
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

  private:
    // The frame the window manager reports, if it can be right; nothing before the window is
    // framed.
    QMargins framedBy() const;
    QMargins expectedFrame() const;
    void moveFrameTo(QPoint at);
    std::function<QPoint(QSize)> placement; // until the window is framed
    QSize placedSize;
    QHash<const QWidget *, int> controlContexts;
    const TApplication *helpProvider = nullptr;
    bool built = false;
    TKeptTexts controlTexts{[this] { return controlTextTable(); }};
};

} // namespace platform
