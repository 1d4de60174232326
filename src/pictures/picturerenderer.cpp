#include "pictures/picturerenderer.h"

#include "artgen/artwork.h"
#include "artgen/canvas.h"

#include <thread>

namespace {

QImage draw(TTablePicture picture, TPictureSize size) {
    const qreal scale = size.scale * size.ratio;
    QImage image;
    switch (picture.kind) {
    case TTablePicture::Kind::Face:
        if (picture.suit >= 1 && picture.suit <= 4 && picture.number >= 2 && picture.number <= 14)
            image = drawFace(picture.suit, picture.number, scale);
        break;
    case TTablePicture::Kind::Back:
        if (picture.number >= 1 && picture.number <= 12)
            image = drawBack(picture.number, scale);
        break;
    case TTablePicture::Kind::EmptyStock:
        image = drawEmptyStock(scale);
        break;
    }
    if (image.isNull())
        return image;
    // The store's format, so that marks painted on a copy come out as on the built pictures.
    image.convertTo(QImage::Format_RGB32);
    image.setDevicePixelRatio(size.ratio);
    return image;
}

} // namespace

size_t qHash(const TTablePicture &picture, size_t seed) {
    return qHashMulti(seed, int(picture.kind), picture.suit, picture.number);
}

TPictureRenderer::Drawn &TPictureRenderer::drawnAt(TPictureSize size) {
    if (heldCount > 0 && held[0].size == size)
        return held[0];
    if (heldCount > 1 && held[1].size == size) {
        std::swap(held[0], held[1]);
        return held[0];
    }
    held[1] = std::move(held[0]);
    held[0] = Drawn{size, {}};
    heldCount = std::min(heldCount + 1, int(held.size()));
    return held[0];
}

QImage TPictureRenderer::picture(TTablePicture picture, TPictureSize size) {
    Drawn &drawn = drawnAt(size);
    const auto found = drawn.pictures.constFind(picture);
    if (found != drawn.pictures.cend())
        return *found;
    const QImage image = draw(picture, size);
    drawn.pictures.insert(picture, image);
    return image;
}

void TPictureRenderer::prepare(const QList<TTablePicture> &pictures, TPictureSize size) {
    Drawn &drawn = drawnAt(size);
    QList<TTablePicture> missing;
    for (const TTablePicture &picture : pictures)
        if (!drawn.pictures.contains(picture) && !missing.contains(picture))
            missing.append(picture);
    QList<QImage> images(missing.size());
    const auto drawEvery = [&](qsizetype first, qsizetype step) {
        for (qsizetype i = first; i < missing.size(); i += step)
            images[i] = draw(missing[i], size);
    };
    // The fonts are loaded here, before a second thread letters with them.
    art::missingFont();
    if (missing.size() > 1) {
        // Every other picture on a second thread; each writes only its own elements.
        const std::jthread second(drawEvery, 1, 2);
        drawEvery(0, 2);
    } else {
        drawEvery(0, 1);
    }
    for (qsizetype i = 0; i < missing.size(); ++i)
        drawn.pictures.insert(missing[i], images[i]);
}

QList<TPictureSize> TPictureRenderer::sizesHeld() const {
    QList<TPictureSize> sizes;
    for (int i = 0; i < heldCount; ++i)
        sizes.append(held[std::size_t(i)].size);
    return sizes;
}
