#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Stop, Question, Information };
enum class MsgResult { Ok, Yes, No };

struct MessageRequest {
    QString text;
    QString caption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgResult defaultButton = MsgResult::Ok;
};

// The box that shows a request over `owner`; Qt letters its buttons in the language in force.
std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest &request, QWidget *owner);

MsgResult showMessageBox(const MessageRequest &request);

// Every message box of the program goes through this seam; tests answer it.
inline std::function<MsgResult(const MessageRequest &)> showMessage = showMessageBox;

// Composed texts carry the line breaks of the old platform ("\n\r", "\r\n"); the player must
// see clean lines, so every break becomes a single "\n" before the box is shown.
QString normalizeLineBreaks(const QString &text);

MsgResult messageBox(const QString &text, const QString &caption, MsgButtons buttons, MsgIcon icon,
                     MsgResult defaultButton);

} // namespace platform
