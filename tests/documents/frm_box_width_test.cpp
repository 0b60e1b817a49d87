// Every text box of every entry screen and of its companion windows holds no more than its field
// stores: typing stops at the field's width; a paste past it keeps what fits, and the user is
// told which box it was and how many characters were left out; after Save the table holds what
// the box shows, and Print draws it. A pick fills a box with the whole stored text, past a
// typing limit narrower than its field, and says what a box narrower than that text left out.
// A paste cut to fit is taken back by Ctrl+Z. A cut never splits a character.
#include "support/gui/every_window.h"
#include "support/gui/menu_screen_fixture.h"
#include "support/gui/program_boxes.h"
#include "support/pdf_text.h"
#include "support/typed_texts.h"

#include "documents/counter_documents/raz_record.h"
#include "documents/foreign_currency/frm_buy_valuta.h"
#include "find/list_line.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/storage_error.h"
#include "platform/text_fit.h"
#include "reference/klient_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tuple>

namespace tandril {
namespace {

// What a user puts into a box of this name: words where the field holds words, a code where it
// holds one; longer than the field, so that the box has to stop it.
QString textPast(const QString& box, int width) {
    const QString name = box.toLower();
    QString text;
    if (name.startsWith(QStringLiteral("iban"))) {
        text = QStringLiteral("BG80BNBG96611020345678");
    } else if (name.startsWith(QStringLiteral("bic"))) {
        text = QStringLiteral("UNCRBGSFXXX");
    } else {
        text = test::typedWords(box, 1000).value_or(
            QStringLiteral("Пробен текст за поле без думи от списъка"));
    }
    while (text.size() <= width + 10) {
        text += QStringLiteral(" ") + text;
    }
    return text;
}

// A text as the table and the paper keep it: line breaks are blanks, no blanks at the ends.
QString asStored(const QString& text) {
    QString one = text;
    one.replace(QChar(u'\r'), QChar(u' ')).replace(QChar(u'\n'), QChar(u' '));
    return one.trimmed();
}

// A printed text with nothing that spaces it out: the paper may set a value in boxes of one
// letter each, or over several lines (and a dash that ends a line is read as a word broken
// there).
QString unspaced(const QString& text) {
    QString letters;
    for (const QChar c : text) {
        if (!c.isSpace() && c != QChar(u'-')) {
            letters += c.toUpper();
        }
    }
    return letters;
}

// What the paper draws of what a box shows: the foreign-currency order prints a country as its
// code, the first three characters, one to a cell (once the user, asked, prints it so).
QString printedOf(const QString& menu, const QString& box, const QString& shown) {
    if (menu == QStringLiteral("mnuMNKP") && box.startsWith(QStringLiteral("country"))) {
        return shown.left(3);
    }
    return shown;
}

// The column a box's field is stored in: a page's box names its page in brackets, a cash
// order's firm box its kind.
QString columnOf(const QString& box) {
    QString column = box;
    column.remove(QChar(u'(')).remove(QChar(u')'));
    for (const char* kind : {"PKO", "RKO"}) {
        if (column.endsWith(QLatin1String(kind)) && column.size() > 3) {
            column.chop(3);
        }
    }
    return column;
}

// What the table holds in `column` of the document the kind's record holds, as any SQLite tool
// reads it.
std::optional<QString> storedText(documents::DocumentKind& kind, const QString& column) {
    storage::TableStoreBase& table = kind.mainTable();
    try {
        storage::Statement read(
            table.connection(),
            QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE kod = ?").arg(column, table.table()));
        read.bind(1, std::int64_t(kind.recordKod()));
        if (read.step()) {
            return read.text(0);
        }
    } catch (const storage::StorageError&) {
    }
    return std::nullopt;
}

// The boxes of a window that hold a text of a field's width.
std::vector<int> widthBoxes(const documents::BoxForm& form) {
    std::vector<int> boxes;
    for (int i = 0; i < form.boxCount(); ++i) {
        const documents::BoxSpec& def = form.boxSpec(i);
        const bool typed =
            def.type == documents::BoxType::Text || def.type == documents::BoxType::Combo;
        // A box whose rule reads its text as a value (a date, a number) is judged by that rule.
        if (typed && !def.rule.stop && (def.rule.width > 0 || def.maxLength > 0)) {
            boxes.push_back(i);
        }
    }
    return boxes;
}

int widthOf(const documents::BoxSpec& def) {
    return def.rule.width > 0 ? def.rule.width : def.maxLength;
}

int typingLimitOf(const documents::BoxSpec& def) {
    return def.maxLength > 0 ? std::min(def.maxLength, widthOf(def)) : widthOf(def);
}

// The widget the keys go to: an editable combo box's line.
QWidget* keysOf(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        return combo->lineEdit();
    }
    return box;
}

class BoxWidthTest : public test::MenuScreenFixture {
protected:
    // The menu entries whose windows are entry screens.
    static QStringList entryScreenMenus() {
        QStringList menus;
        for (const QString& menu : test::windowMenuItems()) {
            const core::WindowEntry* entry = core::RegisteredWindow(menu);
            if (entry == nullptr || !entry->create) {
                continue;
            }
            QPointer<QWidget> probe = entry->create();
            if (qobject_cast<documents::EntryScreen*>(probe.data()) != nullptr) {
                menus << menu;
            }
            if (probe) {
                probe->close();
                delete probe.data();
            }
            QApplication::processEvents();
        }
        return menus;
    }

    // The open screen and its companion windows, each opened with its key.
    std::vector<QPointer<documents::BoxForm>> withCompanions() {
        std::vector<QPointer<documents::BoxForm>> windows{screen.data()};
        for (int c = 0; screen->companionKey(c) != nullptr; ++c) {
            QTest::mouseClick(screen->companionKey(c), Qt::LeftButton);
            QApplication::processEvents();
            windows.emplace_back(screen->companion(c));
        }
        return windows;
    }

    // The box emptied and `text` pasted into it with Ctrl+V, as copied from another program.
    void paste(QWidget* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        QWidget* keys = keysOf(box);
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Delete);
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }

    // The box's whole text shown, whichever page of its window holds it.
    void bringUp(documents::BoxForm& form, QWidget* box) {
        // The user goes to the box's window first: keys go only to the active window.
        if (!form.isActiveWindow()) {
            form.activateWindow();
            form.raise();
            EXPECT_TRUE(QTest::qWaitFor([&form] { return form.isActiveWindow(); }, 5000));
        }
        if (!box->isVisible()) {
            if (auto* buy = dynamic_cast<documents::frmBuyValuta*>(&form)) {
                QTest::mouseClick(buy->pageKey(), Qt::LeftButton);
                QApplication::processEvents();
            }
        }
        test::focusBox(keysOf(box));
    }

    // Pasted past its width and typed past it, the box holds its field's width; the paste is
    // told once, naming the box; the typing is not. Faults are one line each.
    QStringList fillPastWidth(documents::BoxForm& form, int i, const QString& where) {
        QStringList faults;
        const documents::BoxSpec& def = form.boxSpec(i);
        const QString at = where + QStringLiteral(" ") + def.name + QStringLiteral(": ");
        QWidget* box = form.box(i);
        if (def.label.trimmed().isEmpty()) {
            faults << at + QStringLiteral("no caption to name it by");
        }
        bringUp(form, box);
        if (!keysOf(box)->hasFocus()) {
            return faults << at + QStringLiteral("takes no focus");
        }
        const int width = widthOf(def);
        const QString past = textPast(def.name, width);

        // Typed: up to the typing limit, a little at a time past the text pasted first.
        const int typingLimit = typingLimitOf(def);
        door.clear();
        paste(box, past.left(typingLimit - 3));
        test::typeText(keysOf(box), past.mid(typingLimit - 3, 9));
        QApplication::processEvents();
        if (form.boxText(i) != past.left(typingLimit)) {
            faults << at + QStringLiteral("typed, holds %1 characters of %2")
                               .arg(form.boxText(i).size())
                               .arg(typingLimit);
        }
        if (!door.texts().isEmpty()) {
            faults << at + QStringLiteral("typing told „%1“").arg(door.texts().join(u'|'));
        }

        // Pasted: the field's width kept, the rest told.
        door.clear();
        paste(box, past);
        const QString told =
            ui::leftOutMessage(def.label, width, ui::characterCount(past.mid(width)));
        if (!QTest::qWaitFor([this] { return !door.texts().isEmpty(); }, 5000) ||
            door.texts() != QStringList{told}) {
            faults << at + QStringLiteral("pasted, told „%1“, not „%2“")
                               .arg(door.texts().join(u'|'), told);
        }
        if (form.boxText(i) != past.left(width)) {
            faults << at + QStringLiteral("pasted, holds „%1“, not „%2“")
                               .arg(form.boxText(i), past.left(width));
        }
        return faults;
    }
};

// One table over every such box of every window: its width, the paste, the typing; then Save,
// and what each box shows the table holds and the paper draws.
TEST_F(BoxWidthTest, EveryTextBoxOfEveryWindowHoldsNoMoreThanItsFieldAndAgreesWithTableAndPaper) {
    QStringList faults;
    int boxes = 0;
    for (const QString& menu : entryScreenMenus()) {
        SCOPED_TRACE(menu.toStdString());
        openFromMenu(menu.toLatin1().constData());
        startNew();
        documents::DocumentKind* kind = nullptr;
        for (documents::DocumentKind* k : documents::DocumentKinds()) {
            if (k->hasScreen()) {
                kind = k;
            }
        }
        ASSERT_NE(kind, nullptr);

        const std::vector<QPointer<documents::BoxForm>> windows = withCompanions();
        for (const auto& form : windows) {
            ASSERT_TRUE(form != nullptr && test::showActive(form));
            for (const int i : widthBoxes(*form)) {
                faults << fillPastWidth(*form, i, menu);
                ++boxes;
            }
        }

        // Save: what each box shows is what its column holds.
        screen->activateWindow();
        door.clear();
        const std::int64_t before = kind->mainTable().count();
        press("cmdSave");
        if (kind->mainTable().count() != before + 1) {
            faults << menu + QStringLiteral(": nothing stored; told „%1“")
                                 .arg(door.texts().join(u'|'));
            continue;
        }
        // Part two goes onto the paper too, where the screen prints it on request.
        for (QCheckBox* variant : screen->findChildren<QCheckBox*>()) {
            if (variant->text().contains(QStringLiteral("част втора")) && !variant->isChecked()) {
                QTest::mouseClick(variant, Qt::LeftButton);
            }
        }
        QFile::remove(pdf);
        // A code longer than its row of cells on paper is asked about first: the user prints.
        door.press({QStringLiteral("Печатай")});
        press("cmdPrint");
        door.dropAnswers();
        const QString printed = unspaced(test::pdfFlowText(pdf));
        if (printed.isEmpty()) {
            faults << menu + QStringLiteral(": nothing printed");
        }
        for (const auto& form : windows) {
            for (const int i : widthBoxes(*form)) {
                const QString name = form->boxSpec(i).name;
                const QString shown = asStored(form->boxText(i));
                const std::optional<QString> stored = storedText(*kind, columnOf(name));
                if (!stored) {
                    faults << menu + QStringLiteral(" ") + name + QStringLiteral(": no column");
                } else if (asStored(*stored) != shown) {
                    faults << menu + QStringLiteral(" ") + name +
                                  QStringLiteral(": shows „%1“, stored „%2“")
                                      .arg(shown, asStored(*stored));
                }
                if (!printed.contains(unspaced(printedOf(menu, name, shown)))) {
                    const qsizetype at = printed.indexOf(unspaced(shown).left(10));
                    faults << menu + QStringLiteral(" ") + name +
                                  QStringLiteral(": „%1“ not printed: „%2“")
                                      .arg(shown, at < 0 ? QString() : printed.mid(at, 200));
                }
            }
        }
        press("cmdExit");
        QApplication::processEvents();
    }
    EXPECT_GT(boxes, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.join(u'\n').toStdString();
}

// The counterparty key fills the bank box with the whole stored bank name, past the box's typing
// limit of 55 up to its field of 85; Save stores it whole. Typing then stops where the text
// stands, and once it is shorter, at the typing limit.
TEST_F(BoxWidthTest, APickFillsTheBankBoxWithTheWholeStoredNameAndTypingStaysWithinTheLimit) {
    const QString bank = textPast(QStringLiteral("Bankap"), 85).left(85);
    ASSERT_EQ(bank.size(), 85);
    reference::KlientRow k;
    k.Kod = 7;
    k.KlIme = QStringLiteral("Строителна компания Родопи Инвест ЕООД");
    k.BankIme = bank;
    k.IBAN = QStringLiteral("BG80BNBG96611020345678");
    reference::KlientTable().write(k);
    for (const auto& [menu, tag, bankBox] :
         {std::tuple{"mnuRaz", "Raz", "BankaN"}, std::tuple{"mnuVnos", "Vnos", "Bankap"}}) {
        SCOPED_TRACE(menu);
        openFromMenu(menu);
        startNew();
        picked = find::NumberField(7) + QStringLiteral(" | СТРОИТЕЛНА");
        door.type({std::nullopt});
        QTest::mouseClick(screen->key(QStringLiteral("cmdFindN")), Qt::LeftButton);
        QApplication::processEvents();
        QWidget* box = screen->box(QString::fromLatin1(bankBox));
        EXPECT_EQ(screen->boxText(QString::fromLatin1(bankBox)), bank);
        // The same name goes into „До“ too, which takes 35 characters of it: the pick tells so
        // (a test of its own). Typing, from here on, is told nothing.
        door.clear();

        const std::int64_t before = storedCount(tag);
        press("cmdSave");
        ASSERT_EQ(storedCount(tag), before + 1);
        EXPECT_EQ(storedText(*kindOf(tag), QString::fromLatin1(bankBox)).value_or(QString()), bank);

        test::focusBox(box);
        QTest::keyClick(box, Qt::Key_End);
        test::typeText(box, QStringLiteral("Б"));
        EXPECT_EQ(screen->boxText(QString::fromLatin1(bankBox)), bank);
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        test::typeText(box, QStringLiteral("клон Бургас и още"));
        EXPECT_EQ(screen->boxText(QString::fromLatin1(bankBox)).toStdString(),
                  (bank.left(45) + QStringLiteral("клон Бурга")).toStdString());
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        press("cmdExit");
    }
}

// A paste cut to fit an entry box is taken back by Ctrl+Z: the box shows what the paste
// replaced, and Save stores that.
TEST_F(BoxWidthTest, APasteCutToFitIsTakenBackAndTheTableHoldsWhatItReplaced) {
    openFromMenu("mnuRKO");
    startNew();
    QWidget* egn = screen->box(QStringLiteral("EGN"));
    test::focusBox(egn);
    test::typeText(egn, QStringLiteral("Иван"));
    // Selected and pasted over.
    QApplication::clipboard()->setText(QStringLiteral("Петров Петрович Иванов"));
    QTest::keyClick(egn, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(egn, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(screen->boxText(QStringLiteral("EGN")), QStringLiteral("Петров Петро"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !door.texts().isEmpty(); }, 5000));
    QTest::keyClick(egn, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(screen->boxText(QStringLiteral("EGN")), QStringLiteral("Иван"));
    door.clear();
    press("cmdSave");
    EXPECT_EQ(storedText(*kindOf("RKO"), QStringLiteral("egn")).value_or(QString()).trimmed(),
              QStringLiteral("Иван"));
}

// A long text the program or a paste put into the bank box, past its typing limit of 55, can be
// corrected letter by letter: a letter typed after one taken away goes in at the end and at the
// start alike, nothing is told, and Save stores what the box shows.
TEST_F(BoxWidthTest, ALongTextPutIntoTheBankBoxIsCorrectedLetterByLetter) {
    const QString bank = textPast(QStringLiteral("Bankap"), 85).left(85);
    reference::KlientRow k;
    k.Kod = 7;
    k.KlIme = QStringLiteral("Строителна компания Родопи Инвест ЕООД");
    k.BankIme = bank;
    reference::KlientTable().write(k);
    for (const auto& [menu, tag, bankBox] :
         {std::tuple{"mnuRaz", "Raz", "BankaN"}, std::tuple{"mnuVnos", "Vnos", "Bankap"}}) {
        for (const bool picked : {true, false}) {
            SCOPED_TRACE(std::string(menu) + (picked ? ", picked" : ", pasted"));
            openFromMenu(menu);
            startNew();
            const QString name = QString::fromLatin1(bankBox);
            QWidget* box = screen->box(name);
            const QString put = picked ? bank : bank.left(70);
            if (picked) {
                this->picked = find::NumberField(7) + QStringLiteral(" | СТРОИТЕЛНА");
                door.type({std::nullopt});
                QTest::mouseClick(screen->key(QStringLiteral("cmdFindN")), Qt::LeftButton);
                QApplication::processEvents();
                test::focusBox(box);
            } else {
                test::focusBox(box);
                paste(box, put);
            }
            ASSERT_EQ(screen->boxText(name), put);
            door.clear();

            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, QStringLiteral("Z"));
            EXPECT_EQ(screen->boxText(name), put.left(put.size() - 1) + QStringLiteral("Z"));
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QStringLiteral("Z"));
            const QString corrected =
                QStringLiteral("Z") + put.mid(1, put.size() - 2) + QStringLiteral("Z");
            EXPECT_EQ(screen->boxText(name), corrected);
            // Full again: the next letter is held back.
            QTest::keyClicks(box, QStringLiteral("Z"));
            EXPECT_EQ(screen->boxText(name), corrected);
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();

            const std::int64_t before = storedCount(tag);
            press("cmdSave");
            ASSERT_EQ(storedCount(tag), before + 1);
            EXPECT_EQ(storedText(*kindOf(tag), name).value_or(QString()).trimmed(), corrected);
            press("cmdExit");
        }
    }
}

// A counterparty picked into the order-receipt: its bank name and bank town, 85 characters
// each, go into „До“ and „Клон“ with the 35 these hold, and the user is told so in one
// message for the pick, naming both; each pick again. The bank box takes the whole name. The
// table holds what the boxes show.
TEST_F(BoxWidthTest, APickIntoNarrowerBoxesIsToldOnceNamingEachBox) {
    reference::KlientRow k;
    k.Kod = 7;
    k.KlIme = QStringLiteral("Строителна компания Родопи Инвест ЕООД");
    k.BankIme = textPast(QStringLiteral("Bankap"), 85).left(85);
    k.bgrad = textPast(QStringLiteral("Clon"), 85).left(85);
    ASSERT_EQ(k.BankIme.trimmedRight().size(), 85);
    ASSERT_EQ(k.bgrad.trimmedRight().size(), 85);
    reference::KlientTable().write(k);
    openFromMenu("mnuRaz");
    startNew();
    const QString told = ui::leftOutMessage(QStringLiteral("До"), 35, 50) + QStringLiteral("\r\n") +
                         ui::leftOutMessage(QStringLiteral("Клон"), 35, 50);
    for (int pick = 1; pick <= 2; ++pick) {
        SCOPED_TRACE(pick);
        door.clear();
        picked = find::NumberField(7) + QStringLiteral(" | СТРОИТЕЛНА");
        door.type({std::nullopt});
        QTest::mouseClick(screen->key(QStringLiteral("cmdFindN")), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(door.texts(), QStringList{told});
        EXPECT_EQ(text("DoBanka"), k.BankIme.stored().left(35).trimmed());
        EXPECT_EQ(text("Clon"), k.bgrad.stored().left(35).trimmed());
        EXPECT_EQ(text("BankaN"), k.BankIme.trimmedRight());
    }
    const std::int64_t before = storedCount("Raz");
    press("cmdSave");
    ASSERT_EQ(storedCount("Raz"), before + 1);
    for (const char* name : {"DoBanka", "Clon", "BankaN"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(
            storedText(*kindOf("Raz"), QString::fromLatin1(name)).value_or(QString()).trimmed(),
            text(name));
    }
}

// Every pick of every entry window (a counterparty, a paragraph's code), of values as long as
// the directories hold them: a box that shows less than the value picked for it is named in the
// one message of that pick; a pick whose values all fit tells nothing.
TEST_F(BoxWidthTest, EveryPickThatCutsAValueSaysSoOnce) {
    reference::KlientRow k;
    k.Kod = 7;
    k.KlIme = textPast(QStringLiteral("nareditel"), 85).left(85);
    k.Grad = textPast(QStringLiteral("Grad"), 35).left(35);
    k.street = textPast(QStringLiteral("Adress"), 35).left(35);
    k.Bulstat = QStringLiteral("BG1234567890123");
    k.BankIme = textPast(QStringLiteral("Bankap"), 85).left(85);
    k.IBAN = QStringLiteral("BG80BNBG96611020345678");
    k.BIC = QStringLiteral("UNCRBGSFXXX");
    k.BAE = QStringLiteral("123456789012345");
    k.bgrad = textPast(QStringLiteral("Clon"), 85).left(85);
    k.bstreet = QStringLiteral("бул. Цар Освободител Руски № 42, ет");
    reference::KlientTable().write(k);
    const QString party = QStringLiteral("Избор от списъка на контрагентите");
    const QString paragraph = QStringLiteral("Избор от списъка на параграфите");
    const QString code = QStringLiteral("512345678901");

    QStringList faults;
    int picks = 0;
    for (const QString& menu : entryScreenMenus()) {
        openFromMenu(menu.toLatin1().constData());
        startNew();
        const std::vector<QPointer<documents::BoxForm>> windows = withCompanions();
        const auto texts = [&windows] {
            QStringList shown;
            for (const auto& form : windows) {
                for (int i = 0; i < form->boxCount(); ++i) {
                    shown << form->boxText(i);
                }
            }
            return shown;
        };
        for (const auto& form : windows) {
            for (QToolButton* key : form->findChildren<QToolButton*>()) {
                const bool isParty = key->toolTip() == party;
                if (!isParty && key->toolTip() != paragraph) {
                    continue;
                }
                ++picks;
                const QString at =
                    menu + QStringLiteral(" ") + key->objectName() + QStringLiteral(": ");
                const QStringList values =
                    isParty ? QStringList{k.KlIme.trimmedRight(),   k.Grad.trimmedRight(),
                                          k.street.trimmedRight(),  k.Bulstat.trimmedRight(),
                                          k.BankIme.trimmedRight(), k.IBAN.trimmedRight(),
                                          k.BIC.trimmedRight(),     k.BAE.trimmedRight(),
                                          k.bgrad.trimmedRight(),   k.bstreet.trimmedRight()}
                            : QStringList{code};
                const QStringList before = texts();
                door.clear();
                if (isParty) {
                    door.type({std::nullopt});
                    picked = find::NumberField(7) + QStringLiteral(" | X");
                } else {
                    picked = find::NumberField(1) + QStringLiteral(" | ") + code;
                }
                form->activateWindow();
                QTest::mouseClick(key, Qt::LeftButton);
                QApplication::processEvents();
                const QStringList after = texts();
                // The boxes that show less than the value picked for them.
                QStringList cut;
                int index = 0;
                for (const auto& w : windows) {
                    for (int i = 0; i < w->boxCount(); ++i, ++index) {
                        const QString shown = after[index].trimmed();
                        if (shown == before[index].trimmed() || shown.isEmpty()) {
                            continue;
                        }
                        for (const QString& value : values) {
                            if (value.size() > shown.size() && value.trimmed().startsWith(shown)) {
                                cut << w->boxSpec(i).label;
                            }
                        }
                    }
                }
                const QString message = door.texts().join(u'|');
                if (cut.isEmpty() != door.texts().isEmpty() || door.texts().size() > 1 ||
                    message.count(QStringLiteral("Полето")) != cut.size()) {
                    faults << at + QStringLiteral("cut %1, told „%2“").arg(cut.join(u','), message);
                }
                for (const QString& label : cut) {
                    if (!message.contains(QStringLiteral("„%1“").arg(label.trimmed()))) {
                        faults << at + QStringLiteral("„%1“ not named").arg(label);
                    }
                }
            }
        }
        press("cmdExit");
        QApplication::processEvents();
    }
    EXPECT_GT(picks, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.join(u'\n').toStdString();
}

// An emoji takes the two places the store gives it and is kept or left out whole: typed into
// the last place it is held back; pasted where only its first half fits it is left out with
// what follows, and told as one character.
TEST_F(BoxWidthTest, AnEmojiIsKeptOrLeftOutWhole) {
    const QString smile = QString::fromUtf8("\U0001F600");
    openFromMenu("mnuRKO");
    startNew();
    QWidget* egn = screen->box(QStringLiteral("EGN"));
    test::focusBox(egn);
    test::typeText(egn, QStringLiteral("12345678901"));
    QTest::sendKeyEvent(QTest::Click, egn, Qt::Key_unknown, smile, Qt::NoModifier);
    EXPECT_EQ(screen->boxText(QStringLiteral("EGN")), QStringLiteral("12345678901"));

    door.clear();
    paste(egn, QStringLiteral("1234567890") + smile + QStringLiteral("Я") + smile);
    EXPECT_EQ(screen->boxText(QStringLiteral("EGN")), QStringLiteral("1234567890") + smile);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !door.texts().isEmpty(); }, 5000));
    EXPECT_EQ(door.texts(), QStringList{ui::leftOutMessage(QStringLiteral("ЕГН"), 12, 2)});

    door.clear();
    paste(egn, QStringLiteral("12345678901") + smile);
    EXPECT_EQ(screen->boxText(QStringLiteral("EGN")), QStringLiteral("12345678901"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !door.texts().isEmpty(); }, 5000));
    EXPECT_EQ(door.texts(), QStringList{ui::leftOutMessage(QStringLiteral("ЕГН"), 12, 1)});

    // Saved, the table holds what the box shows, the emoji whole.
    paste(egn, QStringLiteral("1234567890") + smile);
    door.clear();
    press("cmdSave");
    EXPECT_EQ(storedText(*kindOf("RKO"), QStringLiteral("egn")).value_or(QString()),
              QStringLiteral("1234567890") + smile);
}

// Text dropped onto a box, from another program or another box, keeps what fits where it is
// dropped, in a box of one line and in one of several, and is told as a paste is.
TEST_F(BoxWidthTest, ADropPastTheWidthKeepsWhatFitsAndIsTold) {
    openFromMenu("mnuPKO");
    startNew();
    const struct {
        const char* box;
        const char* caption;
        int width;
    } cases[] = {{"Vnositel", "Да се приеме от", 150}, {"Bulstat", "БУЛСТАТ", 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        QWidget* box = screen->box(QString::fromLatin1(c.box));
        test::focusBox(box);
        paste(box, QString());
        const QString dropped = textPast(QStringLiteral("vnositel"), c.width);
        QMimeData data;
        data.setText(dropped);
        QWidget* target = box;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            target = plain->viewport();
        }
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        door.clear();
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QApplication::processEvents();
        EXPECT_EQ(screen->boxText(QString::fromLatin1(c.box)).toStdString(),
                  dropped.left(c.width).toStdString());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !door.texts().isEmpty(); }, 5000));
        EXPECT_EQ(
            door.texts().join(u'|').toStdString(),
            ui::leftOutMessage(QString::fromUtf8(c.caption), c.width, dropped.size() - c.width)
                .toStdString());
    }
}

// On a desktop the message about a paste stands over the box's window; once it is answered the
// keys are back in the box, after what was kept and with nothing selected, so that what the user
// types next goes on from there and is held back at the width, never replacing the text.
class DesktopBoxWidth : public BoxWidthTest {};

TEST_F(DesktopBoxWidth, AfterThePasteIsToldTheKeysGoOnInTheBoxWithNothingSelected) {
    openFromMenu("mnuRKO");
    startNew();
    auto* address = qobject_cast<QLineEdit*>(screen->box(QStringLiteral("Adress")));
    ASSERT_NE(address, nullptr);
    test::focusBox(address);
    const QString past = textPast(QStringLiteral("Adress"), 85);
    const test::ProgramBoxes boxes(door);
    paste(address, past);
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.told().isEmpty(); }, 5000));
    const auto keysBack = [address] {
        return QApplication::activeWindow() == address->window() &&
               QApplication::focusWidget() == address && !address->hasSelectedText();
    };
    ASSERT_TRUE(QTest::qWaitFor(keysBack, 5000)) << test::keysHolder();
    EXPECT_EQ(boxes.told(),
              QStringList{ui::leftOutMessage(QStringLiteral("Адрес"), 85, past.size() - 85)});
    EXPECT_EQ(boxes.over().value(0), QPointer<QWidget>(screen.data()));
    EXPECT_EQ(address->cursorPosition(), 85);
    test::typeText(address, QStringLiteral("ж"));
    EXPECT_EQ(address->text(), past.left(85));
}

} // namespace
} // namespace tandril
