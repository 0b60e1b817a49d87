// The commands of the main menu that belong to the application core and need no window of
// their own: the exit question, the colour question, the sorting question and re-indexing.
#pragma once

namespace tandril::core {

// "              Изход ?" with OK and Cancel under the program's title, with a line naming each
// window whose typing is stored nowhere; true for OK.
bool AskExit();
// "Печат на цветове?": stores "0" (colours) or "1" (none) in DanNomer and saves the
// parameters. The flag itself changes at the next start.
void AskColorPrint();
// "Подрежда таблиците по Наредител?": OK runs the registered sort procedure.
void AskSortTables();
// Every registered re-index procedure in its order, then "Индексирането приключи.".
void ReindexAllTables();

} // namespace tandril::core
