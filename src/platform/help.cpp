/*
 * Shows help pages from the Qt resources in one reused browser window. helpContents and
 * helpContext only build a request for helpRequest; showHelpWindow turns a request into a page
 * and, for a context request, an anchor named by its number.
 */
#include "platform/help.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace platform {

QString helpResource(const QString &file) {
    // Folder and last suffix are dropped, so "docs/rules.en.hlp" gives ":/help/rules.en.html".
    return u":/help/"_s + QFileInfo(file).completeBaseName() + QStringLiteral(".html");
}

void showHelpWindow(const HelpRequest &request) {
    // An empty name means the language in force has no help file: nothing opens.
    if (request.file.isEmpty() || !QFile::exists(helpResource(request.file)))
        return;
    // Closing the browser deletes it and the QPointer turns null, so the next request builds a new
    // one.
    static QPointer<QTextBrowser> window;
    if (!window) {
        window = new QTextBrowser;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setOpenExternalLinks(false);
        window->resize(520, 440);
    }
    window->setWindowTitle(request.file);
    QUrl source = QUrl(u"qrc"_s + helpResource(request.file));
    if (request.command == HelpCommand::Context)
        source.setFragment(QString::number(request.data));
    window->setSource(source);
    if (request.command == HelpCommand::Context)
        window->scrollToAnchor(QString::number(request.data));
    window->show();
    window->raise();
    window->activateWindow();
}

void helpContents(const QString &file) {
    helpRequest({file, HelpCommand::Contents, 0});
}

void helpContext(const QString &file, int context) {
    helpRequest({file, HelpCommand::Context, context});
}

} // namespace platform
