#pragma once

#include "platform/core/store.h"
#include "platform/core/storefile.h"
#include "platform/core/strings.h"
#include "platform/core/timeofday.h"
#include "platform/widgets/accessible.h"
#include "platform/widgets/help.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/timer.h"

#include <QDialog>
#include <QList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// Puts every seam of the platform layer under a test's control for the fixture's lifetime and
// restores the real ones afterwards: message boxes are answered from a queue and recorded,
// modal dialogs are handed to `onModal`, help requests are recorded, the screen, the mouse and
// the clocks are fixed values, focus announcements and what is said are recorded, and the settings
// store lives in a temporary folder (so is XDG_CONFIG_HOME), never in the real user's config. A
// test may also set the frame the window manager reports (platform::windowFrame) and shorten the
// store's lock wait; both are restored afterwards. The windows are lettered with the designed
// fonts' twins, as in the game.
class SeamFixture {
  public:
    SeamFixture();
    ~SeamFixture();
    SeamFixture(const SeamFixture &) = delete;
    SeamFixture &operator=(const SeamFixture &) = delete;

    // Answers for the next message boxes, in order; when the queue is empty a box is answered
    // with its default button.
    QList<platform::MsgResult> answers;
    QList<platform::MessageRequest> messages;

    // Acts on a dialog shown modally, as a player would; by default it closes the dialog.
    std::function<void(QDialog &)> onModal;
    QList<QString> modalShown; // the class names of the dialogs shown modally, in order

    QList<platform::HelpRequest> helps;
    // The controls that assistive technology was told hold the focus, in order.
    QList<QObject *> focusAnnounced;
    // What assistive technology was told to say, as the notifications it was shown.
    QList<QString> spoken;
    QSize screen{1024, 768};
    // The part of the screen windows may cover; the whole screen unless a test sets it.
    std::optional<QRect> workArea;
    QPoint mouse{0, 0};
    QTime time{12, 0, 0};
    // The animation clock in milliseconds: it stands still until a test moves it on.
    qint64 animationTime = 0;

    // Extra texts laid over the program's string table (a third language pack, say).
    QHash<int, QString> extraStrings;

    QString storeRoot() const { return root.path(); }
    // The settings file of the product in the temporary store.
    QString storeFile() const { return root.path() + QStringLiteral("/Halvorix/Brenmoor.conf"); }

  private:
    QTemporaryDir root;
    QByteArray savedXdg;
    bool hadXdg;
    decltype(platform::showMessage) savedMessage;
    decltype(platform::showModal) savedModal;
    decltype(platform::helpRequest) savedHelp;
    decltype(platform::screenSize) savedScreen;
    decltype(platform::availableArea) savedArea;
    decltype(platform::windowFrame) savedFrame;
    decltype(platform::mousePos) savedMouse;
    decltype(platform::timeOfDay) savedTime;
    decltype(platform::animationClock) savedAnimationClock;
    decltype(platform::storeRoot) savedRoot;
    decltype(platform::loadStr) savedStrings;
    decltype(platform::storeLockWait) savedLockWait;
    decltype(platform::updateAccessibility) savedAccessibility;
};
