// Every printed form filled as users fill it: ordinary Bulgarian names, banks with branch and
// street, addresses, payment reasons with an invoice number and date, document numbers, ID-card
// texts and validity terms, each at the full width its field stores. Every word must reach the
// painter inside its box, in whole lines, clear of the form's rules, in a readable size; the
// smallest size each value needed is printed in the test's output.
#include "filled_forms.h"
#include "support/gui/drawn_texts.h"
#include "support/typed_texts.h"

#include "core/firma.h"
#include "platform/gui/fonts.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace tandril::documents {
namespace {

// No value of these goes below this size: the narrowest boxes need it, the cash expense order's
// power of attorney in its 2745-twip box (two lines), a four-payment document number with its
// date.
constexpr double kReadablePoints = 5.25;

// Codes are typed in full: accounts, bank codes, currencies, personal and firm numbers.
QString codeOf(const QString& field, int width) {
    const QString f = field.toLower();
    QString code = QStringLiteral("1234567890123456789012345");
    if (f.startsWith(QStringLiteral("iban"))) {
        code = QStringLiteral("BG80BNBG96611020345678");
    } else if (f.startsWith(QStringLiteral("bic"))) {
        code = QStringLiteral("UNCRBGSFXXX");
    } else if (f.contains(QStringLiteral("valuta"))) {
        code = QStringLiteral("EUR");
    } else if (f == QStringLiteral("razmer")) {
        code = test::fullAmount(); // the consent's limit, an amount
    } else if (f == QStringLiteral("bulstat")) {
        code = QStringLiteral("BG1234567890123");
    } else if (QStringList{"paper", "disk", "kaseta", "lenta", "kontrol"}.contains(f)) {
        code = QStringLiteral("12"); // the count of sheets, disks, tapes of a mass payment
    } else if (f.startsWith(QStringLiteral("paytype"))) {
        code = QStringLiteral("1100000000");
    }
    return code.left(width);
}

QString typedText(const QString& field, int width) {
    return test::typedWords(field, width).value_or(codeOf(field, width));
}

QString amountInWords() {
    return QStringLiteral("деветстотин деветдесет и девет милиона деветстотин деветдесет и девет "
                          "хиляди деветстотин деветдесет и девет лева и 99 ст.");
}

// What the travel order's boxes hold: a full firm, person and task, as typed.
QString travelText(const QString& box) {
    static const QHash<QString, QString> typed = {
        {QStringLiteral("txtFirma"), QStringLiteral("Строителна компания Родопи Инвест ЕООД")},
        {QStringLiteral("txtNo"), QStringLiteral("000123")},
        {QStringLiteral("txtData"), QStringLiteral("15.03.2025")},
        {QStringLiteral("txtIme"), QStringLiteral("Александра Константинова Христозова-Петрова")},
        {QStringLiteral("txtDlj"), QStringLiteral("Главен специалист „Счетоводство и финанси“")},
        {QStringLiteral("txtTo"), QStringLiteral("гр. Велико Търново, обл. Велико Търново")},
        {QStringLiteral("txtIn"), QStringLiteral("Обединена българска банка АД, клон Централен")},
        {QStringLiteral("txtSrok"), QStringLiteral("12")},
        {QStringLiteral("txtDateOt"), QStringLiteral("15.03.2025")},
        {QStringLiteral("txtDateDo"), QStringLiteral("27.03.2025")},
        {QStringLiteral("txtWork"),
         QStringLiteral("Участие в обучение по прилагане на новите счетоводни стандарти и "
                        "среща с одиторите")},
        {QStringLiteral("txtDayMoney"), QStringLiteral("40,00")},
        {QStringLiteral("txtNightMoney"), QStringLiteral("120,00")},
        {QStringLiteral("txtTransport"), QStringLiteral("служебен лек автомобил")},
        {QStringLiteral("txtAuto"), QStringLiteral("лек автомобил")},
        {QStringLiteral("txtMarka"), QStringLiteral("Шкода Октавия Комби")},
        {QStringLiteral("txtRegNo"), QStringLiteral("ВТ 1234 ВВ")},
        {QStringLiteral("txtGorivo"), QStringLiteral("дизелово гориво")},
        {QStringLiteral("txtRazhod"), QStringLiteral("6,5")},
        {QStringLiteral("txtCena"), QStringLiteral("2,45")},
        {QStringLiteral("txtSmetka"), QStringLiteral("Строителна компания Родопи Инвест ЕООД")},
    };
    return typed.value(box, QStringLiteral("Строителна компания Родопи Инвест ЕООД"));
}

const test::FieldTexts& typedTexts() {
    static const test::FieldTexts texts{
        typedText,
        [](const QString&, int width) { return QString(width, u'7'); },
        {
            {QStringLiteral("dumi"), amountInWords()},
            {QStringLiteral("slovom"), amountInWords()},
            {QStringLiteral("Slovom"), amountInWords()},
            {QStringLiteral("txtSuma"), test::fullAmount()},
            {QStringLiteral("FirmaPKO"),
             typedText(QStringLiteral("Firma"), decltype(core::FirmaData::ime)::width)},
            {QStringLiteral("FirmaRKO"),
             typedText(QStringLiteral("Firma"), decltype(core::FirmaData::ime)::width)},
        },
        travelText,
    };
    return texts;
}

QString withoutBlanks(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The box a value's lines must keep to: its own for a fixed box (or the cell it was set in),
// across its line up to its limits for a value sized to its text.
QRectF boxOf(const print::Element& e, const print::TextPlacement& t) {
    if (t.inLines) {
        return t.rect;
    }
    const double left = e.fitLeft != 0 ? e.fitLeft : t.rect.left();
    const double right = e.fitRight != 0 ? e.fitRight : t.rect.right();
    return QRectF(left, t.rect.top(), right - left, t.rect.height());
}

// Every word of the value is handed to the painter inside the value's box, none in part.
void expectWholeInItsBox(const test::FilledForm& form, const print::Element& e,
                         const print::TextPlacement& t) {
    print::PrintPage alone;
    alone.width = form.page.width;
    alone.height = form.page.height;
    alone.elements = {e};
    const std::vector<test::DrawnText> runs = test::drawnTexts(alone);
    const QRectF box = boxOf(e, t).adjusted(-0.5, -0.5, 0.5, 0.5);
    QString drawn;
    for (const test::DrawnText& run : runs) {
        drawn += run.text;
        EXPECT_TRUE(box.contains(run.rect))
            << e.name.toStdString() << " copy " << e.copy << ": \"" << run.text.toStdString()
            << "\" at (" << run.rect.left() << ", " << run.rect.top() << ", " << run.rect.right()
            << ", " << run.rect.bottom() << ") outside its box (" << box.left() << ", " << box.top()
            << ", " << box.right() << ", " << box.bottom() << ")";
    }
    EXPECT_EQ(withoutBlanks(drawn), withoutBlanks(e.text))
        << e.name.toStdString() << " copy " << e.copy << " loses words";
}

class ValuesWholeTest : public ::testing::TestWithParam<test::FormCase> {
protected:
    void SetUp() override { ui::installFontSubstitutions(); }
};

TEST_P(ValuesWholeTest, TypedValuesPrintWholeInTheirBoxes) {
    for (const test::FilledForm& form : GetParam().forms(typedTexts())) {
        SCOPED_TRACE(form.name);
        std::ostringstream sizes;
        double smallest = 100;
        for (const print::Element* value : test::printedValues(form)) {
            const print::Element& e = *value;
            const print::TextPlacement t = print::placeText(e);
            EXPECT_TRUE(t.whole) << e.name.toStdString()
                                 << " cannot print whole: " << e.text.toStdString();
            EXPECT_GE(t.points, kReadablePoints)
                << e.name.toStdString() << ": " << e.text.toStdString();
            expectWholeInItsBox(form, e, t);
            smallest = std::min(smallest, t.points);
            if (e.copy == 0 && t.points < e.font.points) {
                sizes << " " << e.name.toStdString() << " " << t.points << " pt (" << e.font.points
                      << (t.inLines ? ", in lines)" : ")");
            }
        }
        std::cout << "[ sizes    ] " << form.name << ": smallest " << smallest << " pt;"
                  << (sizes.str().empty() ? std::string(" every value at its form's size")
                                          : sizes.str())
                  << "\n";
        test::expectValuesClearOfStrokes(form);
        // The form's own words keep their size.
        for (const print::Element& e : form.page.elements) {
            if (e.kind == print::ElementKind::Label && !form.values.contains(e.name) &&
                !e.text.isEmpty() && e.top() < form.page.height) {
                EXPECT_DOUBLE_EQ(print::placeText(e).points, e.font.points) << e.text.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ValuesWholeTest, ::testing::ValuesIn(test::everyForm()),
                         [](const ::testing::TestParamInfo<test::FormCase>& info) {
                             return test::testNameOf(info.param);
                         });

} // namespace
} // namespace tandril::documents
