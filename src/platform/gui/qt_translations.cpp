/*
 * Serves Qt's own dialog texts in Bulgarian through two translators stacked in the application.
 * The lower one holds the translations loaded from Qt's "qt_bg" file, and the upper one answers
 * first with fixed wording from a table, or with page sizes whose units it rewrites. When the
 * upper one has nothing to say it returns a null string, and Qt goes on to the lower one. For page
 * texts the upper one calls the lower one directly, so it holds a pointer to it, which is null
 * when the file did not load.
 */
#include "platform/gui/qt_translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>
#include <utility>

namespace tandril::ui {

namespace {

using Key = std::pair<QByteArray, QByteArray>; // Qt's context and its English text

// Qt's texts of the print, page and file dialogs that its Bulgarian translations leave in
// English or word badly.
const QHash<Key, QString>& dialogWords() {
    // Built on the first call and shared by all later ones. A text is found only if context and
    // English source match byte for byte, trailing blanks included, as in "Show ". Markers such as
    // %1 have to stay in the Bulgarian text, since the caller fills them in after the translation.
    static const QHash<Key, QString> words{
        {{"QPrintSettingsOutput", "Pages"}, QStringLiteral("Страници")},
        {{"QPrintSettingsOutput", "Double Sided Printing"}, QStringLiteral("Двустранен печат")},
        {{"QPrintSettingsOutput", "Off"}, QStringLiteral("Изключен")},
        {{"QPrintSettingsOutput", "Long side binding"},
         QStringLiteral("Подвързване по дългата страна")},
        {{"QPrintSettingsOutput", "Short side binding"},
         QStringLiteral("Подвързване по късата страна")},
        {{"QPrintSettingsOutput",
          "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
          "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."},
         QStringLiteral("Посочете страници или интервали, разделени със запетаи. Интервалът се "
                        "задава с две числа, разделени с тире. Например 3,5-7,9 отпечатва "
                        "страници 3, 5, 6, 7 и 9.")},
        {{"QPrintPropertiesWidget", "Advanced"}, QStringLiteral("Допълнителни")},
        {{"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them."},
         QStringLiteral("Някои настройки си противоречат. Моля, поправете ги.")},
        {{"QPrintPropertiesDialog", "Advanced Option Conflicts"},
         QStringLiteral("Противоречиви допълнителни настройки")},
        {{"QPrintPropertiesDialog", "Page Setup Conflicts"},
         QStringLiteral("Противоречиви настройки на страницата")},
        {{"QPrintPropertiesDialog",
          "There are conflicts in page setup options. Do you want to fix them?"},
         QStringLiteral("Настройките на страницата си противоречат. Искате ли да ги поправите?")},
        {{"QPrintPropertiesDialog",
          "There are conflicts in some advanced options. Do you want to fix them?"},
         QStringLiteral("Някои допълнителни настройки си противоречат. Искате ли да ги "
                        "поправите?")},
        {{"QPrintDialog", "Duplex Settings Conflicts"},
         QStringLiteral("Противоречиви настройки на двустранния печат")},
        {{"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?"},
         QStringLiteral("Настройките на двустранния печат си противоречат. Искате ли да ги "
                        "поправите?")},
        {{"QPrintDialog", "Invalid Pages Definition"},
         QStringLiteral("Неправилно посочени страници")},
        {{"QPrintDialog", "%1 does not follow the correct syntax. Please use ',' to separate "
                          "ranges and pages, '-' to define ranges and make sure ranges do not "
                          "intersect with each other."},
         QStringLiteral("%1 не е записано правилно. Разделяйте страниците и интервалите с ',', "
                        "задавайте интервалите с '-' и внимавайте те да не се застъпват.")},
        {{"QPPDOptionsModel", "Name"}, QStringLiteral("Име")},
        {{"QPPDOptionsModel", "Value"}, QStringLiteral("Стойност")},
        {{"QPageSetupWidget", "Centimeters (cm)"}, QStringLiteral("Сантиметри (см)")},
        {{"Print Device Input Slot", "Automatic"}, QStringLiteral("Автоматично")},
        {{"Print Device Output Bin", "Automatic"}, QStringLiteral("Автоматично")},
        {{"QCupsPrinterSupport", "Authentication Needed"},
         QStringLiteral("Нужно е удостоверяване")},
        {{"QCupsPrinterSupport", "Authentication needed to use %1 on %2."},
         QStringLiteral("Нужно е удостоверяване, за да се използва %1 на %2.")},
        {{"QCupsPrinterSupport", "Authentication needed to use %1."},
         QStringLiteral("Нужно е удостоверяване, за да се използва %1.")},
        {{"QCupsPrinterSupport", "Username:"}, QStringLiteral("Потребител:")},
        {{"QCupsPrinterSupport", "Password:"}, QStringLiteral("Парола:")},
        // The file list's header menu puts the column's name right after this text.
        {{"QFileDialog", "Show "}, QStringLiteral("Колона ")},
        {{"QFileSystemModel", "<b>The name \"%1\" cannot be used.</b><p>Try using another "
                              "name, with fewer characters or no punctuation marks."},
         QStringLiteral("<b>Името „%1“ не може да бъде използвано.</b><p>Опитайте с друго име, "
                        "с по-малко знаци или без препинателни знаци.")},
        {{"QAbstractFileIconProvider", "Drive"}, QStringLiteral("Устройство")},
        {{"QAbstractFileIconProvider", "File Folder"}, QStringLiteral("Папка")},
        {{"QAbstractFileIconProvider", "File"}, QStringLiteral("Файл")},
        {{"QAbstractFileIconProvider", "Folder"}, QStringLiteral("Папка")},
        {{"QAbstractFileIconProvider", "Shortcut"}, QStringLiteral("Пряк път")},
        {{"QAbstractFileIconProvider", "Unknown"}, QStringLiteral("Неизвестен")},
        {{"QAbstractFileIconProvider", "Alias"}, QStringLiteral("Псевдоним")},
    };
    return words;
}

// Units of length that Qt's Bulgarian page names and page setup leave in Latin letters.
QString withBulgarianUnits(QString text) {
    // The word boundaries keep letters inside longer words untouched: the "in" of "Point" is no
    // unit, and neither is the one in "14in", where digit and letter are both word characters.
    static const QRegularExpression unit(QStringLiteral("\\b(in|mm|cm|pt)\\b"));
    // Needs an entry for each unit the pattern can match: a missing one would give an empty
    // string, and the unit would vanish from the text.
    static const QHash<QString, QString> units{{QStringLiteral("in"), QStringLiteral("инч")},
                                               {QStringLiteral("mm"), QStringLiteral("мм")},
                                               {QStringLiteral("cm"), QStringLiteral("см")},
                                               {QStringLiteral("pt"), QStringLiteral("пт")}};
    // Built apart from `text`, because the match positions count in the unchanged text. For "210 x
    // 297 mm" the match runs from 10 to 12: "210 x 297 " is copied, "мм" is added, and nothing is
    // left for the tail.
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : unit.globalMatch(text)) {
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out += units.value(m.captured());
        from = m.capturedEnd();
    }
    // The rest after the last unit, or the whole text when there was no match.
    out += QStringView(text).mid(from);
    return out;
}

// Qt's texts that its Bulgarian translations leave in English, or word otherwise than the
// program's own keys do: "OK" stays "OK", as on every message box of the program.
class ProgramWording final : public QTranslator {
public:
    // `qt` may be null; it is only watched here, while `parent` owns this object.
    ProgramWording(QTranslator* qt, QObject* parent) : QTranslator(parent), m_qt(qt) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        // A byte array of its own makes the comparisons and the table lookup go by content, not by
        // pointer.
        const QByteArray source(sourceText);
        // Tested before the context, so it holds for a button of any Qt class. The "&" is dropped
        // too, which leaves the button without an Alt key.
        if (source == "OK" || source == "&OK") {
            return QStringLiteral("OK");
        }
        const QByteArray where(context);
        const auto word = dialogWords().constFind(Key(where, source));
        if (word != dialogWords().constEnd()) {
            return *word;
        }
        if (where == "QPageSize" || where == "QPageSetupWidget") {
            // Asks Qt's translator itself: going through QCoreApplication::translate would come
            // back to this method first and never end.
            QString qt = m_qt ? m_qt->translate(context, sourceText, disambiguation, n) : QString();
            // Without a Bulgarian text the English one is used, still with its units replaced, so
            // these two contexts are fully answered here.
            return withBulgarianUnits(qt.isEmpty() ? QString::fromUtf8(source) : qt);
        }
        // A null string tells Qt to ask the next translator; an empty but non-null one would be
        // taken as the translation.
        return {};
    }
    // A QTranslator that has loaded no file reports itself empty, and Qt announces a language
    // change only for one that is not.
    bool isEmpty() const override { return false; }

private:
    // Becomes null by itself when the application deletes its children and Qt's translator goes
    // before this object.
    QPointer<QTranslator> m_qt;
};

} // namespace

// Both translators become children of `app`, which deletes them. Each call adds another pair, so
// one call at the start is enough.
bool installQtTranslations(QCoreApplication& app) {
    // "qt_bg" pulls in the translations of every Qt module that has one (qtbase among them).
    auto* translator = new QTranslator(&app);
    const bool loaded = translator->load(QStringLiteral("qt_bg"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
        // The null reaches ProgramWording below, which is installed in either case: the table,
        // "OK" and the units work even without Qt's file.
        translator = nullptr;
    }
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new ProgramWording(translator, &app));
    // Tells only whether Qt's file was loaded, not whether the program's own wording is in place.
    return loaded;
}

} // namespace tandril::ui
