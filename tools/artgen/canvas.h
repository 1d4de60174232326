#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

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

QImage blankImage(int width, int height, const QColor &fill);
QImage blankCard();
void drawCardBorder(QPainter &p);

class ArtPainter : public QPainter {
  public:
    explicit ArtPainter(QImage *image);
};

} // namespace art
