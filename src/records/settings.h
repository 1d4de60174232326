#pragma once

#include "records/windowfit.h"
#include "table/gamestate.h"

#include <QRect>

// The settings as the store holds them: the values of section "Format" and the main window's
// rectangle of section "Form".
struct TStoredSettings {
    TSettings format;
    StoredWindow window;
};

// Reads the settings; a value that is missing, no number or out of its range reads as its
// default.
TStoredSettings readsettings();
// Stores the settings and the main window's outer rectangle; throws platform::StoreError when
// they cannot be stored, and the old ones then stay.
void writesettings(const TSettings &settings, const QRect &window);
// Removes the product's key, and the maker's as well when nothing else of the maker is left.
// Throws platform::StoreError when a key cannot be removed.
void removeProductKey();
