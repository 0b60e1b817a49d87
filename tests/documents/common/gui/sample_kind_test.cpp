// Two small kinds made of data alone, to hold the generic layer to what every kind needs of
// it: one with its reports side in the reports file and an extra index there, a check before
// Save that refuses, an action after Save, a combo, a check box, an option group, a computed
// box, two companion windows and a print fill; one with no reports side and a New that keeps
// its number and asks nothing.
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/numbering.h"
#include "core/startup.h"
#include "documents/common/gui/document_screen.h"
#include "find/list_line.h"
#include "platform/print/page_output.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using storage::Currency;
using storage::FixedText;

// The record of both sample kinds. Its fields cover what the generic layer has to bind: fixed
// texts, an amount, flags, an option value, and a kind code stored beside a document number. A
// default record is an empty document with number 0.
struct SampleDoc {
    std::int32_t Kod = 0;
    FixedText<35> pDate;
    FixedText<20> name;
    Currency suma;
    std::int16_t urgent = 0;
    std::int16_t mode = 0;
    FixedText<20> extra1;
    FixedText<20> extra2;
    std::int16_t VidDoc = 0;
    FixedText<35> DocNum;
};

// The stores, the screens and the print fill are tied to these globals and not to copies, so a
// test can set a field here and see it on the screen or the page. SetUp has to clear them, or one
// test would start with another's document.
SampleDoc SampleRecord;
// Set to -1 while the document in the record came from the reports side, and 0 otherwise.
std::int16_t SampleFromArchive = 0;
SampleDoc PlainRecord;

storage::TableSchema<SampleDoc> schemaNamed(const QString& table) {
    using R = SampleDoc;
    using storage::column;
    // Both kinds share these columns and differ in the table name, from which the name of the key
    // index is made: SampleTable gets SampleTableIndex.
    return {
        .table = table,
        .columns = {column(QStringLiteral("kod"), &R::Kod),
                    column(QStringLiteral("pDate"), &R::pDate),
                    column(QStringLiteral("name"), &R::name),
                    column(QStringLiteral("suma"), &R::suma),
                    column(QStringLiteral("urgent"), &R::urgent),
                    column(QStringLiteral("mode"), &R::mode),
                    column(QStringLiteral("extra1"), &R::extra1),
                    column(QStringLiteral("extra2"), &R::extra2),
                    column(QStringLiteral("VidDoc"), &R::VidDoc),
                    column(QStringLiteral("DocNum"), &R::DocNum)},
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = table + QStringLiteral("Index"),
    };
}

DocumentStore<SampleDoc>& sampleStore() {
    // A static inside the function is built on first use and keeps its address, so the kind can
    // refer to it for the whole run.
    static DocumentStore<SampleDoc> store(
        schemaNamed(QStringLiteral("SampleTable")),
        {QStringLiteral("SampleDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Reports, &SampleRecord,
        {{QStringLiteral("SampleNameIndex"), {QStringLiteral("name"), QStringLiteral("kod")}}});
    return store;
}

DocumentStore<SampleDoc>& plainStore() {
    // Has no date index and no reports file, the smallest set of arguments a store can be given
    // here.
    static DocumentStore<SampleDoc> store(schemaNamed(QStringLiteral("PlainTable")), {},
                                          ReportsFile::None, &PlainRecord);
    return store;
}

Kind<SampleDoc>& sampleKind() {
    // The last argument ties the kind to the flag that tells on which side the document was found.
    // plainKind has no reports side and leaves it out.
    static Kind<SampleDoc> kind({.tag = QStringLiteral("Sample"),
                                 .title = QStringLiteral("Образец"),
                                 .tableKind = core::kBuyValuta,
                                 .findKind = 36},
                                sampleStore(), SampleRecord, &SampleFromArchive);
    return kind;
}

Kind<SampleDoc>& plainKind() {
    // Static like the other kind: registering and unregistering have to name the same object.
    static Kind<SampleDoc> kind({.tag = QStringLiteral("Plain"),
                                 .title = QStringLiteral("Прост"),
                                 .tableKind = core::kMass,
                                 .findKind = 9},
                                plainStore(), PlainRecord);
    return kind;
}

print::PrintLayout sampleLayout() {
    const print::FontSpec font = print::sans(9);
    // suma and SumNul share one rectangle: either the amount is printed there or the empty cells
    // for writing it by hand. The fill decides which of the two is visible.
    return {
        .width = 10000,
        .upper = {print::label("name", 100, 100, 3000, 255, font),
                  print::label("suma", 100, 400, 3000, 255, font),
                  print::amountCells("SumNul", 100, 400, 3000, 255, {}, 0, 0),
                  print::label("words", 100, 700, 8000, 255, font),
                  print::label("d1", 100, 1000, 200, 255, font),
                  print::label("d2", 300, 1000, 200, 255, font),
                  print::checkBox("urgent", "спешно", 100, 1300, 2000, 255, font),
                  print::checkBox("mode1", "местно", 100, 1600, 2000, 255, font),
                  print::checkBox("mode2", "чуждо", 2100, 1600, 2000, 255, font),
                  print::label("extra2", 100, 1900, 3000, 255, font),
                  print::picture("mark", ":/print/emblem.png", 8000, 100, 1000, 1000)},
        .lowerCopy = {0, 8250, {}},
    };
}

const DocumentPrint& samplePrint() {
    using R = SampleDoc;
    // A reference to the global and not a copy, because the print below is built once and later
    // tests change the record.
    const R& r = SampleRecord;
    // Each row names a label, the source of its value and the transform, with a number or a second
    // box where the transform needs one. suma feeds three labels: the figure, the empty cells and
    // the words.
    static const DocumentPrint print{
        .layout = [](int) { return sampleLayout(); },
        .copies = CopyLayout::TwoOnAPage,
        .fill = {{QStringLiteral("name"), fromBox(QStringLiteral("name")), Fill::Upper},
                 {QStringLiteral("suma"), fromBox(QStringLiteral("suma")), Fill::AmountLeading, 3},
                 {QStringLiteral("SumNul"), fromBox(QStringLiteral("suma")),
                  Fill::ShownWithoutAmount},
                 {QStringLiteral("words"), fromBox(QStringLiteral("suma")), Fill::AmountInWords, 0,
                  QStringLiteral("valuta")},
                 {QStringLiteral("d1"), fromBox(QStringLiteral("pDate")), Fill::DateDigit, 0},
                 {QStringLiteral("d2"), fromBox(QStringLiteral("pDate")), Fill::DateDigit, 1},
                 {QStringLiteral("urgent"), fromRecord(r, &R::urgent), Fill::CheckedUnless, 0},
                 {QStringLiteral("mode1"), fromRecord(r, &R::mode), Fill::CheckedWhen, 0},
                 {QStringLiteral("mode2"), fromRecord(r, &R::mode), Fill::CheckedUnless, 0},
                 {QStringLiteral("extra2"), fromRecord(r, &R::extra2), Fill::SpaceOut}},
        .ibanBoxes = {},
    };
    return print;
}

CompanionSpec companion(const QString& name, FixedText<20> SampleDoc::*field, int left) {
    // The form and its box get their names from one argument: frmOne holds frmOneBox. The field
    // pointer decides which part of the shared record the window edits.
    return {
        .form = {.objectName = name,
                 .caption = name,
                 .widthTwips = 4000,
                 .heightTwips = 1000,
                 .background = Qt::lightGray,
                 .shade = Qt::white},
        .placeTwips = {left, 4000},
        .boxes = {{.name = name + QStringLiteral("Box"),
                   .rule = textRule(SampleRecord, field),
                   .twips = tw(60, 60, 3000, 285)}},
    };
}

EntryScreenSpec sampleScreen() {
    using R = SampleDoc;
    // Refers to the global, so the rules built below stay valid after this function has returned.
    R& r = SampleRecord;
    return {
        .form = {.objectName = QStringLiteral("frmSample"),
                 .caption = QStringLiteral("Образец"),
                 .widthTwips = 8000,
                 .heightTwips = 4000,
                 .background = Qt::lightGray,
                 .shade = Qt::cyan},
        .boxes =
            {
                {.name = QStringLiteral("pDate"),
                 .rule = textRule(r, &R::pDate),
                 .twips = tw(60, 60, 2000, 285)},
                {.name = QStringLiteral("name"),
                 .rule = textRule(r, &R::name),
                 .twips = tw(60, 400, 3000, 285),
                 .type = BoxType::Combo,
                 .items = {QStringLiteral("първи"), QStringLiteral("втори")}},
                {.name = QStringLiteral("DocNum"),
                 .rule = textRule(r, &R::DocNum),
                 .twips = tw(3200, 400, 3000, 285),
                 .type = BoxType::Combo,
                 .items = {QStringLiteral("1 декларация"), QStringLiteral("9 други")},
                 .onPick = codeOfEntryInto(r, &R::VidDoc)},
                {.name = QStringLiteral("suma"),
                 .rule = amountRule(r, &R::suma, QStringLiteral("Сума")),
                 .twips = tw(60, 800, 2000, 285)},
                {.name = QStringLiteral("words"),
                 .rule = computedRule([&r] {
                     // Without a positive amount the box is left empty and no zero is spelled out.
                     return r.suma > Currency() ? core::AmountInWords(r.suma, QStringLiteral("BGN"))
                                                : QString();
                 }),
                 .twips = tw(60, 1200, 7000, 285),
                 .type = BoxType::Computed},
                {.name = QStringLiteral("urgent"),
                 .rule = checkRule(r, &R::urgent, 1),
                 .twips = tw(60, 1600, 2000, 285),
                 .type = BoxType::Check,
                 .caption = QStringLiteral("спешно")},
                {.name = QStringLiteral("mode"),
                 .rule = optionRule(r, &R::mode, {0, -1}),
                 .type = BoxType::Options,
                 .options = {{QStringLiteral("mode1"), QStringLiteral("местно"),
                              tw(60, 2000, 1500, 285)},
                             {QStringLiteral("mode2"), QStringLiteral("чуждо"),
                              tw(1600, 2000, 1500, 285)}}},
            },
        .commandRow = {3000, 2500},
        .focusAfterRead = QStringLiteral("suma"),
        .print = &samplePrint(),
        .companions = {{QStringLiteral("cmdOne"), QStringLiteral("Първи"), tw(60, 3000, 1500, 360),
                        [] { return companion(QStringLiteral("frmOne"), &R::extra1, 1000); }},
                       {QStringLiteral("cmdTwo"), QStringLiteral("Втори"),
                        tw(1600, 3000, 1500, 360),
                        [] { return companion(QStringLiteral("frmTwo"), &R::extra2, 6000); }}},
    };
}

class SampleKindTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, since the stores open their tables in this database.
        core::CreateMainDatabase();
        // The sample kinds borrow the codes of two real kinds: a real kind a test before this
        // one left registered is set aside, or it would answer for the code instead.
        for (const core::TableKind code : {core::kBuyValuta, core::kMass}) {
            if (DocumentKind* kind = DocumentKindOf(code)) {
                setAside.push_back(kind);
                UnregisterDocumentKind(*kind);
            }
        }
        // The kinds are registered after the borrowed codes are free, so that a lookup by code
        // finds them.
        RegisterDocumentKind(sampleKind());
        RegisterDocumentKind(plainKind());
        // These globals outlive a test, so they are emptied before each one.
        SampleRecord = {};
        SampleFromArchive = 0;
        PlainRecord = {};
        posted.clear();
        // The lambda reads the member when the dialog runs, so a test may change choice after the
        // screen is open. The same goes for picked.
        dialogs.runChoice = [this](core::frmSave&) { return choice; };
        dialogs.runSearch = [] { return true; };
        dialogs.runPick = [this](std::int16_t, const QString&) { return picked; };
    }
    void TearDown() override {
        // The pointer is null when the test opened no screen or when the window has already been
        // deleted.
        if (screen) {
            screen->close();
        }
        if (plain) {
            plain->close();
        }
        // Lets pending events run while the kinds are still registered.
        QApplication::processEvents();
        UnregisterDocumentKind(sampleKind());
        UnregisterDocumentKind(plainKind());
        // Puts the real kinds back for the tests that run after this one in the same process.
        for (DocumentKind* kind : setAside) {
            RegisterDocumentKind(*kind);
        }
    }

    DocumentCommandSpec<SampleDoc> sampleCommands() {
        return {
            .checkBeforeSave =
                [](const SampleDoc& d) {
                    // Zero counts as no amount, and so does a negative one. Returning false stops
                    // the save before anything is stored.
                    if (d.suma <= Currency()) {
                        ui::message(QStringLiteral("Няма сума."));
                        return false;
                    }
                    return true;
                },
            .afterSave = [this](const SampleDoc& d) { posted.push_back(d.Kod); },
        };
    }

    void open() {
        // The member is a QPointer, which becomes null by itself when the window is deleted.
        screen = new DocumentScreen<SampleDoc>(sampleKind(), sampleScreen(), sampleCommands());
        screen->show();
    }

    void openPlain() {
        // The spec has no boxes and no reports key, and the commands bring a New of their own and
        // the message for the absent reports side.
        plain = new DocumentScreen<SampleDoc>(
            plainKind(),
            {.form = {.objectName = QStringLiteral("frmPlain"),
                      .widthTwips = 6000,
                      .heightTwips = 3000},
             .reportsKey = false},
            {.newDocument =
                 [](const SampleDoc& current) {
                     // Starts from an empty document and carries over the number alone, so the
                     // amount of the current one is dropped.
                     SampleDoc d;
                     d.Kod = current.Kod;
                     d.name = QStringLiteral("нов");
                     return d;
                 },
             .noReportsMessage = QStringLiteral("Няма база справки.")});
        plain->show();
    }

    void click(EntryScreen& s, const char* key) { s.key(QString::fromLatin1(key))->click(); }
    void type(const char* name, const QString& text) {
        QWidget* w = screen->box(QString::fromLatin1(name));
        // The focus moves as it would with the Tab key, and the events are processed so that the
        // box has reacted before any text arrives.
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // An editable combo takes its text in the line edit inside it.
            w = combo->lineEdit();
        }
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            // Typing then replaces the old text and is not added to it.
            line->selectAll();
        }
        test::typeText(w, text);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    QPointer<DocumentScreen<SampleDoc>> screen;
    QPointer<DocumentScreen<SampleDoc>> plain;
    // The answer given in the save dialog, 2 unless a test sets another.
    std::int16_t choice = 2;
    QString picked;
    // The numbers passed to the action after Save, in order; an empty list proves that it did not
    // run.
    std::vector<std::int32_t> posted;
    std::vector<DocumentKind*> setAside;
};

TEST_F(SampleKindTest, ReportsSideLivesInTheReportsFileWithItsExtraIndexAndNumbersOfItsOwn) {
    SampleDoc d;
    d.Kod = 1;
    sampleStore().write(d);
    d.Kod = 2;
    sampleStore().write(d);
    // Two documents on the main side make 3 the next number there, while the reports side is empty
    // and starts at 1. The sides count separately.
    EXPECT_EQ(core::FindFreeNumber(core::kBuyValuta), 3);
    EXPECT_EQ(core::FindFreeSprNumber(core::kBuyValuta), 1);

    auto& reports = sampleKind().reportsTable();
    EXPECT_EQ(&reports.file(), &core::sprDatabase());
    for (const char* index : {"SampleTableIndex", "SampleDateIndex", "SampleNameIndex"}) {
        EXPECT_TRUE(reports.connection().indexExists(QString::fromLatin1(index))) << index;
    }
    // The extra index belongs to the reports side, so the main file must not have it.
    EXPECT_FALSE(core::mainDatabase().connection().indexExists(QStringLiteral("SampleNameIndex")));

    // A kind without a reports side has no reports numbering: asking for one is an error, not
    // a number.
    EXPECT_FALSE(plainKind().hasReportsSide());
    EXPECT_THROW(core::FindFreeSprNumber(core::kMass), storage::StorageError);
    // The kind itself is still found by its code; it is the question for a reports number that
    // fails.
    EXPECT_EQ(DocumentKindOf(core::kMass), &plainKind());
}

TEST_F(SampleKindTest, SaveRunsTheKindsCheckThenStoresPostsAndShowsTheNumber) {
    open();
    type("name", QStringLiteral("Иван"));
    // The name was typed but its box not left, so the edit is committed explicitly.
    screen->commitEdits();
    click(*screen, "cmdSave");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Няма сума.")});
    // A refusal must leave no trace: no row and no action after Save.
    EXPECT_FALSE(sampleStore().read(1).has_value());
    EXPECT_TRUE(posted.empty());

    // The name from the first attempt is still in the record, so the amount is all that is
    // missing.
    type("suma", QStringLiteral("12,50"));
    click(*screen, "cmdSave");
    ASSERT_TRUE(sampleStore().read(1).has_value());
    EXPECT_EQ(sampleStore().read(1)->name.trimmed(), QStringLiteral("Иван"));
    // The action received the number under which the document was stored, so it ran after the
    // number was given.
    EXPECT_EQ(posted, std::vector<std::int32_t>{1});
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Образец No: 1"));
}

TEST_F(SampleKindTest, BoxTypesWriteTheRecordAndTheComputedBoxFollowsIt) {
    open();
    auto* combo = qobject_cast<QComboBox*>(screen->box(QStringLiteral("name")));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    // Entries count from 0, so 1 is the second.
    test::pickListEntry(combo, 1);
    EXPECT_EQ(SampleRecord.name.trimmed(), QStringLiteral("втори"));

    // The document-kind list sets the kind's code and leaves the typed document number.
    type("DocNum", QStringLiteral("12/2008"));
    auto* kinds = qobject_cast<QComboBox*>(screen->box(QStringLiteral("DocNum")));
    // Typed first and picked afterwards, so that a pick which overwrote the box would be noticed.
    test::pickListEntry(kinds, 1);
    // The code is taken from the entry's own text, "9 други", and is not its position, which is 1.
    EXPECT_EQ(SampleRecord.VidDoc, 9);
    EXPECT_EQ(SampleRecord.DocNum.trimmed(), QStringLiteral("12/2008"));
    EXPECT_EQ(screen->boxText(QStringLiteral("DocNum")), QStringLiteral("12/2008"));

    type("suma", QStringLiteral("2"));
    EXPECT_EQ(screen->boxText(QStringLiteral("words")),
              core::AmountInWords(Currency::fromUnits(2), QStringLiteral("BGN")));
    // A computed box takes no input, so Tab must not stop there.
    EXPECT_FALSE(screen->box(QStringLiteral("words"))->focusPolicy() & Qt::TabFocus);

    static_cast<QCheckBox*>(screen->box(QStringLiteral("urgent")))->click();
    EXPECT_EQ(SampleRecord.urgent, 1);
    screen->option(QStringLiteral("mode2"))->click();
    // The option values are listed as 0 and -1, so the second button writes -1.
    EXPECT_EQ(SampleRecord.mode, -1);

    // A record from elsewhere repaints every kind of box; an unknown option value shows as
    // the last button and is written back as its value.
    SampleRecord = {};
    // 7 is neither of the two listed values.
    SampleRecord.mode = 7;
    SampleRecord.suma = Currency::fromUnits(5);
    // The record was changed without the screen knowing, so it has to be told to repaint.
    screen->showRecord();
    EXPECT_FALSE(static_cast<QCheckBox*>(screen->box(QStringLiteral("urgent")))->isChecked());
    EXPECT_TRUE(screen->option(QStringLiteral("mode2"))->isChecked());
    // Showing the record also settled it: the 7 has been replaced by the value of the button that
    // is now pressed.
    EXPECT_EQ(SampleRecord.mode, -1);
    EXPECT_EQ(screen->boxText(QStringLiteral("words")),
              core::AmountInWords(Currency::fromUnits(5), QStringLiteral("BGN")));

    // Enter passes the computed box by.
    screen->box(QStringLiteral("suma"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(screen->box(QStringLiteral("suma")), Qt::Key_Return);
    // words stands between suma and urgent, and the focus goes straight to urgent.
    EXPECT_EQ(QApplication::focusWidget(), screen->box(QStringLiteral("urgent")));
}

TEST_F(SampleKindTest, CompanionsFollowTheRecordCommitBeforeCommandsAndCloseWithTheScreen) {
    SampleDoc other;
    other.Kod = 1;
    other.extra1 = QStringLiteral("първи прозорец");
    // Save refuses a document without an amount, and this one is saved further down.
    other.suma = Currency::fromUnits(1);
    sampleStore().write(other);
    open();
    // Both windows are opened before the document changes, so the test shows that open windows are
    // refreshed and not just filled when they open.
    screen->companionKey(0)->click();
    screen->companionKey(1)->click();
    CompanionWindow* one = screen->companion(0);
    CompanionWindow* two = screen->companion(1);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);

    // From an empty document Next goes to the first stored one, number 1.
    click(*screen, "cmdNext");
    EXPECT_EQ(one->boxText(QStringLiteral("frmOneBox")), QStringLiteral("първи прозорец"));

    // Typed in the second window and never left: Save still takes it.
    auto* box = static_cast<QLineEdit*>(two->box(QStringLiteral("frmTwoBox")));
    // Set directly, without focus or key presses, so the record knows nothing of the text until a
    // command collects it.
    box->setText(QStringLiteral("допълнение"));
    // The document already has a number; with this answer it is stored under the same one.
    choice = 1;
    click(*screen, "cmdSave");
    EXPECT_EQ(sampleStore().read(1)->extra2.trimmed(), QStringLiteral("допълнение"));

    // Guarded pointers, since one and two would dangle once the windows are deleted.
    QPointer<CompanionWindow> alive1(one), alive2(two);
    screen->close();
    QApplication::processEvents();
    // processEvents does not carry out deferred deletions at this level, so they are sent
    // explicitly. Without this the windows could still exist at the checks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive1.isNull());
    EXPECT_TRUE(alive2.isNull());
}

TEST_F(SampleKindTest, NewOfTheKindsOwnAsksNothingAndKeepsTheNumberWithoutAReportsSide) {
    // Set before the screen opens: the number has to survive New, the amount must not.
    PlainRecord.Kod = 7;
    PlainRecord.suma = Currency::fromUnits(3);
    openPlain();
    // The screen was described without a reports key, so the lookup gives null.
    EXPECT_EQ(plain->key(QStringLiteral("cmdBase")), nullptr);
    click(*plain, "cmdNew");
    EXPECT_TRUE(door.texts().isEmpty());
    EXPECT_EQ(PlainRecord.Kod, 7);
    EXPECT_EQ(PlainRecord.name.trimmed(), QStringLiteral("нов"));
    // Shows that New started from an empty document and did not edit the old one.
    EXPECT_EQ(PlainRecord.suma, Currency());

    // The command can be called even though its key is absent, and it answers with the kind's own
    // message.
    plain->commands().CopyForReports();
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Няма база справки.")});
}

TEST_F(SampleKindTest, DeletionFromTheReportsSideAndReplacedDocumentsReachTheOpenScreen) {
    SampleDoc copy;
    copy.Kod = 4;
    copy.name = QStringLiteral("архив");
    // Written to the reports side alone; the main table stays empty, which the second half of the
    // test relies on.
    sampleStore().writeSpr(copy);
    open();
    // Takes the document out of the reports side: it leaves the table, arrives in the record and
    // is shown on the open screen.
    ASSERT_TRUE(sampleKind().takeFromReports(4));
    EXPECT_FALSE(sampleStore().readSpr(4).has_value());
    // From here on the document counts as one from the reports side.
    EXPECT_EQ(SampleFromArchive, -1);
    EXPECT_EQ(screen->boxText(QStringLiteral("name")), QStringLiteral("архив"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Образец No: 4"));
    // The row is gone, so a second attempt finds nothing and says so.
    EXPECT_FALSE(sampleKind().takeFromReports(4));

    // An import emptied the main table: the copy from the reports file keeps that file's
    // number; a main-side document's number would name another document.
    door.clear();
    sampleKind().documentsReplaced();
    EXPECT_EQ(SampleRecord.Kod, 4);
    EXPECT_TRUE(door.texts().isEmpty());
    // With the flag cleared the same document counts as one of the main side, where number 4 does
    // not exist. It loses its number, and the user is told once.
    SampleFromArchive = 0;
    sampleKind().documentsReplaced();
    EXPECT_EQ(SampleRecord.Kod, 0);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Образец No: 0"));
    ASSERT_EQ(door.messages().size(), 1u);
    // The end of the text is compared; what precedes it is left open.
    EXPECT_TRUE(door.texts().front().endsWith(
        QStringLiteral("Документът на екрана вече няма номер: при запис ще получи нов.")));
    sampleKind().documentsReplaced(); // nothing numbered on screen: nothing to tell
    EXPECT_EQ(door.messages().size(), 1u);
}

TEST_F(SampleKindTest, PrintFillTableWritesEveryTransformIntoBothCopies) {
    // The values are chosen to separate the check-box rules: urgent is not 0, so CheckedUnless 0
    // marks it, and mode -1 marks mode2 but not mode1, which wants exactly 0.
    SampleRecord.urgent = 1;
    SampleRecord.mode = -1;
    SampleRecord.extra2 = QStringLiteral("AB");
    // The fill takes box texts from any source. valuta is no box of the sample screen, but the
    // amount in words asks for it.
    const BoxTexts boxes{
        {"name", "иван"}, {"suma", "12,5"}, {"pDate", "05.03.2008"}, {"valuta", "BGN"}};
    const auto pages = FillDocument(samplePrint(), boxes, {});
    // Two copies share a page in this layout, so the result is one sheet with the copies 0 and 1
    // on it.
    ASSERT_EQ(pages.size(), 1u);
    const print::PrintPage& page = pages.front();
    for (int copy : {0, 1}) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(page.find("name", copy)->text, QStringLiteral("ИВАН"));
        // The typed 12,5 is completed to two decimals and led by the three blanks asked for in the
        // fill table.
        EXPECT_EQ(page.find("suma", copy)->text, QStringLiteral("   12,50"));
        // There is an amount, so the empty cells lying in the same place must be hidden.
        EXPECT_FALSE(page.find("SumNul", copy)->visible);
        EXPECT_EQ(page.find("words", copy)->text,
                  core::AmountInWords(Currency::fromUnits(12, 5000), QStringLiteral("BGN")));
        // The first two digits of 05.03.2008 are the day, and its leading zero is kept.
        EXPECT_EQ(page.find("d1", copy)->text, QStringLiteral("0"));
        EXPECT_EQ(page.find("d2", copy)->text, QStringLiteral("5"));
        EXPECT_TRUE(page.find("urgent", copy)->checked);
        EXPECT_FALSE(page.find("mode1", copy)->checked);
        EXPECT_TRUE(page.find("mode2", copy)->checked);
        EXPECT_EQ(page.find("extra2", copy)->text, QStringLiteral("A B "));
    }
    // The mark is drawn: its box is not blank on the rendered page.
    const QImage image = print::renderImage(page, 96);
    // Twips turned into pixels at 96 dpi in whole numbers: 8000 gives 533, 100 gives 6 and 1000
    // gives 66, the position and size of the picture element.
    const QRect mark(8000 * 96 / 1440, 100 * 96 / 1440, 1000 * 96 / 1440, 1000 * 96 / 1440);
    bool inked = false;
    // Both loops end at the first dark pixel; one is enough to show that the picture was drawn.
    for (int y = mark.top(); y < mark.bottom() && !inked; ++y) {
        for (int x = mark.left(); x < mark.right() && !inked; ++x) {
            inked = qGray(image.pixel(x, y)) < 128;
        }
    }
    EXPECT_TRUE(inked);

    // One copy a sheet: one sheet for one copy, the same sheet twice for two.
    DocumentPrint single = samplePrint();
    single.copies = CopyLayout::OnePerPage;
    EXPECT_EQ(FillDocument(single, boxes, {.copies = print::Copies::One}).size(), 1u);
    EXPECT_EQ(FillDocument(single, boxes, {.copies = print::Copies::Two}).size(), 2u);
}

} // namespace
} // namespace tandril::documents
