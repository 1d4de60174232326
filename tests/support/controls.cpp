/*
 * Finds the running program's windows and controls by object name and reads the text they show, so
 * that a test can name a control in a string. controlAt splits a path at its first dot and
 * searches the window that windowNamed gives; a name that finds nothing yields null.
 */
#include "support/controls.h"

#include "platform/widgets/dialog.h"
#include "platform/widgets/shadowlabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>

using namespace Qt::StringLiterals;

QWidget *windowNamed(const QString &name) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window->objectName() == name)
            return window;
    return nullptr;
}

QObject *controlAt(const QString &path) {
    const qsizetype dot = path.indexOf(u'.');
    QWidget *window = windowNamed(path.left(dot));
    // Without a dot, left(-1) was the whole path, so the window itself is the answer.
    if (dot < 0 || !window)
        return window;
    // A dialog makes some controls only when first needed; the test reaches them as shown.
    if (auto *dialog = qobject_cast<platform::TDialogWindow *>(window))
        dialog->ensureBuilt();
    return window->findChild<QObject *>(path.mid(dot + 1));
}

QString shownText(const QObject *control) {
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        return menu->title();
    if (const auto *item = qobject_cast<const QAction *>(control))
        return item->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *lettering = qobject_cast<const platform::TShadowLabel *>(control))
        return lettering->text();
    if (const auto *tabs = qobject_cast<const QTabBar *>(control)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts.join(u'|');
    }
    // Must follow the menu's branch: a QMenu is a window too and would give its caption instead of
    // its title.
    if (const auto *window = qobject_cast<const QWidget *>(control); window && window->isWindow())
        return window->windowTitle();
    // A null control fails every cast above and ends here as "nothing".
    return QStringLiteral("no text shown by ") + (control ? control->objectName() : u"nothing"_s);
}
