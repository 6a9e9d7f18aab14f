/*
 * Moves an Articulo between memory and the database. Loading fills a local copy and assigns it to
 * the caller's object only once everything asked for has been read. Saving goes through guarda,
 * which opens a unit, picks nuevo or modifica by the sign of cint, and confirms; both end in
 * escribe, which writes the article row, its level rows and its names, in that order. A failed
 * step returns its Resultado at once, so the unit is never confirmed half written.
 */
#include "masters/articulos/articulo.h"

#include "core/basico/estado.h"
#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "masters/articulos/articulo_codigos.h"
#include "masters/comun/monedas.h"
#include "masters/comun/tablas_nombres.h"
#include "platform/db/precios_ticket.h"

namespace articulos {

namespace {

// An empty optional becomes an invalid QVariant, the value that stands for Null among the
// parameters.
QVariant opcional(const std::optional<double>& v) {
    return v ? QVariant(*v) : QVariant();
}

QVariant opcional(const std::optional<QString>& v) {
    return v ? QVariant(*v) : QVariant();
}

// Keeps Null apart from 0: a Null stock loads as an empty optional, which a later save leaves
// alone, while a stored 0 is loaded and written back as 0.
std::optional<double> real(const db::Fila& f, const char* columna) {
    const QString c = QString::fromLatin1(columna);
    if (f.esNulo(c))
        return std::nullopt;
    return f.real(c);
}

// Keeps Null apart from "" in the same way: a stored "" gives an optional that holds an empty
// text.
std::optional<QString> texto(const db::Fila& f, const char* columna) {
    const QString c = QString::fromLatin1(columna);
    if (f.esNulo(c))
        return std::nullopt;
    return f.texto(c);
}

// A purchase, till or level price as it is stored: rounded to the article
// decimals of the working currency, each the same way, that of every till
// price (the Single written with its own digits).
double redondea(double precio) {
    return preciosTicket::redondeaTicket(precio, monedas::vigentes().decimalesArticulo(Basico::Moneda_Trabajo));
}

// An empty price counts as 0, so the price columns that go through here never receive Null.
double redondea(const std::optional<double>& precio) {
    return redondea(precio.value_or(0));
}

// The levels 2..numNiveles that get a row: those whose rounded prices are
// not both 0.
QMap<int, PrecioNivel> nivelesConPrecio(const Articulo& a, int numNiveles) {
    QMap<int, PrecioNivel> r;
    for (auto it = a.niveles.cbegin(); it != a.niveles.cend(); ++it) {
        // With numNiveles 3, keys 1 and 4 are passed over: level 1 lives in the article row
        // itself, and level 4 is not in use.
        if (it.key() < 2 || it.key() > numNiveles)
            continue;
        const PrecioNivel p{redondea(it->base), redondea(it->conImpuestos)};
        // Tested after rounding: at two decimals, a level with 0.001 and 0 becomes 0 and 0 and
        // gets no row. One price other than 0 keeps the pair.
        if (p.base != 0 || p.conImpuestos != 0)
            r.insert(it.key(), p);
    }
    return r;
}

db::Resultado grabaNiveles(db::Base& b, qint64 cint, const QMap<int, PrecioNivel>& niveles) {
    // Clears all the article's level rows, whatever their level, before inserting. A level whose
    // prices went to 0 thus disappears, and so does a stored level 5 when numNiveles is 3. With an
    // empty map this is the whole job.
    if (!b.ejecuta(QStringLiteral("DELETE FROM NivelesP.NivelesP WHERE CInt = ?"), {cint}))
        return db::Resultado::de(b, QStringLiteral("No se pudieron guardar los niveles de precios"));
    for (auto it = niveles.cbegin(); it != niveles.cend(); ++it)
        if (!b.ejecuta(QStringLiteral("INSERT INTO NivelesP.NivelesP (CInt, Nivel, PBase, PBaseImp) VALUES (?, ?, ?, ?)"),
                       {cint, it.key(), it->base, it->conImpuestos}))
            return db::Resultado::de(b, QStringLiteral("No se pudieron guardar los niveles de precios"));
    return db::Resultado::bien();
}

// The columns every save writes, and their values.
struct Columnas {
    // Both lists grow together through pon, so value i belongs to name i. The statements in
    // escribe bind by position and depend on it.
    QStringList nombres;
    db::Parametros valores;
    void pon(const char* nombre, const QVariant& v) {
        nombres << QString::fromLatin1(nombre);
        valores << v;
    }
};

// Columns added with pon are part of every save; those added with opt depend on the optional and
// on esNuevo. CInt is left out on purpose, because escribe places it first in an INSERT and last
// in an UPDATE.
Columnas columnas(const Articulo& a, int nivelPrec, bool esNuevo) {
    Columnas c;
    c.pon("CBarras", a.codigo);
    c.pon("Referencia", a.referencia);
    c.pon("Concepto", a.concepto);
    c.pon("Ubicacion", a.ubicacion);
    // An empty optional of a new row is Null; of a stored row, untouched.
    const auto opt = [&](const char* n, const QVariant& v, bool tiene) {
        if (tiene || esNuevo)
            c.pon(n, v);
    };
    opt("Marca", opcional(a.marca), bool(a.marca));
    opt("Familia", opcional(a.familia), bool(a.familia));
    opt("Proveedor", opcional(a.proveedor), bool(a.proveedor));
    opt("Observaciones", opcional(a.observaciones), bool(a.observaciones));
    opt("Existencias", opcional(a.existencias), bool(a.existencias));
    opt("e_minimas", opcional(a.minimas), bool(a.minimas));
    opt("e_maximas", opcional(a.maximas), bool(a.maximas));
    opt("PVPMon1", opcional(a.pvp1), bool(a.pvp1));
    opt("PVPMon2", opcional(a.pvp2), bool(a.pvp2));
    opt("iva", opcional(a.iva), bool(a.iva));
    // Comes from the level rows about to be written; a.nivelPrec is not read.
    c.pon("NivelPrec", nivelPrec);
    // Unlike PVPMon1 and PVPMon2 above, these prices are written even when empty, so an empty one
    // overwrites the stored price with 0.
    c.pon("PUCMon1", redondea(a.puc1));
    c.pon("PUCMon2", redondea(a.puc2));
    c.pon("PUCMon1Iva", redondea(a.pucIva1));
    c.pon("PUCMon2Iva", redondea(a.pucIva2));
    c.pon("PVPTickets1", redondea(a.ticket1));
    c.pon("PVPTickets2", redondea(a.ticket2));
    c.pon("calmacen", a.controlAlmacen);
    // Only 1 is kept: an empty optional, 0 or 2 is stored as 0.
    c.pon("Especifica", a.especifica.value_or(0) == 1 ? 1 : 0);
    return c;
}

// The names the article brings, in the card's order.
db::Resultado introduceNombres(db::Base& b, const Articulo& a) {
    // The entries refer to the article's own optionals, so no name is copied; they are used only
    // within this call.
    const struct {
        nombres::Tabla tabla;
        const std::optional<QString>& nombre;
    } nombresArt[] = {{nombres::Tabla::Marca, a.marca},
                      {nombres::Tabla::Familia, a.familia},
                      {nombres::Tabla::Proveedores, a.proveedor}};
    // A name that is present but "" is skipped, so clearing a box adds no blank entry to its
    // table. The first failure ends the loop and with it the save.
    for (const auto& n : nombresArt)
        if (n.nombre && !n.nombre->isEmpty())
            if (db::Resultado r = nombres::introduce(b, n.tabla, *n.nombre); !r)
                return r;
    if (!a.ubicacion.isEmpty())
        return nombres::introduce(b, nombres::Tabla::Ubicacion, a.ubicacion);
    return db::Resultado::bien();
}

db::Resultado escribe(Basico::UnidadTrabajo& u, const Articulo& a, bool esNuevo, int numNiveles) {
    db::Base& b = u.base();
    // Asks the connection rather than the data folder: what counts is whether NivelesP was
    // attached to this unit.
    const bool niveles = numNiveles >= 2 && conNiveles(b);
    const QMap<int, PrecioNivel> conPrecio = nivelesConPrecio(a, numNiveles);
    // Level prices with nowhere to go are not dropped in silence: the
    // article is not saved and the card keeps them.
    if (numNiveles >= 2 && !niveles && !conPrecio.isEmpty())
        return db::Resultado::fallo(kSinNivelesP);
    // 1 when at least one level will have a row. With numNiveles 3 and prices typed only for level
    // 4 it is 0.
    const int nivelPrec = conPrecio.isEmpty() ? 0 : 1;
    const Columnas c = columnas(a, nivelPrec, esNuevo);
    bool ok;
    if (esNuevo) {
        // One placeholder for CInt plus one for each column: two columns A and B give (CInt, A, B)
        // VALUES (?, ?, ?), with the number bound first.
        QString sql = QStringLiteral("INSERT INTO Arts (CInt, ") + c.nombres.join(QStringLiteral(", ")) +
                      QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(c.nombres.size()) +
                      QStringLiteral(")");
        ok = b.ejecuta(sql, db::Parametros{a.cint} + c.valores);
    } else {
        // The join puts " = ?, " between the names and the next literal closes the last one: A and
        // B give "A = ?, B = ? WHERE CInt = ?", so the number is bound last.
        ok = b.ejecuta(QStringLiteral("UPDATE Arts SET ") + c.nombres.join(QStringLiteral(" = ?, ")) +
                           QStringLiteral(" = ? WHERE CInt = ?"),
                       c.valores + db::Parametros{a.cint});
    }
    if (!ok)
        return db::Resultado::de(b, QStringLiteral("No se pudo guardar el artículo"));
    if (niveles)
        if (db::Resultado r = grabaNiveles(b, a.cint, conPrecio); !r)
            return r;
    return introduceNombres(b, a);
}

}  // namespace

db::Resultado carga(db::Base& ventas, qint64 cint, Articulo& a) {
    const db::Filas filas = ventas.consulta(QStringLiteral("SELECT * FROM Arts WHERE CInt = ? LIMIT 1"), {cint});
    if (!filas.ok)
        return db::Resultado::de(ventas, QStringLiteral("No se pudo leer el artículo"));
    if (filas.isEmpty())
        return db::Resultado::fallo(kNoEncontrado);
    const db::Fila& f = filas.first();
    Articulo r;
    r.cint = cint;
    r.codigo = f.texto(QStringLiteral("CBarras"));
    r.referencia = f.texto(QStringLiteral("Referencia"));
    r.concepto = f.texto(QStringLiteral("Concepto"));
    r.ubicacion = f.texto(QStringLiteral("Ubicacion"));
    r.marca = texto(f, "Marca");
    r.familia = texto(f, "Familia");
    r.proveedor = texto(f, "Proveedor");
    r.observaciones = texto(f, "Observaciones");
    r.existencias = real(f, "Existencias");
    r.minimas = real(f, "e_minimas");
    r.maximas = real(f, "e_maximas");
    r.pvp1 = real(f, "PVPMon1");
    r.pvp2 = real(f, "PVPMon2");
    r.puc1 = real(f, "PUCMon1");
    r.puc2 = real(f, "PUCMon2");
    r.pucIva1 = real(f, "PUCMon1Iva");
    r.pucIva2 = real(f, "PUCMon2Iva");
    r.ticket1 = real(f, "PVPTickets1");
    r.ticket2 = real(f, "PVPTickets2");
    r.iva = real(f, "iva");
    r.controlAlmacen = f.sino(QStringLiteral("calmacen"));
    // Read only when not Null, so that an unset value stays an empty optional instead of turning
    // into a number.
    if (!f.esNulo(QStringLiteral("Especifica")))
        r.especifica = int(f.entero(QStringLiteral("Especifica")));
    r.nivelPrec = int(f.entero(QStringLiteral("NivelPrec")));
    // Replaces the whole object, so level prices the caller already had in it are dropped too.
    a = r;
    return db::Resultado::bien();
}

db::Resultado cargaNiveles(db::Base& niveles, qint64 cint, int numNiveles, Articulo& a) {
    // Rows come in rowid order and the insert below replaces an existing key, so if a level has
    // two rows the later one wins.
    const db::Filas filas = niveles.consulta(
        QStringLiteral("SELECT Nivel, PBase, PBaseImp FROM NivelesP WHERE CInt = ? AND Nivel > 1 AND Nivel <= ? "
                       "ORDER BY rowid"),
        {cint, numNiveles});
    if (!filas.ok)
        return db::Resultado::de(niveles, QStringLiteral("No se pudieron leer los niveles de precios"));
    // Cleared only after a good read: a failure leaves the caller's level prices as they were.
    a.niveles.clear();
    for (const db::Fila& f : filas)
        a.niveles.insert(int(f.entero(QStringLiteral("Nivel"))),
                         {f.real(QStringLiteral("PBase")), f.real(QStringLiteral("PBaseImp"))});
    return db::Resultado::bien();
}

db::Resultado carga(qint64 cint, int numNiveles, Articulo& a) {
    db::Base ventas = Basico::abreBase(kVentas);
    if (!ventas.estaAbierta())
        return db::Resultado::de(ventas, QStringLiteral("No se pudo abrir la base de datos"));
    // Both reads go into this copy. If the article is read but its levels fail, the caller's
    // object is still unchanged.
    Articulo leido;
    if (db::Resultado r = carga(ventas, cint, leido); !r)
        return r;
    if (numNiveles >= 2 && Basico::existeEnDatos(kNiveles)) {
        db::Base niveles = Basico::abreBase(kNiveles);
        if (!niveles.estaAbierta())
            return db::Resultado::de(niveles, QStringLiteral("No se pudieron leer los niveles de precios"));
        if (db::Resultado r = cargaNiveles(niveles, cint, numNiveles, leido); !r)
            return r;
    }
    a = leido;
    return db::Resultado::bien();
}

// The unit is returned even if it could not start. The functions that work in it test activa()
// first and answer with inicio() when it is not active.
std::unique_ptr<Basico::UnidadTrabajo> abreUnidad() {
    QList<Basico::UnidadTrabajo::Adjunto> adjuntos;
    // Without NivelesP.mdb (not made yet, or lost) the article is still
    // saved; it has no level prices to keep.
    if (Basico::existeEnDatos(kNiveles))
        adjuntos << Basico::UnidadTrabajo::nivelesPrecios();
    return std::make_unique<Basico::UnidadTrabajo>(adjuntos);
}

// SQLite lists each attached file under its schema name, and the file opened directly as "main". A
// connection opened on NivelesP.mdb itself therefore answers false here, although cargaNiveles can
// read from it.
bool conNiveles(db::Base& base) {
    return base.consultaValor(QStringLiteral("SELECT COUNT(*) FROM pragma_database_list WHERE name = 'NivelesP'"))
               .toLongLong() > 0;
}

db::Resultado nuevo(Basico::UnidadTrabajo& u, Articulo& a, int numNiveles) {
    if (!u.activa())
        return u.inicio();
    db::Base& b = u.base();
    // Taken under the unit's write lock: no other station can take it too.
    const std::optional<qint64> siguiente = siguienteCInt(b, false);
    if (!siguiente)
        return db::Resultado::de(b, QStringLiteral("No se pudo numerar el artículo"));
    // Put back if the write fails, so the article still counts as new. Left at 58, say, a retry
    // through guarda would go to modifica and be refused, as no such row exists.
    const qint64 anterior = a.cint;
    a.cint = *siguiente;
    db::Resultado r = escribe(u, a, true, numNiveles);
    if (!r)
        a.cint = anterior;
    return r;
}

db::Resultado modifica(Basico::UnidadTrabajo& u, const Articulo& a, int numNiveles) {
    if (!u.activa())
        return u.inicio();
    db::Base& b = u.base();
    // An UPDATE that matches no row is no error in SQL, so without this query a deleted article
    // would seem saved and its level rows would be inserted with no article.
    const db::Filas hay = b.consulta(QStringLiteral("SELECT 1 FROM Arts WHERE CInt = ? LIMIT 1"), {a.cint});
    if (!hay.ok)
        return db::Resultado::de(b, QStringLiteral("No se pudo leer el artículo"));
    // A negative number marks an article not yet stored, so it is refused whatever the query
    // found.
    if (a.cint < 0 || hay.isEmpty())
        return db::Resultado::fallo(kYaNoExiste);
    return escribe(u, a, false, numNiveles);
}

db::Resultado guarda(Articulo& a, int numNiveles) {
    const std::unique_ptr<Basico::UnidadTrabajo> u = abreUnidad();
    const qint64 anterior = a.cint;
    db::Resultado r = a.cint < 0 ? nuevo(*u, a, numNiveles) : modifica(*u, a, numNiveles);
    if (r)
        r = u->confirma();
    // nuevo already restores the number when its own write fails; this also covers a failed
    // confirma, when a.cint holds the number just taken.
    if (!r)
        a.cint = anterior;  // nothing was stored
    return r;
}

db::Resultado elimina(qint64 cint) {
    const std::unique_ptr<Basico::UnidadTrabajo> u = abreUnidad();
    // Returning here destroys the unit without confirming it, so a failure over the level prices
    // does not leave the article deleted alone.
    if (db::Resultado r = elimina(*u, cint); !r)
        return r;
    return u->confirma();
}

db::Resultado elimina(Basico::UnidadTrabajo& u, qint64 cint) {
    if (!u.activa())
        return u.inicio();
    db::Base& b = u.base();
    if (!b.ejecuta(QStringLiteral("DELETE FROM Arts WHERE CInt = ?"), {cint}))
        return db::Resultado::de(b, QStringLiteral("No se pudo borrar el artículo"));
    mdOnline::Registra_Borrado(kVentas, QStringLiteral("Arts"), {{QStringLiteral("CInt"), cint}});
    // The level prices go with it: a later article given the same number
    // must not inherit them.
    if (conNiveles(b)) {
        // Numbers do come back: siguienteCInt takes the highest plus 1, so deleting article 57
        // while it is the highest gives 57 to the next one.
        if (!b.ejecuta(QStringLiteral("DELETE FROM NivelesP.NivelesP WHERE CInt = ?"), {cint}))
            return db::Resultado::de(b, QStringLiteral("No se pudieron borrar los niveles de precios del artículo"));
        mdOnline::Registra_Borrado(kNiveles, QStringLiteral("NivelesP"), {{QStringLiteral("CInt"), cint}});
    }
    return db::Resultado::bien();
}

}  // namespace articulos
