// The document commands of every entry screen (New, Read, Previous, Next, Save, copy for
// reports, Delete) as a state machine over the kind's record and store; the screen is reached
// only through DocumentView and the user only through the message door, so the protocol is
// tested without a window. A kind gives its texts, its list codes and its differences (what its
// copy for reports settles, a check before Save, an action after it, its own New).
#pragma once

#include "core/dialogs/search_state.h"
#include "core/leading_number.h"
#include "core/number_text.h"
#include "core/startup.h"
#include "documents/common/document_kind.h"
#include "documents/common/document_view.h"
#include "find/list_line.h"
#include "platform/regional.h"
#include "platform/ui/message_door.h"

#include <QString>
#include <functional>

namespace tandril::documents {

template <class R> struct DocumentCommandSpec {
    // The find list's caption and the start of the delete messages; empty: the kind's title.
    QString title = {};
    // The find list's caption for Read and for Delete, where it is not the title.
    QString readCaption = {};
    QString deleteCaption = {};
    // What the delete question and report call the document ("Разписка"); empty: the title.
    // The report's word for "deleted" and its last line agree with the document's name.
    QString deleteName = {};
    QString deletedWord = QStringLiteral(" е изтрито.");
    QString saveAgain = QStringLiteral("Можете да го запишете отново.");
    // The main-side list; 0: the kind's.
    std::int16_t findKind = 0;
    // The name the message after a Delete gives the document, where it is not the one the
    // question gives; empty: `deleteName`.
    QString deletedTitle = {};
    QString newQuestion = QStringLiteral("Изчиства текущия документ?");
    // New: unset, the question above and an empty record. Set, New asks nothing and the new
    // document is what it makes of the one on screen (the cash orders keep their number and
    // firm).
    std::function<R(const R& current)> newDocument = {};
    // New with the question: what the empty document keeps of the one on screen (fields that
    // no box fills and a read brought).
    std::function<void(R& fresh, const R& current)> keepOnNew = {};
    // What a copy for reports carries besides the record (a date for an undated document).
    std::function<void(R& copy)> settleReportsCopy = {};
    // The copy-for-reports key of a kind without a reports side shows this; empty: nothing.
    QString noReportsMessage = {};
    // What a Read makes of the document it found before it is shown (the cash orders take
    // the work date).
    std::function<void(R& found)> settleRead = {};
    // Runs before Save takes a number; false refuses the Save (it has told the user why).
    std::function<bool(const R& record)> checkBeforeSave = {};
    // Runs once the document is stored under its number (a cash order is posted).
    std::function<void(const R& stored)> afterSave = {};
};

// What a copy for reports of an undated document carries: a date text that is blank or reads
// as the number 0 becomes the work date as a short date; any other date stays as it is.
template <class R, int N>
std::function<void(R&)> workDateWhenUndated(storage::FixedText<N> R::*date) {
    return [date](R& copy) {
        const QString text = (copy.*date).trimmed();
        if (text.isEmpty() || core::leadingNumberValue(text) == 0) {
            copy.*date = regional::shortDate(core::CalendarDate);
        }
    };
}

template <class R> class DocumentCommands final : public DocumentCommandSet {
public:
    DocumentCommands(Kind<R>& kind, DocumentCommandSpec<R> def, DocumentView& view)
        : m_kind(kind), m_record(kind.record()), m_fromArchive(kind.fromArchiveFlag()),
          m_store(kind.store()), m_spec(std::move(def)), m_view(view),
          m_screen(kind.addScreen({.showRecord = [this] { m_view.showRecord(); },
                                   .showNumber =
                                       [this] {
                                           m_view.showNumber();
                                           // Told only when the number moved: to none here.
                                           if (key() == 0) {
                                               m_view.numberLost();
                                           }
                                       },
                                   .holdsTyping = [this] { return m_view.holdsTyping(); }})) {
        if (m_spec.title.isEmpty()) {
            m_spec.title = kind.info().title;
        }
        if (m_spec.findKind == 0) {
            m_spec.findKind = kind.info().findKind;
        }
        for (QString* text : {&m_spec.readCaption, &m_spec.deleteCaption, &m_spec.deleteName}) {
            if (text->isEmpty()) {
                *text = m_spec.title;
            }
        }
        if (m_spec.deletedTitle.isEmpty()) {
            m_spec.deletedTitle = m_spec.deleteName;
        }
    }
    ~DocumentCommands() override { m_kind.removeScreen(m_screen); }
    DocumentCommands(const DocumentCommands&) = delete;
    DocumentCommands& operator=(const DocumentCommands&) = delete;

    void New() override {
        m_view.commitEdits();
        if (m_spec.newDocument) {
            replace(m_spec.newDocument(m_record));
            return;
        }
        if (ui::message(m_spec.newQuestion, ui::Buttons::OkCancel, ui::Icon::None, {},
                        ui::Answer::Cancel) != ui::Answer::Ok) {
            return;
        }
        R fresh{};
        if (m_spec.keepOnNew) {
            m_spec.keepOnNew(fresh, m_record);
        }
        replace(fresh);
    }

    void Read() override {
        m_view.commitEdits();
        if (!m_view.askSearch()) {
            core::SearchText.clear();
            return;
        }
        const std::int32_t kod = pick(m_spec.readCaption);
        core::SearchText.clear();
        if (kod == 0) {
            return;
        }
        guarded([&] {
            if (auto found = m_store.read(kod)) {
                if (m_spec.settleRead) {
                    m_spec.settleRead(*found);
                }
                replace(*found);
                m_view.focusAfterRead();
            }
        });
    }

    void Previous() override { step(false); }
    void Next() override { step(true); }

    void Save() override {
        if (!m_view.boxesPassGate()) {
            return;
        }
        m_view.commitEdits();
        // A document the deletion of reports documents left here goes back the way its kind
        // says: by the copy for reports, or by Save where its reports rows are its documents.
        if (m_fromArchive != 0 && m_kind.info().upkeep.storedBackBy != StoredBackBy::Save) {
            ui::message(QStringLiteral("Този документ е от база справки."));
            return;
        }
        if (m_spec.checkBeforeSave && !m_spec.checkBeforeSave(m_record)) {
            return;
        }
        guarded([&] {
            const std::int32_t freeNumber = m_store.lowestFreeNumber();
            std::int32_t kod = key();
            // The free number is found once, here, for the dialog; the write confirms it is
            // still free in its own transaction and stores a new row: it never replaces a
            // stored document.
            bool asNew = kod == 0 && freeNumber == 1;
            if (!asNew) {
                switch (m_view.askSaveChoice(kod, freeNumber)) {
                case 1:
                    if (kod < 1) {
                        return;
                    }
                    break;
                case 2:
                    asNew = true;
                    break;
                default:
                    return;
                }
            }
            // A screen whose boxes reach the record only at Save hands them over now.
            m_view.takeBoxesForSave();
            R toWrite = m_record;
            if (asNew) {
                kod = m_store.writeNew(toWrite, freeNumber);
            } else {
                toWrite.*(m_store.schema().key) = kod;
                m_store.write(toWrite);
            }
            toWrite.*(m_store.schema().key) = kod;
            // The number is the record's only once it is stored.
            m_record.*(m_store.schema().key) = kod;
            m_view.showNumber();
            if (m_spec.afterSave) {
                m_spec.afterSave(toWrite);
            }
        });
    }

    void CopyForReports() override {
        if (!m_view.boxesPassGate()) {
            return;
        }
        m_view.commitEdits();
        if (!m_store.hasReportsSide()) {
            if (!m_spec.noReportsMessage.isEmpty()) {
                ui::message(m_spec.noReportsMessage);
            }
            return;
        }
        guarded([&] {
            const std::int32_t freeNumber = m_store.lowestFreeSprNumber();
            if (m_view.askReportsCopy(key(), freeNumber) != 2) {
                return;
            }
            // The copy is a buffer of its own: the record on screen keeps its number and
            // date.
            R copy = m_record;
            copy.*(m_store.schema().key) = freeNumber;
            if (m_spec.settleReportsCopy) {
                m_spec.settleReportsCopy(copy);
            }
            m_store.writeSprNew(copy, freeNumber);
        });
    }

    void Delete() override {
        m_view.commitEdits();
        const std::int32_t kod = pick(m_spec.deleteCaption);
        core::SearchText.clear();
        if (kod == 0) {
            return;
        }
        guarded([&] {
            const auto found = m_store.read(kod);
            if (!found) {
                return;
            }
            const QString title = core::WithNumber(m_spec.deleteName + QStringLiteral(" No:"), kod);
            if (ui::message(QStringLiteral("Изтрива: ") + title, ui::Buttons::OkCancel,
                            ui::Icon::None, {}, ui::Answer::Ok) != ui::Answer::Ok) {
                return;
            }
            m_store.remove(kod);
            // The deleted document stays on screen so that it can be saved again.
            replace(*found);
            ui::message(core::WithNumber(m_spec.deletedTitle + QStringLiteral(" No:"), kod) +
                        m_spec.deletedWord + QStringLiteral("\r\nДанните са на екрана.\r\n") +
                        m_spec.saveAgain);
        });
    }

private:
    std::int32_t key() const { return m_record.*(m_store.schema().key); }

    // The record is replaced by another document: it is no longer one taken from the
    // reports side, and every window showing it is repainted.
    void replace(const R& record) {
        m_kind.replaceRecord(record);
        m_fromArchive = 0;
        m_view.showRecord();
    }

    std::int32_t pick(const QString& caption) {
        return find::LineKey(m_view.pickDocument(m_spec.findKind, caption));
    }

    void step(bool forward) {
        m_view.commitEdits();
        guarded([&] {
            if (auto found = m_store.step(key(), forward)) {
                replace(*found);
            }
        });
    }

    // A storage failure stops the command with the error box; whatever it was writing is
    // left as it was.
    template <class F> void guarded(F&& f) {
        try {
            f();
        } catch (const storage::StorageError& e) {
            ui::showError(e);
        }
    }

    Kind<R>& m_kind;
    R& m_record;
    std::int16_t& m_fromArchive;
    DocumentStore<R>& m_store;
    DocumentCommandSpec<R> m_spec;
    DocumentView& m_view;
    int m_screen = 0;
};

} // namespace tandril::documents
