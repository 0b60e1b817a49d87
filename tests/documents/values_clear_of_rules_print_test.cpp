// Every printed form filled to the full width of each field in the widest characters the field
// takes: no value may print on a rule or a box side of the form, nor run past one into the next
// cell.
#include "filled_forms.h"

#include "core/firma.h"
#include "platform/gui/fonts.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

// The widest of the capitals a text box takes, in the bold face the forms print values in.
QChar widestCapital() {
    static const QChar widest = [] {
        const QFontMetricsF metrics(print::printFont(print::sans(9, true)));
        QChar best = u'Ш';
        for (QChar c : QStringLiteral("ШЩЖЮФМWЫ")) {
            if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(best)) {
                best = c;
            }
        }
        return best;
    }();
    return widest;
}

QString widestText(int width) {
    return QString(width, widestCapital());
}

// Texts in the widest capital, codes in the widest digit. The amount in words the screen
// writes and the travel order's boxes take any length.
const test::FieldTexts& widestTexts() {
    static const test::FieldTexts texts{
        [](const QString&, int width) { return widestText(width); },
        [](const QString&, int width) { return QString(width, u'8'); },
        {
            {QStringLiteral("dumi"), widestText(200)},
            {QStringLiteral("slovom"), widestText(200)},
            {QStringLiteral("Slovom"), widestText(200)},
            {QStringLiteral("txtSuma"), test::fullAmount()},
            {QStringLiteral("FirmaPKO"), widestText(decltype(core::FirmaData::ime)::width)},
            {QStringLiteral("FirmaRKO"), widestText(decltype(core::FirmaData::ime)::width)},
        },
        [](const QString&) { return widestText(120); },
    };
    return texts;
}

class ValuesClearOfRulesTest : public ::testing::TestWithParam<test::FormCase> {
protected:
    void SetUp() override { ui::installFontSubstitutions(); }
};

TEST_P(ValuesClearOfRulesTest, TheWidestValuesStayInsideTheirCells) {
    for (const test::FilledForm& form : GetParam().forms(widestTexts())) {
        test::expectValuesClearOfStrokes(form);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ValuesClearOfRulesTest, ::testing::ValuesIn(test::everyForm()),
                         [](const ::testing::TestParamInfo<test::FormCase>& info) {
                             return test::testNameOf(info.param);
                         });

} // namespace
} // namespace tandril::documents
