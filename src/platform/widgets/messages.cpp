/*
 * Turns a text and its options into a modal message box, and the button that ended it into a
 * result. messageBox evens out the line breaks and hands the request to the replaceable
 * showMessage, by default showMessageBox, which builds the box over the active window and waits
 * for the answer. A request given straight to showMessage keeps its line breaks as they are.
 */
#include "platform/widgets/messages.h"

#include "platform/widgets/dialog.h"
#include "platform/widgets/shownname.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace platform {

QString normalizeLineBreaks(const QString &text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r') {
            result += c;
            continue;
        }
        // Two different break characters in a row make one break, two equal ones make two:
        // "\n\r\n" becomes "\n\n", and "\n\n" keeps its empty line.
        const bool pair = i + 1 < text.size() && text.at(i + 1) != c &&
                          (text.at(i + 1) == u'\n' || text.at(i + 1) == u'\r');
        if (pair)
            ++i;
        result += u'\n';
    }
    return result;
}

std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest &request, QWidget *owner) {
    auto box = std::make_unique<QMessageBox>(owner);
    // A close box only, as on the game's own dialogs.
    box->setWindowFlags(closeBoxOnly);
    // Otherwise Qt guesses the format, and a text that looks like HTML would lose its tags and
    // line breaks.
    box->setTextFormat(Qt::PlainText);
    box->setText(request.text);
    // A name in the text is isolated on the screen; a voice would read the marks out. The label
    // is Qt's own, found by the name Qt gives it (tst_accessibility fails should that change).
    if (const QString spoken = spokenText(request.text); spoken != request.text)
        if (auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s))
            label->setAccessibleName(spoken);
    box->setWindowTitle(request.caption);
    switch (request.icon) {
    case MsgIcon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Stop:
        box->setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    }
    if (request.buttons == MsgButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any default but No, even the Ok a request starts with, selects Yes.
        box->setDefaultButton(request.defaultButton == MsgResult::No ? QMessageBox::No
                                                                     : QMessageBox::Yes);
        // Escape and the close box answer No, whichever button is the default.
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    return box;
}

MsgResult showMessageBox(const MessageRequest &request) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(request, QApplication::activeWindow());
    switch (box->exec()) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    default:
        // An Ok box ends here however it is closed.
        return MsgResult::Ok;
    }
}

MsgResult messageBox(const QString &text, const QString &caption, MsgButtons buttons, MsgIcon icon,
                     MsgResult defaultButton) {
    return showMessage({normalizeLineBreaks(text), caption, buttons, icon, defaultButton});
}

} // namespace platform
