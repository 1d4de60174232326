#pragma once

#include "platform/widgets/clicktracker.h"

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

namespace platform {

// Pictures are drawn at whole densities (device pixels to one logical pixel). A screen of
// `ratio` asks for the lowest density at or above it, so that Qt only ever scales a picture
// down, smoothly, at ratios such as 1.25 and 1.5.
int pictureDensity(qreal ratio);
// The file of the picture `path` (a .png) drawn at `density`: "a.png", "a@2x.png", ...
QString densityFile(const QString &path, int density);
// The picture `path` drawn at `density` or, where it is not drawn that fine, at the highest
// density below, with its devicePixelRatio set; null when it cannot be read.
QImage readPicture(const QString &path, int density);

// A picture control. It holds its own copy of the picture it shows, so painting on it (the card
// corners) never reaches the picture it was given; the copy is made when what was painted is
// first shown, and controls on one parent that show the same picture painted alike share one
// until either is painted on again. With AutoSize it takes the picture's size;
// with Stretch the picture fills the control, otherwise it sits at the top-left corner. Sizes
// and pixel coordinates are logical: on a picture of a higher density one logical pixel is a
// block of device pixels. A control that lies wholly under a later sibling control, whose
// picture paints every pixel of it, paints nothing (rendered alone, it shows nothing either).
class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const;
    // The picture as it was given, without what was painted on the copy since.
    const QImage &source() const;
    QSize pictureSize() const;
    // Shows the picture file `path` (a .png) at the density of the screen the control is on, and
    // changes the density whenever the control moves to a screen of another ratio. The file is
    // read when its picture is first needed (shown, painted or asked for), so that a window
    // costs nothing at start-up for pictures it does not show yet; AutoSize takes the size
    // from the file's header at once.
    void setPictureFile(const QString &path);

    // Paints the logical pixel (x, y) in one colour, every device pixel of it.
    void setPixel(int x, int y, const QColor &color);
    // The same for a block of logical pixels; or paints the block with the block `at` of
    // `from`, device pixel by device pixel (stretched where the two differ in size), so that a
    // picture of the same density continues exactly. A picture of a fractional density, such
    // as 1.5, gives a logical pixel the device pixels whose edges lie nearest to its own.
    void setPixels(const QRect &area, const QColor &color);
    void setPixelsFrom(const QRect &area, const QImage &from, const QRect &at);
    // The colour of the logical pixel (x, y): of its top-left device pixel.
    QColor pixel(int x, int y) const;
    // Takes the same picture at another density and paints again what was painted on the old
    // one, pixels taken from another picture now from `from`.
    void renewPicture(const QImage &picture, const QImage &from);

    void setTag(int tag) { Tag = tag; }
    int tag() const { return Tag; }

    void setAutoSize(bool on);
    bool autoSize() const { return AutoSize; }
    void setStretch(bool on);
    bool stretch() const { return Stretch; }

    // The mouse cursor by its registered number (0: the default arrow).
    void setCursorNumber(int number);
    int cursorNumber() const { return CursorNumber; }

  signals:
    void clicked(platform::TImage *sender);
    void doubleClicked(platform::TImage *sender);

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

  private:
    // What was painted on the logical pixels `area`: a colour, or the pixels `sampled` of
    // another picture, with the colours they gave the device pixels, row by row, in `device`.
    struct Mark {
        QRect area;
        QColor colour;
        std::optional<QRect> sampled;
        std::vector<QRgb> device;
        // The colour of device pixel `n`, row by row.
        QRgb shade(std::size_t n) const { return sampled ? device[n] : colour.rgb(); }
    };
    // The marks are the few pixels of a card's corners: a short list, searched in order, costs
    // less than a hash and keeps its room from one picture to the next.
    void keepMark(Mark mark);
    // Writes the marks not on the picture yet. Until then the picture shares the pixels it was
    // given, so a control that is never painted (one under another) or whose picture changes
    // again first costs no copy of its own, and no writes for marks it never shows.
    void paintMarks() const;
    // A sibling control showing the same picture with the same marks, all written: its pixels
    // serve this control too, shared until either writes (a deal's backs, stock and peaks alike).
    const TImage *twin() const;
    bool sameMarks(const TImage &other) const;
    void take(const QImage &picture);
    void readPictureFile();
    // A picture file is shown whose picture has not been read yet.
    bool fileUnread() const { return !PictureFile.isEmpty() && FileDensity == 0; }
    // Reads the picture file if it is still unread (a cache, hence const).
    void ensurePicture() const;
    // Takes the size of the picture file from its header, without reading the picture.
    void fitToFile();
    // The whole control is to be painted again; a pixel set before that paint needs no update
    // of its own, which spares a deal hundreds of one-pixel updates of the corner marks.
    void updateWhole();
    void updateArea(const QRect &area);
    // Every pixel of the control is painted by its picture, which has no transparency.
    bool paintsWhole() const;
    // A later sibling picture control, shown, paints every pixel of this control over again.
    bool coveredFromAbove() const;

    QImage Source;
    QImage Picture;
    std::vector<Mark> marks;
    std::size_t marked = 0; // marks[0, marked) are on Picture
    QString PictureFile;
    int FileDensity = 0; // the density PictureFile was read for
    int Tag = 0;
    int CursorNumber = 0;
    bool AutoSize = false;
    bool Stretch = false;
    bool wholeUpdatePending = false;
    ClickTracker clicks;
};

} // namespace platform
