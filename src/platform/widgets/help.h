#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

namespace platform {

enum class HelpCommand { Context = 1, Contents = 3 };

struct HelpRequest {
    QString file; // the help file's name, as the language pack gives it
    HelpCommand command = HelpCommand::Contents;
    int data = 0; // the topic's context number for HelpCommand::Context
};

// Where the help window goes when it opens, by its outer size: beside the game's outer
// rectangle on its right, or on its left, or, with no room on either side, over the game's
// right edge; always wholly inside the area the screen leaves to windows.
QPoint helpPlace(const QRect &game, QSize size, const QRect &area);

// Opens the program's help window on the file's contents or on one topic, titled with the
// document's own title.
void showHelpWindow(const HelpRequest &request);

// Every help request goes through this seam; tests read back what was asked for.
inline std::function<void(const HelpRequest &)> helpRequest = showHelpWindow;

void helpContents(const QString &file);
void helpContext(const QString &file, int context);

// The resource that holds a help file's text: "Brenmoor (eng).hlp" is ":/help/Brenmoor (eng).html".
QString helpResource(const QString &file);

} // namespace platform
