/*
 * Swaps the platform's function hooks for lambdas that answer from the fixture's fields and note
 * what was asked, and puts the old hooks back on destruction. A test sets fields such as time,
 * mouse or answers and later reads messages, modalShown or spoken. The lambdas hold the fixture's
 * address, so it must outlive the code that calls them.
 */
#include "support/seams.h"

#include "platform/widgets/fonts.h"

// The hooks windowFrame and storeLockWait are saved but not replaced here, so a test may set them
// itself and they are still restored.
SeamFixture::SeamFixture()
    : savedXdg(qgetenv("XDG_CONFIG_HOME")), hadXdg(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
      savedMessage(platform::showMessage), savedModal(platform::showModal),
      savedHelp(platform::helpRequest), savedScreen(platform::screenSize),
      savedArea(platform::availableArea), savedFrame(platform::windowFrame),
      savedMouse(platform::mousePos), savedTime(platform::timeOfDay),
      savedAnimationClock(platform::animationClock), savedRoot(platform::storeRoot),
      savedStrings(platform::loadStr), savedLockWait(platform::storeLockWait),
      savedAccessibility(platform::updateAccessibility) {
    qputenv("XDG_CONFIG_HOME", root.path().toLocal8Bit());
    // The windows are lettered as in the game.
    platform::substituteDesignFonts();
    // Closes each dialog at once unless the test puts in a handler of its own.
    onModal = [](QDialog &dialog) { dialog.close(); };
    platform::showMessage = [this](const platform::MessageRequest &request) {
        messages << request;
        // Prepared answers are used up in order; once they run out, the default button is pressed.
        return answers.isEmpty() ? request.defaultButton : answers.takeFirst();
    };
    platform::showModal = [this](QDialog &dialog) {
        modalShown << QString::fromLatin1(dialog.metaObject()->className());
        // The dialog is shown for real (not in a nested event loop) so that its show handler
        // runs and its widgets can be clicked.
        dialog.show();
        onModal(dialog);
        dialog.hide();
    };
    platform::helpRequest = [this](const platform::HelpRequest &request) { helps << request; };
    platform::screenSize = [this] { return screen; };
    platform::availableArea = [this] { return workArea.value_or(QRect({0, 0}, screen)); };
    platform::mousePos = [this] { return mouse; };
    platform::timeOfDay = [this] { return time; };
    platform::animationClock = [this] { return animationTime; };
    platform::storeRoot = [this] { return root.path(); };
    // Ids in extraStrings win over the real texts. The saved function is captured because calling
    // platform::loadStr here would call this lambda again without end.
    platform::loadStr = [this, lookup = savedStrings](int id) {
        return extraStrings.contains(id) ? extraStrings.value(id) : lookup(id);
    };
    platform::updateAccessibility = [this](QAccessibleEvent *event) {
        if (event->type() == QAccessible::Focus)
            focusAnnounced << event->object();
        if (event->type() == QAccessible::ObjectShow &&
            event->accessibleInterface()->role() == QAccessible::Notification)
            spoken << event->accessibleInterface()->text(QAccessible::Name);
    };
}

SeamFixture::~SeamFixture() {
    platform::showMessage = savedMessage;
    platform::showModal = savedModal;
    platform::helpRequest = savedHelp;
    platform::screenSize = savedScreen;
    platform::availableArea = savedArea;
    platform::windowFrame = savedFrame;
    platform::mousePos = savedMouse;
    platform::timeOfDay = savedTime;
    platform::animationClock = savedAnimationClock;
    platform::storeRoot = savedRoot;
    platform::loadStr = savedStrings;
    platform::storeLockWait = savedLockWait;
    platform::updateAccessibility = savedAccessibility;
    // An unset variable and an empty one both read as empty, so hadXdg decides between setting it
    // back and removing it.
    if (hadXdg)
        qputenv("XDG_CONFIG_HOME", savedXdg);
    else
        qunsetenv("XDG_CONFIG_HOME");
}
