// The import's messages name a field by the caption of its box, as the kind's screen names the
// box in its own messages: every transfer field whose box has a caption of its own on the
// kind's screen (or in a companion window) carries that caption, save the boxes listed here,
// which the file has to name apart from their screen.
#include "support/gui/every_window.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/launcher_registry.h"
#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/common/gui/entry_screen.h"
#include "transfer/transfer_kinds.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

struct NamedApart {
    const char* tag; // the kind
    const char* box;
};

const NamedApart kNamedApart[] = {
    // The screen names the order's number after the key over its box ("No:"); the file has no
    // key to name it after.
    {"PKO", "PKOno"},
    {"RKO", "RKOno"},
    // One caption of the form stands under two boxes, a place or a number and the date: the
    // file names the date alone.
    {"BPln", "pDate"},
    {"Mass", "pDate"},
    {"Raz", "pDate"},
    {"Vnos", "pDate"},
    // The form captions the box within the caption of its group, which the file names too.
    {"PlnB", "period1"},
    {"PlnB", "period2"},
    {"BPln", "period1"},
    {"BPln", "period2"},
    // The first payment's boxes on the four-payment order's own window: the file holds the four
    // payments in one line and names the first one's too (checked below).
    {"PlnB4", "suma1"},
    {"PlnB4", "VidDoc"},
    {"PlnB4", "DocDate"},
    {"PlnB4", "period1"},
    {"PlnB4", "period2"},
};

bool namedApart(const QString& tag, const QString& box) {
    return std::any_of(std::begin(kNamedApart), std::end(kNamedApart), [&](const NamedApart& n) {
        return tag == QString::fromLatin1(n.tag) && box == QString::fromLatin1(n.box);
    });
}

class TransferCaptions : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(TransferCaptions, EveryFieldWhoseBoxHasACaptionIsNamedAsItsBox) {
    QStringList faults;
    QSet<QString> kindsSeen;
    QSet<QString> apartSeen;
    int compared = 0;
    for (const QString& menu : test::windowMenuItems()) {
        const core::WindowEntry* entry = core::RegisteredWindow(menu);
        if (entry == nullptr || !entry->create) {
            continue;
        }
        QPointer<QWidget> window = entry->create();
        auto* screen = qobject_cast<documents::EntryScreen*>(window.data());
        // The kind whose screen this is: the one that has a screen open now.
        documents::DocumentKind* kind = nullptr;
        for (documents::DocumentKind* k : documents::DocumentKinds()) {
            if (k->hasScreen()) {
                kind = k;
            }
        }
        const TransferKind* transferKind = nullptr;
        for (const TransferKind& k : TransferKinds()) {
            if (kind != nullptr && k.tableKind == kind->info().tableKind) {
                transferKind = &k;
            }
        }
        const auto source =
            transferKind != nullptr ? TransferSourceOf(*transferKind) : std::nullopt;
        if (screen != nullptr && source) {
            const QString tag = kind->info().tag;
            kindsSeen.insert(tag);
            std::vector<documents::BoxForm*> forms{screen};
            for (int c = 0; screen->companionKey(c) != nullptr; ++c) {
                forms.push_back(screen->showCompanion(c));
            }
            for (const documents::BoxForm* form : forms) {
                for (int i = 0; i < form->boxCount(); ++i) {
                    const documents::BoxSpec& box = form->boxSpec(i);
                    if (box.label.isEmpty()) {
                        continue;
                    }
                    // A box is named after its field, or after its field and its kind (the
                    // cash orders' "FirmaPKO").
                    const auto named = [&](const QString& column) {
                        return std::find_if(
                            source->fields.begin(), source->fields.end(), [&](auto& f) {
                                return f.column.compare(column, Qt::CaseInsensitive) == 0;
                            });
                    };
                    auto field = named(box.name);
                    if (field == source->fields.end() &&
                        box.name.endsWith(tag, Qt::CaseInsensitive)) {
                        field = named(box.name.chopped(tag.size()));
                    }
                    const QString where = tag + QStringLiteral(" ") + box.name;
                    if (field == source->fields.end()) {
                        faults << where + QStringLiteral(": „") + box.label +
                                      QStringLiteral("“ names no field of ") + source->file;
                        continue;
                    }
                    ++compared;
                    if (!namedApart(tag, box.name)) {
                        if (field->caption != box.label) {
                            faults << where + QStringLiteral(": the file names it „") +
                                          field->caption + QStringLiteral("“, the screen „") +
                                          box.label + QStringLiteral("“");
                        }
                        continue;
                    }
                    apartSeen.insert(where);
                    if (field->caption == box.label) {
                        faults << where + QStringLiteral(" is listed apart but named alike");
                    }
                    if (tag == QStringLiteral("PlnB4") &&
                        field->caption != documents::PaymentCaption(box.label, 1)) {
                        faults << where + QStringLiteral(": the file names it „") + field->caption +
                                      QStringLiteral("“, not as payment 1");
                    }
                }
            }
        }
        if (window) {
            window->close();
            delete window.data();
        }
        QApplication::processEvents();
    }
    // Every document kind of the transfer was met on its screen, and every box listed apart.
    for (const TransferKind& k : TransferKinds()) {
        const auto source = TransferSourceOf(k);
        if (source && source->documentKind != nullptr) {
            EXPECT_TRUE(kindsSeen.contains(source->documentKind->info().tag))
                << k.name.toStdString();
        }
    }
    for (const NamedApart& n : kNamedApart) {
        EXPECT_TRUE(apartSeen.contains(QString::fromLatin1(n.tag) + QStringLiteral(" ") +
                                       QString::fromLatin1(n.box)))
            << n.tag << " " << n.box;
    }
    EXPECT_GT(compared, 40);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
} // namespace tandril::transfer
