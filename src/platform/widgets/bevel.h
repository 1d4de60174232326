#pragma once

#include "platform/widgets/clicktracker.h"

#include <QFrame>
#include <QLabel>
#include <optional>

namespace platform {

enum class BevelStyle { Lowered, Raised };

// A bevel: a drawn frame that sits under the controls it groups and takes no clicks.
class TBevel : public QFrame {
    Q_OBJECT
  public:
    TBevel(QWidget *parent, const QRect &bounds, BevelStyle style = BevelStyle::Lowered);
};

// A panel that shows one line of text in its middle, its hint as a tooltip, and reports a left
// click on itself. The text is shown as it is, never as markup.
class TCaptionPanel : public QLabel {
    Q_OBJECT
  public:
    TCaptionPanel(QWidget *parent, const QRect &bounds, BevelStyle style);

    void setCaption(const QString &caption) { setText(caption); }
    QString caption() const { return text(); }

    // Adds a second bevel inside the first, `borderWidth` pixels of the panel's colour apart;
    // the text keeps inside it.
    void setInnerBevel(BevelStyle style, int borderWidth);

  signals:
    void clicked(QObject *sender);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    ClickTracker clicks;
    std::optional<BevelStyle> innerBevel;
    int innerInset = 0;
};

// The named colours the windows are designed in.
inline const QColor clMaroon(128, 0, 0);
inline const QColor clNavy(0, 0, 128);
inline const QColor clSilver(192, 192, 192);

// Gives a control its designed name, by which the program and its tests find it.
template <typename Control> Control *named(Control *control, const QString &name) {
    control->setObjectName(name);
    return control;
}

// Puts a named control at its designed place and size.
template <typename Control>
Control *placed(Control *control, const QString &name, const QRect &bounds) {
    control->setGeometry(bounds);
    return named(control, name);
}

// Gives a control its designed text or background colour.
void setTextColor(QWidget &control, const QColor &color);
void setBackColor(QWidget &control, const QColor &color);
// Gives a window or control its designed font, one of the families of platform/fonts.h, which
// are lettered with their metric twins.
void setDesignFont(QWidget &control, const QString &family, int pointSize);

} // namespace platform
