// What users type in the word fields of the documents, as ordinary Bulgarian words with blanks:
// firm and person names, banks with branch and street, addresses, payment reasons with an
// invoice number and date, document numbers, ID-card texts, validity terms. Each text is longer
// than any field of its kind, which takes as much of it as it stores.
#pragma once

#include "platform/storage/schema.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <vector>

namespace tandril::test {

// A kind of field, the fields of that kind (their names, digits and case ignored) and what a
// user types in it, longer than any such field: the field takes as much of it as it stores.
struct TextKind {
    const char* kind;
    QStringList fields;
    QString typed;
};

inline const std::vector<TextKind>& textKinds() {
    static const std::vector<TextKind> kinds = {
        {"name",
         {"Poluchatel", "nareditel", "Platec", "uridic", "Firma", "vnositel", "Titul",
          "Predstavitel"},
         QStringLiteral("Земеделска кооперация Обединение Малина, общ. Главиница, обл. Силистра "
                        "- представлявана от Иван Петров Георгиев, гр.София ЕТ Стоянов и синове "
                        "ООД")},
        {"bank",
         {"Bankap", "BankaN", "DoBanka", "CorespBank", "BankAdr"},
         QStringLiteral("Обединена българска банка АД, клон Велико Търново, бул. Цар Освободител "
                        "Руски № 42, ет. 2, офис Централен, обл. Велико Търново")},
        {"branch", {"Clon", "Centre"}, QStringLiteral("клон Велико Търново, офис Централен")},
        {"address",
         {"Adress", "Address", "Addressp", "NarAddress", "adressN", "adressP", "Grad"},
         QStringLiteral("гр. Велико Търново, бул. България № 118, вх. А, ет. 4, ап. 12, п.к. "
                        "5000, обл. Велико Търново, община Велико Търново")},
        {"reason",
         {"osnovanie", "poiasnenia"},
         QStringLiteral("Плащане по фактура № 1000004521 от 15.03.2025 г. за доставка на "
                        "строителни материали по договор № 17 от 02.01.2025 г. и приемо-"
                        "предавателен протокол от 20.03.2025 г. за обект Детска градина Слънце")},
        {"description",
         {"note", "uslovia"},
         QStringLiteral("Плащане по договор за доставка на промишлено оборудване № 0045/2024 г. "
                        "между Металснаб АД и Индъстриал Съплай Лимитид, Лондон, Обединено "
                        "кралство, с доставка до склад в гр. Русе, бул. Липник № 7, съгласно "
                        "фактура № 0000012345 от 15.03.2025 г. и митническа декларация от "
                        "22.03.2025 г.")},
        {"document number",
         {"DocNum", "PlnB4Document", "IDnomer"},
         QStringLiteral("Фактура № 00000123456/15.03.2025 г. и протокол № 15 от 16.03.2025 г. "
                        "към договор № 17")},
        {"ID card",
         {"Karta"},
         QStringLiteral("лична карта № 645123789, издадена на 12.05.2019 г. от МВР - Велико "
                        "Търново, валидна до 12.05.2029 г.")},
        {"power of attorney",
         {"Palnomostno"},
         QStringLiteral("пълномощно рег. № 4512 от 15.03.2025 г., нотариус")},
        {"validity term",
         {"srok"},
         QStringLiteral("до 31.12.2026 г. или до писмено оттегляне на съгласието от платеца пред "
                        "банката на платеца с уведомление")},
        {"country",
         {"countryN", "countryP"},
         QStringLiteral("Обединено кралство Великобритания и Северна Ирландия")},
        {"payment system", {"PaySystem"}, QStringLiteral("БИСЕРА - бюджетни плащания СЕБРА")},
        {"budget paragraph",
         {"paragraf"},
         QStringLiteral("30-00 Данък върху добавената стойност по ЗДДС")},
        {"registration number",
         {"RegNo"},
         QStringLiteral("рег. № 000123 от 15.03.2025 г. при банката")},
        {"date of presentation", {"pDate"}, QStringLiteral("15.03.2025 г.")},
    };
    return kinds;
}

// Where a text longer than its field ends: at the field's last character, in the middle of a
// word if it falls there (the hardest value the field can hold), or after the last whole word
// (what a user who sees the box fill up types, and what a sample for the reader shows).
enum class WordCut { AtWidth, AfterWholeWord };

// The words a field of this name holds at the full width given (blanks it cannot end in
// dropped); nothing for a field that holds no words (a code, an account).
inline std::optional<QString> typedWords(const QString& field, int width,
                                         WordCut cut = WordCut::AtWidth) {
    QString base = field;
    base.remove(QRegularExpression(QStringLiteral("\\d+$")));
    for (const TextKind& kind : textKinds()) {
        if (kind.fields.contains(base, Qt::CaseInsensitive)) {
            QString words = kind.typed.left(width);
            const bool splitsAWord = kind.typed.size() > width && !kind.typed.at(width).isSpace();
            if (cut == WordCut::AfterWholeWord && splitsAWord) {
                const qsizetype lastBlank = words.lastIndexOf(QLatin1Char(' '));
                if (lastBlank > 0) {
                    words.truncate(lastBlank);
                }
            }
            return words.trimmed();
        }
    }
    return std::nullopt;
}

// Every word field of the record at its full width; the other fields keep their values.
template <class R>
void typeFullWords(R& record, const storage::TableSchema<R>& schema,
                   WordCut cut = WordCut::AtWidth) {
    for (const auto& c : schema.columns) {
        if (c.type != storage::ColumnType::Text || !c.assign) {
            continue;
        }
        if (const std::optional<QString> words = typedWords(c.name, c.width, cut)) {
            c.assign(record, *words);
        }
    }
}

} // namespace tandril::test
