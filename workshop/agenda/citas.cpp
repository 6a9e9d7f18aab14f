/*
 * Reads, saves and deletes the technicians' appointments, each kept in the database file of the
 * year of its date. Reading opens that file directly and fills the caller's output, and an absent
 * file or row counts as nothing found rather than as a failure. Saving and deleting go through a
 * unit of work with the year file attached, and tell mdOnline of the change only after the unit is
 * confirmed. A save works in two phases, since the overlap question to the user must come before
 * the unit and the answer is checked again inside it.
 */
#include "workshop/agenda/citas.h"

#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/esquema_catalogo.h"
#include "core/datos/reloj.h"
#include "core/datos/revision_bases.h"
#include "core/datos/rutas.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/files/ficheros.h"
#include "workshop/agenda/calculos_agenda.h"

#include <algorithm>

namespace agenda {

namespace {

// Fecha is stored as fixed-width text, so 9 March 2026 is "20260309" and equality in SQL finds the
// day. cargaCita parses the same pattern, so the two must change together.
QString fechaCita(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

// Tested before a year is opened or attached, so that a missing year is answered as empty, or
// created on purpose by guardaCita.
bool existeAnoCita(int ano) { return ficheros::existe(Basico::Ruta_Fichero(Basico::nombreBaseAno(ano))); }

db::Resultado citaIlegible(const QString& fichero, const db::Base& b) {
    return db::Resultado::fallo(QStringLiteral("No se puede leer %1; la agenda de ese día no se muestra.").arg(fichero),
                                b.ultimoError());
}

// The minutes of the day of a stored "hhmm".
int minutosCita(const QString& hora) { return hora.left(2).toInt() * 60 + hora.mid(2, 2).toInt(); }

// A column of `tabla` qualified with the alias of its year file.
QString tablaDelAno(int ano, const QString& tabla) { return QStringLiteral("a%1.%2").arg(ano).arg(tabla); }

// The other appointments of the technician and day in `tabla` that overlap
// `cita` (in minutes of the day, never wrapped past midnight), the row
// `excluida` left out.
db::Resultado solapes(db::Base& b, const QString& tabla, const Cita& cita, qint64 excluida, QList<Solape>* lista) {
    lista->clear();
    // An `excluida` of -1 leaves no row out, because numbering starts at 1 in an empty table. The
    // order by ID also fixes the order in which the user is asked.
    const db::Filas otras = b.consulta(
        QStringLiteral("SELECT ID, Nombre, Hora, Duracion FROM %1 WHERE Tecnico = ? AND Fecha = ? AND ID <> ? ORDER BY ID")
            .arg(tabla),
        {cita.tecnico, fechaCita(cita.fecha), excluida});
    // A failed read must not pass for "no overlaps", or the save would go ahead without asking.
    if (b.fallosSinTolerar() > 0 || !otras.ok)
        return db::Resultado::de(b, QStringLiteral("No se pudo comprobar si la cita se solapa con otra"));
    for (const db::Fila& f : otras) {
        const Solape s{f.texto(QStringLiteral("Nombre")), f.texto(QStringLiteral("Hora")),
                       int(f.valor(QStringLiteral("Duracion")).toLongLong()), f.valor(QStringLiteral("ID")).toLongLong()};
        // Both starts are turned into minutes first: "0930" is 9 * 60 + 30 = 570, so a duration in
        // minutes can be added to it, which the raw "hhmm" would not allow.
        if (seSolapan(minutosCita(cita.hora), cita.duracion, minutosCita(s.hora), s.duracion))
            lista->append(s);
    }
    return db::Resultado::bien();
}

}  // namespace

QString avisoAnoApartado(int ano) {
    const QString apartada = Basico::anoApartado(ano);
    // An empty name means the year was not set aside, and the empty text returned is what callers
    // test to go on.
    if (apartada.isEmpty())
        return QString();
    const QString fichero = Basico::nombreBaseAno(ano);
    // The first arg call fills %1 and %2 together, wherever they are repeated; the second then
    // fills %3, the lowest marker left.
    return QStringLiteral("%1 se apartó al arrancar por estar dañada (ahora se llama %2): las citas de %3 no se "
                          "muestran ni se pueden guardar hasta que se restaure. Devuelva a la carpeta de datos una "
                          "copia buena de %1 y saque de ella %2.")
        .arg(fichero, apartada)
        .arg(ano);
}

db::Resultado citasDelDia(const QDate& dia, const QString& tecnico, const QString& cliente,
                          QList<CitaDelDia>* citas) {
    citas->clear();
    const QString fichero = Basico::nombreBaseAno(dia.year());
    // A year file set aside as damaged holds appointments this folder no
    // longer shows: the day is not free, and the user hears why.
    if (const QString aviso = avisoAnoApartado(dia.year()); !aviso.isEmpty())
        return db::Resultado::fallo(aviso);
    if (!existeAnoCita(dia.year()))
        return db::Resultado::bien();  // viewing never creates a year database
    db::Base b = Basico::abreBase(fichero);
    if (!b.estaAbierta())
        return citaIlegible(fichero, b);
    // Unlike cargaCita, which takes a missing table as a missing row, this adds the table to the
    // file. If it still is not there afterwards, the day is shown as empty.
    if (!b.existeTabla(QStringLiteral("Cita"))) {
        // A year made before the agenda: the table is made, as the login does.
        esquema::aplica(b, esquema::anoAgenda());
        if (!b.existeTabla(QStringLiteral("Cita")))
            return db::Resultado::bien();
    }
    // Each optional filter adds its condition and its parameter together, because the placeholders
    // are matched by position.
    QString sql = QStringLiteral("SELECT ID, Nombre, Hora, Duracion FROM Cita WHERE Fecha = ?");
    db::Parametros p{fechaCita(dia)};
    if (!tecnico.isEmpty()) {
        sql += QStringLiteral(" AND Tecnico = ?");
        p << tecnico;
    }
    if (!cliente.isEmpty()) {
        sql += QStringLiteral(" AND Nombre = ?");
        p << cliente;
    }
    // Compared as numbers, an hour stored without its leading zero still sorts in place: "930"
    // comes before "1000", while as text it would come after.
    sql += QStringLiteral(" ORDER BY CAST(Hora AS INTEGER)");
    // The cursor is read by position, so the indexes 0 to 3 follow the column order of the SELECT.
    const bool ok = b.paraCada(sql, p, [&](const db::Cursor& c) {
        citas->append({c.valor(0).toLongLong(), c.texto(1), c.texto(2), int(c.valor(3).toLongLong())});
    });
    // Rows may already have been appended when the read fails; they are dropped so that a partial
    // day is not taken for the whole one.
    if (!ok) {
        citas->clear();
        return citaIlegible(fichero, b);
    }
    return db::Resultado::bien();
}

db::Resultado cargaCita(int ano, qint64 id, std::optional<Cita>* cita) {
    cita->reset();
    if (id < 0 || !existeAnoCita(ano))
        return db::Resultado::bien();
    const QString fichero = Basico::nombreBaseAno(ano);
    db::Base b = Basico::abreBase(fichero);
    if (!b.estaAbierta())
        return citaIlegible(fichero, b);
    if (!b.existeTabla(QStringLiteral("Cita")))
        return db::Resultado::bien();
    const db::Filas filas = b.consulta(QStringLiteral("SELECT * FROM Cita WHERE ID = ?"), {id});
    // Tells a failed query from a missing row: both give no rows, but only the first leaves an
    // error code.
    if (b.ultimoCodigo() != 0 && filas.isEmpty())
        return citaIlegible(fichero, b);
    if (filas.isEmpty())
        return db::Resultado::bien();
    const db::Fila& f = filas.first();
    Cita c;
    c.ano = ano;
    c.id = id;
    c.tecnico = f.texto(QStringLiteral("Tecnico"));
    c.nombre = f.texto(QStringLiteral("Nombre"));
    c.telefono = f.texto(QStringLiteral("Telefono"));
    c.motivo = f.texto(QStringLiteral("Motivo"));
    const QString fecha = f.texto(QStringLiteral("Fecha"));
    // An empty date becomes today, while a text that does not parse gives an invalid date, which
    // guardaCita refuses.
    c.fecha = fecha.isEmpty() ? Basico::hoy() : QDate::fromString(fecha, QStringLiteral("yyyyMMdd"));
    // Only a null takes the default of noon, and below it of 60 minutes; a stored empty hour or a
    // zero duration is kept as it is.
    c.hora = f.esNulo(QStringLiteral("Hora")) ? QStringLiteral("1200") : f.texto(QStringLiteral("Hora"));
    c.duracion = f.esNulo(QStringLiteral("Duracion")) ? 60 : int(f.valor(QStringLiteral("Duracion")).toLongLong());
    c.cif = f.texto(QStringLiteral("CIF"));
    c.direccion = f.texto(QStringLiteral("Direccion"));
    c.poblacion = f.texto(QStringLiteral("Poblacion"));
    c.provincia = f.texto(QStringLiteral("Provincia"));
    c.cpostal = f.texto(QStringLiteral("CPostal"));
    *cita = c;
    return db::Resultado::bien();
}

// Success alone does not mean the appointment was written: when the user stops at an overlap the
// result is good and `hecho` stays Cancelado. Callers need to look at both.
db::Resultado guardaCita(Cita& cita, const PreguntaSolape& pregunta, Guardado* hecho) {
    *hecho = Guardado::Cancelado;
    if (!cita.fecha.isValid())
        return db::Resultado::fallo(QStringLiteral("La fecha no es válida."));
    const int ano = cita.fecha.year();
    if (const QString aviso = avisoAnoApartado(ano); !aviso.isEmpty())
        return db::Resultado::fallo(aviso);
    const QString fichero = Basico::nombreBaseAno(ano);
    if (!existeAnoCita(ano)) {
        QString error;
        // If creation fails but the file is there now, another station made it in the meantime and
        // the save can go on.
        if (!Basico::Crea_Base_Ano(ano, &error) && !existeAnoCita(ano))
            return db::Resultado::fallo(error.isEmpty() ? QStringLiteral("No se pudo crear %1.").arg(fichero) : error);
    }
    // Stored in this year: it keeps its row; otherwise it is new here, and a
    // row it had in the year it was loaded from goes.
    const bool guardadaAqui = cita.id >= 0 && cita.ano == ano;
    // For example, row 12 loaded from 2025 and now dated 2026 is a move: it is inserted in 2026
    // and row 12 is deleted from 2025. If the old file is gone there is nothing to delete, and it
    // is only inserted.
    const bool mueve = cita.id >= 0 && cita.ano != 0 && cita.ano != ano && existeAnoCita(cita.ano);
    // An ID counts only within its own year. In the move above, row 12 of 2026 is somebody else's
    // appointment, so it must not be left out of the overlap check.
    const qint64 excluida = guardadaAqui ? cita.id : qint64(-1);
    // Kept across the passes of the loop so that nothing is asked twice. Solape compares all its
    // fields, so an accepted appointment whose hour or duration has since changed is asked about
    // again.
    QList<Solape> aceptados;
    // The overlaps are asked about before the unit begins, so no station
    // waits on the question; the unit reads them again, and when another
    // station changed them meanwhile it ends and the new ones are asked.
    for (;;) {
        {
            // A year file made before the agenda gets its table first (the
            // login's own step: safe to run any number of times).
            db::Base propia = Basico::abreBase(fichero);
            if (!propia.estaAbierta())
                return db::Resultado::de(propia, QStringLiteral("No se puede abrir %1").arg(fichero));
            if (!propia.existeTabla(QStringLiteral("Cita")))
                (void)esquema::aplica(propia, esquema::anoAgenda());  // checked by the unit's first statement
            QList<Solape> antes;
            // A table that could not be made shows up here as a failed read, and the save stops
            // before any question.
            if (db::Resultado r = solapes(propia, QStringLiteral("Cita"), cita, excluida, &antes); !r)
                return r;
            for (const Solape& s : antes) {
                if (aceptados.contains(s))
                    continue;
                // `pregunta` is called only when there is an overlap, but it must then hold a
                // function, as calling an empty std::function throws.
                if (!pregunta(s))
                    return db::Resultado::bien();  // the user stopped: nothing written
                aceptados.append(s);
            }
        }

        // The block above has ended, so `propia` is gone before the unit starts. The old year is
        // attached only for a move, which lets the insert and the delete be confirmed together.
        QList<Basico::UnidadTrabajo::Adjunto> adjuntos{Basico::UnidadTrabajo::ano(ano)};
        if (mueve)
            adjuntos << Basico::UnidadTrabajo::ano(cita.ano);
        Basico::UnidadTrabajo u(adjuntos);
        if (!u.activa())
            return u.inicio();
        db::Base& b = u.base();
        // Inside the unit a table is reached through its year's alias, such as a2026.Cita; the
        // plain name used with `propia` would not say which file is meant.
        const QString cita_ = tablaDelAno(ano, QStringLiteral("Cita"));
        QList<Solape> ahora;
        if (db::Resultado r = solapes(b, cita_, cita, excluida, &ahora); !r)
            return r;
        // Only overlaps not yet accepted matter; one that has disappeared since the question needs
        // no new answer. Leaving this pass destroys the unit without confirming it.
        if (std::any_of(ahora.begin(), ahora.end(), [&](const Solape& s) { return !aceptados.contains(s); }))
            continue;  // the unit ends unwritten; the new overlaps are asked

        // Shared by both statements, so its order must match their column lists. The UPDATE adds
        // the ID at the end for its WHERE, and the INSERT puts it in front.
        const db::Parametros valores{cita.nombre,   cita.tecnico,        cita.telefono, cita.motivo,
                                     fechaCita(cita.fecha), cita.hora, cita.duracion, cita.cif,
                                     cita.direccion, cita.poblacion, cita.provincia, cita.cpostal};
        qint64 id = cita.id;
        bool escrita = false;
        if (guardadaAqui) {
            if (!b.ejecuta(QStringLiteral("UPDATE %1 SET Nombre = ?, Tecnico = ?, Telefono = ?, Motivo = ?, Fecha = ?, "
                                          "Hora = ?, Duracion = ?, CIF = ?, Direccion = ?, Poblacion = ?, Provincia = ?, "
                                          "CPostal = ? WHERE ID = ?")
                               .arg(cita_),
                           valores + db::Parametros{cita.id}))
                return db::Resultado::de(b, QStringLiteral("No se pudo guardar la cita"));
            // No changed row means the ID is no longer in the table, for instance because another
            // station deleted it. The appointment is then inserted under a new number instead of
            // being lost.
            escrita = b.cambios() > 0;
        }
        if (!escrita) {
            // The next number is read inside the unit: two stations never give one
            // number twice.
            id = b.consultaValor(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM %1").arg(cita_)).toLongLong();
            if (!b.ejecuta(QStringLiteral("INSERT INTO %1 (ID, Nombre, Tecnico, Telefono, Motivo, Fecha, Hora, Duracion, CIF, "
                                          "Direccion, Poblacion, Provincia, CPostal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                          "?, ?)")
                               .arg(cita_),
                           db::Parametros{id} + valores))
                return db::Resultado::de(b, QStringLiteral("No se pudo guardar la cita"));
        }
        // Any early return from here leaves the unit unconfirmed, so a failed delete also discards
        // the insert and the appointment does not end up in both years.
        if (mueve &&
            !b.ejecuta(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(tablaDelAno(cita.ano, QStringLiteral("Cita"))),
                       {cita.id}))
            return db::Resultado::de(b, QStringLiteral("No se pudo quitar la cita de su año anterior"));
        // The registrations below wait for this, so that no change is announced that was not
        // stored.
        if (db::Resultado r = u.confirma(); !r)
            return r;
        if (mueve)
            mdOnline::Registra_Borrado(Basico::nombreBaseAno(cita.ano), QStringLiteral("Cita"),
                                       mdOnline::Claves{{QStringLiteral("ID"), cita.id}});
        mdOnline::Registra_Cambio(fichero, QStringLiteral("Cita"), mdOnline::Claves{{QStringLiteral("ID"), id}});
        // The caller's copy changes only after the confirmation. After a failure it still names
        // its old year and row, and the save can be tried again.
        cita.ano = ano;
        cita.id = id;
        *hecho = Guardado::Hecho;
        return db::Resultado::bien();
    }
}

// Deleting what does not exist is a success. The number of rows is not checked, so the deletion is
// registered even if the row had already gone.
db::Resultado eliminaCita(int ano, qint64 id) {
    if (id < 0 || !existeAnoCita(ano))
        return db::Resultado::bien();
    Basico::UnidadTrabajo u({Basico::UnidadTrabajo::ano(ano)});
    if (!u.activa())
        return u.inicio();
    if (!u.base().ejecuta(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(tablaDelAno(ano, QStringLiteral("Cita"))), {id}))
        return db::Resultado::de(u.base(), QStringLiteral("No se pudo eliminar la cita"));
    if (db::Resultado r = u.confirma(); !r)
        return r;
    mdOnline::Registra_Borrado(Basico::nombreBaseAno(ano), QStringLiteral("Cita"), mdOnline::Claves{{QStringLiteral("ID"), id}});
    return db::Resultado::bien();
}

QStringList nombresDe(const QString& tabla) {
    QStringList nombres;
    // A table name cannot be bound as a parameter and goes into the SQL as text, so just these two
    // names are let through; any other gives an empty list.
    if (tabla != QStringLiteral("Vendedores") && tabla != QStringLiteral("Clientes"))
        return nombres;
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (v.estaAbierta())
        // An unreadable table leaves the list empty, as the windows expect.
        (void)v.paraCada(QStringLiteral("SELECT DISTINCT Nombre FROM %1 WHERE Nombre IS NOT NULL ORDER BY Nombre").arg(tabla),
                         {}, [&](const db::Cursor& r) { nombres << r.texto(0); });
    return nombres;
}

qint64 Devuelve_Maximo_ID(const QString& nombreBase) {
    db::Base b = Basico::abreBase(nombreBase);
    if (!b.estaAbierta())
        return 0;
    // MAX over an empty table is null, which reads as 0. The value can be out of date as soon as
    // it is returned, so guardaCita does not use it and takes its number inside the unit.
    return b.consultaValor(QStringLiteral("SELECT MAX(ID) AS Maximo FROM Cita")).toLongLong();
}

}  // namespace agenda
