#pragma once

#include <QDialog>
#include <functional>

namespace platform {

// Showing a dialog modally; a test puts its own player here that acts on the dialog and closes it.
inline std::function<void(QDialog &)> showModal = [](QDialog &dialog) { dialog.exec(); };

} // namespace platform
