#include "platform/gui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tandril::ui {

bool installQtTranslations(QCoreApplication& app) {
    // "qt_bg" pulls in the translations of every Qt module that has one (qtbase among them).
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qt_bg"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace tandril::ui
