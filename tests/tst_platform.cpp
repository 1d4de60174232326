/*
 * Exercises the platform layer on real widgets and checks what comes out of it: pixels, the
 * regions and order of paints, memory addresses, message requests and command-line arguments.
 * Small event filters watch the paint events and pass them on, so watching does not change what is
 * painted. A filter has to be in place before the paint it is to see, and paints that are not to
 * be counted are run through the event loop before it is installed. Where a test has a slot of its
 * name ending in _data, Qt Test runs it once for each row, which holds the input and mostly the
 * expected result too.
 */
#include "platform/startup/drawnafter.h"
#include "platform/startup/firstframe.h"
#include "platform/startup/startupwork.h"
#include "platform/startup/windowsystem.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "support/seams.h"

#include <QBackingStore>
#include <QLineEdit>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Gathers the regions a widget paints.
class PaintSpy : public QObject {
  public:
    // Holds references only. The widget must outlive the spy, because the destructor takes the
    // filter off it again, and the region must outlive it too. The tests get this by declaring the
    // spy last.
    PaintSpy(QWidget &widget, QRegion &painted) : widget(widget), painted(painted) {
        widget.installEventFilter(this);
    }
    ~PaintSpy() override { widget.removeEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The region is added to what was gathered before, so several partial paints read as one
        // region, in the widget's own coordinates.
        if (watched == &widget && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // False lets the event go on to the widget; true would swallow the paint and leave the
        // widget undrawn.
        return false;
    }

  private:
    QWidget &widget;
    QRegion &painted;
};

// Notes the widgets in the order they paint.
class PaintOrder : public QObject {
  public:
    // No destructor is needed here: Qt drops a filter object by itself when the object or the
    // widget it watches is destroyed, so a watched widget may go first.
    explicit PaintOrder(std::initializer_list<QWidget *> widgets) {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
    }
    // The pointers serve for comparison and are not followed, so an entry may outlast its widget.
    QList<QObject *> painted;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            painted += watched;
        return false;
    }
};

// What happens to the window that the later one waits for. Draws, HiddenUnseen and Destroyed each
// have to end the wait; with NeverShown nothing happens to it, and only the patience running out
// can end it.
enum class OtherWindow { Draws, HiddenUnseen, Destroyed, NeverShown };

// The memory a top-level window's store paints into, as the store hands it out for a paint.
struct StoreMemory {
    // Stays null when the store's paint device is not a QImage.
    const uchar *bits = nullptr;
    qsizetype size = 0;
};

// Opens a paint on an empty region just to reach the device, so no pixels are asked to be drawn.
// The address is kept after endPaint() and holds only as long as the store keeps the same image; a
// resize in between may replace it.
StoreMemory storeMemory(QBackingStore &store) {
    store.beginPaint(QRegion());
    const auto *image = dynamic_cast<const QImage *>(store.paintDevice());
    StoreMemory memory;
    // constBits() reads the address without detaching. A detaching call could copy a shared image
    // and report the address of the copy.
    if (image)
        memory = {image->constBits(), image->sizeInBytes()};
    store.endPaint();
    return memory;
}

// The pages of the memory the system holds in memory now, and those it has in all.
std::pair<int, int> residentPages(const StoreMemory &memory) {
    // The page size is a power of two, which the mask in the next step relies on.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // mincore() takes only an address at the start of a page, so the start is rounded down. With
    // pages of 4096 bytes, 0x10010 becomes 0x10000.
    const auto start = reinterpret_cast<std::uintptr_t>(memory.bits) & ~(page - 1);
    const auto end =
        reinterpret_cast<std::uintptr_t>(memory.bits) + static_cast<std::uintptr_t>(memory.size);
    // One byte for each page touched, a partly used last page included. With pages of 4096 bytes,
    // 2400 bytes starting 16 bytes into a page give (2416 + 4095) / 4096 = 1 page.
    std::vector<unsigned char> states((end - start + page - 1) / page);
    // On failure the resident count is -1, which can never equal the number of pages, so a
    // comparison of the two fails instead of passing by chance.
    if (mincore(reinterpret_cast<void *>(start), end - start, states.data()) != 0)
        return {-1, int(states.size())};
    // Only the lowest bit of each byte says whether the page is resident; the other bits have no
    // set meaning and are masked off.
    const auto resident =
        std::count_if(states.begin(), states.end(), [](unsigned char state) { return state & 1; });
    return {int(resident), int(states.size())};
}

// Notes the memory a widget's first paint goes to.
class FirstPaintMemory : public QObject {
  public:
    // To be made before the event loop can run the first paint, otherwise a later paint would be
    // taken for the first.
    explicit FirstPaintMemory(QWidget &widget) : widget(widget) { widget.installEventFilter(this); }
    const uchar *bits = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The filter runs before the widget handles its paint event, when the store is already
        // open for painting, so paintDevice() gives the image this very paint goes to. Once bits
        // is set, later paints are ignored.
        if (watched == &widget && event->type() == QEvent::Paint && !bits) {
            if (const auto *image =
                    dynamic_cast<const QImage *>(widget.backingStore()->paintDevice()))
                bits = image->constBits();
        }
        return false;
    }

  private:
    QWidget &widget;
};

} // namespace

// Lets the enum be a column of test data. It stands outside the unnamed namespace because the
// macro specialises a Qt template, which has to happen at global scope.
Q_DECLARE_METATYPE(OtherWindow)

class PlatformTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls the private slots in the order they are declared here. A slot ending in _data
    // is not a test itself; it fills the table for the slot of the same name, so the two names
    // must match.
    void composedLineBreaksReachTheBoxAsSingleBreaks_data();
    void composedLineBreaksReachTheBoxAsSingleBreaks();
    void messageBoxAsksThroughTheSeamAndReturnsItsAnswer();
    void pictureControlPaintsOnItsOwnCopy();
    void pictureControlsShowingTheSameShareTheirPixelsUntilOneChanges_data();
    void pictureControlsShowingTheSameShareTheirPixelsUntilOneChanges();
    void pictureControlShowsThePixelsSetOnIt_data();
    void pictureControlShowsThePixelsSetOnIt();
    void aBlockOfPixelsTakesItsDevicePixelsAtAnyDensity_data();
    void aBlockOfPixelsTakesItsDevicePixelsAtAnyDensity();
    void pictureControlTakesThePictureSizeWhenAutoSized();
    void pictureControlRepaintsEveryPixelSetOnIt_data();
    void pictureControlRepaintsEveryPixelSetOnIt();
    void pictureControlShowsItsFileAtTheFilesSize_data();
    void pictureControlShowsItsFileAtTheFilesSize();
    void pictureControlReportsALeftClickInsideIt_data();
    void pictureControlReportsALeftClickInsideIt();
    void startupWorkHandsTheIconFilesPictureToTheWindows_data();
    void startupWorkHandsTheIconFilesPictureToTheWindows();
    void startupWorkEndsWhenNoApplicationComes();
    void aWindowDrawnAfterAnotherWaitsForItsFrame_data();
    void aWindowDrawnAfterAnotherWaitsForItsFrame();
    void aPictureControlUnderAnotherShowsWhereItIsUncovered_data();
    void aPictureControlUnderAnotherShowsWhereItIsUncovered();
    void aPanelChangedInOnePieceComesBackAsItWasPaintedWhole_data();
    void aPanelChangedInOnePieceComesBackAsItWasPaintedWhole();
    void aPanelMarkedWholeIsPaintedWhole_data();
    void aPanelMarkedWholeIsPaintedWhole();
    void aWindowsFirstFrameGoesToMemoryPagedInAhead_data();
    void aWindowsFirstFrameGoesToMemoryPagedInAhead();
    void theGameGoesToXWhereverAnXServerIsReachable_data();
    void theGameGoesToXWhereverAnXServerIsReachable();
    void theChosenWindowSystemReachesQtOnTheCommandLine_data();
    void theChosenWindowSystemReachesQtOnTheCommandLine();
};

void PlatformTest::composedLineBreaksReachTheBoxAsSingleBreaks_data() {
    QTest::addColumn<QString>("composed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line feed then carriage return") << "one\n\rtwo"
                                                    << "one\ntwo";
    QTest::newRow("carriage return then line feed") << "one\r\ntwo"
                                                    << "one\ntwo";
    QTest::newRow("a lone carriage return") << "one\rtwo"
                                            << "one\ntwo";
    // Only a line feed and a carriage return side by side count as one break. The 8 characters of
    // "one\n\rtwo" come out as 7, while two line feeds keep their empty line.
    QTest::newRow("two line feeds stay two lines") << "one\n\ntwo"
                                                   << "one\n\ntwo";
    QTest::newRow("no break") << "one two"
                              << "one two";
}

void PlatformTest::composedLineBreaksReachTheBoxAsSingleBreaks() {
    QFETCH(QString, composed);
    QTEST(platform::normalizeLineBreaks(composed), "shown");
}

void PlatformTest::messageBoxAsksThroughTheSeamAndReturnsItsAnswer() {
    SeamFixture seams;
    // Queued before the box is asked, and different from the default button passed below, so a box
    // that merely returned its default would fail.
    seams.answers << platform::MsgResult::No;
    const auto answer =
        platform::messageBox("Really?\n\rSure?", "Question", platform::MsgButtons::YesNo,
                             platform::MsgIcon::Question, platform::MsgResult::Yes);
    QCOMPARE(answer, platform::MsgResult::No);
    // Checked before first() is called, which needs a list that is not empty; a failed QCOMPARE
    // leaves the test at once.
    QCOMPARE(seams.messages.size(), 1);
    const platform::MessageRequest &asked = seams.messages.first();
    // The text went in with a line feed and a carriage return, so this also shows that
    // messageBox() normalises its text before it hands the request on.
    QCOMPARE(asked.text, QString("Really?\nSure?"));
    QCOMPARE(asked.caption, QString("Question"));
    QCOMPARE(asked.buttons, platform::MsgButtons::YesNo);
    QCOMPARE(asked.icon, platform::MsgIcon::Question);
    QCOMPARE(asked.defaultButton, platform::MsgResult::Yes);
}

void PlatformTest::pictureControlPaintsOnItsOwnCopy() {
    QImage source(71, 96, QImage::Format_RGB32);
    source.fill(Qt::white);
    // A deep copy is needed. A plain assignment would share the pixels of source, and a write
    // straight into them would change both sides of the last comparison alike.
    const QImage untouched = source.copy();
    platform::TImage first, second;
    first.setPicture(source);
    second.setPicture(source);
    first.setPixel(0, 0, Qt::green);
    QCOMPARE(first.pixel(0, 0), QColor(Qt::green));
    QCOMPARE(second.pixel(0, 0), QColor(Qt::white));
    QCOMPARE(source, untouched);
}

void PlatformTest::pictureControlsShowingTheSameShareTheirPixelsUntilOneChanges_data() {
    QTest::addColumn<QColor>("secondColour"); // of the second control's mark
    QTest::addColumn<bool>("secondSampled");  // taken from another picture
    QTest::addColumn<bool>("shared");
    // Sharing goes by the pixels that result, not by how they were set: a green mark taken from
    // another picture matches one set in green.
    QTest::newRow("the same colour") << QColor(Qt::green) << false << true;
    QTest::newRow("the same colour from another picture") << QColor(Qt::green) << true << true;
    QTest::newRow("another colour") << QColor(Qt::red) << false << false;
    QTest::newRow("another colour from another picture") << QColor(Qt::red) << true << false;
}

// Two controls on one parent with the same picture and the same marks show one copy of it;
// whatever is painted on either later never shows on the other.
void PlatformTest::pictureControlsShowingTheSameShareTheirPixelsUntilOneChanges() {
    QFETCH(QColor, secondColour);
    QFETCH(bool, secondSampled);
    QFETCH(bool, shared);
    QImage source(20, 30, QImage::Format_RGB32);
    source.fill(Qt::white);
    QImage other(10, 10, QImage::Format_RGB32);
    // Filled all over, so the point the sample is taken from does not affect the colour.
    other.fill(secondColour);
    QWidget parent;
    platform::TImage first(&parent), second(&parent);
    first.setPicture(source);
    second.setPicture(source);
    first.setPixel(1, 1, Qt::green);
    if (secondSampled)
        second.setPixelsFrom(QRect(1, 1, 1, 1), other, QRect(3, 4, 1, 1));
    else
        second.setPixel(1, 1, secondColour);
    // The second is shown first, while the first has not written its mark yet.
    QCOMPARE(second.pixel(1, 1), secondColour);
    QCOMPARE(first.pixel(1, 1), QColor(Qt::green));
    // Equal addresses mean that both controls hold the same pixels in memory, not merely equal
    // ones. This has to be compared before the changes below, which end the sharing.
    QCOMPARE(first.picture().constBits() == second.picture().constBits(), shared);

    // Each control now changes at a different point, and both points are read on both controls, so
    // a write into pixels still shared would show up on the other one.
    second.setPixel(2, 2, Qt::red);
    first.setPixel(1, 1, Qt::blue);
    QCOMPARE(first.pixel(2, 2), QColor(Qt::white));
    QCOMPARE(first.pixel(1, 1), QColor(Qt::blue));
    QCOMPARE(second.pixel(2, 2), QColor(Qt::red));
    QCOMPARE(second.pixel(1, 1), secondColour);
    // The picture handed in stays white under both marks: the controls wrote to pixels of their
    // own.
    QCOMPARE(source.pixelColor(1, 1), QColor(Qt::white));
}

void PlatformTest::pictureControlShowsThePixelsSetOnIt_data() {
    QTest::addColumn<bool>("sampled");      // from another picture, else in a colour
    QTest::addColumn<bool>("shownBetween"); // set, shown, then set again
    QTest::newRow("a colour") << false << false;
    QTest::newRow("a pixel of another picture") << true << false;
    QTest::newRow("a colour set again after it showed") << false << true;
    QTest::newRow("a pixel of another picture set again after it showed") << true << true;
}

// What the control paints has every pixel set on it, the latest for a pixel set twice, and
// nothing else changed.
void PlatformTest::pictureControlShowsThePixelsSetOnIt() {
    QFETCH(bool, sampled);
    QFETCH(bool, shownBetween);
    QImage source(20, 30, QImage::Format_RGB32);
    source.fill(Qt::white);
    QImage other(10, 10, QImage::Format_RGB32);
    other.fill(Qt::blue);
    platform::TImage control;
    // Made the size of the picture, so that the grabs below hold every pixel of it and can be
    // compared with it whole.
    control.resize(source.size());
    control.setPicture(source);
    // A second mark, set once and never again. It shows that setting the other point, even after a
    // paint, does not lose marks made earlier.
    control.setPixel(9, 9, Qt::black);
    const auto set = [&](const QColor &colour) {
        // When sampling, the colour is first written into the other picture and then taken from
        // there. The second call thus changes a picture already sampled, and the control has to
        // take the new colour.
        if (sampled) {
            other.setPixelColor(3, 4, colour);
            control.setPixelsFrom(QRect(5, 7, 1, 1), other, QRect(3, 4, 1, 1));
        } else {
            control.setPixel(5, 7, colour);
        }
    };
    set(Qt::green);
    if (shownBetween) {
        // The grab makes the control paint, so the first colour has really been shown before the
        // second one is set.
        QCOMPARE(control.grab().toImage().pixelColor(5, 7), QColor(Qt::green));
        set(Qt::red);
    }
    const QImage shown = control.grab().toImage();
    QCOMPARE(shown.pixelColor(5, 7), QColor(shownBetween ? Qt::red : Qt::green));
    QCOMPARE(shown.pixelColor(9, 9), QColor(Qt::black));
    // The right-hand neighbour of the mark, still white if exactly one pixel was set.
    QCOMPARE(shown.pixelColor(6, 7), QColor(Qt::white));
    // Images of different formats do not compare equal, so the grab is brought to the format of
    // the control's picture first.
    QCOMPARE(control.picture(), shown.convertToFormat(control.picture().format()));
}

void PlatformTest::aBlockOfPixelsTakesItsDevicePixelsAtAnyDensity_data() {
    QTest::addColumn<qreal>("density");
    QTest::addColumn<QRect>("painted"); // the device pixels of the block (2, 3) to (4, 4)
    // Each edge of the block is scaled and rounded on its own, not its width and height. At 1.25
    // the left edge 2 becomes 2.5, rounded to 3, and the right edge 5 becomes 6.25, rounded to 6:
    // a width of 3, where 3 * 1.25 = 3.75 would have rounded to 4. Blocks that touch therefore
    // still touch in device pixels, with no gap or overlap.
    QTest::newRow("1") << 1.0 << QRect(2, 3, 3, 2);
    QTest::newRow("2") << 2.0 << QRect(4, 6, 6, 4);
    QTest::newRow("1.5") << 1.5 << QRect(3, 5, 5, 3);
    QTest::newRow("1.25") << 1.25 << QRect(3, 4, 3, 2);
}

// A block painted in a colour, then the same block taken from another picture: each time its
// device pixels and no others change, the taken ones stretched from the other picture's block.
void PlatformTest::aBlockOfPixelsTakesItsDevicePixelsAtAnyDensity() {
    QFETCH(qreal, density);
    QFETCH(QRect, painted);
    // Sized in device pixels: at 1.25 this is 25 by 38, since 37.5 rounds up. The ratio set below
    // makes it count as about 20 by 30 to the control.
    QImage source(qRound(20 * density), qRound(30 * density), QImage::Format_RGB32);
    source.fill(Qt::white);
    source.setDevicePixelRatio(density);
    platform::TImage control;
    control.setPicture(source);
    const QRect block(2, 3, 3, 2);
    // Walks every device pixel of the control's picture. Inside the expected rectangle the colour
    // comes from the function given, outside it has to be the white of the source, so a block one
    // pixel too large fails as well as one too small.
    const auto paintedAs = [&](const std::function<QRgb(QPoint)> &inside) {
        const QImage &picture = control.picture();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb wanted = painted.contains(x, y) ? inside({x, y}) : qRgb(255, 255, 255);
                if (picture.pixel(x, y) != wanted)
                    return false;
            }
        return true;
    };
    control.setPixels(block, Qt::green);
    QVERIFY(paintedAs([](QPoint) { return qRgb(0, 255, 0); }));
    // Three columns and two rows of colours, each its own, taken onto the block.
    QImage other(10, 10, QImage::Format_RGB32);
    // Red gives the column and green the row, in steps of 20 up to 180, so a wrong pixel tells
    // where it was taken from. The blue of 7 sets them apart from the white and the green already
    // there.
    for (int y = 0; y < other.height(); ++y)
        for (int x = 0; x < other.width(); ++x)
            other.setPixel(x, y, qRgb(x * 20, y * 20, 7));
    control.setPixelsFrom(block, other, QRect(4, 5, 3, 2));
    QVERIFY(paintedAs([&](QPoint at) {
        // Maps a device pixel back to the pixel it is stretched from, rounding down. At 1.5 the
        // rectangle is (3, 5) with size 5 by 3, so pixel (6, 7) lies at (3, 2) within it; 3 * 3 /
        // 5 = 1 and 2 * 2 / 3 = 1 lead to pixel (5, 6) of the other picture, the colour (100, 120,
        // 7).
        const QPoint within = at - painted.topLeft();
        return qRgb((4 + within.x() * 3 / painted.width()) * 20,
                    (5 + within.y() * 2 / painted.height()) * 20, 7);
    }));
}

void PlatformTest::pictureControlTakesThePictureSizeWhenAutoSized() {
    platform::TImage control;
    control.resize(10, 10);
    // Set before the picture is given, so the control takes its new size from setPicture() itself.
    control.setAutoSize(true);
    control.setPicture(QImage(71, 96, QImage::Format_RGB32));
    QCOMPARE(control.size(), QSize(71, 96));
}

void PlatformTest::pictureControlRepaintsEveryPixelSetOnIt_data() {
    QTest::addColumn<bool>("newPicture"); // given just before the pixel, not painted yet
    QTest::newRow("a pixel set after the last paint") << false;
    QTest::newRow("a pixel set on a new picture") << true;
}

// Pixels set while the whole control waits to be painted again spare their own updates; every
// other pixel set is painted.
void PlatformTest::pictureControlRepaintsEveryPixelSetOnIt() {
    QFETCH(bool, newPicture);
    QImage source(71, 96, QImage::Format_RGB32);
    source.fill(Qt::white);
    QWidget window;
    window.resize(100, 120);
    platform::TImage control(&window);
    control.setPicture(source);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Runs the paints still pending from showing the window, so that the spy made next counts only
    // what the test causes.
    QCoreApplication::processEvents();

    QRegion painted;
    PaintSpy spy(control, painted);
    if (newPicture)
        control.setPicture(source);
    control.setPixel(5, 7, Qt::green);
    QCoreApplication::processEvents();
    QVERIFY(painted.contains(QPoint(5, 7)));
    // Works both ways: a new picture must repaint the whole control, and a lone pixel must repaint
    // less than that.
    QCOMPARE(painted.boundingRect() == control.rect(), newPicture);
}

void PlatformTest::pictureControlShowsItsFileAtTheFilesSize_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the logo") << ":/pictures/about/Image1.png" << QSize(64, 64);
    QTest::newRow("the Latin name") << ":/pictures/about/ImageNameE.png" << QSize(149, 22);
    // Auto-sizing must not shrink the control to nothing when there is no picture to take a size
    // from.
    QTest::newRow("no such file keeps the control's size")
        << ":/pictures/none.png" << QSize(10, 10);
}

void PlatformTest::pictureControlShowsItsFileAtTheFilesSize() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    platform::TImage control;
    control.resize(10, 10);
    control.setAutoSize(true);
    control.setPictureFile(file);
    // Sized before its picture is first asked for, as a window lays its controls out.
    QCOMPARE(control.size(), size);
    // Read straight from the file as the measure. It is null for the missing file, and then the
    // control's picture has to be null as well.
    const QImage expected(file);
    QCOMPARE(control.picture().isNull(), expected.isNull());
    if (!expected.isNull())
        QCOMPARE(control.picture(), expected.convertToFormat(QImage::Format_RGB32));
    // Asked again because picture() has been called in between; getting the picture must not
    // change a size already given.
    QCOMPARE(control.size(), size);
}

void PlatformTest::pictureControlReportsALeftClickInsideIt_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left button") << Qt::LeftButton << 1;
    QTest::newRow("right button") << Qt::RightButton << 0;
}

void PlatformTest::pictureControlReportsALeftClickInsideIt() {
    QFETCH(Qt::MouseButton, button);
    platform::TImage control;
    // Any recognisable number would do; it shows below that the signal carries the control that
    // was clicked.
    control.setTag(17);
    control.resize(71, 96);
    control.show();
    QSignalSpy clicked(&control, &platform::TImage::clicked);
    QTest::mouseClick(&control, button, {}, QPoint(30, 30));
    QTEST(int(clicked.size()), "clicks");
    // The right-button row leaves the spy empty, and first() may not be called on an empty list.
    if (!clicked.isEmpty())
        QCOMPARE(clicked.first().first().value<platform::TImage *>()->tag(), 17);
}

void PlatformTest::startupWorkHandsTheIconFilesPictureToTheWindows_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("the game's icon") << ":/icons/brenmoor.png";
    QTest::newRow("a picture of the store") << ":/pictures/about/Image1.png";
    QTest::newRow("no such file") << ":/icons/nothing.png";
}

void PlatformTest::startupWorkHandsTheIconFilesPictureToTheWindows() {
    QFETCH(QString, file);
    platform::TStartupWork work(file);
    // The work begins with the file name alone and learns here that the application object exists;
    // the icon is asked for only after that.
    work.applicationMade();
    const QIcon icon = work.windowIcon();
    // A missing file gives a null image, and converting that leaves it null, so the same line
    // serves the row without a file.
    const QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(icon.isNull(), expected.isNull());
    if (expected.isNull())
        return;
    // Exactly one size, the file's own, so the pixmap asked for next is not a scaled one.
    QCOMPARE(icon.availableSizes(), QList<QSize>{expected.size()});
    QCOMPARE(icon.pixmap(expected.size()).toImage().convertToFormat(expected.format()), expected);
}

void PlatformTest::startupWorkEndsWhenNoApplicationComes() {
    // A start that fails before its application object is made still ends: destroying the work
    // does not wait on for the application. Were it to, the test would hang here.
    const auto work =
        std::make_unique<platform::TStartupWork>(QStringLiteral(":/icons/brenmoor.png"));
    // The real check comes after this line, when the pointer destroys the work at the end of the
    // test without applicationMade() ever having been called.
    QVERIFY(work);
}

void PlatformTest::aWindowDrawnAfterAnotherWaitsForItsFrame_data() {
    QTest::addColumn<OtherWindow>("other");
    QTest::addColumn<int>("patience"); // milliseconds
    // Ten minutes is far longer than QTRY_VERIFY waits, so in these rows the later window can pass
    // only because of what the other window does. The last row has a patience of 0 and depends on
    // it running out.
    QTest::newRow("the other window draws its frame") << OtherWindow::Draws << 600000;
    QTest::newRow("the other window is hidden unseen") << OtherWindow::HiddenUnseen << 600000;
    QTest::newRow("the other window is destroyed") << OtherWindow::Destroyed << 600000;
    QTest::newRow("the other window never shows") << OtherWindow::NeverShown << 0;
}

void PlatformTest::aWindowDrawnAfterAnotherWaitsForItsFrame() {
    QFETCH(OtherWindow, other);
    QFETCH(int, patience);
    // On the heap, so that one row can destroy it in the middle of the test.
    auto first = std::make_unique<QWidget>();
    first->resize(80, 60);
    QWidget later;
    later.resize(50, 40);
    PaintOrder order{first.get(), &later};

    platform::showDrawnAfter(later, *first, std::chrono::milliseconds(patience));
    QVERIFY(later.isVisible());
    // Left out for the window that never shows: with no patience at all, the later window may
    // rightly have painted by now.
    if (other != OtherWindow::NeverShown) {
        QVERIFY(QTest::qWaitForWindowExposed(later.windowHandle()));
        QCoreApplication::processEvents();
        // The later window is on screen and its events have run, yet nothing is painted: being
        // exposed must not be enough to release it.
        QVERIFY(order.painted.isEmpty());
    }
    switch (other) {
    case OtherWindow::Draws:
        first->show();
        break;
    case OtherWindow::HiddenUnseen:
        // Shown and hidden without the event loop running in between, so the window gets no chance
        // to draw the frame that is waited for.
        first->show();
        first->hide();
        break;
    case OtherWindow::Destroyed:
        first.reset();
        break;
    case OtherWindow::NeverShown:
        break;
    }
    // Runs the event loop until the later window paints, or fails when the time is up. Each row
    // has to get here; a wait that never ended would leave the window blank.
    QTRY_VERIFY(order.painted.contains(&later));
    if (other == OtherWindow::Draws)
        QCOMPARE(order.painted.first(), first.get());
}

void PlatformTest::aPictureControlUnderAnotherShowsWhereItIsUncovered_data() {
    QTest::addColumn<QRect>("other");     // the other control's place
    QTest::addColumn<int>("otherWidth");  // of its picture, shown at its top-left corner
    QTest::addColumn<bool>("otherAbove"); // made after the red one, so above it
    QTest::addColumn<bool>("otherShown");
    QTest::addColumn<QPoint>("seen"); // a point of the red control's place
    QTest::addColumn<bool>("red");
    const QRect same(10, 10, 20, 30);
    QTest::newRow("wholly under") << same << 20 << true << true << QPoint(15, 15) << false;
    // The other control covers x from 10 to 21, so the red one still shows at 26.
    QTest::newRow("under a narrower one")
        << QRect(10, 10, 12, 30) << 12 << true << true << QPoint(26, 15) << true;
    QTest::newRow("under one moved aside")
        << QRect(14, 10, 20, 30) << 20 << true << true << QPoint(11, 15) << true;
    // Here the other control covers the red one entirely, but its picture reaches only from x 10
    // to 21. Comparing the places of the controls is therefore not enough to spare the painting;
    // the picture has to cover the place too.
    QTest::newRow("under one with a narrower picture")
        << same << 12 << true << true << QPoint(26, 15) << true;
    QTest::newRow("under a hidden one") << same << 20 << true << false << QPoint(15, 15) << true;
    QTest::newRow("above the other") << same << 20 << false << true << QPoint(15, 15) << true;
}

// Qt paints overlapping controls bottom up, and a control wholly under another is spared its
// painting; wherever it shows, it is painted.
void PlatformTest::aPictureControlUnderAnotherShowsWhereItIsUncovered() {
    QFETCH(QRect, other);
    QFETCH(int, otherWidth);
    QFETCH(bool, otherAbove);
    QFETCH(bool, otherShown);
    QFETCH(QPoint, seen);
    QFETCH(bool, red);
    auto picture = [](QSize size, Qt::GlobalColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    QWidget panel;
    panel.resize(60, 60);
    // Declared after the panel so that it is destroyed before it and leaves its list of children;
    // a parent deletes the children it still has.
    std::unique_ptr<platform::TImage> blue;
    // Children of one parent stack in the order they are made, the latest on top, so making this
    // one before or after the red one decides which lies above.
    if (!otherAbove)
        blue = std::make_unique<platform::TImage>(&panel);
    platform::TImage redControl(&panel);
    redControl.setGeometry(10, 10, 20, 30);
    redControl.setPicture(picture(redControl.size(), Qt::red));
    if (otherAbove)
        blue = std::make_unique<platform::TImage>(&panel);
    blue->setGeometry(other);
    blue->setPicture(picture(QSize(otherWidth, other.height()), Qt::blue));
    blue->setVisible(otherShown);

    // The grab paints the panel and its children although the panel is never shown on screen.
    const QImage shown = panel.grab().toImage();
    QCOMPARE(shown.pixelColor(seen) == QColor(Qt::red), red);
}

void PlatformTest::aPanelChangedInOnePieceComesBackAsItWasPaintedWhole_data() {
    QTest::addColumn<int>("hidden"); // of the three controls, before the change
    QTest::addColumn<bool>("focusInside");
    QTest::addColumn<bool>("offScreen"); // during the change
    QTest::newRow("two to show, the focus outside the panel") << 2 << false << true;
    // Qt moves the keyboard focus away from a widget that gets hidden, its parent's hiding
    // included. Taking this panel off the screen would thus lose the focus, so it stays on in
    // spite of two controls to show.
    QTest::newRow("two to show, the focus on a control of the panel") << 2 << true << false;
    QTest::newRow("one to show") << 1 << false << false;
    QTest::newRow("none to show") << 0 << false << false;
}

// Only a panel with several controls to show goes off the screen for the change, and one that
// holds the keyboard focus never does. Afterwards it is on screen with its controls shown where
// they were put, painted whole at its next paint, and the keyboard focus is where it was.
void PlatformTest::aPanelChangedInOnePieceComesBackAsItWasPaintedWhole() {
    QFETCH(int, hidden);
    QFETCH(bool, focusInside);
    QFETCH(bool, offScreen);
    QWidget window;
    window.resize(300, 200);
    QLineEdit outside(&window);
    outside.setGeometry(0, 170, 100, 20);
    platform::TPanel panel(&window);
    panel.setGeometry(0, 0, 300, 160);
    // A child of the panel that is not among the controls to change. It has to come through the
    // change untouched, still visible and still holding the focus if it had it.
    QLineEdit inside(&panel);
    inside.setGeometry(200, 10, 80, 20);
    QWidgetList controls;
    for (int n = 0; n < 3; ++n) {
        auto *control = new platform::TImage(&panel);
        control->setGeometry(10 + 40 * n, 10, 30, 40);
        // The first ones are hidden: with hidden at 2, controls 0 and 1 start hidden and only
        // control 2 is visible.
        control->setVisible(n >= hidden);
        controls.append(control);
    }
    window.show();
    // Waits for the window to be active, not just exposed, since focusWidget() gives a widget only
    // in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget &focused = focusInside ? static_cast<QWidget &>(inside) : outside;
    focused.setFocus();
    QCOMPARE(QApplication::focusWidget(), &focused);
    QCoreApplication::processEvents();

    QRegion painted;
    PaintSpy spy(panel, painted);
    panel.beginChanges(controls);
    // Looked at between the two calls, the only time at which the panel may be off the screen.
    QCOMPARE(panel.isVisible(), !offScreen);
    for (QWidget *control : controls)
        control->move(control->pos() + QPoint(0, 50));
    panel.endChanges();
    QVERIFY(panel.isVisible());
    for (QWidget *control : controls) {
        QVERIFY(control->isVisible());
        // 10 from the layout above plus the move by 50: endChanges() shows the controls where they
        // were moved to and does not put them back.
        QCOMPARE(control->y(), 60);
    }
    QVERIFY(inside.isVisible());
    QCOMPARE(QApplication::focusWidget(), &focused);
    QCoreApplication::processEvents();
    // The whole panel is expected in every row, including those in which it never left the screen.
    QCOMPARE(painted, QRegion(panel.rect()));
}

void PlatformTest::aPanelMarkedWholeIsPaintedWhole_data() {
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("moved"); // or given a new picture
    QTest::newRow("marked, a control moved") << true << true;
    QTest::newRow("marked, a control given a picture") << true << false;
    QTest::newRow("unmarked, a control moved") << false << true;
}

// A panel marked whole is painted whole at its next paint, however little changes on it; an
// unmarked one only where its controls changed.
void PlatformTest::aPanelMarkedWholeIsPaintedWhole() {
    QFETCH(bool, marked);
    QFETCH(bool, moved);
    QWidget window;
    window.resize(300, 200);
    platform::TPanel panel(&window);
    panel.setGeometry(10, 10, 260, 160);
    platform::TImage control(&panel);
    QImage picture(20, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    control.setPicture(picture);
    control.setGeometry(5, 5, 20, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    QRegion painted;
    PaintSpy spy(panel, painted);
    // Two rounds, each with its own mark, show that marking works again after a paint has used it
    // up, and that an unmarked panel keeps to partial paints.
    for (int time = 0; time < 2; ++time) {
        // Emptied so that the second round does not count what the first one painted.
        painted = QRegion();
        if (marked)
            panel.markWhole();
        if (moved)
            control.move(control.pos() + QPoint(40, 20));
        else
            control.setPicture(picture);
        QCoreApplication::processEvents();
        QCOMPARE(painted == QRegion(panel.rect()), marked);
        // Both sides are in the panel's coordinates: the region comes from the panel's paint
        // events, and a child's geometry is relative to its parent.
        QVERIFY(painted.contains(control.geometry()));
    }
    QVERIFY(control.isVisible());
}

void PlatformTest::aWindowsFirstFrameGoesToMemoryPagedInAhead_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shown");
    // At four bytes a pixel this is 1,284,800 bytes, which with pages of 4096 bytes is 314 pages
    // or one more, depending on where the memory starts.
    QTest::newRow("a window of the game's size") << QSize(730, 440) << true;
    QTest::newRow("a window smaller than a page") << QSize(30, 20) << true;
    QTest::newRow("a window not shown") << QSize(730, 440) << false;
}

void PlatformTest::aWindowsFirstFrameGoesToMemoryPagedInAhead() {
    QFETCH(QSize, size);
    QFETCH(bool, shown);
    QWidget window;
    window.resize(size);
    // Installed before the window is shown, so the first paint cannot slip by.
    FirstPaintMemory painted(window);
    if (shown)
        window.show();
    const platform::TTask paging = platform::readyFirstFrame(window);
    QCOMPARE(paging.active(), shown);
    if (!shown) {
        // Nothing is made for a window that has not gone to the window system.
        QVERIFY(!window.backingStore());
        return;
    }
    // Blocks until the task has ended, without running the event loop. The window thus cannot
    // paint meanwhile, and its own painting cannot be what brought the pages in.
    paging.ended().wait();
    QVERIFY(!painted.bits);
    QBackingStore &store = *window.backingStore();
    // The store must already have its final size. If it were resized at the first paint, new
    // memory could replace the pages made ready.
    QCOMPARE(store.size(), size);
    const StoreMemory memory = storeMemory(store);
    // Without an image there are no pages to count, so the test ends here.
    QVERIFY(memory.bits);
    const auto [resident, pages] = residentPages(memory);
    QCOMPARE(resident, pages);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(painted.bits);
    // The same address as before the paint: the frame went to the very memory whose pages were
    // counted.
    QCOMPARE(painted.bits, memory.bits);
}

void PlatformTest::theGameGoesToXWhereverAnXServerIsReachable_data() {
    QTest::addColumn<bool>("userChose");
    QTest::addColumn<bool>("haveX11");
    QTest::addColumn<bool>("haveWayland");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("an X desktop") << false << true << false << QByteArray("xcb");
    // With both servers there, X is preferred over Wayland.
    QTest::newRow("a Wayland desktop with XWayland") << false << true << true << QByteArray("xcb");
    QTest::newRow("a Wayland desktop alone") << false << false << true << QByteArray("wayland");
    // An empty name means that no choice is made and Qt is left to itself. It stands both for no
    // server at all and for a user who has already chosen.
    QTest::newRow("no desktop: Qt says why") << false << false << false << QByteArray();
    QTest::newRow("the user's choice stands") << true << true << true << QByteArray();
}

void PlatformTest::theGameGoesToXWhereverAnXServerIsReachable() {
    QFETCH(bool, userChose);
    QFETCH(bool, haveX11);
    QFETCH(bool, haveWayland);
    QTEST(platform::chosenWindowSystem(userChose, haveX11, haveWayland), "chosen");
}

void PlatformTest::theChosenWindowSystemReachesQtOnTheCommandLine_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("passed");
    const QStringList program{"brenmoor"};
    QTest::newRow("X chosen") << QByteArray(":0") << program
                              << QStringList{"brenmoor", "-platform", "xcb"};
    QTest::newRow("the user's option stands")
        << QByteArray(":0") << QStringList{"brenmoor", "-platform", "wayland"}
        << QStringList{"brenmoor", "-platform", "wayland"};
    // With neither an X nor a Wayland display to go to, the arguments come through unchanged, with
    // no option added.
    QTest::newRow("Qt decides") << QByteArray() << program << program;
}

// The suite runs with QT_QPA_PLATFORM set, which is a choice of the user's; each row takes it away
// and puts it back.
void PlatformTest::theChosenWindowSystemReachesQtOnTheCommandLine() {
    QFETCH(QByteArray, display);
    QFETCH(QStringList, given);
    // Saved before anything is changed. A null value records that the variable was not set, which
    // restore() below tells apart from one set to nothing.
    const QByteArray platformBefore = qgetenv("QT_QPA_PLATFORM");
    const QByteArray displayBefore = qgetenv("DISPLAY");
    const QByteArray waylandBefore = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", display);
    // Owns the bytes that argv points into, so it is filled before the first pointer is taken and
    // has to live as long as the arguments do.
    std::vector<QByteArray> texts;
    for (const QString &argument : given)
        texts.push_back(argument.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    // Ends the list with a null pointer, as main() receives it. The count passed on leaves it out.
    argv.push_back(nullptr);
    // Made only after the environment is set up, as the outcome depends on it. In the first row
    // one argument goes in and three come out.
    platform::TWindowSystemArguments arguments(static_cast<int>(given.size()), argv.data());
    QStringList passed;
    for (int at = 0; at < arguments.count(); ++at)
        passed << QString::fromUtf8(arguments.values()[at]);
    // The entry just past the last argument must still be null after options were added; with
    // three arguments that is values()[3].
    const bool ended = arguments.values()[arguments.count()] == nullptr;
    const auto restore = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    // Put back before the checks, because a failed check returns from the function at once and
    // would leave the changed environment to whatever runs next.
    restore("QT_QPA_PLATFORM", platformBefore);
    restore("DISPLAY", displayBefore);
    restore("WAYLAND_DISPLAY", waylandBefore);
    QTEST(passed, "passed");
    QVERIFY(ended);
}

// Makes the main() that creates the application object the widgets need and then runs the tests.
// The include after it brings in the code moc generates for the class, needed here because a class
// with Q_OBJECT is defined in a source file.
QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
