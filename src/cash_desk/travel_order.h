// The travel order: nothing is stored, the window's boxes are the order. What the window, its
// print and its tests share: the boxes as texts by name, the report sentence the chosen option
// prints, the two sides of the sheet and the help text.
#pragma once

#include <QHash>
#include <QString>

namespace tandril::cash_desk {

// The order as typed: each box's text under the box's name ("txtIme"); the option pair
// "Option1" holds "0" for a written report, "1" for an oral one.
using TravelOrder = QHash<QString, QString>;

// The side of the sheet one print job puts on paper.
enum class TravelSide { Front, Back };

// The report sentence of the front: written unless the option says oral.
QString TravelReportLine(const TravelOrder& order);

// The help window's text.
QString TravelOrderHelp();

} // namespace tandril::cash_desk
