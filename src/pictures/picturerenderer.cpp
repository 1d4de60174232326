/*
 * Maps each request to a fixed place in an array of pictures, picks or recycles one of two such
 * arrays by size, and draws into that place if it is still null. Returned pointers lead straight
 * into these arrays, so recycling one overwrites the pictures behind them.
 */
#include "pictures/picturerenderer.h"

#include "artgen/artwork.h"

namespace {

// A picture the artwork has (see indexOf).
QImage draw(TTablePicture picture, TPictureSize size) {
    // Device pixels per designed one: scale 1.5 at ratio 2 draws at 3, and the ratio set below
    // brings the logical size back to 1.5.
    const qreal scale = size.scale * size.ratio;
    QImage image;
    switch (picture.kind) {
    case TTablePicture::Kind::Face:
        image = drawFace(picture.suit, picture.number, scale);
        break;
    case TTablePicture::Kind::Back:
        image = drawBack(picture.number, scale);
        break;
    case TTablePicture::Kind::EmptyStock:
        image = drawEmptyStock(scale);
        break;
    }
    // The store's format, so that marks painted on a copy come out as on the built pictures.
    image.convertTo(QImage::Format_RGB32);
    image.setDevicePixelRatio(size.ratio);
    return image;
}

// The place of a picture in Drawn::pictures; -1 for one the artwork does not have.
int indexOf(TTablePicture picture) {
    switch (picture.kind) {
    case TTablePicture::Kind::Face:
        // Suit 4, number 14 gives 3 * 13 + 12 = 51, just before the backs at 52 to 63. Without the
        // range checks a bad number would land on another picture's place.
        if (picture.suit >= 1 && picture.suit <= 4 && picture.number >= 2 && picture.number <= 14)
            return (picture.suit - 1) * 13 + picture.number - 2;
        break;
    case TTablePicture::Kind::Back:
        if (picture.number >= 1 && picture.number <= 12)
            return 52 + picture.number - 1;
        break;
    case TTablePicture::Kind::EmptyStock:
        return 64;
    }
    return -1;
}

} // namespace

TPictureRenderer::Drawn &TPictureRenderer::drawnAt(TPictureSize size) {
    if (held[inForce].size == size)
        return held[inForce];
    // After sizes A and B, a return to A finds its pictures in the other slot; a request for C
    // overwrites A there and leaves B as the one to go back to.
    inForce = 1 - inForce;
    if (held[inForce].size != size)
        held[inForce] = Drawn{size, {}};
    return held[inForce];
}

const QImage *TPictureRenderer::picture(TTablePicture picture, TPictureSize size) {
    const int index = indexOf(picture);
    if (index < 0)
        return nullptr;
    QImage &image = drawnAt(size).pictures[std::size_t(index)];
    if (image.isNull())
        image = draw(picture, size);
    return &image;
}

QList<TPictureSize> TPictureRenderer::sizesHeld() const {
    QList<TPictureSize> sizes;
    for (const std::size_t i : {inForce, 1 - inForce})
        if (held[i].size)
            sizes.append(*held[i].size);
    return sizes;
}
