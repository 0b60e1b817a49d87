// The report signature lines as the signatures screen edits them: its rows in screen order
// (label, colour, line number) and their saving into the parameter record.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace tandril::reference {

struct PodpisRow {
    int line; // podpis1 .. podpis9
    const char* label;
    std::uint32_t colour; // the box's back colour and the label's text colour, &H00BBGGRR
};

inline constexpr int kPodpisRows = 9;
const std::array<PodpisRow, kPodpisRows>& PodpisRows();

// A signature line as its box shows it: without trailing blanks.
QString PodpisShown(int line);
// Puts the texts (by line number 1 to 9, index 0 for line 1) into the parameter record, each
// cut or padded to 85 characters, and saves it. "Параметрите са записани." follows only when
// the record was written; false after the error box.
bool SavePodpisi(const QStringList& lines);

} // namespace tandril::reference
