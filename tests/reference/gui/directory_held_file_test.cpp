// Another program holds the data file (a second connection in an exclusive transaction) while a
// directory reads its page. The refusal is told once per action of the user: the window's
// return when the message box closes reads nothing more, while a window switch the user makes
// reads again and tells again, once. A page read that is refused keeps the page as it stood:
// the names, the caption, the count, the colours and the keys in the same box; the same key
// moves the page once the file is free, and the window closes at once while the file is held.
// Both directories, the counterparties and the paragraphs.
#include "directory_fixture.h"
#include "support/gui/program_boxes.h"
#include "support/gui/widget_helpers.h"
#include "support/gui/window_switch.h"
#include "window_fixture.h"

#include "platform/storage/sqlite.h"
#include "reference/frm_klients.h"
#include "reference/frm_paragraf.h"
#include "reference/gui/box_look.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::held_file {
namespace {

// Long enough for a read that waits for the held file before it tells.
constexpr int kToldWithinMs = storage::Connection::kBusyWaitMs + 10000;

// What a directory window shows: every box with its text and colour, every label, the caption
// and the box with the keys.
QString shownBy(QWidget& window) {
    QStringList shown{window.windowTitle()};
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        shown << QStringLiteral("%1 „%2“ %3")
                     .arg(box->objectName(), box->text())
                     .arg(reference::boxBack(*box), 6, 16, QChar(u'0'));
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        shown << label->objectName() + QStringLiteral(": ") + label->text();
    }
    const QWidget* focus = QApplication::focusWidget();
    shown << QStringLiteral("keys: ") + (focus != nullptr ? focus->objectName() : QString());
    return shown.join(u'\n');
}

// The window manager hands the window back once the box over it closed: a return of the
// program's own, no action of the user's (offscreen nothing hands it back by itself).
void windowBack(QWidget& window) {
    window.raise();
    window.activateWindow();
}

// Another program's hold on the main file: while it lives nothing can read the file.
class HeldFile {
public:
    explicit HeldFile(const QString& path) {
        m_holder.open(path, storage::Connection::Mode::OpenExisting);
        m_holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~HeldFile() { m_holder.exec(QStringLiteral("ROLLBACK")); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    storage::Connection m_holder;
};

class DesktopDirectoryHeldFile : public test::DirectoryFixture {};

TEST_F(DesktopDirectoryHeldFile, ARefusedReadIsToldOncePerActionAndKeepsThePage) {
    std::unique_ptr<reference::frmKlients> klients;
    std::unique_ptr<reference::frmParagraf> paragraphs;
    struct Case {
        const char* what;
        std::function<void()> fill;
        std::function<QWidget*()> open;
        std::function<QLineEdit*(int)> rowBox; // the first box of a row of the page
        QString topAfterPageDown;
    };
    const Case cases[] = {
        {"counterparties",
         [] {
             for (int k = 1; k <= 45; ++k) {
                 reference::KlientRow r;
                 r.Kod = k;
                 r.KlIme = QStringLiteral("Фирма %1").arg(k);
                 r.Grad = QStringLiteral("Стара Загора");
                 reference::KlientTable().write(r);
             }
         },
         [&]() -> QWidget* { return &test::openActive(klients); },
         [&](int row) { return klients->Ime(row); }, QStringLiteral("Фирма 21")},
        {"paragraphs",
         [] {
             for (int k = 1; k <= 40; ++k) {
                 reference::ParagrafRow r;
                 r.row = k;
                 r.kod = QStringLiteral("%1-00").arg(k * 100);
                 r.ime = QStringLiteral("Разходи за издръжка %1").arg(k);
                 reference::ParagrafTable().write(r);
             }
         },
         [&]() -> QWidget* { return &test::openActive(paragraphs); },
         [&](int line) { return paragraphs->Kod(line); }, QStringLiteral("1500-00")},
    };
    const QString mainFile = folder.file(QStringLiteral("Tandril.MDB"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fill();
        QWidget& w = *c.open();
        QLineEdit* row3 = c.rowBox(3);
        ASSERT_TRUE(test::clickInto(row3));
        const QString before = shownBy(w);
        const auto keptAsItWas = [&] {
            return QApplication::activeWindow() == &w && QApplication::focusWidget() == row3 &&
                   shownBy(w) == before;
        };
        {
            test::ProgramBoxes boxes(door);
            const HeldFile held(mainFile);
            // The page key: told once; the window back after the box is no action of the user's
            // and reads nothing, and the page stands as it was.
            QTest::keyClick(row3, Qt::Key_PageDown);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.told().isEmpty(); }, kToldWithinMs));
            EXPECT_TRUE(boxes.told().front().contains(QStringLiteral("зает от друга програма")))
                << boxes.told().front().toStdString();
            EXPECT_TRUE(boxes.told().front().contains(QStringLiteral("Страницата остава")))
                << boxes.told().front().toStdString();
            windowBack(w);
            EXPECT_TRUE(QTest::qWaitFor(keptAsItWas, kToldWithinMs)) << test::keysHolder();
            test::waitUntilActivationHolds(&w);
            EXPECT_EQ(shownBy(w).toStdString(), before.toStdString());
            EXPECT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();

            // A window switch the user makes, a click into the other window on the way: coming
            // back reads again, and tells again, once.
            {
                test::OtherWindow other;
                ASSERT_NO_FATAL_FAILURE(test::switchAway(&w, other));
                ASSERT_TRUE(test::clickInto(other.box()));
                windowBack(w);
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return boxes.told().size() == 2; }, kToldWithinMs));
            }
            windowBack(w);
            EXPECT_TRUE(QTest::qWaitFor(keptAsItWas, kToldWithinMs)) << test::keysHolder();
            test::waitUntilActivationHolds(&w);
            EXPECT_EQ(boxes.told().size(), 2) << boxes.told().join(u'|').toStdString();
            EXPECT_EQ(shownBy(w).toStdString(), before.toStdString());
        }
        {
            // The file free again: the same key moves the page.
            test::ProgramBoxes boxes(door);
            QTest::keyClick(row3, Qt::Key_PageDown);
            EXPECT_TRUE(QTest::qWaitFor([&] { return c.rowBox(0)->text() == c.topAfterPageDown; }))
                << c.rowBox(0)->text().toStdString();
            EXPECT_TRUE(boxes.told().isEmpty()) << boxes.told().join(u'|').toStdString();
        }
        {
            // Held again: Esc closes the window at once, asking and telling nothing.
            test::ProgramBoxes boxes(door);
            const HeldFile held(mainFile);
            QWidget* keys = QApplication::focusWidget();
            EXPECT_NE(keys, nullptr);
            QTest::keyClick(keys != nullptr ? keys : &w, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }));
            EXPECT_TRUE(boxes.told().isEmpty()) << boxes.told().join(u'|').toStdString();
        }
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        door.clear();
    }
}

} // namespace
} // namespace tandril::held_file
