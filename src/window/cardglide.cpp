#include "window/cardglide.h"

#include "platform/widgets/timer.h"
#include "table/glide.h"

#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// About one frame of a 60 Hz screen.
constexpr int frameMilliseconds = 16;

} // namespace

TCardGlide::TCardGlide(QObject *parent)
    : QObject(parent), frames(platform::namedTimer(this, u"GlideFrames"_s, frameMilliseconds)) {
    connect(frames, &QTimer::timeout, this, &TCardGlide::frame);
}

void TCardGlide::glide(QWidget *moving, QPoint target, std::function<void()> whenLanded) {
    land();
    card = moving;
    // A click meant for what lies beneath, the stock the card left say, reaches it.
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    from = moving->pos();
    to = target;
    landed = std::move(whenLanded);
    started = platform::animationClock();
    frames->start();
}

void TCardGlide::frame() {
    if (!card) {
        land();
        return;
    }
    const qint64 elapsed = platform::animationClock() - started;
    if (elapsed >= glideMilliseconds) {
        land();
        return;
    }
    card->move(glidePoint(from, to, int(elapsed)));
}

void TCardGlide::land() {
    frames->stop();
    if (card) {
        card->move(to);
        card->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    card.clear();
    // Taken first: what it does may start the next glide.
    if (const std::function<void()> done = std::exchange(landed, {}))
        done();
}
