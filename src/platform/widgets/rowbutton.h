#pragma once

#include <QPoint>

namespace platform {

// A check box or radio button that answers a click anywhere on its row, not only on its box
// and text.
template <typename Button> class TRowButton : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

} // namespace platform
