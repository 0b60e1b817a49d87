#include "platform/gui/qt_translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace tandril::ui {

namespace {

// Qt's texts that its Bulgarian translations leave in English, or word otherwise than the
// program's own keys do: "OK" stays "OK", as on every message box of the program.
class ProgramWording final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* /*context*/, const char* sourceText,
                      const char* /*disambiguation*/, int /*n*/) const override {
        static const QHash<QByteArray, QString> words{
            {"OK", QStringLiteral("OK")},
            {"&OK", QStringLiteral("OK")},
            {"Folder", QStringLiteral("Папка")},
        };
        return words.value(QByteArray(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

bool installQtTranslations(QCoreApplication& app) {
    // "qt_bg" pulls in the translations of every Qt module that has one (qtbase among them).
    auto* translator = new QTranslator(&app);
    const bool loaded = translator->load(QStringLiteral("qt_bg"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new ProgramWording(&app));
    return loaded;
}

} // namespace tandril::ui
