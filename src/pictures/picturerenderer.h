#pragma once

#include <QImage>
#include <QList>

#include <array>
#include <optional>

// How large the table's pictures are drawn: `scale` logical pixels to each designed one, on a
// screen of `ratio` device pixels to each logical one.
struct TPictureSize {
    qreal scale = 1;
    qreal ratio = 1;
    bool operator==(const TPictureSize &) const = default;
};

// One of the pictures a table shows: a face by suit (1..4) and picture number (2..14), a back by
// its number (1..12), or the empty stock's ring.
struct TTablePicture {
    enum class Kind { Face, Back, EmptyStock };
    Kind kind = Kind::EmptyStock;
    int suit = 0;
    int number = 0;

    static TTablePicture face(int suit, int picno) { return {Kind::Face, suit, picno}; }
    static TTablePicture back(int n) { return {Kind::Back, 0, n}; }
    static TTablePicture emptyStock() { return {}; }
    bool operator==(const TTablePicture &) const = default;
};
// Draws the table's pictures at any size and density with the artwork's own drawing, each when
// it is first asked for, and keeps them for that size. It holds the pictures of two sizes at
// most, the one asked for last and the one before it, so that a window resized to and fro
// draws nothing twice and never piles up pictures of sizes long gone.
class TPictureRenderer {
  public:
    // Each picture has `size.ratio` as its devicePixelRatio, the same pixel format as the
    // picture store's and a logical size of its designed size times `size.scale` (to the
    // nearest device pixel); null for a picture the artwork does not have. It stays valid
    // while its size is held: until pictures of two other sizes have been asked for.
    const QImage *picture(TTablePicture picture, TPictureSize size);
    // The size in force first.
    QList<TPictureSize> sizesHeld() const;

  private:
    // 52 faces, 12 backs and the ring, each in a place of its own; null until drawn.
    static constexpr int pictureCount = 65;
    struct Drawn {
        std::optional<TPictureSize> size;
        std::array<QImage, pictureCount> pictures;
    };
    // The pictures of `size`, which becomes the size in force; the other one kept is the one
    // that was in force until now, and a new size takes its place.
    Drawn &drawnAt(TPictureSize size);
    std::array<Drawn, 2> held;
    std::size_t inForce = 0;
};
