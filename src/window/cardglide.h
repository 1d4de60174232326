#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QTimer;
class QWidget;

// Moves a card control to its new place over the glide's time instead of at once, a frame at a
// time by the animation clock. One card glides at a time: a new glide lands the one under way
// first, and so does anything that must find the table as it will be (land()).
class TCardGlide : public QObject {
    Q_OBJECT
  public:
    explicit TCardGlide(QObject *parent);

    // `landed` runs once the card is there, whether its time ran out or it was landed early.
    void glide(QWidget *card, QPoint to, std::function<void()> landed = {});
    void land();
    bool gliding() const { return !card.isNull(); }
    // Moves the card to where the clock says it is by now; the frame timer calls it.
    void frame();

  private:
    QTimer *frames;
    QPointer<QWidget> card;
    QPoint from, to;
    qint64 started = 0;
    std::function<void()> landed;
};
