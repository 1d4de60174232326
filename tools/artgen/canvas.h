#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <optional>

namespace art {

constexpr int cardWidth = 71;
constexpr int cardHeight = 96;

inline constexpr QColor tableGreen{0, 128, 0};
inline constexpr QColor cardRed{204, 18, 38};
inline constexpr QColor cardBlack{22, 22, 26};
inline constexpr QColor cardBorder{64, 64, 72};
inline constexpr QColor cardWhite{255, 255, 255};
inline constexpr QColor silver{192, 192, 192};

enum class Face { Sans, SansBold, SansCondensedBold, SerifBold };

// Only fonts loaded from known files, so that a build on any machine letters the same pixels.
QFont artFont(Face face, qreal pixelSize);
// The first of those files that cannot be loaded, with the Debian package that holds it; nothing
// when all are there. A picture lettered without one takes the nearest font the system has.
std::optional<QString> missingFont();

// A picture of width x height logical pixels, drawn with `scale` device pixels to each of them
// (rounded to whole device pixels): a painter on it works in logical pixels, so one drawing
// serves every density.
QImage blankImage(int width, int height, const QColor &fill, qreal scale);
QImage blankCard(qreal scale);
// Fills whole logical pixels: the one-pixel ring inside `box`, at any scale as wide as one
// logical pixel and never smoothed.
void drawPixelFrame(QPainter &p, const QRect &box, const QColor &colour);
void drawCardBorder(QPainter &p);

// Pictures designed pixel by pixel (the placeholder, the cursor) at `scale` device pixels to each
// of theirs: the Scale2x and Scale3x rules round off their stair steps without a colour of their
// own, so a two-ink picture keeps its two inks.
QImage magnifiedPixelArt(const QImage &art, int scale);

class ArtPainter : public QPainter {
  public:
    explicit ArtPainter(QImage *image);
};

} // namespace art
