#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// Controls are found as a player's view names them: "Window" for a window of the run,
// "Window.Control" for a control or menu item inside it, by their given object names.
QWidget *windowNamed(const QString &name);
QObject *controlAt(const QString &path);

template <typename Control> Control *controlAt(const QString &path) {
    return qobject_cast<Control *>(controlAt(path));
}

// A control or menu item of a window by its given object name.
template <typename Control> Control *child(const QObject &window, const char *name) {
    return window.findChild<Control *>(QString::fromLatin1(name));
}

// The text a control shows: a window's caption, a menu's title, the text of an item, a button,
// a label or an edit box, a tab set's tabs joined by "|".
QString shownText(const QObject *control);
