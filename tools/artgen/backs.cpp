/*
 * Paints the twelve card backs as vector drawings. `drawBack()` takes a blank card, clips to the
 * picture area, runs the motif chosen by number, then lifts the clip and adds the frame and the
 * card's border. The motifs work in one fixed set of logical coordinates whatever the scale, paint
 * from back to front, and may run past the picture's edges because the clip trims them. They share
 * the small helpers for leaves, fish, bubbles and the like; scattered details draw their positions
 * from a seeded sequence.
 */
#include "artwork.h"
#include "canvas.h"
#include "suits.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>

namespace art {

namespace {

// The picture runs from x 4 to 67 and from y 4 to 92, so its centre is (35.5, 48); many motifs are
// built symmetrically about x = 35.5. The frame in `drawBack()` goes one unit outside this on
// every side, so the two rectangles have to be changed together.
constexpr QRectF area{4, 4, 63, 88};
constexpr QColor outlineInk{20, 20, 30};

// A fixed pseudo-random sequence, so that scattered stars and bubbles land on the same pixels in
// every build.
class Scatter {
  public:
    // The seed fixes the whole sequence. Each call of `next()` moves it on, so an extra draw in
    // the middle of a motif shifts everything scattered after it.
    explicit Scatter(quint32 seed) : state(seed) {}
    qreal next(qreal low, qreal high) {
        // Unsigned arithmetic wraps at 32 bits, which serves as the generator's modulus. The
        // lowest 8 bits, the least random ones in such a generator, are dropped; the other 24 give
        // a fraction from 0 up to but not including 1, so the result can equal `low` but not
        // `high`.
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * ((state >> 8) / qreal(1u << 24));
    }

  private:
    quint32 state;
};

// The width is in logical units, so outlines grow with the card's scale. Round caps and joins keep
// small shapes free of spikes at their corners.
QPen ink(qreal width = 0.8) {
    return QPen(outlineInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Covers the entire picture area and so has to be a motif's first step.
void fillVertical(QPainter &p, const QColor &top, const QColor &bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(area, gradient);
}

// Basket weave: in each square three strands run one way over the strands of the other way, and
// each strand is shaded darker at the ends where it dives under its neighbours.
void drawWeave(QPainter &p, const QColor &across, const QColor &down, const QColor &gap) {
    p.fillRect(area, gap);
    constexpr int cell = 12;
    constexpr int strands = 3;
    // Two squares more than fit, so the weave can be centred and still reach past every edge. The
    // width of 63 gives 5 + 2 = 7 columns, 84 units wide, starting at 35.5 - 42 = -6.5; the height
    // of 88 gives 9 rows. The clip cuts the overhang.
    const int columns = int(area.width()) / cell + 2;
    const int rows = int(area.height()) / cell + 2;
    const qreal x0 = area.center().x() - columns * cell / 2.0;
    const qreal y0 = area.center().y() - rows * cell / 2.0;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const QRectF box(x0 + i * cell, y0 + j * cell, cell, cell);
            // Neighbouring squares alternate like a chessboard, which makes a strand seem to pass
            // over one square and under the next.
            const bool horizontal = (i + j) % 2 == 0;
            const QColor colour = horizontal ? across : down;
            for (int strand = 0; strand < strands; ++strand) {
                // Strands 3 wide start at 0.5, 4.5 and 8.5 within the square of 12. That leaves 1
                // unit of the gap colour between them, also across the border to the next square:
                // 11.5 to 12.5.
                const qreal offset = 0.5 + strand * 4;
                const QRectF piece =
                    horizontal ? QRectF(box.left() + 0.5, box.top() + offset, cell - 1, 3)
                               : QRectF(box.left() + offset, box.top() + 0.5, 3, cell - 1);
                // The shading runs along the strand, not across it, so the dark ends fall where it
                // meets the crossing strands.
                QLinearGradient shade(piece.topLeft(),
                                      horizontal ? piece.topRight() : piece.bottomLeft());
                shade.setColorAt(0, colour.darker(150));
                shade.setColorAt(0.3, colour);
                shade.setColorAt(0.5, colour.lighter(120));
                shade.setColorAt(0.7, colour);
                shade.setColorAt(1, colour.darker(150));
                p.fillRect(piece, shade);
            }
        }
    }
}

void drawBlueRedWeave(QPainter &p) {
    drawWeave(p, QColor(40, 78, 170), QColor(196, 32, 44), QColor(18, 20, 48));
}

void drawGreenYellowWeave(QPainter &p) {
    drawWeave(p, QColor(34, 140, 60), QColor(236, 200, 40), QColor(20, 44, 20));
}

void drawRobot(QPainter &p) {
    fillVertical(p, QColor(40, 130, 150), QColor(16, 70, 90));
    p.setPen(QPen(QColor(120, 200, 214, 90), 0.6));
    for (qreal x = area.left() + 3.5; x < area.right(); x += 6)
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    for (qreal y = area.top() + 3.5; y < area.bottom(); y += 6)
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));

    const QColor metal(196, 204, 216);
    const QColor shadow(130, 140, 156);
    p.setPen(ink(1.4));
    p.drawLine(QPointF(35.5, 12), QPointF(35.5, 19));
    p.setBrush(QColor(236, 60, 50));
    p.setPen(ink(0.8));
    p.drawEllipse(QPointF(35.5, 11), 2.5, 2.5);

    p.setBrush(metal);
    p.drawRoundedRect(QRectF(23, 18.5, 25, 19), 4, 4);
    p.setBrush(shadow);
    p.drawRect(QRectF(19.5, 24, 3.5, 7));
    p.drawRect(QRectF(48, 24, 3.5, 7));
    p.setBrush(QColor(255, 214, 40));
    p.drawEllipse(QPointF(30, 26), 3.6, 3.6);
    p.drawEllipse(QPointF(41, 26), 3.6, 3.6);
    p.setBrush(outlineInk);
    p.drawEllipse(QPointF(30.5, 26.3), 1.4, 1.4);
    p.drawEllipse(QPointF(41.5, 26.3), 1.4, 1.4);
    p.setBrush(QColor(60, 64, 76));
    p.drawRoundedRect(QRectF(29, 32, 13, 3), 1, 1);
    p.setPen(QPen(metal, 0.8));
    for (qreal x = 31.5; x < 41; x += 2.5)
        p.drawLine(QPointF(x, 32.5), QPointF(x, 34.5));

    p.setPen(ink(0.8));
    p.setBrush(shadow);
    p.drawRect(QRectF(32, 37.5, 7, 3.5));
    // The shoulders are drawn before the body on purpose: they reach to x = 18.5 and start at
    // 52.5, and the body, from 18 to 53, covers their inner ends.
    p.setBrush(QColor(70, 80, 96));
    p.drawRoundedRect(QRectF(8.5, 43, 10, 4), 2, 2);
    p.drawRoundedRect(QRectF(52.5, 43, 10, 4), 2, 2);
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(7.5, 44, 5, 17), 2.5, 2.5);
    p.drawRoundedRect(QRectF(58.5, 44, 5, 17), 2.5, 2.5);
    p.setPen(ink(1.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
    // over another 140 degrees passes through the bottom, which gives a hook open at the top.
    p.drawArc(QRectF(6, 60, 8, 7), 200 * 16, 140 * 16);
    p.drawArc(QRectF(57, 60, 8, 7), 200 * 16, 140 * 16);

    p.setPen(ink(0.8));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(18, 41, 35, 30), 3, 3);
    p.setBrush(QColor(40, 44, 56));
    p.drawRoundedRect(QRectF(23, 45, 25, 14), 1.5, 1.5);
    const std::array<QColor, 3> lamps{QColor(236, 60, 50), QColor(255, 214, 40),
                                      QColor(80, 220, 90)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lamps[i]);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(28 + i * 5, 49.5), 1.8, 1.8);
    }
    p.setPen(QPen(QColor(80, 220, 90), 0.9));
    p.drawLine(QPointF(25.5, 55), QPointF(45.5, 55));
    // Puts the outline pen back after the green line, for the knob as well as for the legs and
    // feet that follow.
    p.setPen(ink(0.8));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(35.5, 65), 3, 3);

    p.setBrush(shadow);
    p.drawRect(QRectF(24, 71, 6, 11));
    p.drawRect(QRectF(41, 71, 6, 11));
    p.setBrush(QColor(70, 80, 96));
    p.drawRoundedRect(QRectF(20.5, 81, 11, 5), 2, 2);
    p.drawRoundedRect(QRectF(39.5, 81, 11, 5), 2, 2);
}

void drawRose(QPainter &p, QPointF at, qreal r) {
    QRadialGradient bloom(at, r);
    bloom.setColorAt(0, QColor(150, 10, 30));
    bloom.setColorAt(0.7, QColor(214, 32, 52));
    bloom.setColorAt(1, QColor(236, 70, 80));
    p.setPen(QPen(QColor(110, 0, 20), 0.7));
    p.setBrush(bloom);
    p.drawEllipse(at, r, r * 0.92);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 0, 24), 0.9, Qt::SolidLine, Qt::RoundCap));
    // Four petal lines with shrinking radii, each begun 110 degrees further on and 200 degrees
    // long, so they overlap into a loose spiral. For r = 11 the radii are 9.35, 7.15, 4.95 and
    // 2.75.
    for (int i = 0; i < 4; ++i) {
        const qreal s = r * (0.85 - i * 0.2);
        p.drawArc(QRectF(at.x() - s, at.y() - s * 0.9, 2 * s, 1.8 * s), (30 + i * 110) * 16,
                  200 * 16);
    }
}

// The leaf is built along the x axis from its base and then turned. As y points down, positive
// angles turn clockwise: 0 points right, 90 down and -90 up. Saving and restoring also returns the
// caller's pen and brush, which `drawVineStem()` and others may have set.
void drawLeaf(QPainter &p, QPointF base, qreal angle, qreal length, const QColor &colour) {
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // A quadratic curve gets halfway to its control point, so the leaf is about 0.16 of its length
    // wide on either side of the vein.
    leaf.quadTo(length * 0.45, -length * 0.32, length, 0);
    leaf.quadTo(length * 0.45, length * 0.32, 0, 0);
    p.setPen(QPen(colour.darker(160), 0.6));
    p.setBrush(colour);
    p.drawPath(leaf);
    p.drawLine(QPointF(0, 0), QPointF(length * 0.85, 0));
    p.restore();
}

void drawRoses(QPainter &p) {
    fillVertical(p, QColor(28, 40, 30), QColor(14, 24, 16));
    const QColor leaf(52, 130, 52);
    struct Bloom {
        QPointF at;
        qreal r;
    };
    // One large rose in the centre and four smaller ones towards the corners; the radius also
    // decides how their leaves are turned below.
    const std::array<Bloom, 5> blooms{Bloom{{35.5, 48}, 11}, Bloom{{17, 20}, 8}, Bloom{{54, 21}, 8},
                                      Bloom{{17, 76}, 8}, Bloom{{54, 75}, 8}};
    // All leaves come before all flowers. In a single loop the leaves of a later rose would lie
    // across an earlier bloom.
    for (const Bloom &b : blooms) {
        // Four leaves a quarter turn apart, begun at 45 degrees for the large rose and at 65 for
        // the small ones. At 1.9 times the radius they stick out by almost another radius.
        for (int k = 0; k < 4; ++k)
            drawLeaf(p, b.at, 45 + 90 * k + (b.r > 9 ? 0 : 20), b.r * 1.9, leaf);
    }
    for (const Bloom &b : blooms)
        drawRose(p, b.at, b.r);
}

void drawBerries(QPainter &p, QPointF at) {
    const std::array<QPointF, 3> offsets{QPointF(0, 0), QPointF(3.6, 1.2), QPointF(1.2, 3.6)};
    for (const QPointF &o : offsets) {
        // The gradient's centre lies up and to the left of the berry's own, which makes a
        // highlight as if lit from there.
        QRadialGradient berry(at + o - QPointF(0.7, 0.7), 2.4);
        berry.setColorAt(0, QColor(255, 120, 110));
        berry.setColorAt(0.45, QColor(220, 28, 36));
        berry.setColorAt(1, QColor(130, 8, 16));
        p.setPen(QPen(QColor(90, 0, 10), 0.5));
        p.setBrush(berry);
        p.drawEllipse(at + o, 2.1, 2.1);
    }
}

void drawLeavesAndBerries(QPainter &p) {
    fillVertical(p, QColor(36, 70, 40), QColor(24, 50, 28));
    const std::array<QColor, 3> leaves{QColor(130, 196, 84), QColor(96, 170, 70),
                                       QColor(150, 206, 100)};
    // Rows and columns start at -1 and end beyond the area, so the pattern has no bare margin once
    // it is clipped.
    for (int row = -1; row < 6; ++row) {
        for (int col = -1; col < 4; ++col) {
            // Odd rows are shifted by half the spacing of 24. For row -1 the remainder is -1,
            // which also counts as true, so the stagger holds above row 0.
            const QPointF at(area.left() + 8 + col * 24 + (row % 2 ? 12 : 0),
                             area.top() + 8 + row * 19);
            drawLeaf(p, at, -35, 15, leaves[0]);
            drawLeaf(p, at, -145, 15, leaves[1]);
            drawLeaf(p, at, 90, 12, leaves[2]);
            drawBerries(p, at + QPointF(-1.8, -0.6));
        }
    }
}

// The fish is drawn facing right round the origin, with the tail tip at x = -15 and the nose at
// 11, and then scaled by size / 20. The size is thus no length: 26 gives a factor of 1.3 and a
// fish about 34 units long. A negative x factor mirrors it to face left, and the outline is scaled
// along.
void drawClownfish(QPainter &p, QPointF at, qreal size, bool facingLeft) {
    const QColor orange(250, 120, 20);
    p.save();
    p.translate(at);
    p.scale(facingLeft ? -size / 20 : size / 20, size / 20);
    const QPen edge(outlineInk, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    QPainterPath tail;
    tail.moveTo(-8, 0);
    tail.lineTo(-15, -6);
    tail.quadTo(-13, 0, -15, 6);
    tail.closeSubpath();
    p.setPen(edge);
    p.setBrush(orange);
    p.drawPath(tail);
    QPainterPath fin;
    fin.moveTo(-4, -5.5);
    fin.quadTo(0, -11, 5, -6);
    fin.closeSubpath();
    p.drawPath(fin);

    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 11, 6.5);
    p.drawPath(body);
    p.save();
    // Keeps the white bands inside the body. This replaces the clip set by `drawBack()` until the
    // restore below, so a fish's body has to lie inside the picture area by its placing.
    p.setClipPath(body);
    p.setPen(QPen(outlineInk, 0.8));
    p.setBrush(Qt::white);
    for (qreal x : {-6.5, 1.0, 7.5}) {
        QPainterPath band;
        band.moveTo(x - 1.6, -7);
        band.quadTo(x + 1.2, 0, x - 1.6, 7);
        band.lineTo(x + 1.8, 7);
        band.quadTo(x + 4.4, 0, x + 1.8, -7);
        band.closeSubpath();
        p.drawPath(band);
    }
    p.restore();
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    // The body's outline is drawn a second time, because the bands have painted over its inner
    // half.
    p.drawEllipse(QPointF(0, 0), 11, 6.5);
    p.setBrush(orange);
    QPainterPath pectoral;
    pectoral.moveTo(3, 2);
    pectoral.quadTo(-1, 6, 1, 8);
    pectoral.quadTo(4, 6, 3, 2);
    p.drawPath(pectoral);
    p.setPen(Qt::NoPen);
    p.setBrush(outlineInk);
    p.drawEllipse(QPointF(8.3, -1.6), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8.7, -2), 0.5, 0.5);
    p.restore();
}

void drawBubbles(QPainter &p, quint32 seed, int count, const QColor &colour) {
    Scatter scatter(seed);
    p.setPen(QPen(colour, 0.7));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        // Centres keep 3 units from the left, right and top edges, more than the largest radius of
        // 2.4 plus half the pen, so no bubble is cut. At the bottom 20 units are left free, where
        // the motifs put their anemone.
        const QPointF at(scatter.next(area.left() + 3, area.right() - 3),
                         scatter.next(area.top() + 3, area.bottom() - 20));
        const qreal r = scatter.next(0.9, 2.4);
        p.drawEllipse(at, r, r);
    }
}

// `baseY` is the height of the tips, not of the roots: tentacles start at the picture's bottom
// edge and end at `baseY`, or 3 lower for every other one.
void drawAnemone(QPainter &p, qreal baseY, const QColor &colour) {
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal x = area.left() + 3 + i * 5.2;
        QPainterPath tentacle;
        tentacle.moveTo(x, area.bottom());
        // The index varies the shape without random numbers: odd and even tentacles bend to
        // opposite sides, and the tips lean left, not at all or right in turn by 2.5.
        tentacle.quadTo(x + (i % 2 ? 4 : -4), baseY + 6, x + (i % 3 - 1) * 2.5,
                        baseY + (i % 2) * 3);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tentacle);
    }
}

void drawClownfishLight(QPainter &p) {
    fillVertical(p, QColor(170, 226, 248), QColor(92, 180, 232));
    drawBubbles(p, 6, 10, QColor(255, 255, 255, 220));
    drawAnemone(p, 80, QColor(214, 120, 190));
    // The fish come last so that they swim in front of the bubbles and the anemone. They face
    // opposite ways.
    drawClownfish(p, QPointF(33, 30), 26, false);
    drawClownfish(p, QPointF(40, 60), 22, true);
}

void drawClownfishDark(QPainter &p) {
    fillVertical(p, QColor(20, 52, 130), QColor(6, 18, 60));
    p.setPen(Qt::NoPen);
    // The ray is white at a very low opacity, so the blue gradient shows through it. It has to
    // follow the background and precede the bubbles and fish, which should not be veiled.
    p.setBrush(QColor(255, 255, 255, 22));
    QPainterPath ray;
    ray.moveTo(20, area.top());
    ray.lineTo(34, area.top());
    ray.lineTo(24, area.bottom());
    ray.lineTo(8, area.bottom());
    ray.closeSubpath();
    p.drawPath(ray);
    drawBubbles(p, 7, 9, QColor(170, 210, 255, 200));
    drawAnemone(p, 78, QColor(120, 200, 120));
    drawClownfish(p, QPointF(37, 48), 34, true);
    drawClownfish(p, QPointF(22, 20), 16, false);
}

void drawIceCream(QPainter &p) {
    p.fillRect(area, QColor(190, 232, 222));
    p.save();
    p.setPen(QPen(QColor(236, 250, 246), 3));
    // Each stripe moves 90 to the right on its way down, so the series has to begin well to the
    // left for the lower left corner to be covered. The first ones end outside the picture and
    // leave no trace.
    for (qreal d = -100; d < 100; d += 9)
        p.drawLine(QPointF(area.left() + d, area.top()),
                   QPointF(area.left() + d + 90, area.bottom()));
    p.restore();

    QPainterPath cone;
    cone.moveTo(23, 52);
    cone.lineTo(48, 52);
    cone.lineTo(35.5, 88);
    cone.closeSubpath();
    p.setPen(ink(0.8));
    p.setBrush(QColor(222, 166, 88));
    p.drawPath(cone);
    p.save();
    // Confines the two crossing sets of wafer lines to the cone; they are drawn far wider than it.
    // The restore below brings back the picture's clip for the scoops.
    p.setClipPath(cone);
    p.setPen(QPen(QColor(160, 100, 40), 0.9));
    for (qreal d = -40; d < 40; d += 5) {
        p.drawLine(QPointF(20 + d, 52), QPointF(40 + d, 90));
        p.drawLine(QPointF(51 + d, 52), QPointF(31 + d, 90));
    }
    p.restore();

    const QColor strawberry(246, 140, 170);
    QPainterPath lower;
    lower.addEllipse(QPointF(35.5, 46), 13.5, 11);
    lower.addEllipse(QPointF(26, 53), 3.2, 3);
    lower.addEllipse(QPointF(45, 53.5), 3, 3.4);
    lower.addEllipse(QPointF(35.5, 54), 4, 3.2);
    p.setPen(ink(0.8));
    p.setBrush(strawberry);
    p.drawPath(lower.simplified());

    QPainterPath upper;
    upper.addEllipse(QPointF(35.5, 31), 11, 9.5);
    upper.addEllipse(QPointF(29, 37.5), 3, 3);
    upper.addEllipse(QPointF(41.5, 38), 2.8, 3.2);
    p.setBrush(QColor(120, 70, 40));
    p.drawPath(upper.simplified());

    // Start points are drawn from a rectangle that lies wholly inside the upper scoop's main
    // ellipse.
    Scatter scatter(8);
    const std::array<QColor, 4> sprinkles{QColor(255, 230, 60), QColor(80, 170, 255),
                                          QColor(255, 255, 255), QColor(120, 220, 100)};
    for (int i = 0; i < 14; ++i) {
        const QPointF at(scatter.next(28, 43), scatter.next(25, 36));
        // Half a turn is enough, since a short line looks the same with its ends swapped.
        const qreal angle = scatter.next(0, 3.14);
        p.setPen(QPen(sprinkles[i % 4], 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at + QPointF(std::cos(angle) * 1.6, std::sin(angle) * 1.6));
    }

    p.setPen(QPen(QColor(60, 120, 40), 1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A quarter arc from (41, 10) at the top to (36, 17) on the left, where it meets the cherry.
    // The cherry is drawn afterwards, so it lies over the end of its stalk.
    p.drawArc(QRectF(36, 10, 10, 14), 90 * 16, 90 * 16);
    p.setPen(ink(0.7));
    QRadialGradient cherry(QPointF(34.5, 19.5), 4);
    cherry.setColorAt(0, QColor(255, 110, 110));
    cherry.setColorAt(1, QColor(190, 10, 30));
    p.setBrush(cherry);
    p.drawEllipse(QPointF(35.5, 20.5), 3.6, 3.4);
}

// `phase` is 1 or -1 and mirrors the bends, so that neighbouring stems don't run in step.
void drawVineStem(QPainter &p, qreal x, qreal phase, const QColor &stem, const QColor &leaf) {
    QPainterPath path;
    path.moveTo(x, area.bottom() + 2);
    // Six bends of 16 units lead from y = 94 up to -2, past both edges, so the stem has no visible
    // end. The control points swing 7 units to alternating sides, and the curve itself goes half
    // as far, 3.5.
    for (int k = 0; k < 6; ++k) {
        const qreal y = area.bottom() + 2 - (k + 1) * 16;
        const qreal swing = (k % 2 ? 7 : -7) * phase;
        path.quadTo(x + swing, y + 8, x, y);
    }
    p.setPen(QPen(stem, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    for (int k = 0; k < 11; ++k) {
        // Leaves sit at the middle of eleven equal shares of the stem, so none falls on an end.
        const qreal t = (k + 0.5) / 11.0;
        const QPointF at = path.pointAtPercent(t);
        const bool leftSide = k % 2 == 0;
        // With phase 1 the leaves point straight left (180) and right (0). With phase -1 the
        // angles are 220 and -40, both tilted 40 degrees upwards.
        drawLeaf(p, at, leftSide ? 200 - 20 * phase : -20 + 20 * phase, 9, leaf);
        // Leaves 1, 4, 7 and 10 get a curled tendril on the side away from the leaf.
        if (k % 3 == 1) {
            p.setPen(QPen(stem, 0.8, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            const qreal side = leftSide ? 1 : -1;
            p.drawArc(QRectF(at.x() + side * 2 - 2.5, at.y() - 6, 5, 5), 0, 300 * 16);
        }
    }
}

void drawVines(QPainter &p) {
    fillVertical(p, QColor(246, 234, 180), QColor(228, 206, 140));
    p.setPen(QPen(QColor(200, 170, 110), 1.2));
    for (qreal d = -90; d < 90; d += 12) {
        // Two mirrored sets of slanting lines cross to form the trellis. Both begin outside the
        // picture so that the corners are filled.
        p.drawLine(QPointF(area.left() + d, area.top()),
                   QPointF(area.left() + d + 88, area.bottom()));
        p.drawLine(QPointF(area.right() - d, area.top()),
                   QPointF(area.right() - d - 88, area.bottom()));
    }
    const QColor stem(90, 70, 30);
    drawVineStem(p, 16, 1, stem, QColor(60, 150, 50));
    drawVineStem(p, 35.5, -1, stem, QColor(40, 120, 40));
    drawVineStem(p, 55, 1, stem, QColor(60, 150, 50));
}

void drawSmallCard(QPainter &p, qreal angle, int suit) {
    p.save();
    // The origin is the pivot of the fan, low in the hand. The card lies 14 to 40 units above it,
    // so turning the painter swings the card along an arc.
    p.translate(35.5, 72);
    p.rotate(angle);
    const QRectF card(-9, -40, 18, 26);
    p.setPen(QPen(QColor(60, 60, 60), 0.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 1.5, 1.5);
    // The small suit sign is in the upper left corner, the part that the next card to the right
    // leaves visible.
    drawSuit(p, suit, QRectF(card.left() + 1.5, card.top() + 1.5, 5, 5.5));
    drawSuit(p, suit, QRectF(card.center().x() - 4, card.center().y() - 4, 8, 8.5));
    p.restore();
}

void drawHandOfCards(QPainter &p) {
    fillVertical(p, QColor(120, 24, 44), QColor(80, 12, 28));
    p.setPen(QPen(QColor(200, 150, 60, 110), 0.8));
    for (qreal d = -90; d < 90; d += 10) {
        p.drawLine(QPointF(area.left() + d, area.top()),
                   QPointF(area.left() + d + 88, area.bottom()));
        p.drawLine(QPointF(area.right() - d, area.top()),
                   QPointF(area.right() - d - 88, area.bottom()));
    }
    const std::array<int, 5> suits{4, 1, 3, 2, 1};
    // Angles run from -40 to 40 in steps of 20. Drawing from left to right lets each card overlap
    // the one before, as in a held fan.
    for (int i = 0; i < 5; ++i)
        drawSmallCard(p, -40 + i * 20, suits[i]);

    const QColor skin(246, 204, 160);
    p.setPen(ink(0.8));
    p.setBrush(skin);
    QPainterPath palm;
    palm.moveTo(24, 92);
    palm.lineTo(26, 74);
    palm.quadTo(27, 63, 36, 62);
    palm.quadTo(47, 62, 48, 70);
    palm.lineTo(47, 92);
    palm.closeSubpath();
    p.drawPath(palm);
    // Four fingers 4 units apart and 4.2 high, so they just overlap. Each is 1 unit shorter than
    // the one above: 12, 11, 10, 9.
    for (int k = 0; k < 4; ++k) {
        const qreal y = 63.5 + k * 4;
        p.drawRoundedRect(QRectF(38.5, y, 12 - k, 4.2), 2, 2);
    }
    QPainterPath thumb;
    thumb.moveTo(27, 74);
    thumb.quadTo(25, 64, 31, 56);
    thumb.quadTo(35, 54, 35.5, 58);
    thumb.quadTo(32, 64, 32, 74);
    thumb.closeSubpath();
    p.drawPath(thumb);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(22.5, 86, 27, 4));
    p.setBrush(QColor(30, 50, 110));
    // Reaches to y = 94, past the picture's edge at 92, so the sleeve seems to run on under the
    // frame.
    p.drawRect(QRectF(21.5, 90, 29, 4));
}

void drawCastle(QPainter &p) {
    fillVertical(p, QColor(10, 16, 50), QColor(60, 40, 110));
    Scatter scatter(11);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 34; ++i) {
        const QPointF at(scatter.next(area.left(), area.right()), scatter.next(area.top(), 60));
        const qreal r = scatter.next(0.35, 0.95);
        // Larger stars are also more opaque: a radius of 0.35 gives an alpha of 185, one of 0.95
        // gives 245.
        p.setBrush(QColor(255, 255, 230, int(150 + r * 100)));
        p.drawEllipse(at, r, r);
    }
    QPainterPath moon;
    moon.addEllipse(QPointF(53, 16), 7, 7);
    QPainterPath bite;
    bite.addEllipse(QPointF(49.5, 13.5), 6.5, 6.5);
    p.setBrush(QColor(255, 236, 150));
    // The second circle is cut out of the moon instead of being painted over it, so the gradient
    // and the stars show in the hollow.
    p.drawPath(moon.subtracted(bite));

    const QColor stone(44, 48, 74);
    const QColor roof(90, 30, 60);
    const QColor light(255, 210, 90);
    p.setPen(QPen(QColor(20, 20, 36), 0.6));
    p.setBrush(stone);
    QPainterPath wall;
    wall.addRect(QRectF(14, 56, 43, 28));
    // Battlements 3 wide with gaps of 2. The last starts at 54 and ends at 57, flush with the
    // right end of the wall, 14 + 43.
    for (qreal x = 14; x < 57; x += 5)
        wall.addRect(QRectF(x, 53, 3, 3));
    p.drawPath(wall.simplified());
    struct Tower {
        qreal x, width, top;
    };
    const std::array<Tower, 3> towers{Tower{8, 11, 44}, Tower{29, 13, 32}, Tower{52, 11, 46}};
    for (const Tower &t : towers) {
        p.setBrush(stone);
        // Every tower stands on y = 84, the foot of the wall, whatever its top. The roof's height
        // follows the width: the middle tower, 13 wide with its top at 32, has its peak at 32 -
        // 15.6 = 16.4.
        p.drawRect(QRectF(t.x, t.top, t.width, 84 - t.top));
        QPainterPath cap;
        cap.moveTo(t.x - 1.5, t.top);
        cap.lineTo(t.x + t.width / 2, t.top - t.width * 1.2);
        cap.lineTo(t.x + t.width + 1.5, t.top);
        cap.closeSubpath();
        p.setBrush(roof);
        p.drawPath(cap);
        p.setPen(QPen(QColor(200, 200, 220), 0.6));
        const qreal tip = t.top - t.width * 1.2;
        p.drawLine(QPointF(t.x + t.width / 2, tip), QPointF(t.x + t.width / 2, tip - 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 60, 60));
        p.drawRect(QRectF(t.x + t.width / 2, tip - 4, 3, 1.8));
        p.setBrush(light);
        p.drawRoundedRect(QRectF(t.x + t.width / 2 - 1.3, t.top + 5, 2.6, 4), 1.2, 1.2);
        // The flag and the window switched the outline off; the next tower needs it again.
        p.setPen(QPen(QColor(20, 20, 36), 0.6));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    for (qreal x : {20.0, 46.0})
        p.drawRoundedRect(QRectF(x, 62, 2.6, 4), 1.2, 1.2);
    p.setBrush(QColor(24, 20, 30));
    QPainterPath gate;
    gate.moveTo(31.5, 84);
    gate.lineTo(31.5, 76);
    gate.quadTo(35.5, 70, 39.5, 76);
    gate.lineTo(39.5, 84);
    gate.closeSubpath();
    p.drawPath(gate);
    p.setBrush(QColor(14, 30, 24));
    QPainterPath hill;
    hill.moveTo(area.left(), 82);
    // The hill rises to y = 79 in the middle. Being drawn last, it hides the straight foot of the
    // castle and the lower part of the gate.
    hill.quadTo(35.5, 76, area.right(), 82);
    hill.lineTo(area.right(), area.bottom());
    hill.lineTo(area.left(), area.bottom());
    hill.closeSubpath();
    p.drawPath(hill);
}

void drawPalmFrond(QPainter &p, QPointF top, qreal angle, qreal length) {
    p.save();
    p.translate(top);
    p.rotate(angle);
    QPainterPath frond;
    frond.moveTo(0, 0);
    // The tip ends a tenth of the length below the axis, so a frond pointing sideways droops.
    frond.quadTo(length * 0.5, -length * 0.35, length, length * 0.1);
    frond.quadTo(length * 0.5, -length * 0.05, 0, 0);
    p.setPen(QPen(QColor(20, 90, 30), 0.6));
    p.setBrush(QColor(40, 150, 50));
    p.drawPath(frond);
    p.setPen(QPen(QColor(20, 90, 30), 0.6));
    for (int k = 1; k < 6; ++k) {
        const qreal t = k / 6.0;
        // The first half of the outline is roughly the frond's upper edge. The five points are
        // taken from there, and a short slanting stroke goes from each across the blade.
        const QPointF on = frond.pointAtPercent(t * 0.5);
        p.drawLine(on, on + QPointF(2, 3.5));
    }
    p.restore();
}

void drawBeach(QPainter &p) {
    fillVertical(p, QColor(120, 196, 246), QColor(210, 238, 252));
    p.setPen(Qt::NoPen);
    QRadialGradient sun(QPointF(18, 18), 9);
    sun.setColorAt(0, QColor(255, 250, 180));
    sun.setColorAt(0.6, QColor(255, 220, 60));
    // The outermost stop has the same colour with no opacity, so the sun fades into the sky
    // without a rim.
    sun.setColorAt(1, QColor(255, 220, 60, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(18, 18), 9, 9);
    p.setBrush(QColor(255, 255, 255, 230));
    for (const QPointF &c : {QPointF(44, 14), QPointF(49, 12), QPointF(53, 15)})
        p.drawEllipse(c, 4, 2.6);

    p.setBrush(QColor(30, 120, 196));
    // The sea ends at y = 72 and the sand begins at 72 or higher, so no strip of sky shows between
    // them.
    p.drawRect(QRectF(area.left(), 58, area.width(), 14));
    p.setPen(QPen(QColor(220, 240, 255), 0.8));
    for (int row = 0; row < 3; ++row) {
        for (qreal x = area.left() + (row % 2) * 4; x < area.right(); x += 8)
            p.drawLine(QPointF(x, 61 + row * 4), QPointF(x + 3, 61 + row * 4));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 214, 140));
    QPainterPath sand;
    sand.moveTo(area.left(), 72);
    sand.quadTo(35, 66, area.right(), 71);
    sand.lineTo(area.right(), area.bottom());
    sand.lineTo(area.left(), area.bottom());
    sand.closeSubpath();
    p.drawPath(sand);

    QPainterPath trunk;
    trunk.moveTo(44, 86);
    trunk.cubicTo(44, 64, 40, 46, 30, 33);
    trunk.lineTo(33, 32);
    trunk.cubicTo(43, 45, 49, 64, 49, 86);
    trunk.closeSubpath();
    p.setPen(QPen(QColor(90, 60, 30), 0.6));
    p.setBrush(QColor(150, 104, 56));
    p.drawPath(trunk);
    p.setPen(QPen(QColor(100, 66, 30), 0.7));
    for (int k = 1; k < 9; ++k) {
        // Eight rings start at points on the first 40 percent of the outline, which is the trunk's
        // left edge seen from the ground up, and run 4.5 units across to the other side.
        const QPointF at = trunk.pointAtPercent(k * 0.05);
        p.drawLine(at, at + QPointF(4.5, -0.6));
    }
    const QPointF top(31.5, 32.5);
    // Seven fronds from -200 to 28 degrees in steps of 38. They fan from slightly below the
    // horizontal on the left, over the top, to the same on the right.
    for (int k = 0; k < 7; ++k)
        drawPalmFrond(p, top, -200 + k * 38, 19);
    p.setPen(QPen(QColor(70, 40, 20), 0.5));
    p.setBrush(QColor(110, 70, 30));
    p.drawEllipse(QPointF(30, 35.5), 1.8, 1.8);
    p.drawEllipse(QPointF(33.5, 35.5), 1.8, 1.8);
}

using Motif = std::function<void(QPainter &)>;

// The position is the number of the back: back 1 is the first entry. The colours in `frames`
// follow the same order, so a motif added or moved here needs the same change there.
const std::array<Motif, 12> motifs{drawBlueRedWeave,  drawGreenYellowWeave, drawRobot,
                                   drawRoses,         drawLeavesAndBerries, drawClownfishLight,
                                   drawClownfishDark, drawIceCream,         drawVines,
                                   drawHandOfCards,   drawCastle,           drawBeach};

// Each back's own frame colour, drawn like the printed edge round the picture of a real card back.
const std::array<QColor, 12> frames{
    QColor(30, 40, 110),  QColor(30, 90, 30),   QColor(16, 60, 76), QColor(120, 10, 30),
    QColor(30, 70, 30),   QColor(30, 110, 170), QColor(10, 30, 90), QColor(60, 150, 140),
    QColor(120, 100, 40), QColor(100, 20, 36),  QColor(20, 24, 70), QColor(30, 120, 196)};

} // namespace

} // namespace art

// `n` counts from 1 to 12. Anything else, 0 included, makes `at()` throw `std::out_of_range`
// instead of reading beyond the array.
QImage drawBack(int n, qreal scale) {
    using namespace art;
    QImage image = blankCard(scale);
    ArtPainter p(&image);
    p.save();
    p.setClipRect(area);
    motifs.at(n - 1)(p);
    // Ends the clip and drops whatever pen, brush or transform the motif left behind. The frame
    // needs this, because it lies just outside the clipped area.
    p.restore();
    drawPixelFrame(p, QRect(3, 3, 65, 90), frames.at(n - 1));
    drawCardBorder(p);
    // Painting is finished while the image is still local, so no painter is active on it when it
    // is returned.
    p.end();
    return image;
}
