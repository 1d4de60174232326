/*
 * Builds a status bar of fixed-width sunken labels, one per given panel, and reaches them by their
 * position in that list.
 */
#include "platform/statusbar.h"

namespace platform {

TStatusBar::TStatusBar(const QVector<Panel> &panels, QWidget *parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (const Panel &panel : panels) {
        auto *label = new QLabel(this);
        label->setFixedWidth(panel.width);
        label->setAlignment(panel.alignment | Qt::AlignVCenter);
        // Text with markup characters, such as "<b>", is shown as written.
        label->setTextFormat(Qt::PlainText);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        addWidget(label);
        labels << label;
    }
}

QString TStatusBar::panelText(int index) const {
    // The index counts from 0 and must be below the number of panels.
    return labels.at(index)->text();
}

void TStatusBar::setPanelText(int index, const QString &text) {
    labels.at(index)->setText(text);
}

int TStatusBar::panelWidth(int index) const {
    return labels.at(index)->width();
}

} // namespace platform
