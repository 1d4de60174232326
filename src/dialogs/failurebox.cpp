/*
 * Reports failures through one helper, which puts each fixed text into the same stop-icon message
 * box with a single OK button.
 */
#include "dialogs/failurebox.h"

#include "platform/widgets/messages.h"
#include "table/failures.h"

namespace {

void showFailure(const QString &text) {
    platform::messageBox(text, failures::caption, platform::MsgButtons::Ok, platform::MsgIcon::Stop,
                         platform::MsgResult::Ok);
}

} // namespace

void showSaveFailure() {
    showFailure(failures::saveText);
}

void showCardLoadFailure() {
    showFailure(failures::cardLoadText);
}
