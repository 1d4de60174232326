#pragma once

#include <QByteArray>
#include <QString>

// How the player likes the table shown: fitted to the window, and with cards that glide to the
// waste. Both are off until the player turns them on. They live in a small file of their own
// beside the settings file, whose layout stays as it is.
struct TTableChoices {
    bool fitted = false;
    bool gliding = false;
    bool operator==(const TTableChoices &) const = default;
};

QString tableChoicesPath();
// A value that is missing, of another type or unknown keeps its default, and a text that is no
// object at all gives the defaults: a hand-edited or damaged file never stops the game.
TTableChoices tableChoicesFromJson(const QByteArray &text);
QByteArray tableChoicesToJson(const TTableChoices &choices);
// What the file holds; the defaults where it is missing, unreadable or no regular file.
TTableChoices loadTableChoices();
// Replaces the file in one step; false when the folder or the file cannot be written, and the
// file then stays as it was.
bool saveTableChoices(const TTableChoices &choices);
