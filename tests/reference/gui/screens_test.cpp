// Renders the four reference data windows over a small directory to PNG files for the docs.
// Runs only when TANDRIL_SCREENS_DIR names the folder to write to (scripts/screens.sh).
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/firma.h"
#include "core/startup.h"
#include "platform/gui/fonts.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_klients.h"
#include "reference/frm_paragraf.h"
#include "reference/frm_podpisi.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril::reference {
namespace {

// Shows the window, waits until it is exposed, then grabs its picture into the folder the variable
// names. An ASSERT leaves only this function, so when one window fails the test is marked failed
// but goes on to the next.
void save(QWidget& w, const QString& name) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Activation and the events still queued are handled before the grab, so the picture shows the
    // window after them.
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    ASSERT_TRUE(w.grab().save(QDir(qEnvironmentVariable("TANDRIL_SCREENS_DIR")).filePath(name)));
}

TEST(ReferenceScreenshots, RenderTheFourWindows) {
    // A variable set to an empty string skips the test just as an unset one does, before any
    // folder or table is touched.
    if (qEnvironmentVariableIsEmpty("TANDRIL_SCREENS_DIR")) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    // Locals are destroyed in reverse order: the windows go first, then the door, and the folder
    // last.
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    RegisterKinds();
    core::StartUp(folder.path());

    const struct {
        const char16_t* name;
        const char16_t* town;
        const char16_t* bank;
        const char16_t* iban;
    } klients[] = {
        {u"Агро Запад ЕООД", u"Плевен", u"Банка ДСК", u"BG80BNBG96611020345678"},
        {u"Бор Строй АД", u"София", u"УниКредит Булбанк", u""},
        {u"Вега Трейд ООД", u"Варна", u"Първа инвестиционна банка", u""},
        {u"Дунав Транс ЕТ", u"Русе", u"Пощенска банка", u""},
    };
    // Kod counts from 1 in the order of the list, so the four rows get 1 to 4.
    std::int32_t kod = 1;
    for (const auto& k : klients) {
        KlientRow r;
        r.Kod = kod++;
        r.KlIme = QString::fromUtf16(k.name);
        r.Grad = QString::fromUtf16(k.town);
        r.BankIme = QString::fromUtf16(k.bank);
        r.IBAN = QString::fromUtf16(k.iban);
        KlientTable().write(r);
    }
    const struct {
        const char16_t* kod;
        const char16_t* ime;
    } paragrafs[] = {
        {u"00-00", u"ДАНЪЧНИ ПРИХОДИ"},    {u"01-00", u"Данъци върху доходите на физически лица"},
        {u"02-00", u"Корпоративен данък"}, {u"03-00", u"Данък върху добавената стойност"},
        {u"", u"Неданъчни приходи"},       {u"24-00", u"Приходи и доходи от собственост"},
    };
    // Rows are numbered by position, not by code: the heading with the empty kod is still written,
    // as row 5 between 02-00 and 24-00.
    std::int32_t row = 1;
    for (const auto& p : paragrafs) {
        ParagrafRow r;
        r.row = row++;
        r.kod = QString::fromUtf16(p.kod);
        r.ime = QString::fromUtf16(p.ime);
        ParagrafTable().write(r);
    }
    // The firm's record is a global, filled after StartUp and saved before the first window is
    // built.
    core::FirmaRecord.ime = QStringLiteral("Тандрил ООД");
    core::FirmaRecord.Grad = QStringLiteral("София");
    core::FirmaRecord.Obstina = QStringLiteral("Столична");
    core::FirmaRecord.Oblast = QStringLiteral("София-град");
    core::FirmaRecord.street = QStringLiteral("ул. Шипка 12");
    core::FirmaRecord.Bulstat = QStringLiteral("831642181");
    core::FirmaRecord.Upravitel = QStringLiteral("Иван Петров");
    core::SaveFirma();

    // The tables are filled by now. save does not close a window, so each stays open behind the
    // later ones until the test ends.
    frmKlients klientsWindow;
    save(klientsWindow, QStringLiteral("klients.png"));
    frmParagraf paragrafWindow;
    save(paragrafWindow, QStringLiteral("paragraf.png"));
    frmFirmaData firmaWindow;
    save(firmaWindow, QStringLiteral("firma_data.png"));
    frmPodpisi podpisiWindow;
    save(podpisiWindow, QStringLiteral("podpisi.png"));
}

} // namespace
} // namespace tandril::reference
