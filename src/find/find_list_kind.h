// One row of the find list's table of kinds: what a kind's list looks like (header, filter,
// starting line, detail) and how it is loaded. Each kind registers its row once; the window
// and its protocol never name a kind. Rows are usually built from a ListRow (list_row.h).
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tandril::find {

class ListSource;
class LoadFrame;

// A header label of the window, in twips.
struct HeaderLabel {
    QString caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
};

// Labels 2 to 7 of the window's header (Label6 is "No:", Label7 "Сума").
inline constexpr int kFirstHeaderLabel = 2;
inline constexpr int kLastHeaderLabel = 7;

// What a kind changes in the design header; unset parts stay as designed.
struct HeaderChange {
    int label = 0;
    std::optional<QString> caption = {};
    std::optional<int> left = {};
    std::optional<int> width = {};
    std::optional<bool> visible = {};
};

enum class ListFilter {
    None,     // every row is listed
    Document, // SearchText as given, in the field SearchField names
    Directory // SearchText upper-cased in place; a filtered list ends after 51 lines
};

// What one use of the list is loaded with.
struct ListSetup {
    ListFilter filter = ListFilter::None;
    QString searchText;  // as the filter compares it (already upper-cased where it must be)
    int searchField = 0; // the document lists' choice of filter field
    std::optional<std::int32_t> documentKod; // the document on screen, if the list marks one
    int currentLine = 0;                     // CurrentLine before the loader runs
};

enum class StartingLine {
    DocumentElseRemembered, // the document on screen, else where this kind's list last started
    DocumentElseCurrent,    // the document on screen, else where the last use left CurrentLine
    Current,                // where the last use left CurrentLine
    // Where the last use left CurrentLine, the first line when the list is shorter: a list
    // with lines always has one selected, so that Enter picks it.
    CurrentElseFirst,
    FirstLine // line 0
};

// The two long texts the detail key shows, blanks at both ends removed.
struct DetailTexts {
    QString first;
    QString second;
};

struct FindListKind {
    std::int16_t findKind = 0;
    std::vector<HeaderChange> header = {};
    ListFilter filter = ListFilter::None;
    StartingLine start = StartingLine::Current;
    // The number of the document on the kind's entry screen, whose line is preselected;
    // unset for the lists without preselection.
    std::function<std::int32_t()> documentKod = {};
    // Walks the kind's table through the frame (which filters, builds the lines and marks
    // the document on screen).
    std::function<void(LoadFrame&)> load = {};
    // Or, for a list that builds its lines only when they are shown: the source of the lines
    // for this use (loaded by the find list, which shows any failure).
    std::function<std::unique_ptr<ListSource>(const ListSetup&)> source = {};
    // The detail of the record with this number; unset: the detail key is hidden.
    std::function<DetailTexts(std::int32_t key)> detail = {};
    // The reports-side lists build the list again before the detail reads the record.
    bool reloadBeforeDetail = false;
};

void RegisterFindList(FindListKind kind);
void UnregisterFindList(std::int16_t findKind);
// The registered row of a kind; nullptr for a kind with no list.
const FindListKind* FindListOf(std::int16_t findKind);

} // namespace tandril::find
