// After the message about a code a directory refuses, the keys go to the box told of: in the
// counterparty directory and in the firm data, a BULSTAT or an IBAN that does not pass its test,
// left by Tab, by Enter, by a click into another box or by a click on the firm data's „Изход“,
// is told in the program's own box; once the user has pressed OK the window is still open and
// the box has the focus with its whole text selected, so what is typed next replaces it and the
// box the user was going to keeps what it held.
#include "support/gui/all_handled.h"
#include "support/gui/program_boxes.h"
#include "support/gui/widget_helpers.h"
#include "support/refused_writes.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/firma.h"
#include "core/startup.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_klients.h"
#include "reference/frm_paragraf.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril {
namespace {

class DesktopDirectoryKeysAfterAMessage : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        core::StartUp(folder.path());
        reference::KlientRow firm;
        firm.Kod = 1;
        firm.KlIme = QStringLiteral("Фирма 1");
        firm.MOL = QStringLiteral("Иван Петров");
        firm.BIC = QStringLiteral("BNBGBGSD");
        reference::KlientTable().write(firm);
        door.clear();
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

enum class Way { Tab, Enter, Click, Exit };

TEST_F(DesktopDirectoryKeysAfterAMessage, TheBoxToldOfTakesTheKeys) {
    std::unique_ptr<reference::frmKlients> klients;
    std::unique_ptr<reference::frmFirmaData> firm;
    struct Case {
        const char* what;
        std::function<QWidget*()> open;
        std::function<QLineEdit*()> told;
        const char* refused;
        const char* mended;
        std::function<QLineEdit*()> goingTo;
        Way way;
    };
    const auto klientBox = [&](reference::KlientField f) {
        return [&klients, f] { return klients->fieldBox(f); };
    };
    const auto openKlients = [&]() -> QWidget* { return &test::openActive(klients); };
    const auto openFirm = [&]() -> QWidget* { return &test::openActive(firm); };
    const auto firmBox = [&](int b) { return [&firm, b] { return firm->box(b); }; };
    const Case cases[] = {
        {"counterparty IBAN, Tab", openKlients, klientBox(reference::kIban), "bg80",
         "BG80BNBG96611020345678", klientBox(reference::kBic), Way::Tab},
        {"counterparty IBAN, Enter", openKlients, klientBox(reference::kIban), "bg80",
         "BG80BNBG96611020345678", klientBox(reference::kBic), Way::Enter},
        {"counterparty BULSTAT, a click", openKlients, klientBox(reference::kBulstat), "123",
         "831642181", klientBox(reference::kMol), Way::Click},
        {"firm BULSTAT, Tab", openFirm, firmBox(reference::kFirmaBulstat), "123", "831642181",
         firmBox(reference::kFirmaDanSub), Way::Tab},
        {"firm BULSTAT, a click", openFirm, firmBox(reference::kFirmaBulstat), "123", "831642181",
         firmBox(reference::kFirmaIme), Way::Click},
        {"firm BULSTAT, „Изход“", openFirm, firmBox(reference::kFirmaBulstat), "123", "831642181",
         firmBox(reference::kFirmaIme), Way::Exit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* window = c.open();
        QLineEdit* told = c.told();
        QLineEdit* goingTo = c.goingTo();
        ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(told, QString::fromLatin1(c.refused)));
        const QString before = goingTo->text();
        {
            test::ProgramBoxes boxes(door);
            switch (c.way) {
            case Way::Tab:
                QTest::keyClick(told, Qt::Key_Tab);
                break;
            case Way::Enter:
                QTest::keyClick(told, Qt::Key_Return);
                break;
            case Way::Click:
                QTest::mouseClick(goingTo, Qt::LeftButton, {}, QPoint(4, goingTo->height() / 2));
                break;
            case Way::Exit:
                QTest::mouseClick(firm->cmdExit(), Qt::LeftButton);
                break;
            }
            QApplication::processEvents();
            EXPECT_TRUE(test::waitKeysIn(told, QString::fromLatin1(c.refused)))
                << test::keysHolder();
            EXPECT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
            EXPECT_TRUE(window->isVisible());
        }
        // Typed where the keyboard's keys go now.
        test::typeWhereTheKeysAre(QString::fromLatin1(c.mended));
        EXPECT_EQ(told->text(), QString::fromLatin1(c.mended));
        EXPECT_EQ(goingTo->text(), before);
        QTest::keyClick(told, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        window->close();
        QApplication::processEvents();
    }
}

// Hands the window back the moment the first message box closes, before the program has given
// the keys back to the box told of, as a window manager on a busy machine does: the window's
// return puts the focus in the box the interrupted move was going to.
class WindowBackAtOnce : public QObject {
public:
    explicit WindowBackAtOnce(QWidget* window) : m_window(window) {
        qApp->installEventFilter(this);
    }
    ~WindowBackAtOnce() override { qApp->removeEventFilter(this); }
    bool handedBack() const { return m_handedBack; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_handedBack && event->type() == QEvent::Hide &&
            qobject_cast<QMessageBox*>(watched) != nullptr) {
            m_handedBack = true;
            QApplication::setActiveWindow(m_window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    bool m_handedBack = false;
};

// The window is handed back before the keys are: the box the move was going to has the focus
// for a moment, and the program taking it from there to the box told of is no leave of the
// user's. Told once; the box told of has the keys, its text selected, and nothing is stored.
TEST_F(DesktopDirectoryKeysAfterAMessage, TheWindowBackBeforeTheKeysTellsOnce) {
    reference::ParagrafRow line;
    line.row = 1;
    line.kod = QStringLiteral("5100");
    line.ime = QStringLiteral("Заплати");
    reference::ParagrafTable().write(line);
    reference::ParagrafPage.assign(reference::kParagrafPageSize, reference::ParagrafRow{});
    reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
    std::unique_ptr<reference::frmKlients> klients;
    std::unique_ptr<reference::frmFirmaData> firm;
    std::unique_ptr<reference::frmParagraf> paragraphs;
    struct Case {
        const char* what;
        std::function<QWidget*()> open;
        std::function<QLineEdit*()> told;
        const char* refused;
        std::function<QString()> stored; // what the told box's field holds
        bool refuseParagraphs = false;   // the paragraph table refuses to be written
    };
    const Case cases[] = {
        {"paragraph code the table refuses",
         [&]() -> QWidget* { return &test::openActive(paragraphs); },
         [&] { return paragraphs->Kod(0); }, "5200",
         [] { return reference::ParagrafTable().read(1)->kod.trimmed(); }, true},
        {"counterparty IBAN", [&]() -> QWidget* { return &test::openActive(klients); },
         [&] { return klients->fieldBox(reference::kIban); }, "BG80",
         [] { return reference::KlientTable().read(1)->IBAN.trimmed(); }},
        {"firm BULSTAT", [&]() -> QWidget* { return &test::openActive(firm); },
         [&] { return firm->box(reference::kFirmaBulstat); }, "123",
         [] { return core::FirmaRecord.Bulstat.trimmed(); }},
    };
    auto& db = core::mainDatabase().connection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refuseParagraphs) {
            test::refuseWrites(db, "UPDATE", "ParagrafTable");
        }
        const QString before = c.stored();
        QWidget* window = c.open();
        QLineEdit* told = c.told();
        ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(told, QString::fromLatin1(c.refused)));
        {
            test::ProgramBoxes boxes(door);
            const WindowBackAtOnce back(window);
            QTest::keyClick(told, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(test::waitKeysIn(told, QString::fromLatin1(c.refused)))
                << test::keysHolder();
            EXPECT_TRUE(back.handedBack());
            // Whatever would tell again has been handled.
            ASSERT_TRUE(test::waitAllHandled());
            EXPECT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
            EXPECT_TRUE(test::waitKeysIn(told, QString::fromLatin1(c.refused)))
                << test::keysHolder();
            EXPECT_EQ(c.stored(), before);
        }
        if (c.refuseParagraphs) {
            db.exec(QStringLiteral("DROP TRIGGER refuse"));
        }
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        // A paragraph line its store refused is asked about before Esc drops it: „Затвори“.
        door.press({QStringLiteral("Затвори")});
        QTest::keyClick(told, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(door.choices().size(), c.refuseParagraphs ? 1U : 0U);
        door.clear();
        door.dropAnswers();
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace
} // namespace tandril
