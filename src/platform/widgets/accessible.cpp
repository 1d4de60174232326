/*
 * Lets a control answer accessibility queries from a callback instead of from its widget class.
 * describeAccessibly() hangs a Describer holding the callback under the control. When Qt asks the
 * factory for an interface, it finds that child and builds a DescribedControl, which runs the
 * callback again on each query for text, role or state.
 */
#include "platform/widgets/accessible.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

// The describer rides on the control as a child object, so no widget class needs to know.
class Describer : public QObject {
  public:
    static constexpr QLatin1StringView name{"platform::Describer"};
    Describer(QWidget *control, std::function<AccessibleText()> describe)
        : QObject(control), describe(std::move(describe)) {
        setObjectName(name);
    }
    const std::function<AccessibleText()> describe;
};

// Searches direct children only, so the describer of a nested control is not taken for that of its
// parent.
const Describer *describerOf(QObject *object) {
    return object ? dynamic_cast<Describer *>(
                        object->findChild<QObject *>(Describer::name, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

class DescribedControl : public QAccessibleWidget {
  public:
    DescribedControl(QWidget *control, const Describer &describer)
        : QAccessibleWidget(control), describer(describer) {}

    QString text(QAccessible::Text t) const override {
        const AccessibleText now = describer.describe();
        switch (t) {
        case QAccessible::Name:
            return now.name;
        case QAccessible::Description:
            return now.description;
        case QAccessible::Value:
            return now.value;
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::Role role() const override { return describer.describe().role; }
    QAccessible::State state() const override {
        // The base state stays for what the callback does not cover; `hidden` can add invisibility
        // but never clears it.
        QAccessible::State state = QAccessibleWidget::state();
        const AccessibleText now = describer.describe();
        state.focusable = now.focusable;
        state.focused = now.focused;
        state.checkable = now.checkable;
        state.checked = now.checked;
        if (now.hidden)
            state.invisible = true;
        return state;
    }

  private:
    const Describer &describer;
};

QAccessibleInterface *describedFactory(const QString &, QObject *object) {
    const Describer *describer = describerOf(object);
    // Null leaves the object to Qt's other factories, so controls without a describer keep their
    // usual interface.
    if (!describer || !object->isWidgetType())
        return nullptr;
    return new DescribedControl(static_cast<QWidget *>(object), *describer);
}

} // namespace

void describeAccessibly(QWidget *control, std::function<AccessibleText()> describe) {
    // The static makes the factory go in once, however many controls are described.
    static const bool installed = [] {
        QAccessible::installFactory(describedFactory);
        return true;
    }();
    Q_UNUSED(installed);
    new Describer(control, std::move(describe));
}

void announceFocus(QWidget *control) {
    QAccessibleEvent event(control, QAccessible::Focus);
    updateAccessibility(&event);
}

} // namespace platform
