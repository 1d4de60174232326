#pragma once

#include <QObject>

namespace platform {

// Keeps a menu that its access key opened (Alt+G) open when the press of that key's Alt reaches
// it late. With a screen reader running, Qt's accessibility bridge holds back every key press
// and release until the reader has seen it, and then posts it again; but the access key is
// matched as it comes. So when the reader is slow to answer, as it is while it speaks a window
// just activated, the Alt that began the chord is posted after the menu has opened, and a menu
// closes on an Alt press. The first Alt press after a menu opened with Alt held, before that
// Alt's release, is the chord's own, and it is dropped if a menu is what it reaches. Any Alt
// pressed anew follows a release, and closes the menu as before.
class TLateAltGuard : public QObject {
  public:
    // Guards every menu of the application while it lives.
    explicit TLateAltGuard(QObject *parent = nullptr);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    bool chordPressToCome = false;
};

} // namespace platform
