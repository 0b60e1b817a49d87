// The counterparty directory's „Изтрива“ and „Копира“ over a row whose boxes show other than
// what the table holds. „Изтрива“ names the counterparty the table holds under the row's number,
// by its stored number and name, and deletes that one alone. „Копира“ into a row holding details
// and no name asks first, as a page read asks: „Назад“ keeps the details and copies nothing,
// „Продължи“ copies the picked counterparty over them.
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

#include "app/kinds.h"
#include "core/database.h"
#include "find/frm_find.h"
#include "reference/frm_klients.h"
#include "reference/klient_table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::klient_rows {
namespace {

using reference::frmKlients;
using reference::KlientTable;

const QString kBack = QStringLiteral("Назад");
const QString kGoOn = QStringLiteral("Продължи");
const QString kLovech = QStringLiteral("Ловеч");

class KlientRowsOverTheTable : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        core::CreateMainDatabase();
        reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
    }
    static void store(std::int32_t kod, const QString& name, const QString& town = {}) {
        reference::KlientRow r;
        r.Kod = kod;
        r.KlIme = name;
        r.Grad = town;
        r.IBAN = QStringLiteral("BG80BNBG96611020345678");
        KlientTable().write(r);
    }
    static void click(frmKlients& w, const char* key) {
        QTest::mouseClick(w.key(QString::fromLatin1(key)), Qt::LeftButton);
        QApplication::processEvents();
    }
    static void clearBox(QLineEdit* box) {
        ASSERT_TRUE(test::clickInto(box));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    std::unique_ptr<frmKlients> window;
};

TEST_F(KlientRowsOverTheTable, DeleteNamesAndDeletesTheCounterpartyTheTableHolds) {
    const QString asked =
        QStringLiteral("Изтрива: контрагент No 57 „N-last“, както е записан в таблицата.\n\n"
                       "Написаното на ред 3, което не е записано, се губи с него.");
    struct Case {
        const char* what;
        bool detailsTyped; // its details typed again, then „Назад“ on a page read's question
    };
    for (const Case c : {Case{"name cleared, details typed", true}, Case{"name cleared", false}}) {
        SCOPED_TRACE(c.what);
        store(55, QStringLiteral("Фирма 55"));
        store(56, QStringLiteral("Фирма 56"));
        store(57, QStringLiteral("N-last"), QStringLiteral("Варна"));
        frmKlients& w = test::openActive(window);
        ASSERT_EQ(w.Ime(2)->text(), QStringLiteral("N-last"));
        ASSERT_NO_FATAL_FAILURE(clearBox(w.Ime(2)));
        if (c.detailsTyped) {
            ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(w.fieldBox(reference::kGrad), kLovech));
            door.press({kBack});
            test::pressInFocus(Qt::Key_PageDown);
            ASSERT_EQ(door.choices().size(), 1u);
            ASSERT_EQ(QApplication::focusWidget(), w.Ime(2));
        } else {
            ASSERT_TRUE(test::clickInto(w.fieldBox(reference::kGrad)));
        }
        EXPECT_EQ(w.Ime(2)->text(), QString());

        door.answer({ui::Answer::Cancel});
        click(w, "cmdDel");
        ASSERT_EQ(door.messages().size(), 1u);
        EXPECT_EQ(door.messages()[0].text, asked);
        EXPECT_EQ(door.messages()[0].buttons, ui::Buttons::OkCancel);
        EXPECT_EQ(KlientTable().count(), 3);

        door.answer({ui::Answer::Ok});
        click(w, "cmdDel");
        ASSERT_EQ(door.messages().size(), 2u);
        EXPECT_EQ(door.messages()[1].text, asked);
        EXPECT_FALSE(KlientTable().contains(57));
        EXPECT_EQ(KlientTable().count(), 2);
        EXPECT_EQ(KlientTable().read(55)->KlIme.trimmed(), QStringLiteral("Фирма 55"));
        EXPECT_EQ(KlientTable().read(56)->KlIme.trimmed(), QStringLiteral("Фирма 56"));
        window.reset();
        KlientTable().remove(55);
        KlientTable().remove(56);
        reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
        door.clear();
    }
}

TEST_F(KlientRowsOverTheTable, CopyOverDetailsWithoutANameAsksFirst) {
    store(1, QStringLiteral("Фирма 1"));
    store(2, QStringLiteral("Източник ООД"), QStringLiteral("Варна"));
    frmKlients& w = test::openActive(window);
    // Details typed into the empty row 3, no name.
    ASSERT_TRUE(test::clickInto(w.Ime(2)));
    QLineEdit* town = w.fieldBox(reference::kGrad);
    ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(town, kLovech));

    // „Продължи“: the name prompt and the list follow, and the copy takes the row.
    door.press({kGoOn});
    door.type({QStringLiteral("Източник")});
    test::whenModal([](QWidget* modal) {
        auto* list = qobject_cast<find::frmFind*>(modal);
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->cmdOK(), Qt::LeftButton);
    });
    click(w, "cmdCopy");
    ASSERT_EQ(door.choices().size(), 1u);
    const ui::Choice& asked = door.choices()[0];
    EXPECT_TRUE(asked.text.startsWith(QStringLiteral(
        "Ред 3 на страницата няма име на контрагент и данните му няма да бъдат записани:\n"
        "    Седалище: Ловеч\n\nНазад – връща към името на ред 3; нищо не се губи.\n"
        "Продължи – ")))
        << asked.text.toStdString();
    EXPECT_EQ(asked.keys, (QStringList{kBack, kGoOn}));
    EXPECT_EQ(door.requests().size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return KlientTable().count() == 3; }));
    EXPECT_EQ(KlientTable().read(3)->Grad.trimmed(), QStringLiteral("Варна"));
    EXPECT_EQ(w.Ime(2)->text(), QStringLiteral("Източник ООД"));
    // The window back once the list closed, as the window manager hands it back.
    ASSERT_TRUE(test::showActive(&w));

    // „Назад“ into the next empty row: nothing is asked for or copied, and the details stay
    // with the keys in the row's name box.
    ASSERT_TRUE(test::clickInto(w.Ime(3)));
    ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(town, kLovech));
    door.press({kBack});
    click(w, "cmdCopy");
    ASSERT_EQ(door.choices().size(), 2u);
    EXPECT_TRUE(door.choices()[1].text.startsWith(QStringLiteral("Ред 4 на страницата няма име")))
        << door.choices()[1].text.toStdString();
    EXPECT_EQ(door.requests().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w.Ime(3));
    EXPECT_EQ(town->text(), kLovech);
    EXPECT_EQ(KlientTable().count(), 3);
    EXPECT_TRUE(door.messages().empty());
}

} // namespace
} // namespace tandril::klient_rows
