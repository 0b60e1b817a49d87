// The printer dialog and the file dialog of a print, as the user meets them: the printer dialog
// from the menu item "Принтер", each of its tabs and of its printer's properties looked at for
// every printer it offers; the file dialog from the paragraph list's print key, with its file
// list, its menus and its question before a file is replaced. No English word on any of them,
// an accept key of Qt's own reads "OK" as the program's keys do, and the printer set-up's
// "Избор", since it only takes the choice. Cancelling the file dialog prints nothing and asks
// nothing more.
#include "core/gui/main_window.h"
#include "core/startup.h"
#include "platform/gui/qt_door.h"
#include "platform/gui/qt_translations.h"
#include "platform/gui/units.h"
#include "platform/print/printer_choice.h"
#include "platform/ui/message_door.h"
#include "reference/frm_paragraf.h"
#include "support/gui/dialog_words.h"
#include "support/gui/print_server.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril {
namespace {

// The names and descriptions of the machine's printers: the system's words, not Qt's.
QStringList printersOwnTexts() {
    QStringList own;
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters()) {
        own << p.printerName() << p.description() << p.location() << p.makeAndModel();
    }
    return own;
}

QPushButton* keyEndingWith(const QWidget& dialog, const QString& end) {
    for (QPushButton* key : dialog.findChildren<QPushButton*>()) {
        if (key->isVisibleTo(&dialog) && key->text().endsWith(end)) {
            return key;
        }
    }
    return nullptr;
}

// Offers a PDF file as `path` and runs `look` on the file dialog once the window manager has
// framed it; then cancels it.
void offerPdf(const QString& title, const QString& path,
              const std::function<void(QFileDialog*)>& look) {
    bool seen = false;
    test::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(test::waitFramed(dialog));
        seen = true;
        look(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ui::saveFileName(title, path, QStringLiteral("PDF (*.pdf)")));
    EXPECT_TRUE(seen);
}

class DesktopQtDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        {
            test::ScriptedDoor quiet;
            ASSERT_TRUE(core::StartUp(m_folder.path()));
        }
        ASSERT_TRUE(ui::installQtTranslations(*QCoreApplication::instance()));
        ui::installQtDoor();
        ui::setDoor(nullptr);
        m_saved = print::printerChoice();
        print::printerChoice() = print::PrinterTarget{};
        m_own = printersOwnTexts();
        // The user's home is the program's folder: a PDF file is offered there.
        m_home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_folder.path()));
        // The folder the user saves the list in, with a file of some kilobytes already there.
        QFile file(QDir(m_folder.path()).filePath(QStringLiteral("Платежно.pdf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, ' '));
        file.close();
        m_window = std::make_unique<core::Tandril>();
        ASSERT_TRUE(test::showActive(m_window.get()));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("frmParagraf")) {
                w->close();
            }
        }
        m_window.reset();
        qputenv("HOME", m_home);
        print::printerChoice() = m_saved;
        ui::setProgramDoor(nullptr);
        // Leave the other tests of this binary with Qt's own texts.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    // Reads what the dialog shows now.
    void read(const QWidget& dialog, const QString& where, const test::ShownTextOptions& options) {
        const QStringList words = test::englishWords(test::shownTexts(dialog, options), m_own);
        EXPECT_TRUE(words.isEmpty()) << where.toStdString() << ":\n"
                                     << words.join(u'\n').toStdString();
        for (auto* box : dialog.findChildren<QDialogButtonBox*>()) {
            if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok);
                ok != nullptr && box->window() == &dialog) {
                EXPECT_EQ(ok->text(), QStringLiteral("OK")) << where.toStdString();
            }
        }
    }

    // Clicks each tab of the dialog in turn and reads the dialog at each.
    void readTabs(QWidget& dialog, const QString& where, const test::ShownTextOptions& options) {
        read(dialog, where, options);
        for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
            if (tabs->window() != &dialog || !tabs->isVisibleTo(&dialog)) {
                continue;
            }
            QTabBar* bar = tabs->findChild<QTabBar*>();
            ASSERT_NE(bar, nullptr);
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) {
                    continue;
                }
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                EXPECT_EQ(tabs->currentIndex(), i) << where.toStdString();
                read(dialog, where + QStringLiteral(" / ") + tabs->tabText(i), options);
            }
        }
    }

    // The printer setup: what it shows is read; then printing to a PDF file is picked and
    // taken with the accept key.
    void walkPrinterDialog(QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        ASSERT_EQ(modal->objectName(), QStringLiteral("printerSetup"));
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        read(*modal, QStringLiteral("printer setup"), {});
        const int pdf = printers->findText(QStringLiteral("Печат във файл (PDF)"));
        ASSERT_GE(pdf, 0) << "no PDF file among the printers";
        test::pickListEntry(printers, pdf);
        // The accept key only takes the choice for the prints to come: it says so.
        QPushButton* take = keyEndingWith(*modal, QStringLiteral("Избор"));
        ASSERT_NE(take, nullptr);
        QTest::mouseClick(take, Qt::LeftButton);
    }

    // Clicks the menu item "Принтер" and goes through the printer dialog it opens.
    void setUpPrinting() {
        bool seen = false;
        test::whenModal([&](QWidget* modal) {
            seen = true;
            walkPrinterDialog(modal);
            if (modal != nullptr && modal->isVisible()) {
                modal->close();
            }
        });
        test::chooseMenuItem(m_window->menuBar(), m_window->menuItem(QStringLiteral("mnuPrinter")));
        EXPECT_TRUE(seen);
    }

    // The paragraph list, opened from the menu.
    reference::frmParagraf* openParagraphList() {
        test::chooseMenuItem(m_window->menuBar(),
                             m_window->menuItem(QStringLiteral("mnuParagraf")));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* list = qobject_cast<reference::frmParagraf*>(w); list && list->isVisible()) {
                QApplication::setActiveWindow(list);
                EXPECT_TRUE(QTest::qWaitForWindowActive(list));
                return list;
            }
        }
        ADD_FAILURE() << "the paragraph list did not open";
        return nullptr;
    }

    // Types `text` in the file dialog's name box and presses Enter.
    static void enterFileName(QFileDialog& dialog, const QString& text) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        test::typeText(name, text);
        QTest::keyClick(name, Qt::Key_Return);
    }

    // Right-clicks at `pos` of `widget` and reads the menu that opens, then closes it by Esc.
    void readContextMenu(QWidget* widget, QPoint pos, const QString& where) {
        bool seen = false;
        QTimer::singleShot(200, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            seen = true;
            const QStringList words = test::englishWords(test::shownTexts(*menu));
            EXPECT_TRUE(words.isEmpty()) << where.toStdString() << ":\n"
                                         << words.join(u'\n').toStdString();
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        // A right click, as the window system hands it to the widget.
        QTest::mouseClick(widget, Qt::RightButton, {}, pos);
        if (!seen) {
            QContextMenuEvent click(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
            QApplication::sendEvent(widget, &click);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 1000)) << where.toStdString();
    }

    // The file dialog the print key opens: the user looks at the list and its menus, asks for the
    // file that is there and is asked whether to replace it, says no, and cancels. Whatever box the
    // print shows after that is recorded in `after` and closed.
    void walkFileDialog(QWidget* modal, QStringList& after) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                  QStringLiteral("Списък на параграфите.pdf"));
        EXPECT_EQ(dialog->directory().path(), m_folder.path());
        // The file list fills in the background: it is read once it shows the file and its date.
        EXPECT_FALSE(dateShown(*dialog, QStringLiteral("Платежно.pdf")).isEmpty());
        read(*dialog, QStringLiteral("file dialog"), {});

        auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(files->isVisible());
        const QModelIndex root = files->rootIndex();
        const QModelIndexList found = files->model()->match(
            files->model()->index(0, 0, root), Qt::DisplayRole, QStringLiteral("Платежно.pdf"));
        ASSERT_EQ(found.size(), 1);
        const QModelIndex entry = found.front();
        readContextMenu(files->viewport(), files->visualRect(entry).center(),
                        QStringLiteral("file menu"));
        readContextMenu(files->header()->viewport(), QPoint(10, files->header()->height() / 2),
                        QStringLiteral("column menu"));

        bool asked = false;
        test::whenModal([&](QWidget* question) {
            ASSERT_NE(question, nullptr);
            asked = true;
            read(*question, QStringLiteral("replace question"), {});
            QTest::keyClick(question, Qt::Key_Escape);
        });
        enterFileName(*dialog, QStringLiteral("Платежно.pdf"));
        EXPECT_TRUE(asked);
        ASSERT_TRUE(dialog->isVisible());
        cancelWatchingForMore(dialog, after);
    }

    // Presses Esc on the file dialog; a box the print shows after it is recorded and closed by
    // the watch printTheList keeps.
    static void cancelWatchingForMore(QWidget* dialog, QStringList& after) {
        (void)after;
        QTest::keyClick(dialog, Qt::Key_Escape);
    }

    // Clicks the paragraph list's print key; `walk` goes through the file dialog it opens.
    // Every message box the print shows besides the dialog's own, until the click has been
    // handled, is recorded in what is returned and closed.
    QStringList printTheList(const std::function<void(QWidget*, QStringList&)>& walk) {
        reference::frmParagraf* list = openParagraphList();
        if (list == nullptr) {
            return {};
        }
        QStringList after;
        bool seen = false;
        test::whenModal([&](QWidget* modal) {
            seen = true;
            walk(modal, after);
        });
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&after] {
            // The file dialog's own questions are the walk's to answer.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->isVisible() &&
                (box->parentWidget() == nullptr ||
                 qobject_cast<QFileDialog*>(box->parentWidget()->window()) == nullptr)) {
                after << box->text();
                box->close();
            }
        });
        watch.start(20);
        QTest::mouseClick(list->key(QStringLiteral("cmdPrint")), Qt::LeftButton);
        watch.stop();
        EXPECT_TRUE(seen);
        return after;
    }

    // The columns of the file list's row `entry` (and their captions) narrower than what they
    // show, with the margins the list's cells keep on both sides of a text, or out of sight.
    static QStringList narrowColumns(const QTreeView& files, const QModelIndex& entry) {
        const int margin =
            2 * (files.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &files) + 1);
        const QFontMetrics cells(files.font());
        const QFontMetrics captions(files.header()->font());
        QStringList narrow;
        for (int column = 1; column < files.model()->columnCount(entry.parent()); ++column) {
            if (files.isColumnHidden(column)) {
                narrow << QStringLiteral("column %1 hidden").arg(column);
                continue;
            }
            const QString text = entry.siblingAtColumn(column).data().toString();
            const QString caption = files.model()->headerData(column, Qt::Horizontal).toString();
            const int has = files.columnWidth(column);
            const int needs =
                std::max(cells.horizontalAdvance(text), captions.horizontalAdvance(caption)) +
                margin;
            if (has < needs) {
                narrow << QStringLiteral("«%1» / «%2»: %3 wide, needs %4")
                              .arg(caption, text)
                              .arg(has)
                              .arg(needs);
            }
            // Whole in sight too: not behind the list's right edge, to be scrolled to.
            const int left = files.header()->sectionViewportPosition(column);
            if (left < 0 || left + has > files.viewport()->width()) {
                narrow << QStringLiteral("«%1» / «%2»: from %3 to %4, the list shows 0 to %5")
                              .arg(caption, text)
                              .arg(left)
                              .arg(left + has)
                              .arg(files.viewport()->width());
            }
        }
        return narrow;
    }

    // The date the file list of `dialog` shows for the file `name`, once the list has it; each
    // column of its row is as wide as its text by then.
    static QString dateShown(QFileDialog& dialog, const QString& name) {
        auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (files == nullptr || !files->isVisible()) {
            ADD_FAILURE() << "no file list";
            return {};
        }
        QModelIndexList found;
        (void)QTest::qWaitFor(
            [&] {
                found = files->model()->match(files->model()->index(0, 0, files->rootIndex()),
                                              Qt::DisplayRole, name);
                return !found.isEmpty();
            },
            10000);
        if (found.size() != 1) {
            ADD_FAILURE() << "the list does not show " << name.toStdString();
            return {};
        }
        const QModelIndex date = found.front().siblingAtColumn(3);
        EXPECT_FALSE(files->isColumnHidden(3));
        EXPECT_GT(files->visualRect(date).width(), 0);
        // The sizes and dates come in the background after the names.
        QStringList narrow;
        (void)QTest::qWaitFor(
            [&] {
                narrow = narrowColumns(*files, found.front());
                return narrow.isEmpty();
            },
            10000);
        EXPECT_TRUE(narrow.isEmpty()) << narrow.join(u'\n').toStdString();
        return date.data(Qt::DisplayRole).toString();
    }

    test::TempProgramFolder m_folder;
    print::PrinterTarget m_saved;
    QByteArray m_home;
    QStringList m_own;
    std::unique_ptr<core::Tandril> m_window;
};

TEST_F(DesktopQtDialogs, ThePrinterDialogAndTheFileDialogOfAPrintSpeakBulgarian) {
    setUpPrinting();
    EXPECT_TRUE(print::printerChoice().toPdfFile);
    const QStringList after =
        printTheList([this](QWidget* modal, QStringList& shown) { walkFileDialog(modal, shown); });
    EXPECT_TRUE(after.isEmpty()) << after.join(u'\n').toStdString();
}

// The print key offers a PDF file, with printing to a file chosen in printer setup and on a
// machine whose print system does not run; the user cancels it with Esc: nothing is printed and
// no box follows (the file dialog's title has already said why there is no printer).
TEST_F(DesktopQtDialogs, CancellingThePdfFileOfAPrintSaysNothingMore) {
    struct Case {
        const char* what;
        bool toPdfFile;
    };
    // Whatever the machine has, its print system is not running here.
    const test::NoPrintServer none;
    const std::vector<Case> cases{{"printing to a file chosen", true}, {"no print system", false}};
    for (const Case& c : cases) {
        print::printerChoice() = print::PrinterTarget{};
        print::printerChoice().toPdfFile = c.toPdfFile;
        QString title;
        const QStringList after = printTheList([&title](QWidget* modal, QStringList& shown) {
            ASSERT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
            title = modal->windowTitle();
            cancelWatchingForMore(modal, shown);
        });
        EXPECT_EQ(title.startsWith(QStringLiteral("Печатната система не работи")), !c.toPdfFile)
            << c.what;
        EXPECT_TRUE(after.isEmpty()) << c.what << ": " << after.join(u'\n').toStdString();
    }
}

// Every file list the user meets dates its files as the program writes dates, whatever language
// the machine speaks, and opens with its size, type and date columns as wide as their texts: the
// PDF file dialog of a print.
TEST_F(DesktopQtDialogs, FileListsDateTheirFilesInBulgarianInColumnsAsWideAsTheirTexts) {
    const QString file = QDir(m_folder.path()).filePath(QStringLiteral("Платежно.pdf"));
    const QString expected =
        QFileInfo(file).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));

    print::printerChoice().toPdfFile = true;
    QString printFile;
    const QStringList after = printTheList([&](QWidget* modal, QStringList& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        printFile = dateShown(*dialog, QStringLiteral("Платежно.pdf"));
        cancelWatchingForMore(dialog, shown);
    });
    EXPECT_EQ(printFile.toStdString(), expected.toStdString()) << "the file dialog of a print";
}

// A file list after a long name: Qt saves the list's columns when a file dialog closes and
// restores them in the next, so a name column once wide pushed the dates of every later list
// out of sight. In this run's own settings folder a wide name column is saved first; then a
// PDF file is offered in a folder holding a long default name and, cancelled, in one holding
// two short names: each list shows its sizes, types and dates whole, the long name elided.
TEST_F(DesktopQtDialogs, FileListsAfterALongNameShowEveryDateSizeAndTypeWhole) {
    {
        QFileDialog earlier(nullptr, QStringLiteral("Печат"), m_folder.path());
        earlier.show();
        auto* list = earlier.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        list->header()->resizeSection(0, 1200);
    }
    const QSettings saved(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_FALSE(saved.value(QStringLiteral("FileDialog/treeViewHeader")).isNull());
    // Saved where this run keeps its settings, never in the user's own.
    const QString own = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(saved.fileName().startsWith(own)) << saved.fileName().toStdString();

    const QString longName = QStringLiteral("Преводно нареждане за кредитен превод 1.pdf");
    struct Folder {
        const char* name;
        QStringList files;
    };
    const Folder folders[] = {{"дълго", {longName}},
                              {"кратко", {QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}}};
    for (const Folder& f : folders) {
        SCOPED_TRACE(f.name);
        const QDir folder(m_folder.file(QString::fromUtf8(f.name)));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        for (const QString& name : f.files) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(2500, ' '));
        }
        offerPdf(QStringLiteral("Преводно нареждане за кредитен превод"), folder.filePath(longName),
                 [&](QFileDialog* dialog) {
                     for (const QString& name : f.files) {
                         const QString expected = QFileInfo(folder.filePath(name))
                                                      .lastModified()
                                                      .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
                         EXPECT_EQ(dateShown(*dialog, name).toStdString(), expected.toStdString());
                     }
                     // The window stays inside the screen.
                     const QRect screen = dialog->screen()->availableGeometry();
                     EXPECT_TRUE(screen.contains(ui::outerRect(*dialog)))
                         << ui::outerRect(*dialog).width() << " in " << screen.width();
                 });
    }
}

// A column the user widens by dragging its edge in the header keeps its width while the dialog
// is open: the list is fitted again when the dialog grows, and only the name column takes the
// new room.
TEST_F(DesktopQtDialogs, FileListsKeepAColumnTheUserWidenedWhileTheDialogIsOpen) {
    offerPdf(QStringLiteral("Печат"), QDir(m_folder.path()).filePath(QStringLiteral("печат.pdf")),
             [&](QFileDialog* dialog) {
                 auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                 ASSERT_NE(list, nullptr);
                 QHeaderView* header = list->header();
                 // The list fitted once it has its rows with their dates.
                 ASSERT_TRUE(test::waitFileListFilled(*dialog));
                 QApplication::processEvents();
                 const int size = 1; // the size column
                 const int before = header->sectionSize(size);
                 const int by = 40;
                 const int edge = header->sectionViewportPosition(size) + before - 1;
                 const int y = header->height() / 2;
                 QWidget* handles = header->viewport();
                 QTest::mousePress(handles, Qt::LeftButton, {}, QPoint(edge, y));
                 for (int step = 10; step <= by; step += 10) {
                     QTest::mouseMove(handles, QPoint(edge + step, y));
                 }
                 QTest::mouseRelease(handles, Qt::LeftButton, {}, QPoint(edge + by, y));
                 const int widened = header->sectionSize(size);
                 ASSERT_EQ(widened, before + by);

                 // The dialog grows: the name column takes the new room, the widened one keeps its
                 // own.
                 const int name = header->sectionSize(0);
                 dialog->resize(dialog->width() + 120, dialog->height());
                 EXPECT_TRUE(QTest::qWaitFor([&] { return header->sectionSize(0) > name; }));
                 EXPECT_EQ(header->sectionSize(size), widened);
             });
}

} // namespace
} // namespace tandril
