#pragma once
// What the save and the deletion share, on the unit's
// connection: the year's tables are reached through their file's alias.

#include "documents/documento/documento.h"
#include "platform/db/fila.h"
#include "platform/db/resultado.h"

#include <QString>
#include <optional>

namespace db {
class Base;
}

namespace almacen::interno {

// Where a document's rows are: its year's file and how its rows are chosen.
struct Sitio {
    QString esquema;  // "a2026"
    documentos::Tipo tipo = documentos::Tipo::Fact;
    qint64 numero = 0;
    std::optional<QString> serie;  // nothing: by number alone
};

// " WHERE Numero = ? [AND Serie = ?]" and its values.
QString donde(const Sitio& s, QList<QVariant>& valores);

// The first header row (in rowid order) of the document at `s`: the
// columns asked for ("rowid, Envio", "*"), an empty ok result when there is
// none. The one lookup the save, the load, the deletion and the small
// lookups make of a stored document's header.
db::Filas cabecera(db::Base& base, const Sitio& s, const QString& columnas);

// Adds `delta` to the stock of the first article with that code when its
// stock is tracked; a Null stock counts as 0. No article, or an untracked
// one, moves nothing.
bool mueveStock(db::Base& base, const QString& codigo, double delta);

// The document's stored lines give their stock back (stock + sign x units,
// a line without code or units giving nothing) and are deleted.
bool devuelveLineas(db::Base& base, const Sitio& s, int Corrector, bool devolverStock);

// The stock sign the document's header was saved with; none for a header
// saved before the sign was kept (or no header): the caller's sign holds.
std::optional<int> signoGuardado(db::Base& base, const Sitio& s, bool* ok);

// Deletes the document's rows of table Obra<kind> / Gral<kind>.
bool borra(db::Base& base, const Sitio& s, const QString& raiz);

// Deletes its maturities and collections (by number, kind and series; the
// blank series also takes rows whose Serie is Null).
bool borraCalendario(db::Base& base, const Sitio& s);

// A plain number as stored in text columns: "." decimal point, no trailing
// zeros ("5.5", "3", "0").
QString numeroPlano(double valor);

// The file name hooks are told: "2026.mdb".
QString ficheroAno(int ano);

}  // namespace almacen::interno

namespace almacen::interno {

// Drops the cached opening balances that a save (`nuevo`, the document as it
// will be stored) or a deletion (`nuevo` null) of the document `numero` of
// `tipo`, stored in the year `anoGuardado` (0 or `numero` < 0: not stored
// yet), makes wrong (core/basico/saldos_cache.h). Inside the caller's unit.
db::Resultado olvidaSaldos(db::Base& base, const documentos::Documento* nuevo, int anoGuardado,
                           documentos::Tipo tipo, qint64 numero);

}  // namespace almacen::interno
