#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

// What assistive technology learns about a control whose meaning its widget class cannot know
// (a picture that shows a card, a status panel that shows the score). It is asked afresh on
// every query, so it always tells the present state.
struct AccessibleText {
    QString name{};
    QString description{};
    QString value{};
    QAccessible::Role role = QAccessible::Graphic;
    // Lies under another control and so is not there for the player.
    bool hidden = false;
    // Holds the keyboard focus of its window, which the window keeps itself.
    bool focused = false;
    // Can take that focus; a text that only tells something cannot.
    bool focusable = true;
    // A choice among others (a radio button), and whether it is the one chosen.
    bool checkable = false;
    bool checked = false;
};

// From now on the control is presented by `describe`. Call before the control is first
// queried (before its window is shown).
void describeAccessibly(QWidget *control, std::function<AccessibleText()> describe);

// Tells assistive technology that the focus is now on the control.
void announceFocus(QWidget *control);

// Where announcements go: to assistive technology (through the platform, while one listens).
inline std::function<void(QAccessibleEvent *)> updateAccessibility =
    QAccessible::updateAccessibility;

} // namespace platform
