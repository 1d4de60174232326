/*
 * Keeps at most one Qt translator installed, held in a static pointer, and removes the old one
 * before trying the next locale.
 */
#include "platform/widgets/qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

using namespace Qt::StringLiterals;

namespace platform {

bool useQtTexts(const QString &locale) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (locale.isEmpty() || locale == u"en"_s)
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(u"qtbase_"_s + locale,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // installTranslator takes no ownership, so the static pointer must keep the translator alive
    // after this call returns.
    installed = std::move(translator);
    return true;
}

} // namespace platform
