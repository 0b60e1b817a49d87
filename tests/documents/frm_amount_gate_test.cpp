// Every amount box of every screen, as a user types into it after New: grouped amounts read as
// people write thousands; a text that is no amount (letters, a broken grouping, a sign where
// the box takes none) is told once on leaving, naming the box by its caption and quoting the
// text, stays in the box, and stops Save and Print with the same words until it is mended. An
// emptied box and "0" are no amount, as always; the cash orders and the consent take a
// negative amount.
#include "support/gui/menu_screen_fixture.h"
#include "support/gui/window_switch.h"
#include "support/print_layout_checks.h"

#include "core/number_text.h"
#include "documents/common/gui/document_print.h"
#include "documents/foreign_currency/frm_buy_valuta.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace tandril {
namespace {

using storage::Currency;

struct AmountBoxCase {
    const char* menu;
    const char* tag;       // the kind's tag: its table holds what Save stores
    const char* companion; // the key opening the window that holds the box; nullptr: the screen
    const char* pageKey;   // the key showing the page that holds the box; nullptr: none
    const char* box;
    QString caption;
    const char* column;     // where the stored document keeps the amount
    bool takesSign = false; // a negative amount is an amount here
    // What the box shows of 1000.50 once left; nullptr: a working copy keeps what was typed.
    const char* shown = nullptr;
    const char* words = nullptr; // the words box on the screen; nullptr: none
    QString wordsOf1000 = {};    // its words for 1000.50
    const char* printed = nullptr;
    QString printedOf1000 = {};
    // The column holds the amount as a number's text ("1000.5"), not in ten-thousandths.
    bool numberText = false;
};

void PrintTo(const AmountBoxCase& c, std::ostream* os) {
    *os << c.menu << " " << c.box;
}

// What the user types, and what it is: an amount (1000.50), no amount at all ("0" and the
// emptied box), -5 (an amount only where the box takes a sign), a text that is no amount, or
// one that reads as a thousand or as one.
enum class TypedIs { Thousand, None, MinusFive, NoAmount, TwoWays };
const struct {
    QString text;
    TypedIs is;
} kTypedAmounts[] = {
    {QStringLiteral("1 000,50"), TypedIs::Thousand},
    {QStringLiteral("1.000,50"), TypedIs::Thousand},
    {QStringLiteral("1,000.50"), TypedIs::Thousand},
    {QStringLiteral("1000.50"), TypedIs::Thousand},
    {QStringLiteral("1000,5"), TypedIs::Thousand},
    {QStringLiteral("abc"), TypedIs::NoAmount},
    {QStringLiteral("12а"), TypedIs::NoAmount},
    {QStringLiteral("-5"), TypedIs::MinusFive},
    {QStringLiteral("1.000"), TypedIs::TwoWays},
    {QStringLiteral("0"), TypedIs::None},
    {QString(), TypedIs::None},
};

QString noAmountOf(const QString& caption, const QString& text) {
    return QStringLiteral("Полето „") + caption + QStringLiteral("“ съдържа „") + text +
           QStringLiteral(
               "“, което не е сума.\r\nВъведете сумата с цифри, например 1\u00a0000,50.");
}

QString twoWaysOf(const QString& caption, const QString& text) {
    return QStringLiteral("Полето „") + caption + QStringLiteral("“ съдържа „") + text +
           QStringLiteral("“, което може да е 1\u00a0000,00 или 1,00.\r\nВъведете сумата с цифри, "
                          "например 1\u00a0000,00 или 1,00.");
}

QString signedOf(const QString& caption, const QString& text) {
    return QStringLiteral("Полето „") + caption + QStringLiteral("“ съдържа „") + text +
           QStringLiteral("“, а сумата в него се въвежда без знак.\r\nВъведете сумата с "
                          "цифри, например 1\u00a0000,50.");
}

class AmountGateTest : public test::MenuScreenFixture,
                       public ::testing::WithParamInterface<AmountBoxCase> {
protected:
    void TearDown() override {
        MenuScreenFixture::TearDown();
        documents::BuyPageFlag = documents::kBuyPage;
    }

    QWidget* amountBox() { return window->box(QString::fromLatin1(GetParam().box)); }
    QString boxText() { return window->boxText(QString::fromLatin1(GetParam().box)); }
    std::int64_t stored() { return storedCount(GetParam().tag); }

    // The amount of the document stored last (the greatest number).
    std::optional<Currency> lastStoredAmount() {
        QString text;
        bool any = false;
        kindOf(GetParam().tag)
            ->mainTable()
            .walkStoredTexts({QString::fromLatin1(GetParam().column)},
                             [&](const QStringList& values) {
                                 text = values.front();
                                 any = true;
                                 return true;
                             });
        if (!any) {
            return std::nullopt;
        }
        if (GetParam().numberText) {
            return core::ParseAmount(text);
        }
        return Currency::fromRaw(text.toLongLong());
    }

    // Save and Print stop, each telling `told`, the focus back in the box still holding
    // `typed`.
    void expectSaveAndPrintStop(const QString& told, const QString& typed) {
        for (const char* key : {"cmdSave", "cmdPrint"}) {
            SCOPED_TRACE(key);
            door.clear();
            press(key);
            EXPECT_EQ(door.texts(), QStringList{told});
            EXPECT_EQ(QApplication::focusWidget(), amountBox());
            EXPECT_EQ(boxText(), typed);
        }
    }

    QString printedAmount() {
        const auto page = documents::FillDocument(*screen->def().print, screen->boxTexts(), {});
        return test::elementOf(page.front(), QString::fromLatin1(GetParam().printed))
            .text.trimmed();
    }
};

TEST_P(AmountGateTest, ATypedAmountIsReadAsWrittenOrToldAndStopsSaveAndPrint) {
    const AmountBoxCase& c = GetParam();
    openFromMenu(c.menu, c.pageKey, c.companion);
    ASSERT_NE(kindOf(c.tag), nullptr) << c.tag;
    for (const auto& typed : kTypedAmounts) {
        SCOPED_TRACE(("typed \"" + typed.text + "\"").toStdString());
        startNew();
        const std::int64_t before = stored();
        QFile::remove(pdf);

        test::typeOverAndTab(amountBox(), typed.text);
        const bool refused = typed.is == TypedIs::NoAmount || typed.is == TypedIs::TwoWays ||
                             (typed.is == TypedIs::MinusFive && !c.takesSign);
        const QString told = typed.is == TypedIs::MinusFive ? signedOf(c.caption, typed.text)
                             : typed.is == TypedIs::TwoWays ? twoWaysOf(c.caption, typed.text)
                                                            : noAmountOf(c.caption, typed.text);
        // Said once, on leaving; the text stays for correction.
        EXPECT_EQ(door.texts(), refused ? QStringList{told} : QStringList{});
        QString shown = typed.text;
        if (c.shown != nullptr && !refused) {
            switch (typed.is) {
            case TypedIs::Thousand:
                shown = QString::fromUtf8(c.shown);
                break;
            case TypedIs::None:
                shown.clear();
                break;
            case TypedIs::MinusFive:
                shown = QStringLiteral("-5.00");
                break;
            case TypedIs::NoAmount:
            case TypedIs::TwoWays:
                break;
            }
        }
        EXPECT_EQ(boxText(), shown);
        if (c.words != nullptr) {
            const QString words = screen->boxText(QString::fromLatin1(c.words));
            if (typed.is == TypedIs::Thousand) {
                EXPECT_EQ(words, c.wordsOf1000);
            } else if (typed.is == TypedIs::MinusFive && !refused) {
                EXPECT_TRUE(words.startsWith(QStringLiteral("Минус Пет"))) << words.toStdString();
            } else {
                // No amount, no words: not those of the 12 read before the letter.
                EXPECT_EQ(words, QString());
            }
        }

        if (refused) {
            // Save and Print stop with the same words; nothing is stored or printed.
            expectSaveAndPrintStop(told, typed.text);
            EXPECT_EQ(stored(), before);
            EXPECT_FALSE(QFileInfo::exists(pdf));
            continue;
        }
        door.clear();
        press("cmdSave");
        EXPECT_FALSE(door.texts().join(u'|').contains(QStringLiteral("сума")))
            << door.texts().join(u'|').toStdString();
        ASSERT_EQ(stored(), before + 1);
        const Currency expected = typed.is == TypedIs::Thousand    ? Currency::fromUnits(1000, 5000)
                                  : typed.is == TypedIs::MinusFive ? -Currency::fromUnits(5)
                                                                   : Currency();
        const auto amount = lastStoredAmount();
        ASSERT_TRUE(amount.has_value());
        EXPECT_EQ(amount->raw(), expected.raw());

        press("cmdPrint");
        EXPECT_TRUE(QFileInfo::exists(pdf));
        if (typed.is == TypedIs::Thousand) {
            EXPECT_EQ(printedAmount(), c.printedOf1000);
        }
    }
}

// A text refused while it is typed ("12а" passes through 12) gives the field back the amount
// it held before the typing and has no words; closed and opened again, the window shows it in
// its box, still told at Save and Print, and the field still holds that amount. A working copy
// (the cash orders) takes no typing into its field: it goes on holding the none New gave it.
TEST_P(AmountGateTest, AHalfTypedRefusedTextKeepsTheAmountBeforeItAndOutlivesTheWindow) {
    const AmountBoxCase& c = GetParam();
    openFromMenu(c.menu, c.pageKey, c.companion);
    startNew();
    test::typeOverAndTab(amountBox(), QStringLiteral("1000,50"));
    const QString field = c.shown != nullptr ? QString::fromUtf8(c.shown) : QString();
    ASSERT_EQ(fieldOf(c.box), field);
    std::vector<QString> refused{QStringLiteral("12а")};
    if (!c.takesSign) {
        refused.push_back(QStringLiteral("-5"));
    }
    const std::int64_t before = stored();
    for (const QString& typed : refused) {
        SCOPED_TRACE(("typed \"" + typed + "\"").toStdString());
        door.clear();
        test::typeOverAndTab(amountBox(), typed);
        const QString told =
            typed.startsWith(u'-') ? signedOf(c.caption, typed) : noAmountOf(c.caption, typed);
        EXPECT_EQ(door.texts(), QStringList{told});
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "closed and opened again" : "as typed");
            if (reopened) {
                closeAndReopen(c.menu, c.pageKey, c.companion, c.box);
            }
            EXPECT_EQ(boxText(), typed);
            EXPECT_EQ(fieldOf(c.box), field);
            if (c.words != nullptr) {
                EXPECT_EQ(screen->boxText(QString::fromLatin1(c.words)), QString());
            }
            expectSaveAndPrintStop(told, typed);
        }
        EXPECT_EQ(stored(), before);
        EXPECT_FALSE(QFileInfo::exists(pdf));
        // Mended, the amount and its words are back (the opening gave a blank currency its
        // default).
        door.clear();
        test::typeOverAndTab(amountBox(), QStringLiteral("1000,50"));
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        if (c.words != nullptr) {
            EXPECT_TRUE(
                screen->boxText(QString::fromLatin1(c.words)).startsWith(QStringLiteral("Хиляда")))
                << screen->boxText(QString::fromLatin1(c.words)).toStdString();
        }
    }
}

// Leaving the window is not leaving the box: on a real desktop, another window brought to the
// front and the screen brought back, a refused amount and a date being typed stay in their
// boxes as typed, nothing is told, the cursor is where it was, and the fields hold what they
// held.
using DesktopTypedBoxWindowSwitch = test::MenuScreenFixture;

TEST_F(DesktopTypedBoxWindowSwitch, TypedTextStaysInItsBoxAcrossAWindowSwitch) {
    openFromMenu("mnuPln");
    startNew();
    test::typeOverAndTab(screen->box(QStringLiteral("suma")), QStringLiteral("1000,50"));
    test::typeOverAndTab(screen->box(QStringLiteral("workDate")), QStringLiteral("01.12.2026"));
    const struct {
        const char* box;
        QString typed;
        QString field;
    } cases[] = {
        {"suma", QStringLiteral("12а"), QStringLiteral("1000,50")},
        {"workDate", QStringLiteral("15.03.2008"), QStringLiteral("15.03.2008")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = qobject_cast<QLineEdit*>(screen->box(QString::fromLatin1(c.box)));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        test::typeText(box, c.typed);
        const int cursor = box->cursorPosition();
        door.clear();
        test::switchAwayAndBack(screen);
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->cursorPosition(), cursor);
        EXPECT_EQ(fieldOf(c.box), c.field);
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    }
}

const QString kWordsInLev = QStringLiteral("Хиляда лв. 50 ст.");
const QString kWordsNoCurrency = QStringLiteral("Хиляда 50/100");
const QString kSumCaption = QStringLiteral("Сума");

INSTANTIATE_TEST_SUITE_P(
    EveryAmountBox, AmountGateTest,
    ::testing::Values(
        AmountBoxCase{"mnuPln",
                      "Pln",
                      nullptr,
                      nullptr,
                      "suma",
                      kSumCaption,
                      "suma",
                      false,
                      "1000,50",
                      nullptr,
                      {},
                      "suma",
                      QStringLiteral("1000,50")},
        AmountBoxCase{"mnuPli",
                      "Isk",
                      nullptr,
                      nullptr,
                      "suma",
                      kSumCaption,
                      "suma",
                      false,
                      "1000,50",
                      nullptr,
                      {},
                      "suma",
                      QStringLiteral("1000,50")},
        AmountBoxCase{"mnuSDD",
                      "SDD",
                      nullptr,
                      nullptr,
                      "Razmer",
                      QStringLiteral("при условие на директен дебит в размер на"),
                      "Razmer",
                      true,
                      "1000.50",
                      nullptr,
                      {},
                      "Razmer",
                      QStringLiteral("1000.50"),
                      true},
        AmountBoxCase{"mnuNarBudjet", "PlnB", nullptr, nullptr, "suma", kSumCaption, "suma", false,
                      "1000.50", "dumi", kWordsNoCurrency, "lv", QStringLiteral("1000,50")},
        AmountBoxCase{"mnuNarBudjet4", "PlnB4", nullptr, nullptr, "suma1", kSumCaption, "suma1",
                      false, "1000,50", "dumi", kWordsNoCurrency, "lv(1)",
                      QStringLiteral("1000,50")},
        AmountBoxCase{"mnuNarBudjet4", "PlnB4", "cmd2", nullptr, "suma2",
                      QStringLiteral("Сума, плащане 2"), "suma2", false, "1000,50", "dumi",
                      kWordsNoCurrency, "lv(2)", QStringLiteral("1000,50")},
        AmountBoxCase{"mnuBudjetNar",
                      "BPln",
                      nullptr,
                      nullptr,
                      "suma",
                      kSumCaption,
                      "suma",
                      false,
                      "1000,50",
                      nullptr,
                      {},
                      "lv",
                      QStringLiteral("1000,50")},
        AmountBoxCase{"mnuMNKP", "PlnM", nullptr, nullptr, "suma", QStringLiteral("Сума / Amount"),
                      "suma", false, "1000,50", "Slovom", kWordsNoCurrency, "suma",
                      QStringLiteral("1000,50")},
        AmountBoxCase{"mnuCurrency", "BuyValuta", nullptr, nullptr, "suma(0)",
                      QStringLiteral("да бъде закупена сумата (ПОКУПКА / BUY)"), "suma0", false,
                      "1000,50", "slovom(0)", kWordsNoCurrency, "suma(0)",
                      QStringLiteral("1000,50"), true},
        AmountBoxCase{"mnuCurrency", "BuyValuta", nullptr, "cmdBUY", "suma(1)",
                      QStringLiteral("да бъде закупена сумата (ПРОДАЖБА / SELL)"), "suma1", false,
                      "1000,50", "slovom(1)", kWordsNoCurrency, "suma(1)",
                      QStringLiteral("1000,50"), true},
        AmountBoxCase{"mnuMassPay",
                      "Mass",
                      nullptr,
                      nullptr,
                      "suma",
                      kSumCaption,
                      "suma",
                      false,
                      "1000,50",
                      nullptr,
                      {},
                      "suma",
                      QStringLiteral("1000,50")},
        AmountBoxCase{"mnuRaz", "Raz", nullptr, nullptr, "suma", kSumCaption, "suma", false,
                      "1000,50", "dumi", kWordsInLev, "lv", QStringLiteral("1000,50")},
        AmountBoxCase{"mnuVnos", "Vnos", nullptr, nullptr, "suma", kSumCaption, "suma", false,
                      "1000,50", "dumi", kWordsInLev, "lv", QStringLiteral("1000,50")},
        AmountBoxCase{"mnuPKO", "PKO", nullptr, nullptr, "suma", QStringLiteral("Сумата"), "suma",
                      true, nullptr, "slovom", kWordsInLev, "suma", QStringLiteral("1000,50")},
        AmountBoxCase{"mnuRKO", "RKO", nullptr, nullptr, "suma", QStringLiteral("Сумата"), "suma",
                      true, nullptr, "slovom", kWordsInLev, "suma", QStringLiteral("1000,50")}));

} // namespace
} // namespace tandril
