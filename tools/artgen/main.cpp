#include "artwork.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool writePng(const QImage &image, const QString &file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (image.save(file, "PNG"))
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

    const QList<Picture> pictures = allPictures();
    if (parser.isSet(sheet)) {
        const int factor = std::clamp(parser.value(scale).toInt(), 1, 8);
        return writePng(drawContactSheet(pictures, factor), parser.value(sheet)) ? 0 : 1;
    }
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QDir out(parser.positionalArguments().first());
    bool ok = true;
    for (const Picture &picture : pictures)
        ok = writePng(picture.image, out.filePath(picture.path)) && ok;
    return ok ? 0 : 1;
}
