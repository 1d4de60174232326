#include "platform/widgets/statusbar.h"

namespace platform {

namespace {

// A panel has its designed width while there is room for it, but never holds the window wider
// than the player makes it.
class PanelLabel : public QLabel {
  public:
    PanelLabel(int width, QWidget *parent) : QLabel(parent), designedWidth(width) {}
    QSize sizeHint() const override { return {designedWidth, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

    const int designedWidth;
};

} // namespace

TStatusBar::TStatusBar(const QVector<Panel> &panels, QWidget *parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (const Panel &panel : panels) {
        auto *label = new PanelLabel(panel.width, this);
        label->setMaximumWidth(panel.width);
        label->resize(panel.width, label->sizeHint().height());
        label->setAlignment(panel.alignment | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        addWidget(label);
        labels << label;
    }
}

QString TStatusBar::panelText(int index) const {
    return labels.at(index)->text();
}

void TStatusBar::setPanelText(int index, const QString &text) {
    labels.at(index)->setText(text);
}

int TStatusBar::panelWidth(int index) const {
    return labels.at(index)->width();
}

} // namespace platform
