/*
 * Reads, checks, writes and deletes the rows of Clientes and answers searches by code or name.
 * Searches fold the text asked for and compare it with the column's folded key; a search by code
 * settles on one rowid first, and the load, update and delete then act on that rowid alone. Where
 * a function comes in two forms, the one without a connection opens Ventas.mdb or a unit of work
 * and hands over to the one that takes db::Base. A change is announced through mdOnline only after
 * its unit of work has been confirmed.
 */
#include "masters/clientes/clientes.h"

#include "core/ajustes/frmConfGral.h"
#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "core/datos/unidad_trabajo.h"
#include "masters/comun/codigos_numericos.h"
#include "masters/comun/codigos_postales.h"
#include "platform/db/base.h"
#include "platform/db/valores.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <limits>

namespace clientes {

namespace {

const QString kVentas = QStringLiteral("Ventas.mdb");

// The column side is already a folded key, so the value bound to this "?" must go through
// db::pliega first; a raw value in another case would match nothing.
QString porClave(const QString& columna) {
    return db::expresionClave(columna) + QStringLiteral(" = ?");
}

// The rowid of the client of that code: the first row, an exact match
// before one that differs in case. Nothing when there is none; a failed
// read leaves its error on the connection and answers -1.
std::optional<qlonglong> filaDeCodigo(db::Base& b, const QString& codigo) {
    // The code is bound twice: folded for the WHERE, as typed for the ORDER BY. With "ab1" in row
    // 3 and "AB1" in row 8, asking for "AB1" gives 8, while asking for "Ab1" matches neither
    // exactly and falls to the lowest rowid, 3.
    const db::Filas f = b.consulta(QStringLiteral("SELECT rowid FROM Clientes WHERE ") + porClave(QStringLiteral("Codigo")) +
                                       QStringLiteral(" ORDER BY (Codigo = ? COLLATE BINARY) DESC, rowid LIMIT 1"),
                                   {db::pliega(codigo), codigo});
    // Callers must test for a negative id before using it, because the optional holds a value here
    // and would pass for a row found.
    if (!f.ok)
        return -1;
    if (f.isEmpty())
        return std::nullopt;
    return f.first().valor(0).toLongLong();
}

// The plain first match by rowid, with no preference for an exact one, which is enough to tell
// whether a value is taken. A failed read and an empty one both return nothing, so `ok` has to be
// looked at before the result.
std::optional<qlonglong> primeraFila(db::Base& b, const QString& columna, const QString& valor, bool& ok) {
    const db::Filas f = b.consulta(QStringLiteral("SELECT rowid FROM Clientes WHERE ") + porClave(columna) +
                                       QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                   {db::pliega(valor)});
    ok = f.ok;
    if (!f.ok || f.isEmpty())
        return std::nullopt;
    return f.first().valor(0).toLongLong();
}

// The order here must follow kColumnas exactly, since the statements bind by position. Empty texts
// are written as Null, except Codigo and Nombre, which guarda has already refused when empty. A
// price level that was Null when read is written as 1, so saving a card untouched still fills that
// column.
db::Parametros valores(const Cliente& c) {
    return db::Parametros{c.Codigo, c.Nombre, db::nuloSiVacio(c.Dni)} + domicilio::valores(c) +
           db::Parametros{db::nuloSiVacio(c.FormaPago),
                          c.CCC.isValid() && !c.CCC.toString().isEmpty() ? c.CCC : QVariant(),
                          db::nuloSiVacio(c.Banco),
                          db::nuloSiVacio(c.Observaciones),
                          db::nuloSiVacio(c.CodProv),
                          c.Dto,
                          c.NivelPrec.value_or(1)};
}

// Serves both the INSERT and the UPDATE. guarda splits it on ", " to build the SET list, so that
// separator must stay uniform and no column name may contain it. The three columns before the
// address ones and the seven after leave nine for domicilio::kColumnas, to match the 19
// placeholders of the INSERT.
const QString kColumnas = QStringLiteral("Codigo, Nombre, Dni, ") + domicilio::kColumnas +
                          QStringLiteral(", [Datos Bancarios], CCC, Banco, Observaciones, CodProv, Dto, NivelPrec");

}  // namespace

// --- Numbering ---------------------------------------------------------------

qint64 Max_Codigo_Cliente(db::Base& ventas) {
    return codigosNumericos::mayor(ventas, QStringLiteral("SELECT Codigo FROM Clientes")).value_or(0);
}

qint64 Max_Codigo_Cliente() {
    db::Base ventas = Basico::abreBase(kVentas);
    return ventas.estaAbierta() ? Max_Codigo_Cliente(ventas) : 0;
}

// The addition is skipped at the largest 64-bit value, where it would overflow. An empty table has
// a maximum of 0, so the first code offered is 1 in the given format.
QString siguienteCodigo(db::Base& ventas, const QString& formato) {
    const qint64 maximo = Max_Codigo_Cliente(ventas);
    return codigosNumericos::conFormato(maximo < std::numeric_limits<qint64>::max() ? maximo + 1 : maximo, formato);
}

// When the file cannot be opened the answer is the same as for an empty table, 1 in the given
// format, and no error reaches the caller.
QString siguienteCodigo(const QString& formato) {
    db::Base ventas = Basico::abreBase(kVentas);
    if (!ventas.estaAbierta())
        return codigosNumericos::conFormato(1, formato);
    return siguienteCodigo(ventas, formato);
}

// --- Load --------------------------------------------------------------------

Cliente deFila(const db::Fila& f) {
    Cliente c;
    // Fills only the address part inherited from domicilio::Datos; the client's own fields follow
    // one by one.
    static_cast<domicilio::Datos&>(c) = domicilio::deFila(f);
    c.Codigo = f.texto(QStringLiteral("Codigo"));
    c.Nombre = f.texto(QStringLiteral("Nombre"));
    c.Dni = f.texto(QStringLiteral("DNI"));
    c.FormaPago = f.texto(QStringLiteral("Datos Bancarios"));
    // Kept as a variant, not as text, so that a Null or an older form of the account can be
    // written back just as it was.
    c.CCC = f.valor(QStringLiteral("CCC"));
    c.Banco = f.texto(QStringLiteral("Banco"));
    c.Observaciones = f.texto(QStringLiteral("Observaciones"));
    c.CodProv = f.texto(QStringLiteral("CodProv"));
    c.Dto = f.real(QStringLiteral("Dto"));
    // Null leaves the optional empty, which keeps "no level" apart from a stored 0.
    if (!f.esNulo(QStringLiteral("NivelPrec")))
        c.NivelPrec = int(f.entero(QStringLiteral("NivelPrec")));
    return c;
}

// Three outcomes: a failed read sets `resultado`, an unknown code leaves `cliente` empty with no
// error, and otherwise the whole row is loaded. The row is read by rowid in a second query, so it
// may be gone by then, and that too counts as not found.
Lectura carga(db::Base& ventas, const QString& codigo) {
    Lectura l;
    const std::optional<qlonglong> id = filaDeCodigo(ventas, codigo);
    if (id && *id < 0) {
        l.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo leer el cliente"));
        return l;
    }
    if (!id)
        return l;
    const db::Filas f = ventas.consulta(QStringLiteral("SELECT * FROM Clientes WHERE rowid = ?"), {*id});
    if (!f.ok) {
        l.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo leer el cliente"));
        return l;
    }
    if (!f.isEmpty())
        l.cliente = deFila(f.first());
    return l;
}

Lectura carga(const QString& codigo) {
    db::Base ventas = Basico::abreBase(kVentas);
    if (!ventas.estaAbierta())
        return {db::Resultado::de(ventas, QStringLiteral("No se pudo abrir Ventas.mdb")), std::nullopt};
    return carga(ventas, codigo);
}

namespace {

// The rows of Clientes whose key column of `columna` is one of the folded
// values, in table order, into `destino` by the value as asked: the first
// row of each, or a later one whose Codigo matches exactly.
bool leeDirecciones(db::Base& b, const QString& columna, const QStringList& valores, QHash<QString, Direccion>& destino) {
    if (valores.isEmpty())
        return true;
    // Codes that differ only in case share one folded key but are answered separately: "a1" and
    // "A1" send a single key to the query and each gets its own entry in `destino`.
    QHash<QString, QStringList> pedidos;  // folded value -> the values as asked
    QJsonArray claves;
    for (const QString& v : valores) {
        const QString k = db::pliega(v);
        QStringList& p = pedidos[k];
        if (p.isEmpty())
            claves.append(k);
        if (!p.contains(v))
            p.append(v);
    }
    const bool porCodigo = columna == QLatin1String("Codigo");
    // The column names are ours; the values travel bound.
    const QString sql = QStringLiteral("SELECT %1 AS clave, Codigo, Nombre, Calle, CPostal, [Población], Provincia "
                                       "FROM Clientes WHERE %1 IN (SELECT value FROM json_each(?)) ORDER BY rowid")
                            .arg(db::expresionClave(columna));
    // The keys travel as one JSON array in a single bound parameter, so the statement stays the
    // same however many values are asked for, and SQLite's limit on bound parameters does not come
    // into play.
    return b.paraCada(sql, {QString::fromUtf8(QJsonDocument(claves).toJson(QJsonDocument::Compact))},
                      [&](const db::Cursor& c) {
                          const Direccion d{c.texto(1), c.texto(2), c.valor(3), c.valor(4), c.valor(5), c.valor(6)};
                          for (const QString& v : pedidos.value(c.texto(0))) {
                              // Rows arrive by rowid, so the first one wins unless a later code
                              // matches exactly. Asked for "A1" with "a1" in row 1 and "A1" in
                              // rows 2 and 3, row 1 goes in, row 2 replaces it, and row 3 does not
                              // because the entry is already exact. Names have no such preference.
                              const auto it = destino.constFind(v);
                              if (it == destino.constEnd() || (porCodigo && d.Codigo == v && it->Codigo != v))
                                  destino.insert(v, d);
                          }
                      });
}

}  // namespace

// The second read is skipped when the first fails, so the error taken from the connection belongs
// to the read that failed. The hashes may be partly filled then; check `resultado` before using
// them.
Direcciones direcciones(db::Base& ventas, const QStringList& codigos, const QStringList& nombres) {
    Direcciones r;
    if (!leeDirecciones(ventas, QStringLiteral("Codigo"), codigos, r.porCodigo) ||
        !leeDirecciones(ventas, QStringLiteral("Nombre"), nombres, r.porNombre))
        r.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudieron leer los clientes"));
    return r;
}

// --- Check and save ------------------------------------------------------------

QString textoAviso(Aviso aviso) {
    switch (aviso) {
    case Aviso::Ninguno:
        return QString();
    case Aviso::CodigoVacio:
        return QStringLiteral("No se puede dejar el código en blanco.");
    case Aviso::NombreVacio:
        return QStringLiteral("No se puede dejar el nombre en blanco.");
    case Aviso::CodigoRepetido:
        return QStringLiteral("Ya existe otro cliente con dicho código.");
    case Aviso::NombreRepetido:
        return QStringLiteral("Ya existe otro cliente con dicho nombre.");
    // Accepting again adds the client only if the caller now passes an empty `codigoOriginal`;
    // with the old code guarda would miss the row again and give this same notice.
    case Aviso::YaNoExiste:
        return QStringLiteral(
            "El cliente que se estaba modificando ya no existe: se ha eliminado desde otra ventana u otro puesto.\n"
            "Los datos siguen en la ficha; pulse Aceptar de nuevo para darlo de alta con ellos.");
    }
    // Reached only by a value outside the enum, as the cases above cover all of its members.
    return QString();
}

// The empty fields are refused before any file is touched. From there on, each return before
// `confirma` leaves the unit of work unconfirmed, so a refusal or an error writes nothing.
Guardado guarda(const Cliente& c, const QString& codigoOriginal) {
    Guardado g;
    if (c.Codigo.isEmpty()) {
        g.aviso = Aviso::CodigoVacio;
        return g;
    }
    if (c.Nombre.isEmpty()) {
        g.aviso = Aviso::NombreVacio;
        return g;
    }
    // The settings and the list of attached files are read before the unit of work starts; the
    // unit needs that list when it is constructed.
    const bool repiteNombres = frmConfGral::boRepite_Clientes();
    const QList<Basico::UnidadTrabajo::Adjunto> adjuntos = codigosPostales::adjuntosAprender();
    Basico::UnidadTrabajo u(adjuntos);
    if (!u.activa()) {
        g.resultado = u.inicio();
        return g;
    }
    db::Base& b = u.base();
    const QString noGuardado = QStringLiteral("No se pudo guardar el cliente");

    // The row being edited, which the checks leave out.
    std::optional<qlonglong> propia;
    // An empty `codigoOriginal` leaves `propia` empty, and that alone decides between INSERT and
    // UPDATE further down.
    if (!codigoOriginal.isEmpty()) {
        propia = filaDeCodigo(b, codigoOriginal);
        if (propia && *propia < 0) {
            g.resultado = db::Resultado::de(b, noGuardado);
            return g;
        }
        if (!propia) {
            g.aviso = Aviso::YaNoExiste;
            return g;
        }
    }
    bool ok = true;
    const std::optional<qlonglong> conCodigo = primeraFila(b, QStringLiteral("Codigo"), c.Codigo, ok);
    if (!ok) {
        g.resultado = db::Resultado::de(b, noGuardado);
        return g;
    }
    // For a new client `propia` is empty, so any row found is a repeat. For an edit the row's own
    // match is let through: changing "ab1" to "AB1" finds the same rowid and is accepted.
    if (conCodigo && conCodigo != propia) {
        g.aviso = Aviso::CodigoRepetido;
        return g;
    }
    if (!repiteNombres) {
        const std::optional<qlonglong> conNombre = primeraFila(b, QStringLiteral("Nombre"), c.Nombre, ok);
        if (!ok) {
            g.resultado = db::Resultado::de(b, noGuardado);
            return g;
        }
        if (conNombre && conNombre != propia) {
            g.aviso = Aviso::NombreRepetido;
            return g;
        }
    }

    db::Parametros p = valores(c);
    if (propia) {
        QString sets;
        // Turns the column list into "Codigo = ?, Nombre = ?, ..." in the order of `valores`; the
        // rowid is added to the parameters afterwards because its "?" comes last, in the WHERE.
        for (const QString& col : kColumnas.split(QStringLiteral(", ")))
            sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + col + QStringLiteral(" = ?");
        p << *propia;
        ok = b.ejecuta(QStringLiteral("UPDATE Clientes SET ") + sets + QStringLiteral(" WHERE rowid = ?"), p);
    } else {
        ok = b.ejecuta(QStringLiteral("INSERT INTO Clientes (") + kColumnas +
                           QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       p);
    }
    if (!ok) {
        g.resultado = db::Resultado::de(b, noGuardado);
        return g;
    }
    // Done before `confirma` so that the postal code goes in with the client. Its outcome is not
    // looked at, and the second argument says whether there was a file attached to learn in.
    codigosPostales::aprendeSiSePuede(b, !adjuntos.isEmpty(), c.CPostal, c.Poblacion, c.Provincia);
    g.resultado = u.confirma();
    if (g.resultado)
        mdOnline::Registra_Cambio(kVentas, kTabla, {{QStringLiteral("Codigo"), c.Codigo}});
    return g;
}

// Works inside whatever unit of work the caller has open and confirms nothing itself. If old data
// repeats the code, one row goes and the others stay.
db::Resultado elimina(db::Base& ventas, const QString& codigo) {
    const std::optional<qlonglong> id = filaDeCodigo(ventas, codigo);
    if (id && *id < 0)
        return db::Resultado::de(ventas, QStringLiteral("No se pudo eliminar el cliente"));
    if (!id)
        return db::Resultado::bien();
    if (!ventas.ejecuta(QStringLiteral("DELETE FROM Clientes WHERE rowid = ?"), {*id}))
        return db::Resultado::de(ventas, QStringLiteral("No se pudo eliminar el cliente"));
    return db::Resultado::bien();
}

db::Resultado elimina(const QString& codigo) {
    Basico::UnidadTrabajo u;
    if (!u.activa())
        return u.inicio();
    if (db::Resultado r = elimina(u.base(), codigo); !r)
        return r;
    db::Resultado r = u.confirma();
    if (r)
        mdOnline::Registra_Borrado(kVentas, kTabla, {{QStringLiteral("Codigo"), codigo}});
    return r;
}

Alta anadeRapido(const Cliente& c) {
    Alta a;
    const QString formato = frmConfGral::Tipo_Codigo_Cliente();  // read before the unit of work opens
    Basico::UnidadTrabajo u;
    if (!u.activa()) {
        a.resultado = u.inicio();
        return a;
    }
    db::Base& b = u.base();
    // The number is taken on the same connection and in the same unit as the INSERT that uses it.
    // Columns not named in that INSERT, such as Dto and NivelPrec, get the table's defaults.
    a.codigo = siguienteCodigo(b, formato);
    if (!b.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, Calle, Población, Provincia, CPostal, Dni, "
                                  "Tfno1, Tfno2, Movil) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {a.codigo, c.Nombre, db::nuloSiVacio(c.Calle), db::nuloSiVacio(c.Poblacion), db::nuloSiVacio(c.Provincia),
                    db::nuloSiVacio(c.CPostal), db::nuloSiVacio(c.Dni), db::nuloSiVacio(c.Tfno1), db::nuloSiVacio(c.Tfno2),
                    db::nuloSiVacio(c.Movil)})) {
        a.resultado = db::Resultado::de(b, QStringLiteral("No se pudo dar de alta el cliente"));
        return a;
    }
    a.resultado = u.confirma();
    return a;
}

// A failed read also leaves `nuevo` false, so the caller must look at `resultado` to tell it from
// a name already in use.
NombreNuevo esNombreNuevo(const QString& nombre) {
    NombreNuevo r;
    if (nombre.isEmpty())
        return r;
    db::Base ventas = Basico::abreBase(kVentas);
    if (!ventas.estaAbierta()) {
        r.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo abrir Ventas.mdb"));
        return r;
    }
    const db::Filas f = ventas.consulta(QStringLiteral("SELECT 1 FROM Clientes WHERE ") + porClave(QStringLiteral("Nombre")) +
                                            QStringLiteral(" LIMIT 1"),
                                        {db::pliega(nombre)});
    if (!f.ok) {
        r.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo buscar el cliente"));
        return r;
    }
    r.nuevo = f.isEmpty();
    return r;
}

// --- Lookups -----------------------------------------------------------------------

QVariant Devuelve_Codigo_Cliente(const QString& nombre) {
    db::Base ventas = Basico::abreBase(kVentas);
    if (!ventas.estaAbierta())
        return QString();
    const db::Filas f = ventas.consulta(QStringLiteral("SELECT Codigo FROM Clientes WHERE ") +
                                            porClave(QStringLiteral("Nombre")) + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                        {db::pliega(nombre)});
    if (!f.ok || f.isEmpty())
        return QString();
    return f.first().valor(0);
}

// An invalid variant is a Null code in a row that exists; a missing row already comes as an empty
// text. Both end up as "" here.
QString Devuelve_Codigo(const QString& nombre) {
    const QVariant v = Devuelve_Codigo_Cliente(nombre);
    return v.isValid() ? v.toString() : QString();
}

std::optional<Cliente> porNombre(db::Base& ventas, const QString& nombre) {
    const QList<Cliente> c = primerosPorNombre(ventas, nombre, 1);
    if (c.isEmpty())
        return std::nullopt;
    return c.first();
}

// Hands over the row itself, not a Cliente, because deFila would lose the difference between a
// Null and an empty text.
FilaPorNombre filaPorNombre(db::Base& ventas, const QString& nombre) {
    FilaPorNombre r;
    const db::Filas f = ventas.consulta(QStringLiteral("SELECT * FROM Clientes WHERE ") + porClave(QStringLiteral("Nombre")) +
                                            QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                        {db::pliega(nombre)});
    if (!f.ok) {
        r.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo buscar el cliente"));
        return r;
    }
    if (!f.isEmpty())
        r.fila = f.first();
    return r;
}

// A failed read and an unknown name both give an empty list, and porNombre inherits that; use
// filaPorNombre where the two must be told apart.
QList<Cliente> primerosPorNombre(db::Base& ventas, const QString& nombre, int cuantos) {
    const db::Filas f = ventas.consulta(QStringLiteral("SELECT * FROM Clientes WHERE ") + porClave(QStringLiteral("Nombre")) +
                                            QStringLiteral(" ORDER BY rowid LIMIT ?"),
                                        {db::pliega(nombre), cuantos});
    QList<Cliente> r;
    if (f.ok)
        for (const db::Fila& fila : f)
            r.append(deFila(fila));
    return r;
}

// An empty list also results when Ventas.mdb cannot be opened.
QStringList formasPago() {
    QStringList r;
    db::Base ventas = Basico::abreBase(kVentas);
    if (!ventas.estaAbierta())
        return r;
    for (const db::Fila& f : ventas.consulta(QStringLiteral("SELECT Nombre FROM FPago")))
        if (!f.esNulo(0))
            r << f.valor(0).toString();
    return r;
}

}  // namespace clientes
