// A finished report as every report of the program hands it to the report viewer: the report
// screen's kinds, the cash journal and the list of cash documents.
#pragma once

#include <QString>
#include <QStringList>

namespace tandril::reports {

struct Report {
    // Page 1 first. A page is one text of fixed-width lines, each ended by CR LF.
    QStringList pages;
    // The size of the font the lines were measured with; the viewer shows them in it.
    int fontSize = 10;
    QString caption = QStringLiteral("Справка");
};

} // namespace tandril::reports
