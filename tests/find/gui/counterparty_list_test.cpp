// The counterparty list as a user meets it on an entry screen: whatever line an earlier use of
// the find list left selected (a Read list far down), the list opened by a counterparty key has
// a line selected, so Enter picks it.
#include "support/gui/screen_fixture.h"

#include "documents/common/gui/screen_dialogs.h"
#include "documents/counter_documents/frm_raz.h"
#include "documents/counter_documents/frm_vnos.h"
#include "documents/credit_transfer/frm_pln.h"
#include "documents/direct_debit/frm_sdd.h"
#include "documents/mass_payment/frm_mass.h"
#include "find/find_kind.h"
#include "find/find_list.h"
#include "find/frm_find.h"
#include "find/gui/find_list_box.h"
#include "reference/klient_table.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tandril;
using documents::frmPln;
using documents::PlnDocument;
using documents::PlnDocuments;
using documents::PlnRecord;

namespace {

class CounterpartyListTest : public test::ScreenFixture<frmPln> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The lists of the real find window, as the user sees them.
        dialogs.runPick = [](std::int16_t kind, const QString& caption) {
            return documents::ScreenDialogs().pick(kind, caption);
        };
        PlnRecord = PlnDocument{};
        find::FindWindow = {};
        for (std::int32_t kod = 1; kod <= 30; ++kod) {
            PlnDocument d;
            d.Kod = kod;
            d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
            PlnDocuments().write(d);
        }
        for (std::int32_t kod = 1; kod <= 3; ++kod) {
            reference::KlientRow k;
            k.Kod = kod;
            k.KlIme = QStringLiteral("Контрагент %1").arg(kod);
            reference::KlientTable().write(k);
        }
        open();
    }

    // Runs `act` on the find window once it is shown.
    static void whenListShown(std::function<void(find::frmFind&)> act) {
        test::whenModal([act](QWidget* modal) {
            auto* w = qobject_cast<find::frmFind*>(modal);
            ASSERT_NE(w, nullptr);
            act(*w);
        });
    }
};

TEST_F(CounterpartyListTest, AfterAReadListLeftALaterLineEnterPicksTheFirstCounterparty) {
    // Read: the last order, picked by the key that goes to the last line (line 30 of 30).
    whenListShown([](find::frmFind& w) {
        QTest::mouseClick(w.cmdLast(), Qt::LeftButton);
        QTest::keyClick(w.Spisak(), Qt::Key_Return);
    });
    click("cmdRead");
    ASSERT_EQ(PlnRecord.Kod, 30);
    EXPECT_EQ(find::FindWindow.CurrentLine, 29);

    // The payee's counterparty key, every counterparty listed (the prompt left empty): three
    // lines, the first selected, and Enter picks it.
    struct Case {
        const char* what;
        std::optional<QString> search;
        const char* key;
        const char* box;
        QString picked;
    };
    const Case cases[] = {
        {"every counterparty", QString(), "cmdFindP", "Poluchatel", QStringLiteral("Контрагент 1")},
        {"a search that finds one", QStringLiteral("нт 3"), "cmdFindN", "Nareditel",
         QStringLiteral("Контрагент 3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        find::FindWindow.CurrentLine = 29; // as the Read list left it
        door.type({c.search});
        int selected = -2;
        whenListShown([&](find::frmFind& w) {
            selected = w.Spisak()->selectedLine();
            QTest::keyClick(w.Spisak(), Qt::Key_Return);
        });
        click(c.key);
        EXPECT_EQ(selected, 0);
        EXPECT_EQ(text(c.box), c.picked);
    }
}

// The other screens that differed before open the same list through the same key: each finds
// the first line selected after the Read list left line 30.
template <class Screen> QString pickFirstOn(const std::function<QString()>& picked) {
    auto* screen = new Screen();
    EXPECT_TRUE(test::showActive(screen));
    find::FindWindow.CurrentLine = 29;
    test::whenModal([](QWidget* modal) {
        auto* w = qobject_cast<find::frmFind*>(modal);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Spisak()->selectedLine(), 0);
        QTest::keyClick(w->Spisak(), Qt::Key_Return);
    });
    screen->key(QStringLiteral("cmdFindN"))->click();
    const QString name = picked();
    screen->close();
    QApplication::processEvents();
    return name;
}

TEST_F(CounterpartyListTest, EveryScreenThatOpensTheListFindsALineSelected) {
    screen->close();
    const QString first = QStringLiteral("Контрагент 1");
    door.type({QString(), QString(), QString(), QString()});
    EXPECT_EQ(pickFirstOn<documents::frmMassPay>(
                  [] { return documents::MassRecord.nareditel.trimmed(); }),
              first);
    EXPECT_EQ(pickFirstOn<documents::frmSDD>([] { return documents::SDDRecord.Platec.trimmed(); }),
              first);
    EXPECT_EQ(
        pickFirstOn<documents::frmRaz>([] { return documents::RazRecord.nareditel.trimmed(); }),
        first);
    EXPECT_EQ(
        pickFirstOn<documents::frmVnos>([] { return documents::VnosRecord.nareditel.trimmed(); }),
        first);
}

} // namespace
