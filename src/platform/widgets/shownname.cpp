#include "platform/widgets/shownname.h"

namespace platform {

namespace {

// The marks that set or override the direction of the text after them (embeddings,
// overrides, isolates and their ends, the directional marks): inside a name they would still
// turn its own letters round, "\u202Eexe.txt" showing as "txt.exe".
bool isDirectionControl(char16_t c) {
    return c == u'\u061C' || c == u'\u200E' || c == u'\u200F' ||
           (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069');
}

bool showsAsBlank(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return isDirectionControl(c.unicode());
    }
}

} // namespace

QString spokenName(const QString &name) {
    QString line = name;
    for (QChar &c : line)
        if (showsAsBlank(c))
            c = u' ';
    return line;
}

QString spokenText(const QString &text) {
    QString spoken = text;
    spoken.remove(u'\u2068').remove(u'\u2069');
    return spoken;
}

QString shownName(const QString &name) {
    if (name.isEmpty())
        return name;
    return u'\u2068' + spokenName(name) + u'\u2069';
}

} // namespace platform
