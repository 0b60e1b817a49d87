// "Подрежда базата": the document tables of the main file renumbered 1..n in the order of the
// orderer's name (or the name that stands in its place for the kind), each table in one
// transaction. The kinds that take part say so in their descriptor.
#pragma once

namespace tandril::transfer {

// Sorts every kind whose descriptor names a sort field, in the descriptors' sort order. A
// table that fails is reported and left as it was; the others are sorted all the same, and
// "Базата е сортирана." is shown only when every table was. An open entry screen follows its
// document to its new number.
void SortTablesByPayer();

} // namespace tandril::transfer
