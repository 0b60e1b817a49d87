// The counterparty directory never drops the details of a row without a name without a word:
// every action that reads its page again (the page keys, the arrow at the page's edge, the
// navigation keys, „Добавя нов“, OK on „Изтрива: …“, Find, Sort) asks first, as closing does.
// „Назад“ keeps the page and gives the keys to that row's name box, and the command does
// nothing; „Продължи“ lets the command read the page, and the details go. The question stays
// inside the screen with twenty such rows, says at the program's end what its keys do to the
// program, and asks again at the next close where the program stayed open after all. A row
// the table refuses to store (its file held by another program) keeps the keys in the box the
// user was leaving, shows no number, is named with what it holds, and is stored by the next
// Enter once the file is free.
#include "support/gui/program_boxes.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

#include "app/kinds.h"
#include "core/firma.h"
#include "core/gui/main_window.h"
#include "core/startup.h"
#include "find/frm_find.h"
#include "platform/gui/qt_door.h"
#include "platform/gui/units.h"
#include "platform/storage/sqlite.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_klients.h"
#include "reference/klient_table.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tandril::page_read {
namespace {

using reference::frmKlients;
using reference::KlientTable;

const QString kBack = QStringLiteral("Назад");
const QString kGoOn = QStringLiteral("Продължи");
const QString kLovech = QStringLiteral("Ловеч");
// Long enough for a store that waits for a held file before it tells.
constexpr int kStoreWaitMs = storage::Connection::kBusyWaitMs + 10000;

// Acts on the next modal dialog, of kind D, once it is up.
template <class D> void whenUp(std::function<void(D&)> act) {
    test::whenModal([act](QWidget* modal) {
        auto* dialog = qobject_cast<D*>(modal);
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

// The name prompt answered with `name` as typed, then the find list's line picked with its OK.
void findByName(const QString& name) {
    whenUp<QInputDialog>([name](QInputDialog& prompt) {
        auto* box = prompt.findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        box->selectAll();
        test::typeText(box, name);
        QTest::keyClick(box, Qt::Key_Return);
        whenUp<find::frmFind>(
            [](find::frmFind& list) { QTest::mouseClick(list.cmdOK(), Qt::LeftButton); });
    });
}

// The program's own boxes, each acted on by the test as it comes up.
class QtBoxes {
public:
    explicit QtBoxes(ui::Door& scripted) : m_scripted(scripted) {
        ui::installQtDoor();
        ui::setDoor(nullptr);
    }
    ~QtBoxes() {
        ui::setDoor(&m_scripted);
        ui::setProgramDoor(nullptr);
    }
    QtBoxes(const QtBoxes&) = delete;
    QtBoxes& operator=(const QtBoxes&) = delete;

private:
    ui::Door& m_scripted;
};

// The box stands whole inside its screen, its keys too.
void expectInsideTheScreen(QMessageBox& box) {
    ASSERT_TRUE(test::waitFramed(&box));
    const QRect screen = box.screen()->availableGeometry();
    const QRect outer = ui::outerRect(box);
    EXPECT_TRUE(screen.contains(outer))
        << "box " << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height()
        << " on a screen of " << screen.width() << "x" << screen.height();
    for (QAbstractButton* key : box.buttons()) {
        const QRect place(key->mapToGlobal(QPoint(0, 0)), key->size());
        EXPECT_TRUE(screen.contains(place)) << key->text().toStdString();
    }
}

class DesktopKlientPageRead : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        core::StartUp(folder.path());
        core::FirmaRecord = core::FirmaData{};
        door.clear();
    }
    // The table holds „Фирма 1“ to „Фирма n“ alone, and the directory opens on its first page.
    static void fill(int n) {
        std::vector<std::int32_t> there;
        KlientTable().walk([&there](const reference::KlientRow& r) {
            there.push_back(r.Kod);
            return true;
        });
        for (std::int32_t kod : there) {
            KlientTable().remove(kod);
        }
        for (int k = 1; k <= n; ++k) {
            reference::KlientRow r;
            r.Kod = k;
            r.KlIme = QStringLiteral("Фирма %1").arg(k);
            KlientTable().write(r);
        }
        reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
    }
    // As a user fills a detail of a row: a click into the row's name box, a click into the
    // detail's box and the text typed over what it holds.
    static void typeDetail(frmKlients& w, int row, reference::KlientField field,
                           const QString& text) {
        QTest::mouseClick(w.Ime(row), Qt::LeftButton, {}, QPoint(4, w.Ime(row)->height() / 2));
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w.Ime(row));
        ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(w.fieldBox(field), text));
    }
    static bool holdsLovech() {
        bool found = false;
        KlientTable().walk([&found](const reference::KlientRow& r) {
            found = found || r.Grad.trimmed() == kLovech;
            return true;
        });
        for (const reference::KlientRow& r : reference::KlientPage) {
            found = found || r.Grad.trimmed() == kLovech;
        }
        return found;
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(DesktopKlientPageRead, EveryPageReadAsksBeforeItDropsDetailsWithoutAName) {
    const auto key = [](Qt::Key k) {
        return [k](frmKlients&) { QTest::keyClick(QApplication::focusWidget(), k); };
    };
    const auto click = [](const char* name) {
        return [name](frmKlients& w) {
            QTest::mouseClick(w.key(QString::fromLatin1(name)), Qt::LeftButton);
        };
    };
    const auto toRow = [](int row, std::function<void(frmKlients&)> then) {
        return [row, then](frmKlients& w) {
            QTest::mouseClick(w.Ime(row), Qt::LeftButton, {}, QPoint(4, w.Ime(row)->height() / 2));
            QApplication::processEvents();
            then(w);
        };
    };
    struct Case {
        const char* what;
        std::function<void(frmKlients&)> act;
        bool confirmed;        // OK on the command's own question first
        std::int32_t topAfter; // the page's top counterparty once it was read
        std::function<bool()> done = [] { return true; }; // what the command changed in the table
    };
    const Case cases[] = {
        {"PgUp", key(Qt::Key_PageUp), false, 1},
        {"PgDn", key(Qt::Key_PageDown), false, 25},
        {"Down in the last row", toRow(19, key(Qt::Key_Down)), false, 22},
        {"the key to the first page", click("cmdFirst"), false, 1},
        {"„Добавя нов“", click("cmdNew"), false, 25},
        {"OK on „Изтрива: Фирма 21“", toRow(0, click("cmdDel")), true, 22,
         [] { return !KlientTable().contains(21); }},
        {"Find",
         [](frmKlients& w) {
             findByName(QStringLiteral("Фирма 3"));
             QTest::mouseClick(w.key(QStringLiteral("cmdFind")), Qt::LeftButton);
         },
         false, 3},
        {"Sort", click("cmdSort"), true, 1,
         [] { return KlientTable().read(2)->KlIme.trimmed() == QStringLiteral("Фирма 10"); }},
    };
    for (const Case& c : cases) {
        for (const QString& answer : {kBack, kGoOn}) {
            SCOPED_TRACE(std::string(c.what) + ", " + answer.toStdString());
            fill(25);
            std::unique_ptr<frmKlients> window;
            frmKlients& w = test::openActive(window);
            // The second page: „Фирма 21“ to „Фирма 25“ in rows 1 to 5, empty rows under them.
            QTest::keyClick(w.Ime(0), Qt::Key_PageDown);
            ASSERT_EQ(w.Ime(0)->text(), QStringLiteral("Фирма 21"));
            ASSERT_NO_FATAL_FAILURE(typeDetail(w, 6, reference::kGrad, kLovech));
            QLineEdit* seat = w.fieldBox(reference::kGrad);
            {
                test::ProgramBoxes boxes(door);
                if (c.confirmed) {
                    boxes.press({QMessageBox::Ok});
                }
                boxes.press(answer);
                c.act(w);
                QApplication::processEvents();
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return boxes.told().size() == (c.confirmed ? 2 : 1); }, 5000))
                    << boxes.told().join(u'|').toStdString();
                const QString asked = boxes.told().back();
                EXPECT_TRUE(asked.contains(QStringLiteral("Ред 7 на страницата няма име на "
                                                          "контрагент")))
                    << asked.toStdString();
                EXPECT_TRUE(asked.contains(QStringLiteral("Седалище: Ловеч")))
                    << asked.toStdString();
                EXPECT_TRUE(asked.contains(QStringLiteral("Назад – връща към името на ред 7")))
                    << asked.toStdString();
                EXPECT_TRUE(asked.contains(QStringLiteral(
                    "Продължи – страницата се чете отново от таблицата, а тези данни се губят.")))
                    << asked.toStdString();
                if (answer == kBack) {
                    // The page as it was, the keys in the row's name box, its seat in sight; the
                    // command did nothing.
                    EXPECT_TRUE(test::waitKeysIn(w.Ime(6), QString())) << test::keysHolder();
                    EXPECT_EQ(w.Ime(0)->text(), QStringLiteral("Фирма 21"));
                    EXPECT_EQ(seat->text(), kLovech);
                    EXPECT_EQ(KlientTable().count(), 25);
                    EXPECT_EQ(KlientTable().read(2)->KlIme.trimmed(), QStringLiteral("Фирма 2"));
                    EXPECT_TRUE(holdsLovech());
                } else {
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&] { return reference::KlientPage[1].Kod == c.topAfter; }, 3000))
                        << reference::KlientPage[1].Kod;
                    EXPECT_TRUE(c.done());
                    EXPECT_FALSE(holdsLovech());
                }
            }
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
            EXPECT_TRUE(door.choices().empty());
            door.clear();
        }
    }
}

// Twenty rows filled with details and without names: the question lists the row „Назад“ goes to
// and counts and numbers the others, and stands whole inside the screen, its title and keys
// too, whether the window closes, the page is read again or the program ends.
TEST_F(DesktopKlientPageRead, TheQuestionOverTwentyRowsStaysInsideTheScreenWithItsTitleAndKeys) {
    fill(0);
    core::Tandril main;
    int ended = 0;
    main.endProgram = [&ended] { ++ended; };
    ASSERT_TRUE(test::showActive(&main));
    std::unique_ptr<frmKlients> window;
    frmKlients& w = test::openActive(window);
    // Each box filled to its field's width with words, as long names and addresses are.
    const auto full = [](int width, int row) {
        QString text;
        while (text.size() < width) {
            text += QStringLiteral("Търговско дружество Северозапад %1 ").arg(row + 1);
        }
        text.truncate(width);
        if (text.endsWith(QChar(u' '))) {
            text[text.size() - 1] = QChar(u'я');
        }
        return text;
    };
    for (int row = 0; row < reference::kKlientRowsShown; ++row) {
        SCOPED_TRACE(row);
        if (row >= 2 && row < reference::kKlientRowsShown - 1) {
            ASSERT_NO_FATAL_FAILURE(typeDetail(w, row, reference::kGrad, full(10, row)));
            continue;
        }
        for (const auto& [field, width] : {std::pair{reference::kGrad, 35},
                                           {reference::kStreet, 35},
                                           {reference::kMol, 85},
                                           {reference::kBankIme, 85},
                                           {reference::kBgrad, 85},
                                           {reference::kBstreet, 35},
                                           {reference::kPhone, 85}}) {
            ASSERT_NO_FATAL_FAILURE(typeDetail(w, row, field, full(width, row)));
        }
        ASSERT_NO_FATAL_FAILURE(
            typeDetail(w, row, reference::kBulstat, QStringLiteral("831642181")));
        ASSERT_NO_FATAL_FAILURE(
            typeDetail(w, row, reference::kIban, QStringLiteral("BG80BNBG96611020345678")));
        ASSERT_NO_FATAL_FAILURE(typeDetail(w, row, reference::kBic, QStringLiteral("BNBGBGSDXXX")));
    }
    const struct {
        const char* what;
        std::function<void()> act;
        QString goOn;
    } ways[] = {
        {"Esc", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
         QStringLiteral("Затвори – затваря прозореца")},
        {"PgDn", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown); }, kGoOn},
        {"the program's „Изход“",
         [&main] {
             main.raise();
             main.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
             test::whenBoxSays(QStringLiteral("Изход ?"), [](QMessageBox& box) {
                 QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
             });
             test::chooseMenuItem(main.menuBar(), main.menuItem(QStringLiteral("mnuExit")));
         },
         QStringLiteral("Изход – програмата се затваря")},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        const QtBoxes qt(door);
        QString asked;
        test::whenBoxSays(QStringLiteral("Назад – "), [&asked](QMessageBox& box) {
            asked = box.text();
            expectInsideTheScreen(box);
            test::clickKey(box, kBack);
        });
        way.act();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 5000));
        EXPECT_TRUE(asked.contains(way.goOn)) << asked.toStdString();
        EXPECT_TRUE(asked.contains(QStringLiteral("Още 19 реда на страницата (редове 1, 2, 3,")))
            << asked.toStdString();
        EXPECT_TRUE(test::waitKeysIn(w.Ime(19), QString())) << test::keysHolder();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ended, 0);
    }
    EXPECT_EQ(KlientTable().count(), 0);
}

// Leaving the program: the directory's question says what its keys do to the program. Where the
// program stays open after the directory let its row go (the firm data keeps a refused
// BULSTAT), that answer is spent: Esc on the directory asks again. Which window the program
// asks first is the window system's order; the leaving is tried until the directory is asked
// first, each time with windows of its own.
TEST_F(DesktopKlientPageRead, ARowLetGoWhileTheProgramStayedOpenIsAskedAboutAgain) {
    fill(1);
    core::Tandril main;
    int ended = 0;
    main.endProgram = [&ended] { ++ended; };
    ASSERT_TRUE(test::showActive(&main));
    std::vector<std::unique_ptr<frmKlients>> directories;
    std::vector<std::unique_ptr<reference::frmFirmaData>> firms;
    bool askedFirst = false;
    for (int attempt = 0; attempt < 20 && !askedFirst; ++attempt) {
        SCOPED_TRACE(attempt);
        directories.emplace_back();
        frmKlients& w = test::openActive(directories.back());
        ASSERT_NO_FATAL_FAILURE(typeDetail(w, 1, reference::kGrad, kLovech));
        firms.emplace_back();
        reference::frmFirmaData& data = test::openActive(firms.back());
        QLineEdit* bulstat = data.box(reference::kFirmaBulstat);
        ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(bulstat, QStringLiteral("123")));
        {
            test::ProgramBoxes boxes(door);
            boxes.answerBy([](const QString& text) {
                return text.contains(QStringLiteral("Назад – ")) ? QStringLiteral("Изход")
                                                                 : QStringLiteral("OK");
            });
            main.raise();
            main.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
            test::chooseMenuItem(main.menuBar(), main.menuItem(QStringLiteral("mnuExit")));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return !boxes.told().isEmpty() &&
                           boxes.told().back().startsWith(QStringLiteral("Невалиден булстат!"));
                },
                5000))
                << boxes.told().join(u'|').toStdString();
            EXPECT_TRUE(test::waitKeysIn(bulstat, QStringLiteral("123"))) << test::keysHolder();
            EXPECT_EQ(ended, 0);
            askedFirst = boxes.told()[1].contains(QStringLiteral("Ред 2 на страницата"));
            if (askedFirst) {
                ASSERT_EQ(boxes.told().size(), 3) << boxes.told().join(u'|').toStdString();
                EXPECT_TRUE(boxes.told()[1].contains(QStringLiteral(
                    "Назад – връща към името на ред 2; програмата остава отворена и нищо не се "
                    "губи.\nИзход – програмата се затваря, а тези данни се губят.")))
                    << boxes.told()[1].toStdString();
                EXPECT_TRUE(boxes.told()[2].startsWith(QStringLiteral("Невалиден булстат!")));
            }
        }
        EXPECT_TRUE(w.isVisible());
        // The firm data let go of its BULSTAT; then Esc on the directory.
        QTest::keyClick(bulstat, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !data.isVisible(); }, 3000));
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        test::ProgramBoxes boxes(door);
        boxes.press(kBack);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.told().isEmpty(); }, 5000));
        EXPECT_TRUE(boxes.told().front().contains(QStringLiteral("Седалище: Ловеч")));
        EXPECT_TRUE(boxes.told().front().contains(QStringLiteral("Затвори – затваря прозореца")));
        EXPECT_TRUE(test::waitKeysIn(w.Ime(1), QString())) << test::keysHolder();
        EXPECT_TRUE(w.isVisible());
        // This attempt's directory goes, its row let go.
        boxes.press(QStringLiteral("Затвори"));
        QTest::keyClick(w.Ime(1), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 5000));
    }
    EXPECT_TRUE(askedFirst);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(KlientTable().count(), 1);
}

// A row the table refuses to store, its file held by another program: the keys go back to the
// box the user was leaving, the caption shows no number, and Esc, which tries the store again,
// asks about the row naming what it holds. The next Enter once the file is free stores it.
TEST_F(DesktopKlientPageRead, ARowARefusedStoreKeepsIsStoredOnceTheFileIsFree) {
    fill(1);
    std::unique_ptr<frmKlients> window;
    frmKlients& w = test::openActive(window);
    storage::Connection holder;
    holder.open(folder.file(QStringLiteral("Tandril.MDB")),
                storage::Connection::Mode::OpenExisting);
    holder.exec(QStringLiteral("BEGIN IMMEDIATE"));
    const QString beta = QStringLiteral("Бета ООД");
    ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(w.Ime(1), beta));
    {
        test::ProgramBoxes boxes(door);
        // Into the row's seat: leaving the name stores the row.
        QLineEdit* seat = w.fieldBox(reference::kGrad);
        QTest::mouseClick(seat, Qt::LeftButton, {}, QPoint(4, seat->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.told().isEmpty(); }, kStoreWaitMs));
        EXPECT_TRUE(boxes.told().front().contains(QStringLiteral("зает от друга програма")))
            << boxes.told().front().toStdString();
        EXPECT_TRUE(test::waitKeysIn(w.Ime(1), beta)) << test::keysHolder();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 0"));
    }
    {
        test::ProgramBoxes boxes(door);
        boxes.press({QMessageBox::Ok});
        boxes.press(kBack);
        QTest::keyClick(w.Ime(1), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.told().size() == 2; }, kStoreWaitMs))
            << boxes.told().join(u'|').toStdString();
        EXPECT_TRUE(boxes.told()[0].contains(QStringLiteral("зает от друга програма")));
        EXPECT_TRUE(boxes.told()[1].startsWith(
            QStringLiteral("Ред 2 на страницата не е записан в таблицата и данните му няма да "
                           "бъдат записани:\n    Име: Бета ООД\n\nНазад")))
            << boxes.told()[1].toStdString();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(test::waitKeysIn(w.Ime(1), beta)) << test::keysHolder();
    }
    EXPECT_EQ(KlientTable().count(), 1);
    holder.exec(QStringLiteral("ROLLBACK"));
    holder.close();
    {
        test::ProgramBoxes boxes(door);
        QTest::keyClick(w.Ime(1), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return KlientTable().count() == 2; }, 3000));
        EXPECT_TRUE(boxes.told().isEmpty()) << boxes.told().join(u'|').toStdString();
    }
    EXPECT_EQ(KlientTable().read(2)->KlIme.trimmed(), beta);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 2"));
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
}

// „Изтрива“ and „Копира“ over a row whose boxes show other than what the table holds, with the
// same start and no desktop of their own. „Изтрива“ names the counterparty the table holds under
// the row's number, by its stored number and name, and deletes that one alone. „Копира“ into a
// row holding details and no name asks first, as a page read asks: „Назад“ keeps the details
// and copies nothing, „Продължи“ copies the picked counterparty over them.
class KlientRowsOverTheTable : public DesktopKlientPageRead {
protected:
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
        fill(0);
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
        door.clear();
    }
}

TEST_F(KlientRowsOverTheTable, CopyOverDetailsWithoutANameAsksFirst) {
    fill(0);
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
} // namespace tandril::page_read
