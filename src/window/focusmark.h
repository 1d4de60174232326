#pragma once

#include <QWidget>

// A frame around one card of the table, drawn outside the card's own pixels so that its edge
// marks stay as they are: light yellow between two dark lines, so it reads on the green table,
// on every card back and on a face. It lies above the cards and lets every click through.
class TFocusMark : public QWidget {
    Q_OBJECT
  public:
    // Each line of the frame, from the outside in: dark, light, light, dark.
    static constexpr int thickness = 4;

    explicit TFocusMark(QWidget *table);

    // Frames the card that fills `card` (in the table's coordinates) and comes to the front.
    void frame(const QRect &card);
    // The card the mark frames, when shown.
    QRect framed() const {
        return geometry().adjusted(thickness, thickness, -thickness, -thickness);
    }

  protected:
    void paintEvent(QPaintEvent *event) override;
};
