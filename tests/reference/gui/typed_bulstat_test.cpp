// A BULSTAT typed into the firm data or the counterparty directory is judged by every character
// the check reads: a street typed one box too far („ул. "Хрсто Бо“) is refused with the message
// about a bad code, the box keeps the keys with the refused text selected, and the table keeps
// what it held; a code led by its country's letters is judged by its last nine and stored as
// typed. A code the row was read with is taken as it is when another box of the row is typed.
#include "support/gui/program_boxes.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/firma.h"
#include "core/startup.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_klients.h"
#include "reference/klient_table.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril {
namespace {

const QString kStreetTyped = QStringLiteral("ул. \"Хрсто Бо");
const QString kCodeWithCountry = QStringLiteral("BG123456786");

class DesktopTypedBulstat : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        core::StartUp(folder.path());
        core::FirmaRecord.Bulstat = QStringLiteral("831642181");
        ASSERT_TRUE(core::SaveFirma());
        reference::KlientRow firm;
        firm.Kod = 1;
        firm.KlIme = QStringLiteral("Фирма 1");
        firm.Bulstat = QStringLiteral("831642181");
        reference::KlientTable().write(firm);
        door.clear();
    }
    // The firm's BULSTAT as the table holds it.
    static QString firmStored() {
        const core::FirmaData now = core::FirmaRecord;
        core::ReadFirma();
        const QString stored = core::FirmaRecord.Bulstat.trimmed();
        core::FirmaRecord = now;
        return stored;
    }
    static QString klientStored() { return reference::KlientTable().read(1)->Bulstat.trimmed(); }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(DesktopTypedBulstat, ACodeOfLettersIsRefusedAndOneLedByItsCountryIsStored) {
    std::unique_ptr<reference::frmFirmaData> firm;
    std::unique_ptr<reference::frmKlients> klients;
    const struct {
        const char* what;
        std::function<QWidget*()> open;
        std::function<QLineEdit*()> box;
        std::function<QString()> stored;
    } windows[] = {
        {"firm data", [&]() -> QWidget* { return &test::openActive(firm); },
         [&] { return firm->box(reference::kFirmaBulstat); }, firmStored},
        {"counterparty", [&]() -> QWidget* { return &test::openActive(klients); },
         [&] { return klients->fieldBox(reference::kBulstat); }, klientStored},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        QWidget* window = w.open();
        QLineEdit* box = w.box();
        ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(box, kStreetTyped));
        {
            test::ProgramBoxes boxes(door);
            QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(test::waitKeysIn(box, kStreetTyped)) << test::keysHolder();
            EXPECT_EQ(boxes.told(), QStringList{QStringLiteral("Невалиден булстат!")});
        }
        EXPECT_EQ(w.stored(), QStringLiteral("831642181"));

        // What is typed next replaces the refused text; Tab stores it without a word.
        test::typeText(box, kCodeWithCountry);
        EXPECT_EQ(box->text(), kCodeWithCountry);
        {
            test::ProgramBoxes boxes(door);
            QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(QTest::qWaitFor([&] { return w.stored() == kCodeWithCountry; }));
            EXPECT_TRUE(boxes.told().isEmpty()) << boxes.told().join(u'|').toStdString();
        }
        window->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
}

// A counterparty imported or copied with a code of letters keeps it: another box of its row
// typed and left stores the row without a word about the code.
TEST_F(DesktopTypedBulstat, ACodeTheRowWasReadWithIsTakenAsItIs) {
    reference::KlientRow imported = *reference::KlientTable().read(1);
    imported.Bulstat = QStringLiteral("ЕИК bad");
    reference::KlientTable().write(imported);
    std::unique_ptr<reference::frmKlients> window;
    reference::frmKlients& w = test::openActive(window);
    QLineEdit* person = w.fieldBox(reference::kMol);
    ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(person, QStringLiteral("Иван Петров")));
    {
        test::ProgramBoxes boxes(door);
        QTest::keyClick(person, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([] {
            return reference::KlientTable().read(1)->MOL.trimmed() == QStringLiteral("Иван Петров");
        }));
        EXPECT_TRUE(boxes.told().isEmpty()) << boxes.told().join(u'|').toStdString();
    }
    EXPECT_EQ(klientStored(), QStringLiteral("ЕИК bad"));
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
}

} // namespace
} // namespace tandril
