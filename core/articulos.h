#pragma once
// The article cache of estado.h: the concepts and the codes of every
// article of Ventas.mdb, as two lists sorted on their own (entry i of one
// is not the article of entry i of the other). The article boxes of the
// document window, the locator, the inventory and the technicians' material
// fill themselves from it instead of querying the database.

namespace Basico {

inline constexpr int kLargoCodigoCache = 25;

// Refills the cache from Arts: Conceptos_Articulos in Concepto order (Null
// as ""), Codigos_Articulos in CBarras order as 25-character texts (cut or
// filled with blanks; Null as 25 blanks), Num_Articulos the number of
// articles. When Ventas.mdb or Arts cannot be read the cache keeps what it
// held and the answer is false.
bool Carga_Articulos();

}  // namespace Basico
