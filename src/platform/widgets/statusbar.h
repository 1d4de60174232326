#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QVector>

namespace platform {

// A status bar of fixed-width text panels.
class TStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    struct Panel {
        int width;
        Qt::Alignment alignment;
    };
    TStatusBar(const QVector<Panel> &panels, QWidget *parent = nullptr);

    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);
    int panelCount() const { return static_cast<int>(labels.size()); }
    int panelWidth(int index) const;
    // The control that shows panel `index`.
    QWidget *panel(int index) const { return labels.at(index); }

  private:
    QVector<QLabel *> labels;
};

} // namespace platform
