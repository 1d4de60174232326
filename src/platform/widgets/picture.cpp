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

// The device pixels of `image` that the logical pixels `area` cover.
QRect devicePixels(const QRect &area, const QImage &image) {
    const qreal ratio = image.devicePixelRatio();
    const auto edge = [ratio](int logical) { return qRound(logical * ratio); };
    return QRect(QPoint(edge(area.left()), edge(area.top())),
                 QPoint(edge(area.right() + 1) - 1, edge(area.bottom() + 1) - 1));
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
    setPixels(QRect(x, y, 1, 1), color);
}

void TImage::setPixels(const QRect &area, const QColor &color) {
    ensurePicture();
    if (area.isEmpty() || !QRect(QPoint(0, 0), pictureSize()).contains(area))
        return;
    keepMark({area, color, std::nullopt, {}});
    updateArea(area);
}

void TImage::setPixelsFrom(const QRect &area, const QImage &from, const QRect &at) {
    ensurePicture();
    const QSize fromSize = from.deviceIndependentSize().toSize();
    if (area.isEmpty() || at.isEmpty() || !QRect(QPoint(0, 0), pictureSize()).contains(area) ||
        !QRect(QPoint(0, 0), fromSize).contains(at))
        return;
    const QRect to = devicePixels(area, Picture);
    const QRect source = devicePixels(at, from);
    Mark mark{area, QColor(), at, {}};
    mark.device.reserve(std::size_t(to.width() * to.height()));
    for (int j = 0; j < to.height(); ++j)
        for (int i = 0; i < to.width(); ++i)
            mark.device.push_back(from.pixel(source.left() + i * source.width() / to.width(),
                                             source.top() + j * source.height() / to.height()));
    keepMark(std::move(mark));
    updateArea(area);
}

QColor TImage::pixel(int x, int y) const {
    ensurePicture();
    if (!QRect(QPoint(0, 0), pictureSize()).contains(x, y))
        return {};
    paintMarks();
    return QColor(Picture.pixel(devicePixels(QRect(x, y, 1, 1), Picture).topLeft()));
}

void TImage::keepMark(Mark mark) {
    const auto same = std::ranges::find(marks, mark.area, &Mark::area);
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
    for (; self.marked < marks.size(); ++self.marked) {
        const Mark &mark = marks[self.marked];
        const QRect to = devicePixels(mark.area, Picture);
        for (int j = 0; j < to.height(); ++j)
            for (int i = 0; i < to.width(); ++i)
                self.Picture.setPixel(to.left() + i, to.top() + j,
                                      mark.shade(std::size_t(j * to.width() + i)));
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
    return std::ranges::equal(marks, other.marks, [this](const Mark &a, const Mark &b) {
        if (a.area != b.area)
            return false;
        const QRect device = devicePixels(a.area, Picture);
        for (std::size_t n = 0; n < std::size_t(device.width() * device.height()); ++n)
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
            setPixelsFrom(mark.area, from, *mark.sampled);
        else
            setPixels(mark.area, mark.colour);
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

void TImage::updateArea(const QRect &area) {
    if (!wholeUpdatePending)
        update(area);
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
