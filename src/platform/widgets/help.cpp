#include "platform/widgets/help.h"

#include "platform/widgets/accessible.h"
#include "platform/widgets/screen.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

QString helpResource(const QString &file) {
    return u":/help/"_s + QFileInfo(file).completeBaseName() + QStringLiteral(".html");
}

namespace {

constexpr QSize helpSize(520, 440);

// The window the player asked from, or the window that owns it: the game itself.
const QWidget *gameWindow() {
    const QWidget *window = QApplication::activeWindow();
    while (window && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// Where the anchor `name` lies in `document`, -1 where it has none.
int anchorPosition(const QTextDocument &document, const QString &name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            if (piece.fragment().charFormat().anchorNames().contains(name))
                return piece.fragment().position();
    return -1;
}

// The help window. The Tab key selects one link after another, of which Qt tells a screen
// reader nothing; told of the selection, a reader reads the link. A topic opened, by a link or
// by F1 in a dialog, is scrolled to the top of the window, but the text cursor that a reader
// reads on from, and that Tab goes on from, would stay where it was: it selects the topic's
// heading instead, which the reader is told as well.
class THelpBrowser : public QTextBrowser {
  protected:
    bool focusNextPrevChild(bool next) override {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        if (moved)
            tellSelection();
        return moved;
    }

    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override {
        QTextBrowser::doSetSource(name, type);
        const int topic = anchorPosition(*document(), name.fragment());
        if (!name.hasFragment() || topic < 0)
            return;
        QTextCursor heading(document());
        heading.setPosition(topic);
        heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        setTextCursor(heading);
        tellSelection();
    }

  private:
    void tellSelection() {
        const QTextCursor cursor = textCursor();
        if (!cursor.hasSelection())
            return;
        QAccessibleTextSelectionEvent selected(this, cursor.selectionStart(),
                                               cursor.selectionEnd());
        selected.setCursorPosition(cursor.position());
        updateAccessibility(&selected);
    }
};

} // namespace

QPoint helpPlace(const QRect &game, QSize size, const QRect &area) {
    const int top =
        std::clamp(game.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    if (game.right() + 1 + size.width() <= area.right() + 1)
        return {game.right() + 1, top};
    if (game.left() - size.width() >= area.left())
        return {game.left() - size.width(), top};
    // No room beside the game: over its right edge, wholly on the screen.
    const int left = std::clamp(game.right() + 1 - size.width(), area.left(),
                                std::max(area.left(), area.right() + 1 - size.width()));
    return {left, top};
}

void showHelpWindow(const HelpRequest &request) {
    // An empty name means the language in force has no help file: nothing opens.
    if (request.file.isEmpty() || !QFile::exists(helpResource(request.file)))
        return;
    static QPointer<QTextBrowser> window;
    // A help window of its own, owned by no dialog, so that a dialog shown modally over the game
    // never blocks it.
    const bool opening = !window;
    if (opening) {
        window = new THelpBrowser;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setOpenExternalLinks(false);
        window->resize(helpSize);
        // A window of the reader's own, left with Escape as a dialog is.
        new QShortcut(QKeySequence(Qt::Key_Escape), window.data(), window.data(), &QWidget::close);
    }
    QUrl source = QUrl(u"qrc"_s + helpResource(request.file));
    if (request.command == HelpCommand::Context)
        source.setFragment(QString::number(request.data));
    window->setSource(source);
    if (request.command == HelpCommand::Context)
        window->scrollToAnchor(QString::number(request.data));
    window->setWindowTitle(window->documentTitle().isEmpty() ? request.file
                                                             : window->documentTitle());
    if (opening) {
        if (const QWidget *game = gameWindow()) {
            const QMargins frame = windowFrame(*game);
            const QRect outer = game->frameGeometry();
            window->move(helpPlace(outer, helpSize.grownBy(frame), availableArea()));
        }
    }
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
