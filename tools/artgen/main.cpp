#include "artwork.h"
#include "canvas.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>

#include <cstdio>

namespace {

// A picture of at most 256 colours is stored with a palette: a third of the bytes to inflate,
// which keeps filling the picture store quick at start-up. The colours stay exactly the same.
QImage compact(const QImage &image) {
    // Only opaque pictures are converted; one with an alpha channel is stored as it is.
    if (image.hasAlphaChannel())
        return image;
    QList<QRgb> colours;
    QHash<QRgb, int> index;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (index.contains(pixel))
                continue;
            // A 257th colour would not fit the one-byte index, so the picture goes back unchanged.
            if (colours.size() == 256)
                return image;
            // The size before the append is the place the new colour is about to take, so the
            // first colour gets 0.
            index.insert(pixel, int(colours.size()));
            colours.append(pixel);
        }
    }
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(colours);
    for (int y = 0; y < image.height(); ++y) {
        // Each row is fetched anew because QImage pads rows to four bytes: 71 pixels take up 72.
        uchar *line = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = uchar(index.value(image.pixel(x, y)));
    }
    return indexed;
}

bool writePng(const QImage &image, const QString &file) {
    // save() does not create folders. A failure here is not checked, as it shows when saving
    // fails.
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (compact(image).save(file, "PNG"))
        return true;
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    // Drawing needs fonts but never a screen; the build machine may have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws all of Brenmoor's pictures as PNG files.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "Folder that receives pictures/, icons/ and cursors/.");
    const QCommandLineOption sheet("sheet", "Draw a labelled contact sheet into <file> instead.",
                                   "file");
    const QCommandLineOption scale("scale", "Magnify the contact sheet <n> times.", "n", "1");
    parser.addOption(sheet);
    parser.addOption(scale);
    parser.process(app);
    // A build letters every picture alike on any machine, or draws none.
    if (const std::optional<QString> missing = art::missingFont()) {
        std::fprintf(stderr, "artgen: cannot load font %s\n", qPrintable(*missing));
        return 1;
    }

    // The one list of the store's pictures, shared with the build and the program.
    QFile list(QStringLiteral(BRENMOOR_STORE_PICTURES));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "artgen: cannot read %s\n", BRENMOOR_STORE_PICTURES);
        return 1;
    }
    const QStringList names = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QList<Picture> pictures;
    for (const int scale : densities) {
        const std::optional<QList<Picture>> drawn = allPictures(names, scale);
        if (!drawn) {
            std::fprintf(stderr, "artgen: %s names a picture that cannot be drawn\n",
                         BRENMOOR_STORE_PICTURES);
            return 1;
        }
        pictures.append(*drawn);
    }
    if (parser.isSet(sheet)) {
        const int factor = std::clamp(parser.value(scale).toInt(), 1, 8);
        return writePng(drawContactSheet(pictures, factor), parser.value(sheet)) ? 0 : 1;
    }
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QDir out(parser.positionalArguments().first());
    bool ok = true;
    for (const Picture &picture : pictures)
        ok = writePng(picture.image, out.filePath(picture.file())) && ok;
    return ok ? 0 : 1;
}
