#include "platform/widgets/picture.h"

#include "platform/widgets/cursors.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace platform {

namespace {

// No screen comes near this many device pixels to a logical one; nothing is drawn for it.
constexpr int densityLimit = 8;

int densityOf(const QImage &image) {
    return std::max(1, qRound(image.devicePixelRatio()));
}

} // namespace

int pictureDensity(qreal ratio) {
    // Ratios come as floating-point products of scale factors; 2.0000001 is still 2.
    return std::clamp(qCeil(ratio - 1e-6), 1, densityLimit);
}

QString densityFile(const QString &path, int density) {
    if (density <= 1)
        return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral("@%1x").arg(density) + path.mid(dot);
}

namespace {

// The file of `path` drawn at `density`, or at the highest density below where it is not drawn
// that fine; `drawnAt` receives the density of the file.
QString drawnFile(const QString &path, int density, int &drawnAt) {
    for (int d = std::min(density, densityLimit); d > 1; --d) {
        const QString file = densityFile(path, d);
        if (QFile::exists(file)) {
            drawnAt = d;
            return file;
        }
    }
    drawnAt = 1;
    return path;
}

} // namespace

QImage readPicture(const QString &path, int density) {
    int drawnAt = 1;
    QImage image(drawnFile(path, density, drawnAt));
    if (!image.isNull())
        image.setDevicePixelRatio(drawnAt);
    return image;
}

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::setPicture(const QImage &picture) {
    PictureFile.clear();
    take(picture);
}

void TImage::take(const QImage &picture) {
    Source = picture;
    // QImage shares its pixels until one side writes: the first mark written makes the copy ours.
    Picture = picture.convertToFormat(QImage::Format_RGB32);
    marks.clear();
    marked = 0;
    if (AutoSize && !Picture.isNull())
        resize(pictureSize());
    updateWhole();
}

const QImage &TImage::picture() const {
    ensurePicture();
    paintMarks();
    return Picture;
}

const QImage &TImage::source() const {
    ensurePicture();
    return Source;
}

QSize TImage::pictureSize() const {
    ensurePicture();
    return Picture.deviceIndependentSize().toSize();
}

void TImage::setPictureFile(const QString &path) {
    PictureFile = path;
    FileDensity = 0;
    Source = Picture = QImage();
    marks.clear();
    marked = 0;
    if (AutoSize)
        fitToFile();
    updateWhole();
}

void TImage::fitToFile() {
    int drawnAt = 1;
    const QSize drawn =
        QImageReader(drawnFile(PictureFile, pictureDensity(devicePixelRatioF()), drawnAt)).size();
    if (drawn.isValid())
        resize(drawn / drawnAt);
}

void TImage::ensurePicture() const {
    if (fileUnread())
        const_cast<TImage *>(this)->readPictureFile();
}

void TImage::readPictureFile() {
    const int density = pictureDensity(devicePixelRatioF());
    if (density == FileDensity)
        return;
    FileDensity = density;
    take(readPicture(PictureFile, density));
}

void TImage::setPixel(int x, int y, const QColor &color) {
    ensurePicture();
    if (!QRect(QPoint(0, 0), pictureSize()).contains(x, y))
        return;
    keepMark({QPoint(x, y), color, std::nullopt, {}});
    updatePixel(x, y);
}

void TImage::setPixelFrom(int x, int y, const QImage &from, QPoint at) {
    ensurePicture();
    const QSize fromSize = from.deviceIndependentSize().toSize();
    if (!QRect(QPoint(0, 0), pictureSize()).contains(x, y) ||
        !QRect(QPoint(0, 0), fromSize).contains(at))
        return;
    const int scale = densityOf(Picture);
    const int fromScale = densityOf(from);
    Mark mark{QPoint(x, y), QColor(), at, {}};
    mark.device.reserve(std::size_t(scale * scale));
    for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i)
            mark.device.push_back(from.pixel(at.x() * fromScale + i * fromScale / scale,
                                             at.y() * fromScale + j * fromScale / scale));
    keepMark(std::move(mark));
    updatePixel(x, y);
}

QColor TImage::pixel(int x, int y) const {
    ensurePicture();
    if (!QRect(QPoint(0, 0), pictureSize()).contains(x, y))
        return {};
    paintMarks();
    const int scale = densityOf(Picture);
    return QColor(Picture.pixel(x * scale, y * scale));
}

void TImage::keepMark(Mark mark) {
    const auto same = std::ranges::find(marks, mark.at, &Mark::at);
    if (same == marks.end()) {
        // Room for the twelve corner pixels of a card at once, rather than growing to them.
        if (marks.empty())
            marks.reserve(12);
        marks.push_back(std::move(mark));
        return;
    }
    *same = std::move(mark);
    // On the picture already, it is written again with those after it, the same pixels again.
    marked = std::min(marked, std::size_t(same - marks.begin()));
}

void TImage::paintMarks() const {
    auto &self = const_cast<TImage &>(*this);
    if (marked == 0 && !marks.empty())
        if (const TImage *same = twin()) {
            self.Picture = same->Picture;
            self.marked = marks.size();
            return;
        }
    const int scale = densityOf(Picture);
    for (; self.marked < marks.size(); ++self.marked) {
        const Mark &mark = marks[self.marked];
        for (int j = 0; j < scale; ++j)
            for (int i = 0; i < scale; ++i)
                self.Picture.setPixel(mark.at.x() * scale + i, mark.at.y() * scale + j,
                                      mark.shade(std::size_t(j * scale + i)));
    }
}

const TImage *TImage::twin() const {
    const QWidget *parent = parentWidget();
    if (!parent || Source.isNull())
        return nullptr;
    for (const QObject *sibling : parent->children()) {
        const auto *other = qobject_cast<const TImage *>(sibling);
        if (other && other != this && other->Source.cacheKey() == Source.cacheKey() &&
            other->marked == other->marks.size() && sameMarks(*other))
            return other;
    }
    return nullptr;
}

bool TImage::sameMarks(const TImage &other) const {
    const auto pixels = std::size_t(densityOf(Picture) * densityOf(Picture));
    return std::ranges::equal(marks, other.marks, [pixels](const Mark &a, const Mark &b) {
        if (a.at != b.at)
            return false;
        for (std::size_t n = 0; n < pixels; ++n)
            if (a.shade(n) != b.shade(n))
                return false;
        return true;
    });
}

void TImage::renewPicture(const QImage &picture, const QImage &from) {
    const std::vector<Mark> painted = marks;
    take(picture);
    for (const Mark &mark : painted) {
        if (mark.sampled)
            setPixelFrom(mark.at.x(), mark.at.y(), from, *mark.sampled);
        else
            setPixel(mark.at.x(), mark.at.y(), mark.colour);
    }
}

void TImage::setAutoSize(bool on) {
    AutoSize = on;
    if (AutoSize && fileUnread())
        fitToFile();
    else if (AutoSize && !Picture.isNull())
        resize(pictureSize());
}

void TImage::setStretch(bool on) {
    Stretch = on;
    updateWhole();
}

void TImage::setCursorNumber(int number) {
    CursorNumber = number;
    setCursor(cursorByNumber(number));
}

bool TImage::event(QEvent *event) {
    // A control that shows a picture file follows the screen it is on: shown again, or moved
    // to a screen of another ratio. A picture not read yet is read at the ratio of its first
    // painting.
    if (!PictureFile.isEmpty() && !fileUnread() &&
        (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal))
        readPictureFile();
    return QWidget::event(event);
}

void TImage::updateWhole() {
    wholeUpdatePending = true;
    update();
}

void TImage::updatePixel(int x, int y) {
    if (!wholeUpdatePending)
        update(x, y, 1, 1);
}

bool TImage::paintsWhole() const {
    // A picture file not read yet is not read for this question.
    if (Picture.isNull() || Picture.hasAlphaChannel())
        return false;
    return Stretch || QRect(QPoint(0, 0), pictureSize()).contains(rect());
}

bool TImage::coveredFromAbove() const {
    const QWidget *parent = parentWidget();
    if (!parent || isWindow())
        return false;
    const QObjectList &siblings = parent->children();
    const QRect area = geometry();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const TImage *>(siblings.at(i));
        if (above && !above->isHidden() && above->geometry().contains(area) && above->paintsWhole())
            return true;
    }
    return false;
}

void TImage::paintEvent(QPaintEvent *) {
    wholeUpdatePending = false;
    // Qt paints overlapping siblings bottom up, the stock's cards each under the next; one
    // that lies wholly under another would only be painted over again.
    if (coveredFromAbove())
        return;
    ensurePicture();
    if (Picture.isNull())
        return;
    paintMarks();
    QPainter painter(this);
    // A picture of a higher density than the screen's shrinks smoothly, not by dropping pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (Stretch)
        painter.drawImage(rect(), Picture);
    else
        painter.drawImage(0, 0, Picture);
}

void TImage::mousePressEvent(QMouseEvent *event) {
    clicks.press(event);
}

void TImage::mouseReleaseEvent(QMouseEvent *event) {
    if (clicks.release(event, rect()))
        emit clicked(this);
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(this);
}

} // namespace platform
