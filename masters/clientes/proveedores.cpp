/*
 * Reads, checks, writes and deletes supplier rows, and answers single-column lookups by name. Two
 * parallel lists, the column names and pointers to the record's texts, share one index, and
 * reading and writing both walk them together. A load returns the record with its rowid; saving
 * and deleting take that rowid back, so they touch that very row even when names repeat. Writes
 * run inside a unit of work, and the change is registered with mdOnline only once the confirmation
 * has succeeded.
 */
#include "masters/clientes/proveedores.h"

#include "core/ajustes/frmConfGral.h"
#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/vb/fechas.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <array>

namespace proveedores {

namespace {

const QString kVentas = QStringLiteral("Ventas.mdb");

// The eighteen columns in the card's box order 0 to 17.
const QStringList& columnas() {
    // A position here is also the index into textos() and the number that valor() and deFila()
    // test (14, 15 and 16), so a column added or moved must change in all of them. The brackets
    // are needed because that name holds a blank and goes straight into the SQL.
    static const QStringList c = {
        QStringLiteral("Población"), QStringLiteral("Proveedor"), QStringLiteral("Provincia"),
        QStringLiteral("PContacto"), QStringLiteral("Cif"),       QStringLiteral("Calle"),
        QStringLiteral("Cpostal"),   QStringLiteral("Tfno1"),     QStringLiteral("Tfno2"),
        QStringLiteral("Movil"),     QStringLiteral("Fax"),       QStringLiteral("EMail"),
        QStringLiteral("[Datos Bancarios]"), QStringLiteral("Observaciones"), QStringLiteral("UCPtas"),
        QStringLiteral("UCEuros"),   QStringLiteral("UCFecha"),   QStringLiteral("Albaran")};
    return c;
}

// The record's texts in the same order.
template <class P>
auto textos(P& p) {
    // Pointers, not copies, so deFila() can fill a record through them. A const record gives
    // pointers to const, which is what guarda() reads. They are valid only while the record lives.
    return std::array{&p.Poblacion, &p.Nombre, &p.Provincia, &p.PContacto, &p.Cif,   &p.Calle,
            &p.CPostal,   &p.Tfno1,  &p.Tfno2,     &p.Movil,     &p.Fax,   &p.EMail,
            &p.DatosBancarios, &p.Observaciones, &p.UCPtas, &p.UCEuros, &p.UCFecha, &p.Albaran};
}

// The value a box's text is stored as; Null for an empty text.
QVariant valor(int caja, const QString& texto) {
    // Tested before any conversion, so an empty amount or date is stored as Null and not as a zero
    // or a converted blank.
    if (texto.isEmpty())
        return QVariant();
    if (caja == 14 || caja == 15)
        return vb::ValTecleado(texto);  // "12,5" and "12.5" alike
    if (caja == 16)
        return vb::CDate(texto);
    return texto;
}

// Shared by columnaDe() and carga(), so with repeated names both pick the same row, the one of
// lowest rowid. Both bind db::pliega(nombre) to its single mark, the counterpart of the key
// expression on the column side.
QString porNombre() {
    return QStringLiteral(" FROM Proveedores WHERE ") + db::expresionClave(QStringLiteral("Proveedor")) +
           QStringLiteral(" = ? ORDER BY rowid LIMIT 1");
}

// The column is joined into the SQL text, since a name cannot be bound as a parameter; the callers
// here pass fixed names. A base that does not open, a failed read, no row and a Null all come back
// as the same empty text.
QString columnaDe(const QString& columna, const QString& nombre) {
    db::Base ventas = Basico::abreBase(kVentas);
    if (!ventas.estaAbierta())
        return QString();
    const db::Filas f =
        ventas.consulta(QStringLiteral("SELECT ") + columna + porNombre(), {db::pliega(nombre)});
    if (!f.ok || f.isEmpty() || f.first().esNulo(0))
        return QString();
    return f.first().valor(0).toString();
}

}  // namespace

Proveedor deFila(const db::Fila& f) {
    Proveedor p;
    const auto t = textos(p);
    for (int i = 0; i < columnas().size(); ++i) {
        QString& destino = *t[i];
        // The list holds names as SQL needs them; the row is asked by the plain name.
        const QString col = db::nombreSinComillas(columnas()[i]);
        if (f.esNulo(col))
            continue;
        // Amounts pass through a number on their way to text, the reverse of valor(). For the
        // date, a stored value that is no valid date keeps its raw text, so it is shown and not
        // lost.
        if (i == 14 || i == 15)
            destino = vb::CStr(f.real(col));
        else if (i == 16)
            destino = f.fecha(col).isValid() ? vb::Format(f.fecha(col).date(), QStringLiteral("dd/mm/yyyy"))
                                             : f.texto(col);
        else
            destino = f.texto(col);
    }
    return p;
}

// A name with no row is not an error: resultado keeps its default, proveedor stays empty and fila
// stays -1. eliminaPorNombre() relies on this to tell a missing supplier from a failed read.
Lectura carga(db::Base& ventas, const QString& nombre) {
    Lectura l;
    // In SQLite the star does not bring an implicit rowid, so it is asked for apart, under a name
    // of its own.
    const db::Filas f = ventas.consulta(QStringLiteral("SELECT rowid AS fila_, *") + porNombre(), {db::pliega(nombre)});
    if (!f.ok) {
        l.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo leer el proveedor"));
        return l;
    }
    if (!f.isEmpty()) {
        l.proveedor = deFila(f.first());
        l.fila = f.first().entero(QStringLiteral("fila_"));
    }
    return l;
}

Lectura carga(const QString& nombre) {
    db::Base ventas = Basico::abreBase(kVentas);
    if (!ventas.estaAbierta())
        return {db::Resultado::de(ventas, QStringLiteral("No se pudo abrir Ventas.mdb")), std::nullopt, -1};
    return carga(ventas, nombre);
}

QString textoAviso(Aviso aviso) {
    switch (aviso) {
    case Aviso::Ninguno:
        return QString();
    case Aviso::CifRepetido:
        return QStringLiteral("Ya existe un proveedor con dicho Cif.");
    case Aviso::NombreRepetido:
        return QStringLiteral("Ya existe un proveedor con dicho nombre.");
    case Aviso::NombreVacio:
        return QStringLiteral("Debe escribir algún nombre.");
    case Aviso::CompraNoValida:
        return QStringLiteral("Alguna compra no es válida.");
    case Aviso::FechaNoValida:
        return QStringLiteral("Alguna fecha no es válida.");
    case Aviso::YaNoExiste:
        return QStringLiteral(
            "El proveedor que se estaba modificando ya no existe: se ha eliminado desde otra ventana u otro puesto.\n"
            "No se ha guardado nada.");
    }
    return QString();
}

// guarda() takes its record const and stores empty amounts as Null, so the caller must run this
// first for them to be stored as 0.
void completaCompras(Proveedor& p) {
    if (p.UCPtas.isEmpty())
        p.UCPtas = QStringLiteral("0");
    if (p.UCEuros.isEmpty())
        p.UCEuros = QStringLiteral("0");
}

// Both lookups run before an answer is chosen, so leido covers the two; when it ends false the
// returned Aviso means nothing. The order of the returns decides which message wins: a new
// supplier repeating both tax id and name gets CifRepetido.
Aviso comprueba(db::Base& ventas, const Proveedor& p, qlonglong fila, bool& leido) {
    leido = true;
    const bool nuevo = fila < 0;
    bool nombreRepetido = false;
    bool cifRepetido = false;
    if (nuevo && !frmConfGral::boRepite_Proveedores() && !p.Nombre.trimmed().isEmpty()) {
        const db::Filas f = ventas.consulta(
            QStringLiteral("SELECT 1 FROM Proveedores WHERE trim(Proveedor) = ? COLLATE NOCASE LIMIT 1"),
            {p.Nombre.trimmed()});
        leido = leido && f.ok;
        nombreRepetido = !f.isEmpty();
    }
    // An empty tax id is not looked up, so several suppliers may have none. The comparison is
    // exact: "b123" does not clash with "B123".
    if (nuevo && !p.Cif.isEmpty()) {
        const db::Filas f = ventas.consulta(
            QStringLiteral("SELECT 1 FROM Proveedores WHERE Cif = ? COLLATE BINARY LIMIT 1"), {p.Cif});
        leido = leido && f.ok;
        cifRepetido = !f.isEmpty();
    }
    if (cifRepetido)
        return Aviso::CifRepetido;
    if (nombreRepetido)
        return Aviso::NombreRepetido;
    if (p.Nombre.isEmpty())
        return Aviso::NombreVacio;
    // An empty amount is tested as "0", so it passes even when completaCompras() has not run.
    if (!vb::EsNumeroTecleado(p.UCPtas.isEmpty() ? QStringLiteral("0") : p.UCPtas) ||
        !vb::EsNumeroTecleado(p.UCEuros.isEmpty() ? QStringLiteral("0") : p.UCEuros))
        return Aviso::CompraNoValida;
    if (!p.UCFecha.isEmpty() && !vb::IsDate(p.UCFecha))
        return Aviso::FechaNoValida;
    return Aviso::Ninguno;
}

Guardado guarda(const Proveedor& p, qlonglong fila) {
    Guardado g;
    Basico::UnidadTrabajo u;
    if (!u.activa()) {
        g.resultado = u.inicio();
        return g;
    }
    db::Base& b = u.base();
    const QString noGuardado = QStringLiteral("No se pudo guardar el proveedor");
    bool leido = true;
    g.aviso = comprueba(b, p, fila, leido);
    // A check whose lookups failed proves nothing, so its answer is dropped and the database error
    // is returned in its place.
    if (!leido) {
        g.aviso = Aviso::Ninguno;
        g.resultado = db::Resultado::de(b, noGuardado);
        return g;
    }
    if (g.aviso != Aviso::Ninguno)
        return g;
    const auto t = textos(p);
    bool ok = true;
    if (fila < 0) {
        QStringList cols;
        QStringList marcas;
        db::Parametros params;
        for (int i = 0; i < columnas().size(); ++i) {
            // The three lists grow together, so marks and values stay paired: with only a name and
            // a tax id they give (Proveedor, Cif) VALUES (?, ?). They are never empty, because
            // comprueba() has already refused an empty name.
            if (t[i]->isEmpty())
                continue;
            cols << columnas()[i];
            marcas << QStringLiteral("?");
            params << valor(i, *t[i]);
        }
        ok = b.ejecuta(QStringLiteral("INSERT INTO Proveedores (") + cols.join(QStringLiteral(", ")) +
                           QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + u')',
                       params);
    } else {
        // An UPDATE that matches no row is no error in SQLite, so without this question a supplier
        // deleted meanwhile would seem saved.
        if (b.consultaValor(QStringLiteral("SELECT count(*) FROM Proveedores WHERE rowid = ?"), {fila}).toInt() == 0) {
            g.aviso = Aviso::YaNoExiste;
            return g;
        }
        QStringList sets;
        db::Parametros params;
        for (int i = 0; i < columnas().size(); ++i) {
            sets << columnas()[i] + QStringLiteral(" = ?");
            params << valor(i, *t[i]);
        }
        // The last mark is the one in WHERE: the rowid must follow the eighteen column values.
        params << fila;
        ok = b.ejecuta(QStringLiteral("UPDATE Proveedores SET ") + sets.join(QStringLiteral(", ")) +
                           QStringLiteral(" WHERE rowid = ?"),
                       params);
    }
    if (!ok) {
        g.resultado = db::Resultado::de(b, noGuardado);
        return g;
    }
    g.resultado = u.confirma();
    if (g.resultado)
        mdOnline::Registra_Cambio(kVentas, kTabla, {{QStringLiteral("Proveedor"), p.Nombre}});
    return g;
}

// The row is chosen by fila alone; nombre only goes to the register. A DELETE that matches nothing
// still succeeds, so a row already gone is confirmed and registered like any other.
db::Resultado elimina(qlonglong fila, const QString& nombre) {
    Basico::UnidadTrabajo u;
    if (!u.activa())
        return u.inicio();
    if (!u.base().ejecuta(QStringLiteral("DELETE FROM Proveedores WHERE rowid = ?"), {fila}))
        return db::Resultado::de(u.base(), QStringLiteral("No se pudo eliminar el proveedor"));
    db::Resultado r = u.confirma();
    if (r)
        mdOnline::Registra_Borrado(kVentas, kTabla, {{QStringLiteral("Proveedor"), nombre}});
    return r;
}

// Deletes by the rowid just found, so a second supplier of the same name stays. With no such name
// it answers success and opens no unit of work.
db::Resultado eliminaPorNombre(const QString& nombre) {
    const Lectura l = carga(nombre);
    if (!l.resultado)
        return l.resultado;
    if (!l.proveedor)
        return db::Resultado::bien();
    return elimina(l.fila, nombre);
}

QString Devuelve_Cif(const QString& nombre) {
    return columnaDe(QStringLiteral("Cif"), nombre);
}

QString Devuelve_Poblacion(const QString& nombre) {
    return columnaDe(QStringLiteral("Población"), nombre);
}

QString Devuelve_Provincia(const QString& nombre) {
    return columnaDe(QStringLiteral("Provincia"), nombre);
}

// Codigo is not among the eighteen columns: guarda() never writes it and deFila() does not load
// it.
QString Devuelve_Codigo(const QString& nombre) {
    return columnaDe(QStringLiteral("Codigo"), nombre);
}

}  // namespace proveedores
