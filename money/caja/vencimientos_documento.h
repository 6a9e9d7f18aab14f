#pragma once
// Whether a stored document has a maturity schedule: rows in Vencimientos of
// its year database. A document is known by year, kind, series and number;
// the blank series also matches rows whose Serie is Null (older files).
// Nothing is written or shown; a question that cannot be answered (no file,
// no table) counts as no maturities.

#include <QString>

namespace deudas {

bool Tiene_Vencimientos(int iAno, const QString& Nombre_Form, qint64 Numero, const QString& Serie);

// The condition "the document of header alias `g` has rows in table `t`"
// (Vencimientos or Cobros of the same year, qualified), for set queries:
// the same key as Tiene_Vencimientos, the kind bound as the one parameter.
QString condicionCalendario(const QString& t, const QString& g);

}  // namespace deudas
