#pragma once

#include <QString>

namespace platform {

// What the application object kept: the title shown for the program as a whole and the help
// file that the help commands open.
struct TApplication {
    QString Title;
    QString HelpFile;
};

} // namespace platform
