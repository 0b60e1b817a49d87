// The entry screen of a document kind over 100 000 stored documents: Save as a new number
// (lowest free number and write, through the document commands), Previous and Next, and
// opening the screen. A kind's bench fills its table once and registers these for its screen.
#pragma once

#include "bench_main.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/startup.h"
#include "documents/common/document_store.h"
#include "support/gui/scripted_dialogs.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tandril::bench {

constexpr int kDocuments = 100000;

// A program folder with a main file; the kinds are registered.
inline void openProgramFolder() {
    static QTemporaryDir dir;
    static const bool ready = [] {
        core::SetProgramFolder(dir.path());
        core::CreateMainDatabase();
        RegisterKinds();
        return true;
    }();
    (void)ready;
}

// Stores `sample` under the numbers 1 to kDocuments, in one transaction.
template <class R> void fillTable(documents::DocumentStore<R>& store, R sample) {
    openProgramFolder();
    storage::Connection& c = core::mainDatabase().connection();
    storage::Transaction t(c);
    auto& table = store.main();
    for (int n = 1; n <= kDocuments; ++n) {
        sample.*(store.schema().key) = n;
        table.write(sample);
    }
    t.commit();
}

// Save of the document on screen as a new number past the last: the number search, the
// choice answered at once, the write with its full flush.
template <class Screen, class R>
void saveNew(benchmark::State& state, documents::DocumentStore<R>& store, R& record) {
    test::ScriptedDialogs dialogs;
    dialogs.runChoice = [](core::frmSave&) { return std::int16_t(2); };
    Screen screen;
    auto& kod = record.*(store.schema().key);
    kod = 5;
    for (auto _ : state) {
        screen.commands().Save();
        state.PauseTiming();
        store.remove(kod);
        kod = 5;
        state.ResumeTiming();
    }
}

// Previous and Next in turn from the middle of the table; `withCompanion`: with the screen's
// first companion window open, which every step repaints too.
template <class Screen, class R>
void previousNext(benchmark::State& state, documents::DocumentStore<R>& store, R& record,
                  bool withCompanion = false) {
    Screen screen;
    if (withCompanion) {
        screen.showCompanion();
    }
    record.*(store.schema().key) = kDocuments / 2;
    bool forward = true;
    for (auto _ : state) {
        if (forward) {
            screen.commands().Next();
        } else {
            screen.commands().Previous();
        }
        forward = !forward;
    }
    if (withCompanion) {
        delete screen.companion();
    }
}

template <class Screen, class R>
void openScreen(benchmark::State& state, documents::DocumentStore<R>& store, R& record) {
    record = *store.read(kDocuments / 2);
    for (auto _ : state) {
        Screen screen;
        screen.show();
        QApplication::processEvents();
    }
}

// The three for one screen, named after the kind.
template <class Screen, class R>
void registerScreen(const char* kind, documents::DocumentStore<R>& store, R& record) {
    const QByteArray name(kind);
    benchmark::RegisterBenchmark((name + "/SaveNew").constData(), [&store,
                                                                   &record](benchmark::State& s) {
        saveNew<Screen>(s, store, record);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/PreviousNext").constData(), [&store, &record](
                                                                           benchmark::State& s) {
        previousNext<Screen>(s, store, record);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/OpenScreen").constData(), [&store, &record](
                                                                         benchmark::State& s) {
        openScreen<Screen>(s, store, record);
    })->Unit(benchmark::kMillisecond);
}

} // namespace tandril::bench
