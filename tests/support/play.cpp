/*
 * Drives the real main window for play tests by turning inputs into mouse clicks, key events and
 * menu actions on the program's own controls. A card click goes from clickCard through spotOf,
 * which looks for a point where the card shows, to clickAt, which hits whatever lies on top there.
 * enter() plays a whole string of such inputs.
 */
#include "support/play.h"

#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"

#include <QAction>
#include <QtTest>

using namespace Qt::StringLiterals;

// The header declares seams and searches before program, so they are in place when the program is
// built and are taken down only after it is destroyed.
PlayTable::PlayTable(QTime seedTime)
    : program(std::make_unique<TProgram>()), form(program->Form1), game(form.game),
      settings(form.model().settings()), panel(child<platform::TPanel>(form, "PanelMain")) {
    seams.time = seedTime;
    form.show();
    setPlaySettings(settings);
    form.table().loaddeckimage(game.Deck);
}

// The game is only readable from here, so the change is made on a copy that the model then takes
// over as a whole.
void PlayTable::alter(const std::function<void(TGameState &)> &change) {
    TGameState position = game;
    change(position);
    form.model().restore(position);
}

PlayTable::~PlayTable() = default;

void PlayTable::newGame() {
    child<QAction>(form, "N21")->trigger();
}

void PlayTable::clickAt(QPoint onTable) {
    // As the window system does: the click goes to the topmost shown control under the pointer,
    // or to the table itself.
    QWidget *hit = panel->childAt(onTable);
    if (!hit)
        hit = panel;
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(panel, onTable));
}

QPoint PlayTable::spotOf(const QWidget *control) const {
    // The player aims at the middle of a card; where that lies under another control, at the
    // first part of it that shows. A control that shows nowhere is hit in the middle all the
    // same, and the click lands on whatever covers it.
    const QPoint middle(control->width() / 2, control->height() * 5 / 8);
    const auto shows = [&](QPoint at) {
        return panel->childAt(control->mapTo(panel, at)) == control;
    };
    // Tries every fourth pixel, row by row from the top left. When none of them shows, the middle
    // is used after all.
    if (!shows(middle)) {
        for (int y = 0; y < control->height(); y += 4)
            for (int x = 0; x < control->width(); x += 4)
                if (shows(QPoint(x, y)))
                    return control->mapTo(panel, QPoint(x, y));
    }
    return control->mapTo(panel, middle);
}

void PlayTable::clickCard(int n) {
    clickAt(spotOf(form.table().cardimage(n)));
}

void PlayTable::clickStock() {
    clickCard(topStockControl());
}

void PlayTable::clickTable() {
    clickAt(QPoint(5, 300));
}

void PlayTable::clickStockImage() {
    clickAt(spotOf(child<platform::TImage>(form, "ImageNew")));
}

// The item toggles, so a second call must not trigger it again and switch the mode off.
void PlayTable::switchTestModeOn() {
    if (!child<QAction>(form, "N131")->isChecked())
        child<QAction>(form, "N131")->trigger();
}

void PlayTable::enter(const QString &inputs) {
    static const QHash<QString, Qt::Key> named{
        {u"Left"_s, Qt::Key_Left},    {u"Right"_s, Qt::Key_Right}, {u"Up"_s, Qt::Key_Up},
        {u"Down"_s, Qt::Key_Down},    {u"Home"_s, Qt::Key_Home},   {u"End"_s, Qt::Key_End},
        {u"Enter"_s, Qt::Key_Return}, {u"Space"_s, Qt::Key_Space}, {u"D"_s, Qt::Key_D}};
    for (const QString &token : inputs.split(u' ', Qt::SkipEmptyParts)) {
        // The tilde stands before the star: "Right~*3" makes three auto-repeat presses of Right.
        const QStringList parts = token.split(u'*');
        const int times = parts.size() > 1 ? parts[1].toInt() : 1;
        QString input = parts[0];
        const bool repeated = input.endsWith(u'~');
        if (repeated)
            input.chop(1);
        for (int i = 0; i < times; ++i) {
            if (input == u"P")
                togglePause();
            else if (input == u"U")
                child<QAction>(form, "menuundo")->trigger();
            else if (input == u"R")
                child<QAction>(form, "menuredo")->trigger();
            else if (input == u"S")
                clickStock();
            else if (!named.contains(input))
                clickCard(input.toInt());
            else if (repeated) {
                // The event is built by hand to carry the auto-repeat flag. It is a press without
                // a release, as a held key sends.
                QKeyEvent press(QEvent::KeyPress, named.value(input), Qt::NoModifier, QString(),
                                true);
                QApplication::sendEvent(&form, &press);
            } else
                QTest::keyClick(&form, named.value(input));
        }
    }
}

void PlayTable::togglePause() {
    child<QAction>(form, "menupause")->trigger();
}

platform::TImage *cardControl(TForm1 &form, int n) {
    for (platform::TImage *image :
         child<platform::TPanel>(form, "PanelMain")->findChildren<platform::TImage *>())
        if (image->tag() == n)
            return image;
    return nullptr;
}

bool showsPicture(const QImage &shown, const QImage &picture) {
    if (shown.size() != picture.size())
        return false;
    // RGB32 pixels read as fully opaque, so alpha in the picture file does not count as a
    // difference.
    const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    const int w = shown.width() - 1, h = shown.height() - 1;
    const auto isCorner = [w, h](int x, int y) {
        const int dx = std::min(x, w - x), dy = std::min(y, h - y);
        // Leaves out three pixels at each corner, the corner itself and its two neighbours along
        // the edges: (1, 0) sums to 1 and is skipped, (1, 1) sums to 2 and is compared.
        return dx + dy <= 1;
    };
    for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x)
            if (!isCorner(x, y) && shown.pixel(x, y) != expected.pixel(x, y))
                return false;
    return true;
}
