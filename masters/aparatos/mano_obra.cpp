/*
 * Reads and writes the labour types with a base opened for each call; nothing is kept between
 * calls. The two functions that write, guarda and elimina, work inside a UnidadTrabajo and report
 * the change to mdOnline only once confirma has succeeded. Read and write failures travel in a
 * db::Resultado, except in nombres and precioHora, which just answer with nothing.
 */
#include "masters/aparatos/mano_obra.h"
#include "core/basico/estado.h"

#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/db/valores.h"

namespace manoObra {

namespace {

const QString kVentas = QStringLiteral("Ventas.mdb");

// Keeps a Null price apart from a stored 0, which real() alone would not show to the caller.
std::optional<double> precio(const db::Fila& f, const QString& columna) {
    if (f.esNulo(columna))
        return std::nullopt;
    return f.real(columna);
}

// Takes an open base so that guarda can number inside its own unit of work. Max over an empty
// table still returns one row, holding Null, so the id stays at its default 1; with a highest ID
// of 7 it becomes 8.
Siguiente siguienteEn(db::Base& b) {
    Siguiente s;
    const db::Filas f = b.consulta(QStringLiteral("SELECT Max(ID) AS Maximo FROM MObra"));
    if (!f.ok) {
        s.resultado = db::Resultado::de(b, QStringLiteral("No se pudo numerar el tipo de mano de obra"));
        return s;
    }
    if (!f.isEmpty() && !f.first().esNulo(0))
        s.id = f.first().valor(0).toLongLong() + 1;
    return s;
}

}  // namespace

Lectura carga(qint64 id) {
    Lectura l;
    db::Base b = Basico::abreBase(kVentas);
    if (!b.estaAbierta()) {
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudo abrir Ventas.mdb"));
        return l;
    }
    // Should several rows share the ID, the one with the lowest rowid is taken; guarda picks the
    // card's own row in the same way.
    const db::Filas f = b.consulta(QStringLiteral("SELECT * FROM MObra WHERE ID = ? ORDER BY rowid LIMIT 1"), {id});
    if (!f.ok) {
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudo leer el tipo de mano de obra"));
        return l;
    }
    // No row is not a failure: the result carries no error and tipo stays empty, so callers must
    // test both.
    if (f.isEmpty())
        return l;
    const db::Fila& fila = f.first();
    TipoObra t;
    t.ID = fila.entero(QStringLiteral("ID"));
    t.Nombre = fila.texto(QStringLiteral("Nombre"));
    t.PVP1Hora = precio(fila, QStringLiteral("PVP1Hora"));
    t.PVP2Hora = precio(fila, QStringLiteral("PVP2Hora"));
    t.PVP1HoraIva = precio(fila, QStringLiteral("PVP1HoraIva"));
    t.PVP2HoraIva = precio(fila, QStringLiteral("PVP2HoraIva"));
    l.tipo = t;
    return l;
}

Siguiente Siguiente_ID() {
    db::Base b = Basico::abreBase(kVentas);
    if (!b.estaAbierta()) {
        Siguiente s;
        s.resultado = db::Resultado::de(b, QStringLiteral("No se pudo abrir Ventas.mdb"));
        return s;
    }
    return siguienteEn(b);
}

QString textoAviso(Aviso aviso) {
    switch (aviso) {
    case Aviso::Ninguno:
        return QString();
    case Aviso::NombreVacio:
        return QStringLiteral("No puede dejarse el nombre en blanco.");
    case Aviso::NombreExistente:
        return QStringLiteral("Dicho Nombre ya existe, ¿ sobreescribir ?");
    }
    return QString();
}

// Settles two things before writing: `fila`, the rowid to update (none means insert), and `id`,
// the ID the row will carry. Each early return comes before the first write, so a refused save
// leaves the table as it was.
Guardado guarda(const Valores& v, qint64 idActual, bool sobreescribe) {
    Guardado g;
    // A name of blanks is a name.
    if (v.Nombre.isEmpty()) {
        g.aviso = Aviso::NombreVacio;
        return g;
    }
    Basico::UnidadTrabajo u;
    if (!u.activa()) {
        g.resultado = u.inicio();
        return g;
    }
    db::Base& b = u.base();
    const QString noGuardado = QStringLiteral("No se pudo guardar el tipo de mano de obra");
    const db::Filas mismo =
        b.consulta(QStringLiteral("SELECT rowid, ID FROM MObra WHERE Nombre = ? ORDER BY rowid LIMIT 1"), {v.Nombre});
    if (!mismo.ok) {
        g.resultado = db::Resultado::de(b, noGuardado);
        return g;
    }
    std::optional<qlonglong> fila;  // the rowid edited; none adds a row
    qint64 id = idActual;
    // The name is free, so this is a new card or a renamed one. For a card opened on ID 3 with 9
    // as the highest ID, its row is found by ID 3 and updated to ID 10; if that row is gone,
    // `fila` stays empty and a row with ID 10 is inserted.
    if (mismo.isEmpty()) {
        if (idActual != -1) {
            const db::Filas propia =
                b.consulta(QStringLiteral("SELECT rowid FROM MObra WHERE ID = ? ORDER BY rowid LIMIT 1"), {idActual});
            if (!propia.ok) {
                g.resultado = db::Resultado::de(b, noGuardado);
                return g;
            }
            if (!propia.isEmpty())
                fila = propia.first().valor(0).toLongLong();
        }
        const Siguiente s = siguienteEn(b);
        if (!s.resultado) {
            g.resultado = s.resultado;
            return g;
        }
        id = s.id;
    } else {
        const qint64 encontrado = mismo.first().valor(1).toLongLong();
        // Say the name belongs to ID 5. A card opened on 5 goes straight on; one opened on 3, or a
        // new one, gets the question first. Once confirmed, the card opened on 3 writes over row
        // 5, and row 3 stays as it was.
        if ((idActual == -1 || idActual != encontrado) && !sobreescribe) {
            g.aviso = Aviso::NombreExistente;
            return g;
        }
        fila = mismo.first().valor(0).toLongLong();
        id = encontrado;
    }
    // The order must match the columns of both statements below; the update adds the rowid as a
    // seventh value.
    const db::Parametros valores = {id, v.Nombre, v.PVP1Hora, v.PVP2Hora, v.PVP1HoraIva, v.PVP2HoraIva};
    bool ok;
    if (fila) {
        db::Parametros p = valores;
        p << *fila;
        // The row is addressed by rowid because the statement may change its ID.
        ok = b.ejecuta(QStringLiteral("UPDATE MObra SET ID = ?, Nombre = ?, PVP1Hora = ?, PVP2Hora = ?, "
                                      "PVP1HoraIva = ?, PVP2HoraIva = ? WHERE rowid = ?"),
                       p);
    } else {
        ok = b.ejecuta(QStringLiteral("INSERT INTO MObra (ID, Nombre, PVP1Hora, PVP2Hora, PVP1HoraIva, PVP2HoraIva) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       valores);
    }
    if (!ok) {
        g.resultado = db::Resultado::de(b, noGuardado);
        return g;
    }
    g.resultado = u.confirma();
    // Registered only after the commit, so a change that was not stored is never reported; on
    // failure g.id stays -1.
    if (g.resultado) {
        g.id = id;
        mdOnline::Registra_Cambio(kVentas, kTabla, {{QStringLiteral("Nombre"), v.Nombre}});
    }
    return g;
}

// Deletes by ID and not by rowid, so rows sharing the ID go together.
db::Resultado elimina(qint64 id) {
    Basico::UnidadTrabajo u;
    if (!u.activa())
        return u.inicio();
    db::Base& b = u.base();
    if (!b.ejecuta(QStringLiteral("DELETE FROM MObra WHERE ID = ?"), {id}))
        return db::Resultado::de(b, QStringLiteral("No se pudo eliminar el tipo de mano de obra"));
    db::Resultado r = u.confirma();
    if (r)
        mdOnline::Registra_Borrado(kVentas, kTabla, {{QStringLiteral("ID"), id}});
    return r;
}

QStringList nombres() {
    QStringList r;
    db::Base b = Basico::abreBase(kVentas);
    if (!b.estaAbierta())
        return r;
    // An unreadable table lists no names: the lists that show them stay empty.
    (void)b.paraCada(QStringLiteral("SELECT Nombre FROM MObra WHERE Nombre IS NOT NULL ORDER BY Nombre"), {},
                     [&](const db::Cursor& c) { r << c.texto(0); });
    return r;
}

// A base that does not open or a failed query also gives nothing, which the caller cannot tell
// from an unknown name.
std::optional<double> precioHora(const QString& nombre, const QString& moneda) {
    db::Base b = Basico::abreBase(kVentas);
    if (!b.estaAbierta())
        return std::nullopt;
    // A column name cannot be a bound value, so it is put into the SQL text; it is one of these
    // two literals, while the name is bound.
    const QString columna = Basico::esMoneda1(moneda) ? QStringLiteral("PVP1Hora") : QStringLiteral("PVP2Hora");
    const db::Filas f = b.consulta(
        QStringLiteral("SELECT %1 FROM MObra WHERE Nombre = ? ORDER BY Nombre, rowid LIMIT 1").arg(columna), {nombre});
    if (!f.ok || f.isEmpty() || f.first().esNulo(0))
        return std::nullopt;
    return f.first().valor(0).toDouble();
}

}  // namespace manoObra
